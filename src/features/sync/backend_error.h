#pragma once

#include <QString>

#include <stdexcept>

namespace kalvo {

// Every failure of the hosted backend and of the client that talks to it. The message never holds a password, a
// token or the API key: it is made from the backend's error code and message, or from a fixed text.
class BackendError : public std::runtime_error {
public:
    enum class Kind {
        NotConfigured, // the build carries no backend settings
        NotSignedIn,   // the call needs a session and there is none
        Network,       // no connection, connection dropped, TLS failure
        Timeout,       // the transfer made no progress in time
        Rejected,      // the backend answered with an error status
        BadReply,      // the backend answered something that is not what the call expects
    };

    BackendError(Kind kind, const QString& message, int httpStatus = 0, const QString& code = QString());

    Kind kind() const { return _kind; }
    // The HTTP status of a rejected call, 0 otherwise.
    int httpStatus() const { return _httpStatus; }
    // The backend's error code ("invalid_credentials", "PGRST116", "23505", ...), empty when it gave none.
    const QString& code() const { return _code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind _kind;
    int _httpStatus;
    QString _code;
};

} // namespace kalvo
