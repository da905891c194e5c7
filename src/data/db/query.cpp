/*
 * Turns a Query's filters, ordering terms and limit into SQL fragments for one table. Each column
 * name is checked against the table's definition and double-quoted. Every filter value goes into
 * the caller's bind list in the same order as its placeholders.
 */
#include "data/db/query.h"

#include "data/db/schema.h"

#include <QStringList>

namespace kalvo {

namespace {
// Validates before quoting, so only names the table defines reach the SQL; an unknown name raises
// DbError through TableDef::column.
QString quoted(const TableDef& table, const QString& column) {
    table.column(column); // throws on an unknown column
    return QLatin1Char('"') + column + QLatin1Char('"');
}
} // namespace

QString Query::whereSql(const TableDef& table, std::vector<SqlValue>& binds) const {
    if (_filters.empty())
        return {};
    QStringList terms;
    for (const auto& f : _filters) {
        const QString col = quoted(table, f.column);
        if (f.prefix) {
            // The prefix length is counted in QString units. For prefix "ab" on column name this
            // yields substr("name", 1, 2) = ? with "ab" bound.
            terms << QStringLiteral("substr(%1, 1, %2) = ?").arg(col).arg(std::get<QString>(f.values.front()).size());
        } else if (!f.in) {
            terms << col + QStringLiteral(" = ?");
        } else {
            QStringList marks;
            // One placeholder per value, so three values give IN (?, ?, ?).
            for (qsizetype i = 0; i < qsizetype(f.values.size()); ++i)
                marks << QStringLiteral("?");
            terms << col + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        // Values are appended in filter order, which matches the order of the ? marks across the
        // joined terms.
        binds.insert(binds.end(), f.values.begin(), f.values.end());
    }
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

QString Query::orderAndLimitSql(const TableDef& table) const {
    QString sql;
    if (!_order.empty()) {
        QStringList terms;
        for (const auto& t : _order)
            terms << quoted(table, t.column) + (t.order == Order::Descending ? QStringLiteral(" DESC")
                                                                             : QStringLiteral(" ASC"));
        sql += QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
    if (_limit)
        sql += QStringLiteral(" LIMIT %1").arg(*_limit);
    return sql;
}

} // namespace kalvo
