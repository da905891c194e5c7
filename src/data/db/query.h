#pragma once

#include "data/db/sql_value.h"

#include <QString>

#include <optional>
#include <vector>

namespace kalvo {

struct TableDef;

// A filter (column tests joined by "and"), ordering terms and an optional row limit. Column names are checked
// against the table when the query runs; values are always bound, never spliced into the SQL.
class Query {
public:
    enum class Order { Ascending, Descending };

    template <class T> Query& where(const QString& column, const T& value) {
        _filters.push_back({column, {toSql(value)}, false, false});
        return *this;
    }
    template <class T> Query& whereIn(const QString& column, const std::vector<T>& values) {
        Filter f{column, {}, true, false};
        for (const auto& v : values)
            f.values.push_back(toSql(v));
        _filters.push_back(std::move(f));
        return *this;
    }
    // Rows whose text column starts with prefix (compared exactly, not as a pattern; ASCII prefixes only, as SQLite
    // counts characters where QString counts UTF-16 units).
    Query& whereStartsWith(const QString& column, const QString& prefix) {
        _filters.push_back({column, {toSql(prefix)}, false, true});
        return *this;
    }
    Query& orderBy(const QString& column, Order order = Order::Ascending) {
        _order.push_back({column, order});
        return *this;
    }
    Query& limit(int n) {
        _limit = n;
        return *this;
    }

    // " WHERE ..." (or empty) with its values appended to binds, for the given table.
    QString whereSql(const TableDef& table, std::vector<SqlValue>& binds) const;
    // " ORDER BY ... LIMIT ..." (or empty).
    QString orderAndLimitSql(const TableDef& table) const;

private:
    struct Filter {
        QString column;
        std::vector<SqlValue> values;
        bool in;
        bool prefix;
    };
    struct Term {
        QString column;
        Order order;
    };
    std::vector<Filter> _filters;
    std::vector<Term> _order;
    std::optional<int> _limit;
};

} // namespace kalvo
