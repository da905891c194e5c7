/*
 * Runs an HTTP server on a free local port that imitates the auth and data endpoints of the hosted
 * backend, so sync code can be tested against it. _onConnection hooks up each socket, and
 * _onReadyRead buffers bytes until a whole request has arrived. _answer then logs the request,
 * applies any injected fault and otherwise passes it to _handle. _handle checks the API key and
 * session and routes to _auth, _rpc or _rest. All of these read and change the shared users, rows,
 * token maps, requests log and violations list. Every reply closes its connection.
 */
#include "fake_backend.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>

namespace kalvo::test {

using json = nlohmann::ordered_json;

namespace {

QByteArray dump(const json& value) {
    return QByteArray::fromStdString(value.dump());
}

// Returns an empty string when the value is not an object, lacks the key, or holds a non-string
// there, so {"email": 5} reads as "".
QString str(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return {};
    return QString::fromStdString(object[key].get<std::string>());
}

// The same hyphenated, brace-free form that the uuid checks in _rest and _rpc accept.
QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// '+' becomes a space before percent-decoding, so an encoded plus survives: "a+b%2Bc" decodes to
// "a b+c".
QString decodeQueryPart(QByteArray part) {
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

// Always converted to UTC and written with milliseconds and an explicit "+00:00", so stamps share
// one fixed-width form and compare correctly as strings.
QString timestamp(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("+00:00");
}

// PostgreSQL reads a time stamp without a zone in the server's zone, UTC on the hosted backend.
std::optional<QString> normalisedTimestamp(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // No 'Z', no '+', and no '-' after the date's own hyphens (indexes 4 and 7) means no zone was
    // given, so the time is taken as UTC. In "...T12:00:00-05:00" the last '-' is at index 19, so
    // the offset is kept.
    if (!text.endsWith(QLatin1Char('Z')) && !text.contains(QLatin1Char('+')) && text.lastIndexOf(QLatin1Char('-')) < 10)
        parsed.setTimeSpec(Qt::UTC);
    return timestamp(parsed);
}

// The older auth error shape: numeric code, text error_code and msg.
json authError(int status, const char* code, const char* message) {
    return json{{"code", status}, {"error_code", code}, {"msg", message}};
}

// The data-API error shape, with details and hint present but null.
json restError(const char* code, const QString& message) {
    return json{{"code", code}, {"details", nullptr}, {"hint", nullptr}, {"message", message.toStdString()}};
}

// Only the reason phrase of the status line; statuses not listed here, such as the 405 from _rest,
// get "Status".
const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 406:
        return "Not Acceptable";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 502:
        return "Bad Gateway";
    default:
        return "Status";
    }
}

} // namespace

FakeBackend::FakeBackend()
    : _server(new QTcpServer(this)) {
    // Port 0 lets the system pick a free port; url() reads the chosen one back. If listening
    // fails, qFatal stops the whole test run.
    if (!_server->listen(QHostAddress::LocalHost, 0))
        qFatal("the fake backend cannot listen on 127.0.0.1");
    connect(_server, &QTcpServer::newConnection, this, &FakeBackend::_onConnection);
}

FakeBackend::~FakeBackend() {
    // Stalled sockets were never answered; they are aborted here. Entries that are already null
    // are skipped.
    for (const auto& socket : _stalled) {
        if (socket)
            socket->abort();
    }
}

QUrl FakeBackend::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_server->serverPort()));
}

// New users get a random id. With confirmed false, password sign-in fails until the flag is set.
FakeBackend::User& FakeBackend::addUser(const QString& email, const QString& password, bool confirmed) {
    _users.push_back(User{newUuid(), email, password, confirmed});
    return _users.back();
}

FakeBackend::Row& FakeBackend::addRow(const QString& userId, const QString& profileName, json data,
                                      std::optional<QString> shareCode, std::optional<QString> updatedAt) {
    rows.push_back(Row{newUuid(), userId, profileName, std::move(data), std::move(shareCode), std::move(updatedAt)});
    return rows.back();
}

// Exact, case-sensitive match; the first user added wins when two share an email.
const FakeBackend::User* FakeBackend::userByEmail(const QString& email) const {
    const auto it = std::find_if(_users.begin(), _users.end(), [&](const User& u) { return u.email == email; });
    return it == _users.end() ? nullptr : &*it;
}

// Copies, so changing the result does not touch the backend's rows.
std::vector<FakeBackend::Row> FakeBackend::rowsOf(const QString& userId) const {
    std::vector<Row> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), [&](const Row& r) { return r.userId == userId; });
    return out;
}

void FakeBackend::expireAccessTokens() {
    // Only marks tokens expired: _bearerUser still resolves the user but reports expiry, giving a
    // 401 on data calls and a 403 on /auth/v1/user.
    for (auto& token : _accessTokens)
        token.expired = true;
}

void FakeBackend::revokeRefreshTokens() {
    for (auto& token : _refreshTokens) {
        // Clearing rotatedAtMs closes the reuse window too, so these tokens are never accepted
        // again.
        token.revoked = true;
        token.rotatedAtMs = 0;
    }
}

int FakeBackend::count(const QString& methodAndPathPrefix) const {
    // Prefix match on "METHOD path?query" entries, so "GET /rest/v1/profile_snapshots" also counts
    // GETs with any query.
    return int(std::count_if(requests.begin(), requests.end(),
                             [&](const QString& r) { return r.startsWith(methodAndPathPrefix); }));
}

QString FakeBackend::_tick() {
    // Each call moves the backend's clock a minute forward, so rows inserted one after another get
    // strictly increasing updated_at stamps.
    now = now.addSecs(60);
    return timestamp(now);
}

// --- HTTP ---

void FakeBackend::_onConnection() {
    // Loops until no connection is pending, since one signal can stand for several connections.
    while (QTcpSocket* socket = _server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { _onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops the socket's buffer when the socket is deleted, so the map keeps no dangling keys.
        connect(socket, &QObject::destroyed, this, [this, socket] { _buffers.remove(socket); });
    }
}

// May run several times per request: bytes accumulate in the socket's buffer, and nothing is
// parsed until the blank line after the headers and the full body are present.
void FakeBackend::_onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = _buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    // Lines still end in '\r' after the split on '\n'; trimmed() removes it.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Header names are lower-cased, so every lookup below uses lower-case keys.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing Content-Length counts as 0, so requests without a body are answered as soon as the
    // headers are complete.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length)
        return; // the body is still coming
    request.body = buffer.mid(headerEnd + 4, length);
    request.raw = buffer.left(headerEnd + 4 + length);
    // One request per connection: replies close the socket, so anything after this request is
    // discarded.
    buffer.clear();

    const qsizetype question = target.indexOf('?');
    // The path is percent-decoded. The query keeps its raw form for the request log and the '+'
    // check, and is also split into decoded pairs.
    request.path =
        QString::fromUtf8(QByteArray::fromPercentEncoding(target.left(question < 0 ? target.size() : question)));
    if (question >= 0) {
        request.rawQuery = target.mid(question + 1);
        for (const QByteArray& pair : request.rawQuery.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            // A pair without '=' gets a null value.
            request.query.append(
                {decodeQueryPart(pair.left(eq)), eq < 0 ? QString() : decodeQueryPart(pair.mid(eq + 1))});
        }
    }
    _answer(socket, request);
}

void FakeBackend::_answer(QTcpSocket* socket, const Request& request) {
    // Logged before fault handling, so count() includes requests that were stalled, dropped or
    // failed.
    requests.append(QString::fromUtf8(request.method) + QLatin1Char(' ') + request.path +
                    (request.rawQuery.isEmpty() ? QString() : QLatin1Char('?') + QString::fromUtf8(request.rawQuery)));

    Fault active = Fault::None;
    // A fault applies only to paths under faultPath, and to faultMethod when one is set. A
    // positive faultCount is used up: with 2, the next two matching requests fail and the fault
    // then clears. A negative count never runs out, and 0 disables the fault.
    if (fault != Fault::None && request.path.startsWith(faultPath) &&
        (faultMethod.isEmpty() || faultMethod == request.method) && faultCount != 0) {
        active = fault;
        if (faultCount > 0 && --faultCount == 0)
            fault = Fault::None;
    }
    Response response;
    switch (active) {
    case Fault::Stall:
        // No reply at all: the socket stays open until the destructor aborts it, so the client
        // must rely on its own timeout.
        _stalled.append(socket);
        return;
    case Fault::Drop:
        // Resets the connection without sending any response.
        socket->abort();
        return;
    case Fault::Garbage:
        // Bytes that cannot be parsed as an HTTP response, then a normal close.
        socket->write("this is not HTTP at all\r\n\r\n");
        socket->disconnectFromHost();
        return;
    case Fault::ServerError:
        response = {502, "text/html", "<html><body>502 Bad Gateway</body></html>"};
        break;
    case Fault::RateLimit:
        response = {429, "application/json",
                    dump(authError(429, "over_request_rate_limit", "Request rate limit reached"))};
        break;
    case Fault::None:
        response = _handle(request);
        break;
    }
    if (echoRequestsInErrors && response.status >= 400) {
        // Parsing does not throw. A non-JSON body, such as the 502 HTML page, yields a value that
        // is not an object and is left unchanged.
        json body = json::parse(response.body.constBegin(), response.body.constEnd(), nullptr, false);
        if (body.is_object()) {
            const char* key = body.contains("msg") ? "msg" : "message";
            body[key] = str(body, key).toStdString() + " in " + request.raw.toStdString();
            response.body = dump(body);
        }
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    // Content-Type is left out only for an empty 204, the logout reply, whose content type is
    // empty.
    if (!response.body.isEmpty() || response.status != 204)
        head += "Content-Type: " + response.contentType + "\r\n";
    // Connection: close plus disconnectFromHost makes clients open a fresh connection for every
    // request.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    socket->disconnectFromHost();
}

FakeBackend::Response FakeBackend::_handle(const Request& request) {
    // The key is checked before any routing, auth calls included. The other checks below only
    // record a violation and still answer normally.
    if (request.headers.value("apikey") != apiKey.toUtf8()) {
        violations.append(
            QStringLiteral("no or wrong apikey: %1 %2").arg(QString::fromUtf8(request.method), request.path));
        return {401, "application/json", dump(json{{"message", "Invalid API key"}})};
    }
    // The real backend would read a bare '+' as a space, as decodeQueryPart does, so callers must
    // encode it.
    if (request.rawQuery.contains('+'))
        violations.append(QStringLiteral("a bare + in the query: ") + QString::fromUtf8(request.rawQuery));
    if (!request.body.isEmpty() && !request.headers.value("content-type").startsWith("application/json"))
        violations.append(QStringLiteral("a body without the JSON content type: ") + request.path);
    if (request.path.startsWith(QLatin1String("/auth/v1/")))
        return _auth(request);
    if (request.path.startsWith(QLatin1String("/rest/v1/"))) {
        bool expired = false;
        const auto userId = _bearerUser(request, &expired);
        // Expiry is checked before the missing-user case because an expired token still resolves
        // to its user.
        if (expired)
            return {401, "application/json", dump(restError("PGRST303", QStringLiteral("JWT expired")))};
        if (!userId) {
            violations.append(QStringLiteral("a data call without a session: ") + request.path);
            return {401, "application/json",
                    dump(restError("42501", QStringLiteral("permission denied for table profile_snapshots")))};
        }
        if (request.path.startsWith(QLatin1String("/rest/v1/rpc/")))
            return _rpc(request, *userId);
        return _rest(request, *userId);
    }
    return {404, "application/json", dump(json{{"message", "no route"}})};
}

std::optional<QString> FakeBackend::_bearerUser(const Request& request, bool* expired) const {
    const QByteArray header = request.headers.value("authorization");
    // A missing header, another scheme, or an unknown or revoked token gives no user, and expired
    // is left unchanged.
    if (!header.startsWith("Bearer "))
        return std::nullopt;
    const auto it = _accessTokens.find(QString::fromUtf8(header.mid(7)));
    if (it == _accessTokens.end() || it->revoked)
        return std::nullopt;
    *expired = it->expired;
    return it->userId;
}

json FakeBackend::_user(const User& user) const {
    return json{{"id", user.id.toStdString()},
                {"aud", "authenticated"},
                {"role", "authenticated"},
                {"email", user.email.toStdString()},
                {"identities", json::array({json{{"provider", "email"}}})}};
}

// The counter keeps every token unique, and the access token embeds the user id. expires_at uses
// the real wall clock, not the now member.
json FakeBackend::_session(const User& user) {
    ++_issued;
    const QString access = QStringLiteral("access-%1-%2").arg(_issued).arg(user.id);
    const QString refresh = QStringLiteral("r%1x").arg(_issued);
    _accessTokens.insert(access, Token{user.id});
    _refreshTokens.insert(refresh, Token{user.id});
    return json{{"access_token", access.toStdString()},   {"token_type", "bearer"},
                {"expires_in", tokenLifetimeSecs},        {"expires_at", QDateTime::currentSecsSinceEpoch() + tokenLifetimeSecs},
                {"refresh_token", refresh.toStdString()}, {"user", _user(user)}};
}

FakeBackend::Response FakeBackend::_auth(const Request& request) {
    // A missing or malformed body parses to a discarded value, on which str() returns empty
    // strings.
    const json body = json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
    const QString grant = [&] {
        for (const auto& [k, v] : request.query)
            if (k == QLatin1String("grant_type"))
                return v;
        return QString();
    }();
    const auto ok = [](const json& j) { return Response{200, "application/json", dump(j)}; };
    // With the API version header the backend answers errors as {"code","message"} with a text code.
    const bool versioned = !request.headers.value("x-supabase-api-version").isEmpty();
    const auto error = [versioned](int status, const char* code, const char* message) {
        if (versioned)
            return Response{status, "application/json", dump(json{{"code", code}, {"message", message}})};
        return Response{status, "application/json", dump(authError(status, code, message))};
    };

    if (request.method == "POST" && request.path == QLatin1String("/auth/v1/signup")) {
        const QString email = str(body, "email");
        const QString password = str(body, "password");
        // Checked before the email, so a short password fails even for an existing address. For
        // example, five characters gives a 422 with reasons ["length"].
        if (password.size() < 6) {
            json weak = versioned ? json{{"code", "weak_password"}, {"message", "Password should be at least 6 characters."}}
                                  : authError(422, "weak_password", "Password should be at least 6 characters.");
            weak["weak_password"] = json{{"reasons", json::array({"length"})}};
            return {422, "application/json", dump(weak)};
        }
        if (const User* existing = userByEmail(email)) {
            // With confirmation on, an existing email gets a 200 user object under a new id with
            // no identities, shaped like a fresh sign-up; with confirmation off it gets a 422.
            if (!confirmEmails)
                return error(422, "user_already_exists", "User already registered");
            json fake = _user(*existing);
            fake["id"] = newUuid().toStdString();
            fake["identities"] = json::array();
            return ok(fake);
        }
        // With confirmation on, the user is created unconfirmed and the reply carries
        // confirmation_sent_at but no tokens. Otherwise a session comes back at once.
        const User& user = addUser(email, password, !confirmEmails);
        if (confirmEmails) {
            json pending = _user(user);
            pending["confirmation_sent_at"] = timestamp(now).toStdString();
            return ok(pending);
        }
        return ok(_session(user));
    }
    if (request.method == "POST" && request.path == QLatin1String("/auth/v1/token") &&
        grant == QLatin1String("password")) {
        const User* user = userByEmail(str(body, "email"));
        if (!user || user->password != str(body, "password")) {
            // legacyErrors switches bad credentials to the older error and error_description
            // shape.
            if (legacyErrors)
                return {400, "application/json",
                        dump(json{{"error", "invalid_grant"}, {"error_description", "Invalid login credentials"}})};
            return error(400, "invalid_credentials", "Invalid login credentials");
        }
        // Checked only after the password matches, so a wrong password on an unconfirmed account
        // still reads as invalid credentials.
        if (!user->confirmed)
            return error(400, "email_not_confirmed", "Email not confirmed");
        return ok(_session(*user));
    }
    if (request.method == "POST" && request.path == QLatin1String("/auth/v1/token") &&
        grant == QLatin1String("refresh_token")) {
        const auto it = _refreshTokens.find(str(body, "refresh_token"));
        // A token exchanged moments ago is accepted once more (its answer may have been lost); one revoked by a
        // sign-out never is.
        const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
        // A token is reusable only if it was rotated, not revoked by sign-out, and within
        // refreshReuseIntervalMs of its first exchange. With a 10000 ms interval, a retry 4000 ms
        // later gets another session, and one 12000 ms later is rejected.
        const bool reusable = it != _refreshTokens.end() && it->revoked && it->rotatedAtMs > 0 &&
                              nowMs - it->rotatedAtMs <= refreshReuseIntervalMs;
        if (it == _refreshTokens.end() || (it->revoked && !reusable))
            return error(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
        // Only the first exchange sets the time, so retries do not extend the window.
        if (!it->revoked)
            it->rotatedAtMs = nowMs;
        it->revoked = true;
        const QString userId = it->userId;
        const auto user = std::find_if(_users.begin(), _users.end(), [&](const User& u) { return u.id == userId; });
        return ok(_session(*user));
    }
    // mailer_autoconfirm is the opposite of confirmEmails, matching what sign-up does.
    if (request.method == "GET" && request.path == QLatin1String("/auth/v1/settings"))
        return ok(json{{"external", json{{"email", true}, {"phone", false}}},
                       {"disable_signup", false},
                       {"mailer_autoconfirm", !confirmEmails}});
    if (request.method == "GET" && request.path == QLatin1String("/auth/v1/user")) {
        bool expired = false;
        const auto userId = _bearerUser(request, &expired);
        // Here a missing or revoked token is checked before expiry, and expiry gives a 403 rather
        // than the data endpoints' 401.
        if (!userId)
            return error(401, "no_authorization", "This endpoint requires a valid Bearer token");
        if (expired)
            return error(403, "bad_jwt", "invalid JWT: unable to parse or verify signature, token has expired");
        const auto user = std::find_if(_users.begin(), _users.end(), [&](const User& u) { return u.id == *userId; });
        return ok(_user(*user));
    }
    if (request.method == "POST" && request.path == QLatin1String("/auth/v1/logout")) {
        bool expired = false;
        // An expired token may still sign out, since only a missing user is rejected. Every token
        // of that user is revoked, and the reuse window is closed.
        const auto userId = _bearerUser(request, &expired);
        if (!userId)
            return error(401, "no_authorization", "This endpoint requires a valid Bearer token");
        for (auto& token : _accessTokens)
            if (token.userId == *userId)
                token.revoked = true;
        for (auto& token : _refreshTokens)
            if (token.userId == *userId) {
                token.revoked = true;
                token.rotatedAtMs = 0;
            }
        return {204, "", {}};
    }
    return error(404, "not_found", "Not found");
}

FakeBackend::Response FakeBackend::_rest(const Request& request, const QString& userId) {
    // Only the profile_snapshots table exists; any other path under /rest/v1/ is an unknown table.
    if (request.path != QLatin1String("/rest/v1/profile_snapshots"))
        return {404, "application/json",
                dump(restError("PGRST205", QStringLiteral("Could not find the table in the schema cache")))};

    QStringList columns;
    QList<QPair<QString, QString>> filters;
    QString order;
    // select, order and eq. filters are understood; any other parameter is recorded as a violation
    // and then ignored.
    for (const auto& [key, value] : request.query) {
        if (key == QLatin1String("select"))
            columns = value.split(QLatin1Char(','));
        else if (key == QLatin1String("order"))
            order = value;
        else if (value.startsWith(QLatin1String("eq.")))
            filters.append({key, value.mid(3)});
        else
            violations.append(QStringLiteral("an unknown query parameter: ") + key + QLatin1Char('=') + value);
    }
    const auto toJson = [&](const Row& row) {
        json full = {{"id", row.id.toStdString()},
                     {"user_id", row.userId.toStdString()},
                     {"profile_name", row.profileName.toStdString()},
                     {"data", row.data},
                     {"share_code", row.shareCode ? json(row.shareCode->toStdString()) : json(nullptr)},
                     {"updated_at", row.updatedAt ? json(row.updatedAt->toStdString()) : json(nullptr)}};
        // Without select, every column is returned. With it, only the listed columns are returned,
        // and unknown ones come back as null.
        if (columns.isEmpty())
            return full;
        json out = json::object();
        for (const QString& c : columns)
            out[c.toStdString()] = full.value(c.toStdString(), json(nullptr));
        return out;
    };
    const auto matches = [&](const Row& row) {
        // Filters on a column other than the three below compare against an empty string, so such
        // a filter with a non-empty value matches no row.
        if (row.userId != userId) // row-level security: only the user's own rows exist for them
            return false;
        for (const auto& [column, value] : filters) {
            const QString actual = column == QLatin1String("id")             ? row.id
                                   : column == QLatin1String("user_id")      ? row.userId
                                   : column == QLatin1String("profile_name") ? row.profileName
                                                                             : QString();
            if (actual != value)
                return false;
        }
        return true;
    };
    for (const auto& [column, value] : filters) {
        // Malformed uuids in id or user_id filters fail with 22P02 before any method-specific
        // work.
        if ((column == QLatin1String("id") || column == QLatin1String("user_id")) && QUuid(value).isNull())
            return {400, "application/json",
                    dump(restError("22P02", QStringLiteral("invalid input syntax for type uuid")))};
    }
    const auto array = [&](int status, const std::vector<Row*>& selected) {
        json out = json::array();
        for (const Row* row : selected)
            out.push_back(toJson(*row));
        return Response{status, "application/json", dump(out)};
    };
    const bool representation = request.headers.value("prefer").contains("return=representation");

    if (request.method == "GET") {
        std::vector<Row*> selected;
        for (Row& row : rows)
            if (matches(row))
                selected.push_back(&row);
        if (!order.isEmpty()) {
            if (order != QLatin1String("updated_at.desc.nullslast"))
                violations.append(QStringLiteral("an unexpected order: ") + order);
            // Rows with a stamp come before rows without one, newest first, compared as strings;
            // this works because stamps share one fixed-width UTC form. The stable sort keeps
            // insertion order for ties. An order other than the expected one is recorded but
            // sorted the same way.
            std::stable_sort(selected.begin(), selected.end(), [](const Row* a, const Row* b) {
                if (a->updatedAt.has_value() != b->updatedAt.has_value())
                    return a->updatedAt.has_value();
                return a->updatedAt.value_or(QString()) > b->updatedAt.value_or(QString());
            });
        }
        if (request.headers.value("accept") == "application/vnd.pgrst.object+json") {
            // A single-object request needs exactly one row: zero or two rows give a 406 whose
            // details carry the count.
            if (selected.size() != 1) {
                json body =
                    restError("PGRST116", QStringLiteral("JSON object requested, multiple (or no) rows returned"));
                body["details"] = QStringLiteral("The result contains %1 rows").arg(selected.size()).toStdString();
                return {406, "application/json", dump(body)};
            }
            return {200, "application/vnd.pgrst.object+json", dump(toJson(*selected.front()))};
        }
        return array(200, selected);
    }

    // A delete has no body.
    const json body = request.method == "DELETE"
                          ? json::object()
                          : json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
    if (!body.is_object())
        return {400, "application/json", dump(restError("PGRST102", QStringLiteral("Empty or invalid json")))};
    // data must be a JSON object whenever it is sent, on insert and update alike.
    if (body.contains("data") && !body["data"].is_object())
        return {400, "application/json",
                dump(restError("23514", QStringLiteral("new row violates check constraint on data")))};

    if (request.method == "POST") {
        if (!representation)
            violations.append(QStringLiteral("an insert without return=representation"));
        // Row-level security on insert: the row must name the caller as its user.
        if (str(body, "user_id") != userId)
            return {403, "application/json",
                    dump(restError("42501", QStringLiteral("new row violates row-level security policy for table "
                                                           "\"profile_snapshots\"")))};
        const QString name = str(body, "profile_name");
        const QString code = str(body, "share_code");
        // The share code must have exactly 8 characters; it is checked for length only.
        if (code.size() != 8)
            return {400, "application/json",
                    dump(restError("23514", QStringLiteral("new row violates check constraint on share_code")))};
        for (const Row& row : rows) {
            // Profile names are unique per user, and share codes are unique across all users.
            if ((row.userId == userId && row.profileName == name) || row.shareCode == code)
                return {409, "application/json",
                        dump(restError("23505", QStringLiteral("duplicate key value violates unique constraint")))};
        }
        // updated_at comes from _tick, whatever the body says, and data defaults to an empty
        // object. The reply is always a 201 array, even without return=representation.
        Row& row = addRow(userId, name, body.value("data", json::object()), code, _tick());
        return array(201, {&row});
    }
    if (request.method == "DELETE") {
        // Without filters, matches reduces to ownership, so every row of the caller is deleted.
        if (filters.isEmpty())
            violations.append(QStringLiteral("a delete without a filter"));
        std::vector<Row> removed;
        for (auto it = rows.begin(); it != rows.end();) {
            if (matches(*it)) {
                removed.push_back(*it);
                it = rows.erase(it);
            } else {
                ++it;
            }
        }
        json out = json::array();
        if (representation)
            for (const Row& row : removed)
                out.push_back(toJson(row));
        // With return=representation the reply is 200 plus the deleted rows; otherwise it is 204
        // with an empty body.
        return {representation ? 200 : 204, "application/json", representation ? dump(out) : QByteArray()};
    }
    if (request.method == "PATCH") {
        if (filters.isEmpty())
            violations.append(QStringLiteral("an update without a filter"));
        if (!representation)
            violations.append(QStringLiteral("an update without return=representation"));
        for (auto it = body.begin(); it != body.end(); ++it) {
            // Only data and updated_at are applied; other keys are recorded as violations and left
            // unchanged.
            if (it.key() != "data" && it.key() != "updated_at")
                violations.append(QStringLiteral("an update of the column ") + QString::fromStdString(it.key()));
        }
        std::vector<Row*> changed;
        for (Row& row : rows) {
            if (!matches(row))
                continue;
            if (body.contains("data"))
                row.data = body["data"];
            if (body.contains("updated_at")) {
                // Any offset in the sent time is converted to UTC before storing, so stored stamps
                // stay comparable as strings.
                const auto stamp = normalisedTimestamp(str(body, "updated_at"));
                if (!stamp)
                    return {400, "application/json",
                            dump(restError("22007", QStringLiteral("invalid input syntax for type timestamp")))};
                row.updatedAt = stamp;
            }
            changed.push_back(&row);
        }
        // Always 200, with an empty array when no row matched.
        return array(200, changed);
    }
    return {405, "application/json", dump(restError("PGRST117", QStringLiteral("Unsupported HTTP method")))};
}

// The two functions of the backend's SQL file, with its rules: a share code opens any user's row but shows only
// its name and document; only the owner renews a code. Every miss is the same "not found".
FakeBackend::Response FakeBackend::_rpc(const Request& request, const QString& userId) {
    // One reply for every miss, so a wrong code, someone else's snapshot and an unknown id look
    // alike.
    const Response notFound{404, "application/json", dump(restError("PT404", QStringLiteral("not found")))};
    const json body = json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
    if (request.method != "POST" || !body.is_object())
        return {400, "application/json", dump(restError("PGRST102", QStringLiteral("Empty or invalid json")))};
    if (request.path == QLatin1String("/rest/v1/rpc/open_shared_snapshot")) {
        // Extra or missing arguments are only recorded; the code is still looked up.
        if (body.size() != 1 || !body.contains("code"))
            violations.append(QStringLiteral("open_shared_snapshot with other arguments: ") + QString::fromUtf8(request.body));
        const QString code = str(body, "code");
        for (const Row& row : rows) {
            // Any user's row can be opened by its code, but only its name and data are returned,
            // as a one-element array.
            if (row.shareCode && *row.shareCode == code)
                return {200, "application/json",
                        dump(json::array({json{{"profile_name", row.profileName.toStdString()}, {"data", row.data}}}))};
        }
        return notFound;
    }
    if (request.path == QLatin1String("/rest/v1/rpc/renew_share_code")) {
        const QString id = str(body, "snapshot_id");
        // A malformed id is a 400, as a uuid column would give; a well-formed id that is unknown
        // or not owned by the caller is the same not-found.
        if (QUuid(id).isNull())
            return {400, "application/json",
                    dump(restError("22P02", QStringLiteral("invalid input syntax for type uuid")))};
        for (Row& row : rows) {
            if (row.id == id && row.userId == userId) {
                // The alphabet has 32 characters, so bounded(32) can pick each of them.
                static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
                QString code;
                // New codes are drawn until none of the rows already uses one, so a renewed code
                // never matches another snapshot's code.
                do {
                    code.clear();
                    for (int i = 0; i < 8; ++i)
                        code += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(32)]);
                } while (std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.shareCode == code; }));
                row.shareCode = code;
                // The reply is a bare JSON string holding the new code, not an object.
                return {200, "application/json", dump(json(code.toStdString()))};
            }
        }
        return notFound;
    }
    return {404, "application/json",
            dump(restError("PGRST202", QStringLiteral("Could not find the function in the schema cache")))};
}

} // namespace kalvo::test
