#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace kalvo {

// Every failure of the store; travels through co_await to the caller.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The text of an exception caught as std::exception_ptr, for screens that show a load error in place of content.
QString errorText(const std::exception_ptr& error);

} // namespace kalvo
