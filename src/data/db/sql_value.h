/*
 * Defines the variant that carries one SQLite value and the toSql overloads that build it from
 * application types. Reading back goes through the sql* functions, which coerce between the
 * alternatives.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace kalvo {

// One SQLite value: NULL, INTEGER, REAL or TEXT.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;
using SqlRow = std::vector<SqlValue>;

inline SqlValue toSql(const QString& v) { return v; }
inline SqlValue toSql(const char* v) { return QString::fromUtf8(v); }
inline SqlValue toSql(qint64 v) { return v; }
inline SqlValue toSql(int v) { return qint64(v); }
// Booleans are stored as 1 or 0; sqlBool reads any non-zero value as true.
inline SqlValue toSql(bool v) { return qint64(v ? 1 : 0); }
inline SqlValue toSql(double v) { return v; }
// Date-times are stored as whole seconds since the Unix epoch.
inline SqlValue toSql(const QDateTime& v) { return qint64(v.toSecsSinceEpoch()); }
inline SqlValue toSql(std::monostate) { return std::monostate{}; }
// An empty optional becomes NULL; a present one goes through the overload for its value type, so
// std::optional<QString> stores text.
template <class T> SqlValue toSql(const std::optional<T>& v) { return v ? toSql(*v) : SqlValue{}; }

qint64 sqlInt(const SqlValue& v);
double sqlReal(const SqlValue& v);
QString sqlText(const SqlValue& v);
bool sqlBool(const SqlValue& v);
QDateTime sqlDateTime(const SqlValue& v);
std::optional<QString> sqlOptionalText(const SqlValue& v);

} // namespace kalvo
