#pragma once

#include "data/db/companions.h"
#include "data/db/db_error.h"
#include "data/db/query.h"
#include "data/db/records.h"
#include "data/db/schema.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace kalvo {

class SqliteDb;

// The synchronous face of the store, valid only on the database worker while one request runs (a single
// statement, or the whole body of a transaction). Never keep it beyond that request.
class DbSession {
public:
    explicit DbSession(SqliteDb& db) : _db(db) {}

    template <class R> std::vector<R> select(const Query& q = {}) {
        std::vector<R> out;
        for (const auto& row : selectRows(RecordTraits<R>::table(), q))
            out.push_back(RecordTraits<R>::fromRow(row));
        return out;
    }
    // Exactly one row; fails when there is none or more than one.
    template <class R> R selectSingle(const Query& q) {
        auto rows = select<R>(q);
        if (rows.size() != 1)
            throw DbError(QStringLiteral("Expected exactly one row in %1, found %2")
                              .arg(RecordTraits<R>::table().name)
                              .arg(rows.size()));
        return std::move(rows.front());
    }
    // One row or nothing; fails when there are several.
    template <class R> std::optional<R> selectSingleOrNull(const Query& q) {
        auto rows = select<R>(q);
        if (rows.size() > 1)
            throw DbError(QStringLiteral("Expected at most one row in %1, found %2")
                              .arg(RecordTraits<R>::table().name)
                              .arg(rows.size()));
        if (rows.empty())
            return std::nullopt;
        return std::move(rows.front());
    }
    // Returns the new row's rowid.
    template <class C> qint64 insert(const C& companion) {
        return insertRow(RecordTraits<typename C::Record>::table(), companion.columns());
    }
    // Returns the number of rows changed.
    template <class C> int update(const Query& where, const C& companion) {
        return updateRows(RecordTraits<typename C::Record>::table(), where, companion.columns());
    }
    template <class R> int remove(const Query& where) { return deleteRows(RecordTraits<R>::table(), where); }

    // A raw statement; it is not tracked as a write.
    void execute(const QString& sql);

    std::vector<SqlRow> selectRows(const TableDef& table, const Query& q);
    qint64 insertRow(const TableDef& table, const ColumnValues& values);
    int updateRows(const TableDef& table, const Query& where, const ColumnValues& values);
    int deleteRows(const TableDef& table, const Query& where);

    // Fails, without touching SQLite, when a column that has no default is absent.
    static void checkRequired(const TableDef& table, const ColumnValues& values);

    const std::set<QString>& writtenTables() const { return _written; }

private:
    SqliteDb& _db;
    std::set<QString> _written;
};

} // namespace kalvo
