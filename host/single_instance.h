#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kalvo {

// One running program per user. The first start listens on a local socket in the user's runtime folder; a later
// start hands the running one its request (bring the window to the front, open these files) and exits. Two starts
// at the same moment are ordered by a lock file next to the socket, so exactly one of them becomes the running
// program; a socket or lock left behind by a crashed run does not block the next start.
//
// The request is one line of JSON: {"command": "activate", "files": ["/absolute/path", ...]}.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,   // this process listens; it is the running program
        Forwarded, // a running program took the request; this process should exit
        Alone,     // neither was possible (no usable runtime folder): run without the channel
    };

    // folder: where the socket and its lock live (created with mode 700 if missing).
    explicit SingleInstance(const QString& folder = defaultFolder(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Forwards files (made absolute against the current folder) to a running program, or becomes the running one.
    Role start(const QStringList& files);

    QString socketPath() const;
    // The user's runtime folder (XDG_RUNTIME_DIR on Linux).
    static QString defaultFolder();
    // The positional arguments of a command line (not the program, not "--options").
    static QStringList fileArguments(const QStringList& arguments);

Q_SIGNALS:
    // Another start asked for the window.
    void activationRequested();
    // Another start was given this file (an absolute path) to open.
    void fileOpenRequested(const QString& path);

private:
    bool _forward(const QStringList& files);
    bool _listen();
    void _onConnection();

    QString _folder;
    QLocalServer _server;
};

} // namespace kalvo
