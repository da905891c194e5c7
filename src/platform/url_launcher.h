#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>

namespace kalvo {

// Opens a web address in the system browser; false when that failed.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual QCoro::Task<bool> openUrl(QUrl url) = 0;
};

// Links that open the application (the cloud account's sign-in confirmation).
class IncomingLinks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void linkReceived(const QUrl& url);
};

} // namespace kalvo
