/*
 * Converts a SqlValue into the C++ and Qt types callers read, coercing between SQLite's storage
 * classes so that a column stored as text, integer or real still yields a value, while NULL yields
 * zero, empty or none. It also turns a captured exception into message text.
 */
#include "data/db/sql_value.h"

#include "data/db/db_error.h"

#include <QLocale>

namespace kalvo {

// Rethrowing is the only way to reach the message; an exception not derived from std::exception
// gets a fixed text, and a null pointer gives an empty string.
QString errorText(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

qint64 sqlInt(const SqlValue& v) {
    if (auto i = std::get_if<qint64>(&v))
        return *i;
    if (auto d = std::get_if<double>(&v))
        return qint64(*d);
    if (auto s = std::get_if<QString>(&v))
        return s->toLongLong();
    return 0;
}

double sqlReal(const SqlValue& v) {
    if (auto d = std::get_if<double>(&v))
        return *d;
    if (auto i = std::get_if<qint64>(&v))
        return double(*i);
    if (auto s = std::get_if<QString>(&v))
        return s->toDouble();
    return 0.0;
}

QString sqlText(const SqlValue& v) {
    if (auto s = std::get_if<QString>(&v))
        return *s;
    if (auto i = std::get_if<qint64>(&v))
        return QString::number(*i);
    if (auto d = std::get_if<double>(&v))
        return QString::number(*d, 'g', QLocale::FloatingPointShortest);
    return {};
}

bool sqlBool(const SqlValue& v) { return sqlInt(v) != 0; }

// Reads whole seconds since the epoch, as toSql(QDateTime) writes them; NULL reads as 0, the epoch
// itself.
QDateTime sqlDateTime(const SqlValue& v) { return QDateTime::fromSecsSinceEpoch(sqlInt(v)); }

// Only NULL gives none; an empty string stays an empty string, and numbers come back as their
// text.
std::optional<QString> sqlOptionalText(const SqlValue& v) {
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    return sqlText(v);
}

} // namespace kalvo
