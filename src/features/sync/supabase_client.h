#pragma once

#include "features/sync/backend_error.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace kalvo {

class Clock;
class SecretStore;
class SupabaseClient;

// Where the hosted backend is and the key that every request carries.
struct BackendSettings {
    QUrl projectUrl;
    QString apiKey;

    // The settings of this build (empty when the build has no backend).
    static BackendSettings fromBuild();
    // Both values given. Tokens and passwords travel only over https; plain http is accepted for a backend on the
    // loopback interface (a local test server).
    bool isConfigured() const;
};

// A signed-in session. expiresAt is this device's deadline (receipt time + lifetime), seconds since the Unix epoch.
struct AuthSession {
    QString accessToken;
    QString refreshToken;
    qint64 expiresAt = 0;
    QString userId;
    QString email;

    QByteArray toStored() const;
    // Null for anything that is not a complete stored session.
    static std::optional<AuthSession> fromStored(const QByteArray& bytes);
};

// One query on a table of the backend's data API. A value: build it, then run one of the operations; the running
// call keeps its own copy, so the query object may go at once.
class TableQuery {
public:
    TableQuery(SupabaseClient* client, QString table);

    // Columns to return, comma-separated ("id,profile_name").
    TableQuery& select(const QString& columns);
    // Rows whose column equals value; several filters all apply.
    TableQuery& eq(const QString& column, const QString& value);
    TableQuery& order(const QString& column, bool ascending, bool nullsLast);

    // Every matching row (a JSON array, possibly empty).
    QCoro::Task<nlohmann::ordered_json> rows() const;
    // Exactly one matching row as an object; none or several fail.
    QCoro::Task<nlohmann::ordered_json> single() const;
    // Inserts one row; returns the inserted rows with the selected columns.
    QCoro::Task<nlohmann::ordered_json> insert(nlohmann::ordered_json row) const;
    // Sets values on every matching row (give at least one filter); returns the changed rows.
    QCoro::Task<nlohmann::ordered_json> update(nlohmann::ordered_json values) const;
    // Deletes every matching row (give at least one filter); returns the deleted rows.
    QCoro::Task<nlohmann::ordered_json> remove() const;

private:
    friend class SupabaseClient;
    QList<QPair<QString, QString>> _query() const;

    QPointer<SupabaseClient> _client;
    QString _table;
    QString _select;
    QList<QPair<QString, QString>> _filters;
    QString _order;
};

// A client of our own for a hosted Supabase project: e-mail and password accounts (Auth) and table access (the data
// API), over Qt Network. Lives on the UI thread. It owns the session: restores it from the secret store at
// initialisation, stores every new one there (never in the preferences), refreshes it shortly before it expires and
// once after the backend refuses its token, and drops it when the backend refuses a refresh. Without a working
// secret store the session lasts for the run only. Every failure is a BackendError.
class SupabaseClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 20000;
    // Sent to Auth so that its errors come in one shape ({"code","message"}).
    static constexpr char kAuthApiVersion[] = "2024-01-01";
    // A session this close to its deadline is refreshed before use.
    static constexpr qint64 kRefreshMarginSecs = 90;
    // The secret store entry that holds the session.
    static const QString kSessionKey;

    // secrets and clock may be null (no secret store: the session is kept for the run only; no clock: the system's).
    SupabaseClient(BackendSettings settings, SecretStore* secrets, const Clock* clock, QObject* parent = nullptr);
    ~SupabaseClient() override;

    bool isConfigured() const { return _settings.isConfigured(); }
    const BackendSettings& settings() const { return _settings; }
    // Talks to another backend from now on. The session belongs to the old one: it is ended first (there and in
    // the secret store).
    QCoro::Task<void> changeSettings(BackendSettings settings);
    // One harmless request (the public auth settings) that only a backend of the right kind answers as expected.
    // Fails with NotConfigured for an unusable address, Network or Timeout when nothing answers, Rejected or
    // BadReply when something else answers.
    static QCoro::Task<void> checkServer(BackendSettings settings, int timeoutMs = kDefaultTimeoutMs);
    // Fails with NotConfigured when the build has no backend settings.
    void requireConfigured() const;
    bool isInitialized() const { return _initialized; }
    // Milliseconds a transfer may make no progress before it fails.
    void setTransferTimeout(int ms) { _timeoutMs = ms; }

    // On the first call with configured settings restores the stored session; later calls (and calls while a first
    // one runs) wait for that one. Without settings it does nothing. Never fails: an unreadable store means no
    // stored session.
    QCoro::Task<void> ensureInitialized();

    const std::optional<AuthSession>& session() const { return _session; }

    // Creates an account. True when the backend started a session at once; false when the account needs a
    // confirmation first (the client stays signed out).
    QCoro::Task<bool> signUp(QString email, QString password);
    QCoro::Task<void> signInWithPassword(QString email, QString password);
    // A new session from the refresh token. A refusal by the backend signs out.
    QCoro::Task<void> refreshSession();
    // Ends the session here; the backend is told, but its failure does not keep the session.
    QCoro::Task<void> signOut();
    // The session's user as the backend knows it (members id, email, ...).
    QCoro::Task<nlohmann::ordered_json> fetchUser();

    TableQuery from(const QString& table) { return TableQuery(this, table); }
    // Calls a database function of the data API as the signed-in user with named arguments; returns its result.
    QCoro::Task<nlohmann::ordered_json> rpc(QString function, nlohmann::ordered_json args);

Q_SIGNALS:
    // The session started, ended or was replaced.
    void sessionChanged();
    // Another backend is used from now on.
    void settingsChanged();

private:
    friend class TableQuery;

    struct Request {
        Request(QByteArray method_, QString path_, QList<QPair<QString, QString>> query_ = {},
                std::optional<QByteArray> body_ = std::nullopt, QList<QPair<QByteArray, QByteArray>> headers_ = {})
            : method(std::move(method_))
            , path(std::move(path_))
            , query(std::move(query_))
            , body(std::move(body_))
            , headers(std::move(headers_)) {}
        QByteArray method;
        QString path;
        QList<QPair<QString, QString>> query;
        std::optional<QByteArray> body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    struct Reply {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };

    QCoro::Task<Reply> _send(Request request, QString bearer);
    // As the signed-in user: refreshes a session near its deadline first, and once more when the backend refuses
    // the token, then retries once.
    QCoro::Task<Reply> _sendAsUser(Request request);
    QCoro::Task<nlohmann::ordered_json> _rest(Request request);
    QCoro::Task<void> _freshSession();
    QCoro::Task<void> _refreshOnce(QString staleAccessToken);
    QCoro::Task<void> _doRefresh();
    QCoro::Task<void> _restore();
    QCoro::Task<void> _setSession(std::optional<AuthSession> session);
    std::optional<AuthSession> _sessionFrom(const nlohmann::ordered_json& body) const;
    BackendError _errorFrom(const Reply& reply) const;
    QString _redacted(QString text) const;
    qint64 _nowSecs() const;

    BackendSettings _settings;
    SecretStore* _secrets;
    const Clock* _clock;
    QNetworkAccessManager* _network = nullptr;
    int _timeoutMs = kDefaultTimeoutMs;

    bool _initialized = false;
    bool _initializing = false;
    std::optional<AuthSession> _session;
    // Passwords of calls in flight, kept only to scrub them from any error text.
    std::vector<QString> _passwordsInFlight;

    // One refresh at a time; callers that need one while it runs wait for its outcome.
    bool _refreshing = false;
    std::shared_ptr<std::exception_ptr> _refreshOutcome;
    std::vector<std::coroutine_handle<>> _refreshWaiters;
    std::vector<std::coroutine_handle<>> _initWaiters;
    // Secret store writes, one at a time.
    bool _persisting = false;
    bool _persistWanted = false;
};

} // namespace kalvo
