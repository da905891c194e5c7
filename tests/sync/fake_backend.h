#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace kalvo::test {

// A stand-in for the hosted backend: a small HTTP/1.1 server on 127.0.0.1 that answers the auth and data calls of
// the cloud client the way the real one does (accounts, sessions, refresh, one table with rows per user, the
// documented error bodies). It also checks what the client sends; every departure from the contract is kept in
// violations, which a test expects to be empty.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    struct User {
        QString id;
        QString email;
        QString password;
        bool confirmed = true;
    };
    struct Row {
        QString id;
        QString userId;
        QString profileName;
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        std::optional<QString> shareCode;
        std::optional<QString> updatedAt; // as the data API writes it: "2026-01-02T10:30:00.000+00:00"
    };
    // What the server does with the next requests whose path starts with faultPath (and whose method is faultMethod).
    enum class Fault {
        None,
        Stall,       // reads the request and never answers
        Drop,        // closes the connection without an answer
        Garbage,     // answers bytes that are not HTTP
        ServerError, // 502 with an HTML body
        RateLimit,   // 429 with the auth error body
    };

    FakeBackend();
    ~FakeBackend() override;

    QUrl url() const;
    const QString apiKey = QStringLiteral("test-publishable-key");

    // Project settings: sign-ups wait for an e-mail confirmation; sign-in errors in the older OAuth shape.
    bool confirmEmails = false;
    bool legacyErrors = false;
    int tokenLifetimeSecs = 3600;
    // A misbehaving server that quotes the whole request (headers and body) in its error messages.
    bool echoRequestsInErrors = false;

    Fault fault = Fault::None;
    QString faultPath;
    QByteArray faultMethod; // empty: any method
    int faultCount = -1;    // -1: every matching request

    // Data.
    User& addUser(const QString& email, const QString& password, bool confirmed = true);
    Row& addRow(const QString& userId, const QString& profileName, nlohmann::ordered_json data,
                std::optional<QString> shareCode, std::optional<QString> updatedAt);
    const User* userByEmail(const QString& email) const;
    std::vector<Row> rowsOf(const QString& userId) const;
    std::vector<Row> rows;
    // The server's clock; every write moves it on by a minute so that rows order deterministically.
    QDateTime now = QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC);

    // Every access token issued so far now counts as expired (the data API answers 401, Auth 403 bad_jwt).
    void expireAccessTokens();
    // Every refresh token issued so far is revoked.
    void revokeRefreshTokens();
    // How long a refresh token that was just exchanged is still accepted (two tabs or a lost answer), in ms of the
    // real clock; the real backend's reuse interval is 10 s.
    int refreshReuseIntervalMs = 10000;

    // Observation.
    QStringList requests; // "METHOD path?raw-query" per request, in order
    QStringList violations;
    int count(const QString& methodAndPathPrefix) const;

private:
    struct Request {
        QByteArray method;
        QString path;
        QByteArray rawQuery;
        QList<QPair<QString, QString>> query;  // decoded as servers do ("+" is a space)
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
        QByteArray raw;
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };
    struct Token {
        QString userId;
        bool expired = false;
        bool revoked = false;
        qint64 rotatedAtMs = 0; // when a refresh exchanged it (real clock); 0: never
    };

    void _onConnection();
    void _onReadyRead(QTcpSocket* socket);
    void _answer(QTcpSocket* socket, const Request& request);
    Response _handle(const Request& request);
    Response _auth(const Request& request);
    Response _rest(const Request& request, const QString& userId);
    Response _rpc(const Request& request, const QString& userId);
    nlohmann::ordered_json _session(const User& user);
    nlohmann::ordered_json _user(const User& user) const;
    std::optional<QString> _bearerUser(const Request& request, bool* expired) const;
    QString _tick();

    QTcpServer* _server;
    QHash<QTcpSocket*, QByteArray> _buffers;
    QList<QPointer<QTcpSocket>> _stalled;
    std::vector<User> _users;
    QMap<QString, Token> _accessTokens;
    QMap<QString, Token> _refreshTokens;
    int _issued = 0;
};

} // namespace kalvo::test
