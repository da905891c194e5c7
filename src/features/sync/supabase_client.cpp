/*
 * Talks to a hosted backend over HTTP: its auth endpoints for sign-up, sign-in, refresh and
 * sign-out, and its data API through TableQuery and rpc. Every request goes through _send, which
 * builds the URL and headers and maps transport failures to BackendError. _sendAsUser adds
 * initialization, a token that is not about to expire, and one refresh-and-retry when the token is
 * refused; _rest turns non-2xx answers into errors through _errorFrom. The session lives in
 * _session; _setSession announces each change and writes it to the secret store one write at a
 * time. Concurrent initialization and refresh are shared: later callers wait in queues and are
 * resumed from the event loop.
 */
#include "features/sync/supabase_client.h"

#include "build_settings.h"
#include "core/await_signal.h"
#include "platform/clock.h"
#include "platform/secret_store.h"

#include <QDateTime>
#include <QHostAddress>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kalvo {

using json = nlohmann::ordered_json;

// The message is kept as UTF-8 in the runtime_error, which is what message() decodes.
BackendError::BackendError(Kind kind, const QString& message, int httpStatus, const QString& code)
    : std::runtime_error(message.toStdString())
    , _kind(kind)
    , _httpStatus(httpStatus)
    , _code(code) {}

// The secret store key under which the session JSON is kept between runs.
const QString SupabaseClient::kSessionKey = QStringLiteral("kalvo_cloud_session");

namespace {

using Kind = BackendError::Kind;

// The longest backend message passed on; anything longer is not a message meant for people.
constexpr qsizetype kMaxMessageLength = 300;

// Yields an empty string for a non-object, a missing key or a non-string value, so callers treat a
// wrong-typed field as absent.
QString jsonString(const json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

std::optional<json> parseJson(const QByteArray& bytes) {
    // With exceptions off, invalid JSON gives a discarded value instead of throwing; it is mapped
    // to nullopt.
    json parsed = json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

QByteArray dump(const json& value) {
    return QByteArray::fromStdString(value.dump());
}

// Every character outside the unreserved set is percent-encoded, "+" included: many servers read a bare "+" in a
// query as a space.
QByteArray encodeQuery(const QList<QPair<QString, QString>>& query) {
    QByteArray out;
    for (const auto& [key, value] : query) {
        if (!out.isEmpty())
            out += '&';
        // Example: key "q" with value "a+b c" becomes "q=a%2Bb%20c".
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

// Coroutines waiting for something another coroutine is doing; resumed from the event loop, never inside the
// code that finishes the work. Holds only a pointer (GCC 12 may copy awaiters).
struct QueueAwaiter {
    std::vector<std::coroutine_handle<>>* queue;
    bool await_ready() const noexcept { return false; }
    // Always suspends; the handle is resumed later by resumeAll on the same queue.
    void await_suspend(std::coroutine_handle<> h) const { queue->push_back(h); }
    void await_resume() const noexcept {}
};

void resumeAll(QObject* context, std::vector<std::coroutine_handle<>>& queue) {
    // The list is swapped out before the resumptions are queued, so a coroutine that waits again
    // lands in a fresh list instead of the one being walked.
    for (auto h : std::exchange(queue, {}))
        QMetaObject::invokeMethod(
            context, [h] { h.resume(); }, Qt::QueuedConnection);
}

// Removes a password from the list of secrets to scrub when the call that uses it ends.
class PasswordInFlight {
public:
    PasswordInFlight(std::vector<QString>& list, const QString& password)
        : _list(list)
        , _password(password) {
        // The password is scrubbed from error messages for as long as this object lives.
        _list.push_back(password);
    }
    ~PasswordInFlight() {
        // Only one matching entry is erased, so two calls with the same password each keep theirs
        // until they end.
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (*it == _password) {
                _list.erase(it);
                break;
            }
        }
    }
    PasswordInFlight(const PasswordInFlight&) = delete;
    PasswordInFlight& operator=(const PasswordInFlight&) = delete;

private:
    std::vector<QString>& _list;
    QString _password;
};

BackendError notSignedIn() {
    return BackendError(Kind::NotSignedIn, QStringLiteral("Not signed in to the cloud account"));
}

// Codes with which the backend refuses a refresh token for good (older servers send "invalid_grant").
bool isTerminalRefreshFailure(const BackendError& error) {
    static const QStringList codes{QStringLiteral("refresh_token_not_found"),
                                   QStringLiteral("refresh_token_already_used"),
                                   QStringLiteral("session_expired"),
                                   QStringLiteral("session_not_found"),
                                   QStringLiteral("user_banned"),
                                   QStringLiteral("invalid_grant")};
    // Any 400 answer counts as terminal, whatever its code.
    return error.httpStatus() == 400 || codes.contains(error.code());
}

} // namespace

// --- settings and session ---

BackendSettings BackendSettings::fromBuild() {
    return BackendSettings{QUrl(QString::fromUtf8(build::kSupabaseUrl).trimmed()),
                           QString::fromUtf8(build::kSupabaseAnonKey).trimmed()};
}

bool BackendSettings::isConfigured() const {
    // A key and a URL with a host are required before the scheme is looked at.
    if (apiKey.isEmpty() || !projectUrl.isValid() || projectUrl.host().isEmpty())
        return false;
    const QString scheme = projectUrl.scheme();
    // https is accepted for any host; plain http only for "localhost" or a loopback address such
    // as 127.0.0.1.
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = projectUrl.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QByteArray AuthSession::toStored() const {
    // The stored shape mirrors the backend's session reply, with the user nested.
    json stored = {{"access_token", accessToken.toStdString()},
                   {"refresh_token", refreshToken.toStdString()},
                   {"expires_at", expiresAt},
                   {"user", {{"id", userId.toStdString()}, {"email", email.toStdString()}}}};
    return dump(stored);
}

std::optional<AuthSession> AuthSession::fromStored(const QByteArray& bytes) {
    const auto stored = parseJson(bytes);
    if (!stored || !stored->is_object())
        return std::nullopt;
    AuthSession session;
    session.accessToken = jsonString(*stored, "access_token");
    session.refreshToken = jsonString(*stored, "refresh_token");
    const auto expires = stored->find("expires_at");
    if (expires != stored->end() && expires->is_number())
        session.expiresAt = expires->get<qint64>();
    const auto user = stored->find("user");
    if (user != stored->end()) {
        session.userId = jsonString(*user, "id");
        session.email = jsonString(*user, "email");
    }
    // A stored session without both tokens and the user id is dropped whole; a missing email or
    // expires_at is tolerated, and expiresAt then keeps its default.
    if (session.accessToken.isEmpty() || session.refreshToken.isEmpty() || session.userId.isEmpty())
        return std::nullopt;
    return session;
}

// --- table queries ---

TableQuery::TableQuery(SupabaseClient* client, QString table)
    : _client(client)
    , _table(std::move(table)) {}

TableQuery& TableQuery::select(const QString& columns) {
    _select = columns;
    return *this;
}

TableQuery& TableQuery::eq(const QString& column, const QString& value) {
    // Example: eq("id", "42") adds the query pair id=eq.42.
    _filters.append({column, QStringLiteral("eq.") + value});
    return *this;
}

TableQuery& TableQuery::order(const QString& column, bool ascending, bool nullsLast) {
    // Example: order("created_at", false, true) gives "created_at.desc.nullslast".
    _order = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc")) +
             (nullsLast ? QStringLiteral(".nullslast") : QStringLiteral(".nullsfirst"));
    return *this;
}

QList<QPair<QString, QString>> TableQuery::_query() const {
    QList<QPair<QString, QString>> query;
    // Pairs come out as select, then the filters in call order, then order.
    if (!_select.isEmpty())
        query.append({QStringLiteral("select"), _select});
    query.append(_filters);
    if (!_order.isEmpty())
        query.append({QStringLiteral("order"), _order});
    return query;
}

namespace {

SupabaseClient* clientOf(const QPointer<SupabaseClient>& client) {
    if (!client)
        throw BackendError(Kind::NotConfigured, QStringLiteral("The cloud client is gone"));
    return client.data();
}

QCoro::Task<json> expectArray(QCoro::Task<json> rows) {
    json result = co_await std::move(rows);
    if (!result.is_array())
        throw BackendError(Kind::BadReply, QStringLiteral("The backend did not answer with a list of rows"));
    co_return result;
}

} // namespace

QCoro::Task<json> TableQuery::rows() const {
    // The query holds a QPointer, so this throws before any request once the client is destroyed.
    SupabaseClient* client = clientOf(_client);
    return expectArray(client->_rest({QByteArrayLiteral("GET"), QStringLiteral("/rest/v1/") + _table, _query()}));
}

QCoro::Task<json> TableQuery::single() const {
    SupabaseClient* client = clientOf(_client);
    // The Accept header replaces the default and asks for a single object instead of a list, so
    // the reply skips expectArray.
    return client->_rest({QByteArrayLiteral("GET"),
                          QStringLiteral("/rest/v1/") + _table,
                          _query(),
                          std::nullopt,
                          {{"Accept", "application/vnd.pgrst.object+json"}}});
}

QCoro::Task<json> TableQuery::insert(json row) const {
    SupabaseClient* client = clientOf(_client);
    // return=representation makes the backend answer with the written rows, which expectArray
    // requires to be a list.
    return expectArray(client->_rest({QByteArrayLiteral("POST"),
                                      QStringLiteral("/rest/v1/") + _table,
                                      _query(),
                                      dump(row),
                                      {{"Prefer", "return=representation"}}}));
}

QCoro::Task<json> TableQuery::update(json values) const {
    SupabaseClient* client = clientOf(_client);
    // An update without a filter would change every row the user may write.
    if (_filters.isEmpty())
        throw std::invalid_argument("update without a filter");
    return expectArray(client->_rest({QByteArrayLiteral("PATCH"),
                                      QStringLiteral("/rest/v1/") + _table,
                                      _query(),
                                      dump(values),
                                      {{"Prefer", "return=representation"}}}));
}

QCoro::Task<json> TableQuery::remove() const {
    SupabaseClient* client = clientOf(_client);
    // A delete without a filter would remove every row the user may delete.
    if (_filters.isEmpty())
        throw std::invalid_argument("delete without a filter");
    return expectArray(client->_rest({QByteArrayLiteral("DELETE"),
                                      QStringLiteral("/rest/v1/") + _table,
                                      _query(),
                                      std::nullopt,
                                      {{"Prefer", "return=representation"}}}));
}

// --- the client ---

SupabaseClient::SupabaseClient(BackendSettings settings, SecretStore* secrets, const Clock* clock, QObject* parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _secrets(secrets)
    , _clock(clock) {}

SupabaseClient::~SupabaseClient() = default;

qint64 SupabaseClient::_nowSecs() const {
    // Uses the injected clock when there is one, otherwise the system clock.
    return (_clock ? _clock->now() : QDateTime::currentDateTime()).toSecsSinceEpoch();
}

void SupabaseClient::requireConfigured() const {
    if (!isConfigured())
        throw BackendError(Kind::NotConfigured, QStringLiteral("This build has no cloud backend"));
}

QCoro::Task<void> SupabaseClient::ensureInitialized() {
    // An unconfigured client returns at once and stays uninitialized.
    if (_initialized || !isConfigured())
        co_return;
    if (_initializing) {
        // A second caller waits for the first reader and returns once resumeAll resumes it.
        co_await QueueAwaiter{&_initWaiters};
        co_return;
    }
    _initializing = true;
    // The client may be destroyed while the store is read; self turns null then and the coroutine
    // stops touching members.
    QPointer<SupabaseClient> self(this);
    std::optional<QString> stored;
    if (_secrets) {
        try {
            stored = co_await _secrets->read(kSessionKey);
        } catch (...) {
            // No working secret store: nothing was kept from an earlier run.
        }
    }
    if (!self)
        co_return;
    // A session set while the read was pending, such as a finished sign-in, is not replaced by the
    // stored one.
    if (stored && !_session) {
        if (auto session = AuthSession::fromStored(stored->toUtf8())) {
            _session = std::move(session);
            Q_EMIT sessionChanged();
        }
    }
    // Set even when the read failed or found nothing, so the store is read at most once per
    // client.
    _initialized = true;
    _initializing = false;
    resumeAll(this, _initWaiters);
}

QCoro::Task<SupabaseClient::Reply> SupabaseClient::_send(Request request, QString bearer) {
    if (!_network)
        _network = new QNetworkAccessManager(this);
    // Trailing slash, query and fragment are removed from the project URL, so "…/" plus
    // "/rest/v1/items" joins with one slash.
    QByteArray url =
        _settings.projectUrl.toEncoded(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment) +
        request.path.toUtf8();
    if (!request.query.isEmpty())
        url += '?' + encodeQuery(request.query);
    // Strict mode takes the already-encoded bytes as they are.
    QNetworkRequest req(QUrl::fromEncoded(url, QUrl::StrictMode));
    // The timeout counts time without progress, not the whole transfer.
    req.setTransferTimeout(_timeoutMs);
    // A redirect would carry the key and the token to wherever it points.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setRawHeader("apikey", _settings.apiKey.toUtf8());
    if (!bearer.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    req.setRawHeader("Accept", "application/json");
    if (request.path.startsWith(QLatin1String("/auth/")))
        req.setRawHeader("X-Supabase-Api-Version", kAuthApiVersion);
    // Headers of the request come after the defaults and replace them, such as Accept for
    // single().
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    if (request.body)
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

    // GET is sent without a body; every other method sends the body, or an empty one.
    QPointer<QNetworkReply> reply = request.method == "GET"
                                        ? _network->sendCustomRequest(req, request.method)
                                        : _network->sendCustomRequest(req, request.method, request.body.value_or(""));
    if (!reply->isFinished())
        co_await nextEmission(reply.data(), &QNetworkReply::finished);
    // The reply can be destroyed while waiting, for example with its manager; the QPointer shows
    // that.
    if (!reply)
        throw BackendError(Kind::Network, QStringLiteral("The request to the backend was dropped"));
    // Freed once control returns to the event loop, after its status, header and body are read
    // below.
    reply->deleteLater();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw BackendError(Kind::Timeout, QStringLiteral("The backend did not answer in time"));
    // Errors below 200 are the connection's (refused, closed, host not found, TLS, proxy), not an HTTP answer.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        throw BackendError(Kind::Network, QStringLiteral("The backend could not be reached"));
    // No status attribute means no HTTP answer was received.
    if (!status.isValid())
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer could not be read"));
    co_return Reply{status.toInt(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
}

QString SupabaseClient::_redacted(QString text) const {
    const auto scrub = [&text](const QString& secret) {
        // Secrets shorter than 4 characters are left alone; replacing them would blank out
        // ordinary text.
        if (secret.size() >= 4)
            text.replace(secret, QStringLiteral("[hidden]"));
    };
    scrub(_settings.apiKey);
    if (_session) {
        scrub(_session->accessToken);
        scrub(_session->refreshToken);
    }
    for (const QString& password : _passwordsInFlight)
        scrub(password);
    return text;
}

BackendError SupabaseClient::_errorFrom(const Reply& reply) const {
    QString code;
    QString message;
    // Auth answers {"error_code","msg"}, {"code","message"} or {"error","error_description"}; the data API
    // {"code","message","details","hint"}; a gateway or proxy may answer with HTML.
    if (const auto body = parseJson(reply.body); body && body->is_object()) {
        // The first non-empty field in the list wins; "error" serves as a code only when the other
        // two are missing, and as a message only after the other three.
        for (const char* key : {"error_code", "code", "error"}) {
            code = jsonString(*body, key);
            if (!code.isEmpty())
                break;
        }
        for (const char* key : {"msg", "message", "error_description", "error"}) {
            message = jsonString(*body, key);
            if (!message.isEmpty())
                break;
        }
    }
    // Scrubbed before it is cut short, so that no piece of a secret is left.
    message = _redacted(message).simplified().left(kMaxMessageLength);
    message = message.isEmpty() ? QStringLiteral("The backend answered with HTTP status %1").arg(reply.status)
                                : QStringLiteral("%1 (HTTP %2)").arg(message).arg(reply.status);
    // The code is scrubbed and cut like the message.
    return BackendError(Kind::Rejected, message, reply.status, _redacted(code).left(kMaxMessageLength));
}

std::optional<AuthSession> SupabaseClient::_sessionFrom(const json& body) const {
    // A body is a session when it has both tokens and a lifetime; its user is body.user, or the body itself.
    const auto lifetime = body.find("expires_in");
    // Without a numeric expires_in the body is not a session, whatever tokens it holds.
    if (!body.is_object() || lifetime == body.end() || !lifetime->is_number())
        return std::nullopt;
    AuthSession session;
    session.accessToken = jsonString(body, "access_token");
    session.refreshToken = jsonString(body, "refresh_token");
    const auto user = body.find("user");
    const json& userObject = (user != body.end() && user->is_object()) ? *user : body;
    session.userId = jsonString(userObject, "id");
    session.email = jsonString(userObject, "email");
    // The deadline counts from receipt on this device's clock, which may be off from the server's.
    // A lifetime outside zero to a year is not one the backend gives; clamping keeps the arithmetic defined.
    session.expiresAt = _nowSecs() + qint64(std::clamp(lifetime->get<double>(), 0.0, 365.0 * 86400));
    if (session.accessToken.isEmpty() || session.refreshToken.isEmpty() || session.userId.isEmpty())
        return std::nullopt;
    return session;
}

QCoro::Task<void> SupabaseClient::_setSession(std::optional<AuthSession> session) {
    // The new session and the signal come before any store write, so readers see it at once.
    _session = std::move(session);
    Q_EMIT sessionChanged();
    if (!_secrets)
        co_return;
    // The store is written one call at a time, always with the newest session, so an older write never lands
    // after a newer one (a sign-out after a refresh, for example).
    _persistWanted = true;
    // A call during a running write only sets _persistWanted; the running loop writes the newest
    // session on its next pass.
    if (_persisting)
        co_return;
    _persisting = true;
    QPointer<SupabaseClient> self(this);
    // Example: a refresh, then a sign-out during its write: the loop writes the refreshed session,
    // then removes the key.
    SecretStore* store = _secrets;
    while (self && self->_persistWanted) {
        self->_persistWanted = false;
        // Copied before the await, so a later change is left to the next pass.
        const std::optional<AuthSession> current = self->_session;
        try {
            if (current)
                co_await store->write(kSessionKey, QString::fromUtf8(current->toStored()));
            else
                co_await store->remove(kSessionKey);
        } catch (...) {
            // No working secret store: the session lasts for this run only.
        }
    }
    // Cleared only while the client lives; afterwards nothing reads it.
    if (self)
        self->_persisting = false;
}

QCoro::Task<bool> SupabaseClient::signUp(QString email, QString password) {
    co_await ensureInitialized();
    requireConfigured();
    // While the call runs, the password is scrubbed from every error message, including the one
    // built from this reply.
    PasswordInFlight scrubbed(_passwordsInFlight, password);
    const json body = {{"email", email.toStdString()}, {"password", password.toStdString()}};
    Request request(QByteArrayLiteral("POST"), QStringLiteral("/auth/v1/signup"), {}, dump(body));
    const Reply reply = co_await _send(std::move(request), QString());
    if (!isSuccess(reply.status))
        throw _errorFrom(reply);
    const auto parsed = parseJson(reply.body);
    if (!parsed || !parsed->is_object())
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer to the sign-up could not be read"));
    // A session in the reply means the account is signed in at once: true.
    if (auto session = _sessionFrom(*parsed)) {
        co_await _setSession(std::move(session));
        co_return true;
    }
    // An account that waits for its confirmation: a user without a session.
    if (jsonString(*parsed, "id").isEmpty())
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer to the sign-up could not be read"));
    // False: the account exists but has no session until it is confirmed.
    co_return false;
}

QCoro::Task<void> SupabaseClient::signInWithPassword(QString email, QString password) {
    co_await ensureInitialized();
    requireConfigured();
    PasswordInFlight scrubbed(_passwordsInFlight, password);
    const json body = {{"email", email.toStdString()}, {"password", password.toStdString()}};
    Request request(QByteArrayLiteral("POST"), QStringLiteral("/auth/v1/token"),
                    {{QStringLiteral("grant_type"), QStringLiteral("password")}}, dump(body));
    const Reply reply = co_await _send(std::move(request), QString());
    if (!isSuccess(reply.status))
        throw _errorFrom(reply);
    const auto parsed = parseJson(reply.body);
    auto session = parsed ? _sessionFrom(*parsed) : std::nullopt;
    if (!session)
        throw BackendError(Kind::BadReply, QStringLiteral("The backend did not start a session"));
    co_await _setSession(std::move(session));
}

QCoro::Task<void> SupabaseClient::_doRefresh() {
    if (!_session)
        throw notSignedIn();
    // The token sent is remembered so the reply can be matched to the session it belongs to.
    const QString used = _session->refreshToken;
    const json body = {{"refresh_token", used.toStdString()}};
    Request request(QByteArrayLiteral("POST"), QStringLiteral("/auth/v1/token"),
                    {{QStringLiteral("grant_type"), QStringLiteral("refresh_token")}}, dump(body));
    const Reply reply = co_await _send(std::move(request), QString());
    // Signed out (or in as someone else) meanwhile: this result belongs to a session that is gone.
    if (!_session || _session->refreshToken != used)
        co_return;
    if (!isSuccess(reply.status)) {
        BackendError error = _errorFrom(reply);
        // Only a terminal refusal signs out; other failures keep the session so a later call can
        // try again.
        if (isTerminalRefreshFailure(error))
            co_await _setSession(std::nullopt);
        throw error;
    }
    const auto parsed = parseJson(reply.body);
    auto session = parsed ? _sessionFrom(*parsed) : std::nullopt;
    if (!session)
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer to the refresh could not be read"));
    co_await _setSession(std::move(session));
}

QCoro::Task<void> SupabaseClient::_refreshOnce(QString staleAccessToken) {
    if (_refreshing) {
        // Share the outcome of the refresh that runs.
        const auto outcome = _refreshOutcome;
        co_await QueueAwaiter{&_refreshWaiters};
        if (*outcome)
            std::rethrow_exception(*outcome);
        co_return;
    }
    if (!_session)
        throw notSignedIn();
    // Example: two requests refused with the same token; the first refreshes, the second finds a
    // new token here and returns without a second refresh.
    if (_session->accessToken != staleAccessToken)
        co_return; // refreshed already since the caller read its token
    _refreshing = true;
    _refreshOutcome = std::make_shared<std::exception_ptr>();
    const auto outcome = _refreshOutcome;
    QPointer<SupabaseClient> self(this);
    try {
        co_await _doRefresh();
    } catch (...) {
        *outcome = std::current_exception();
    }
    // Waiters are resumed only while the client lives; each then rethrows or returns on the shared
    // outcome.
    if (self) {
        self->_refreshing = false;
        resumeAll(self, self->_refreshWaiters);
    }
    // The caller that started the refresh gets the same exception as every waiter.
    if (*outcome)
        std::rethrow_exception(*outcome);
}

QCoro::Task<void> SupabaseClient::refreshSession() {
    co_await ensureInitialized();
    requireConfigured();
    if (!_session)
        throw notSignedIn();
    co_await _refreshOnce(_session->accessToken);
}

QCoro::Task<void> SupabaseClient::_freshSession() {
    if (!_session)
        throw notSignedIn();
    // A token within kRefreshMarginSecs of its deadline, or past it, is refreshed before use.
    if (_nowSecs() + kRefreshMarginSecs >= _session->expiresAt)
        co_await _refreshOnce(_session->accessToken);
    // A terminal refresh failure may have signed out while refreshing.
    if (!_session)
        throw notSignedIn();
}

QCoro::Task<SupabaseClient::Reply> SupabaseClient::_sendAsUser(Request request) {
    co_await ensureInitialized();
    requireConfigured();
    co_await _freshSession();
    // Captured so that _refreshOnce can tell whether another call has already replaced this token.
    const QString token = _session->accessToken;
    Reply reply = co_await _send(request, token);
    // An expired or revoked token: 401 from the data API, 403 "bad_jwt" from Auth. Refresh once and retry once.
    const bool tokenRefused =
        reply.status == 401 || (reply.status == 403 && _errorFrom(reply).code() == QLatin1String("bad_jwt"));
    if (tokenRefused) {
        co_await _refreshOnce(token);
        if (!_session)
            throw notSignedIn();
        // Retried once; the second reply is returned as it is, even when refused again.
        reply = co_await _send(request, _session->accessToken);
    }
    co_return reply;
}

QCoro::Task<json> SupabaseClient::_rest(Request request) {
    const Reply reply = co_await _sendAsUser(request);
    if (!isSuccess(reply.status))
        throw _errorFrom(reply);
    auto parsed = parseJson(reply.body);
    if (!parsed)
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer could not be read"));
    co_return std::move(*parsed);
}

QCoro::Task<void> SupabaseClient::signOut() {
    co_await ensureInitialized();
    requireConfigured();
    if (!_session)
        co_return;
    const QString token = _session->accessToken;
    QPointer<SupabaseClient> self(this);
    try {
        Request request(QByteArrayLiteral("POST"), QStringLiteral("/auth/v1/logout"),
                        {{QStringLiteral("scope"), QStringLiteral("local")}});
        co_await _send(std::move(request), token);
    } catch (const BackendError&) {
        // Offline or refused: the session is dropped here all the same; the backend lets it lapse.
    }
    // Cleared only if the session is still the one logged out; a sign-in made meanwhile is kept.
    if (self && self->_session && self->_session->accessToken == token)
        co_await self->_setSession(std::nullopt);
}

QCoro::Task<json> SupabaseClient::rpc(QString function, json args) {
    // Function names are ours, never outside input; refuse anything that would change the path.
    static const QRegularExpression name(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!name.match(function).hasMatch())
        throw std::invalid_argument("not a function name");
    co_return co_await _rest(Request(QByteArrayLiteral("POST"), QStringLiteral("/rest/v1/rpc/") + function, {},
                                     dump(args)));
}

QCoro::Task<void> SupabaseClient::changeSettings(BackendSettings settings) {
    QPointer<SupabaseClient> self(this);
    co_await ensureInitialized();
    if (!self)
        co_return;
    // The old session belongs to the old backend and is ended there before the switch.
    if (_session)
        co_await signOut();
    if (!self)
        co_return;
    if (_session) // the sign-out could not reach the store's write; drop it here all the same
        co_await _setSession(std::nullopt);
    if (!self)
        co_return;
    _settings = std::move(settings);
    // Nothing stored belongs to the new backend: there is nothing to restore.
    _initialized = true;
    Q_EMIT settingsChanged();
}

QCoro::Task<void> SupabaseClient::checkServer(BackendSettings settings, int timeoutMs) {
    if (!settings.isConfigured())
        throw BackendError(Kind::NotConfigured, QStringLiteral("Not a usable backend address and key"));
    // A separate client on the stack with no store and no clock, so the active session and
    // settings stay untouched.
    SupabaseClient probe(std::move(settings), nullptr, nullptr);
    probe.setTransferTimeout(timeoutMs);
    const Reply reply = co_await probe._send(Request(QByteArrayLiteral("GET"), QStringLiteral("/auth/v1/settings")),
                                             QString());
    if (!isSuccess(reply.status))
        throw probe._errorFrom(reply);
    const auto body = parseJson(reply.body);
    // The "external" object tells an auth settings answer apart from any other JSON a server might
    // return.
    if (!body || !body->is_object() || !body->contains("external") || !(*body)["external"].is_object())
        throw BackendError(Kind::BadReply, QStringLiteral("The address does not answer as a cloud backend"));
}

QCoro::Task<json> SupabaseClient::fetchUser() {
    Request request(QByteArrayLiteral("GET"), QStringLiteral("/auth/v1/user"));
    const Reply reply = co_await _sendAsUser(std::move(request));
    if (!isSuccess(reply.status))
        throw _errorFrom(reply);
    auto user = parseJson(reply.body);
    if (!user || !user->is_object() || jsonString(*user, "id").isEmpty())
        throw BackendError(Kind::BadReply, QStringLiteral("The backend's answer about the user could not be read"));
    // The address may have changed since sign-in.
    const QString email = jsonString(*user, "email");
    // Updated only for the same user and a different address; any other answer leaves the session
    // as it is.
    if (_session && _session->userId == jsonString(*user, "id") && _session->email != email) {
        AuthSession updated = *_session;
        updated.email = email;
        co_await _setSession(std::move(updated));
    }
    co_return std::move(*user);
}

} // namespace kalvo
