#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

namespace kalvo {

namespace {
using Json = nlohmann::ordered_json;

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kLockTimeoutMs = 5000;
// A request is one short line; anything longer is not one of ours.
constexpr qint64 kMaxRequestBytes = 64 * 1024;
const char kAnswer[] = "ok\n";

QByteArray request(const QStringList& files) {
    Json list = Json::array();
    for (const QString& file : files)
        list.push_back(QFileInfo(file).absoluteFilePath().toStdString());
    const Json message = {{"command", "activate"}, {"files", list}};
    return QByteArray::fromStdString(message.dump()) + '\n';
}
} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , _folder(folder) {
    connect(&_server, &QLocalServer::newConnection, this, &SingleInstance::_onConnection);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::socketPath() const {
    return QDir(_folder).filePath(QStringLiteral("kalvo-aac.socket"));
}

QStringList SingleInstance::fileArguments(const QStringList& arguments) {
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].startsWith(QLatin1Char('-')))
            files << arguments[i];
    return files;
}

SingleInstance::Role SingleInstance::start(const QStringList& files) {
    if (_folder.isEmpty() || !QDir().mkpath(_folder))
        return Role::Alone;
    // Only this user may reach the socket (the runtime folder is 700 already; a folder made here becomes so).
    QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Check and listen as one step, so that of two starts at the same moment one listens before the other looks.
    // A lock whose process has died counts as stale and is taken over.
    QLockFile lock(QDir(_folder).filePath(QStringLiteral("kalvo-aac.lock")));
    if (!lock.tryLock(kLockTimeoutMs))
        return Role::Alone;
    if (_forward(files))
        return Role::Forwarded;
    return _listen() ? Role::Primary : Role::Alone;
}

bool SingleInstance::_forward(const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false; // nobody listens: no file, or a socket left by a crashed run
    socket.write(request(files));
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return false;
    // The running program answers once it has taken the request; a program that hangs still owns the data, so this
    // start leaves either way.
    socket.waitForReadyRead(kAnswerTimeoutMs);
    return true;
}

bool SingleInstance::_listen() {
    QLocalServer::removeServer(socketPath()); // a socket left by a crashed run; no one listens on it
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    return _server.listen(socketPath());
}

void SingleInstance::_onConnection() {
    while (QLocalSocket* socket = _server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequestBytes)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxRequestBytes);
            socket->write(kAnswer);
            socket->disconnectFromServer();
            const Json message = Json::parse(line.toStdString(), nullptr, false);
            if (!message.is_object() || message.value("command", Json()) != "activate")
                return;
            Q_EMIT activationRequested();
            const auto files = message.find("files");
            if (files == message.end() || !files->is_array())
                return;
            for (const Json& file : *files) {
                const QString path = file.is_string() ? QString::fromStdString(file.get<std::string>()) : QString();
                if (QFileInfo(path).isAbsolute())
                    Q_EMIT fileOpenRequested(path);
            }
        });
    }
}

} // namespace kalvo
