/*
 * Builds the SQL text for the session's select, insert, update and delete calls, binds the values
 * as parameters, and runs each statement to completion on the worker's connection. Every write
 * records its table in _written. The worker reads that set after the request to decide whether to
 * bump the version it reports.
 */
#include "data/db/db_session.h"

#include "data/db/sqlite.h"

#include <QStringList>

#include <unordered_map>

namespace kalvo {

namespace {
// Parameters are numbered from 1, so binds[0] fills the first question mark; the order of binds
// must match the order in which the marks appear in the text.
void bindAll(SqliteStatement& st, const std::vector<SqlValue>& binds) {
    for (size_t i = 0; i < binds.size(); ++i)
        st.bind(int(i + 1), binds[i]);
}
} // namespace

void DbSession::execute(const QString& sql) { _db.exec(sql); }

std::vector<SqlRow> DbSession::selectRows(const TableDef& table, const Query& q) {
    std::vector<SqlValue> binds;
    const QString sql = QStringLiteral("SELECT %1 FROM \"%2\"").arg(table.selectListSql(), table.name) +
                        q.whereSql(table, binds) + q.orderAndLimitSql(table) + QLatin1Char(';');
    auto& st = _db.prepare(sql);
    bindAll(st, binds);
    std::vector<SqlRow> rows;
    while (st.step())
        rows.push_back(st.row());
    // The statement is reset after stepping so that a later call can run the prepared statement
    // again.
    st.reset();
    return rows;
}

void DbSession::checkRequired(const TableDef& table, const ColumnValues& values) {
    for (const auto& c : table.columns) {
        if (!c.required)
            continue;
        // Scans the given pairs once for each required column; the first missing column stops the
        // insert and is named in the error.
        bool given = false;
        for (const auto& [name, value] : values)
            given = given || name == c.name;
        if (!given)
            throw DbError(QStringLiteral("Cannot insert into %1: the required column %2 is missing")
                              .arg(table.name, c.name));
    }
}

qint64 DbSession::insertRow(const TableDef& table, const ColumnValues& values) {
    checkRequired(table, values);
    // The statement depends only on the table and which columns are given; large imports insert thousands of
    // rows of the same shape, so its text is made once per shape.
    quint64 shape = 0;
    for (const auto& [name, value] : values) {
        const int i = table.indexOf(name);
        if (i < 0)
            table.column(name); // throws with the column's name
        // Each given column sets the bit of its index, so giving columns 0 and 2 yields shape 5.
        // Indexes must stay below 64 for the shift to fit the 64-bit shape.
        shape |= quint64(1) << i;
    }
    thread_local std::unordered_map<const TableDef*, std::unordered_map<quint64, QString>> statements;
    QString& sql = statements[&table][shape];
    // A built statement is never empty, so an empty string means this shape has not yet been seen
    // on this thread. With no values at all the shape is 0, and the DEFAULT VALUES form is cached
    // under it.
    if (sql.isEmpty()) {
        QStringList cols, marks;
        for (const auto& [name, value] : values) {
            cols << QLatin1Char('"') + name + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        sql = values.empty()
                  ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES;").arg(table.name)
                  : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);")
                        .arg(table.name, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    auto& st = _db.prepare(sql);
    for (size_t i = 0; i < values.size(); ++i)
        st.bind(int(i + 1), values[i].second);
    st.step();
    st.reset();
    _written.insert(table.name);
    return _db.lastInsertRowId();
}

int DbSession::updateRows(const TableDef& table, const Query& where, const ColumnValues& values) {
    if (values.empty())
        return 0;
    QStringList sets;
    std::vector<SqlValue> binds;
    for (const auto& [name, value] : values) {
        table.column(name);
        sets << QLatin1Char('"') + name + QStringLiteral("\" = ?");
        // The SET values are pushed before whereSql appends its own, which matches their order in
        // the text.
        binds.push_back(value);
    }
    const QString sql = QStringLiteral("UPDATE \"%1\" SET %2").arg(table.name, sets.join(QStringLiteral(", "))) +
                        where.whereSql(table, binds) + QLatin1Char(';');
    auto& st = _db.prepare(sql);
    bindAll(st, binds);
    st.step();
    st.reset();
    _written.insert(table.name);
    return _db.changes();
}

int DbSession::deleteRows(const TableDef& table, const Query& where) {
    std::vector<SqlValue> binds;
    const QString sql = QStringLiteral("DELETE FROM \"%1\"").arg(table.name) + where.whereSql(table, binds) +
                        QLatin1Char(';');
    auto& st = _db.prepare(sql);
    bindAll(st, binds);
    st.step();
    st.reset();
    // The table is marked written even when no row matched, so the worker still counts the request
    // as a write.
    _written.insert(table.name);
    return _db.changes();
}

} // namespace kalvo
