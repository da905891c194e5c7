/*
 * Connects the app's cloud account to a table of profile snapshots through the backend client, and
 * turns the backend's JSON replies into local results. Each request method follows the same order:
 * await the client's initialisation, check for a signed-in user, query kTable or call a remote
 * procedure, then check the reply's shape and row count. When a reply is off, the method throws
 * BackendError or ProfileFormatError. Snapshot documents pass through BackupService: a profile is
 * exported on upload and imported as a new profile on download. The static helpers make and check
 * share codes, and the remote calls' answers pass through them too.
 */
#include "features/sync/sync_service.h"

#include "data/repositories/backup_service.h"
#include "features/sync/supabase_client.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <stdexcept>

namespace kalvo {

using json = nlohmann::ordered_json;

namespace {

// The one table that every query here reads or writes.
const QString kTable = QStringLiteral("profile_snapshots");

// A missing key and a value that is not a JSON string, JSON null included, both give nullopt, so a
// null column reaches SnapshotRow as an empty optional.
std::optional<QString> optionalString(const json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// Stricter than optionalString: a row that is not an object, a missing or non-string value, and an
// empty string all throw BadReply naming the key. For example, the row {"id": 7} fails with "has
// no id".
QString requiredString(const json& row, const char* key) {
    std::optional<QString> value = row.is_object() ? optionalString(row, key) : std::nullopt;
    if (!value || value->isEmpty())
        throw BackendError(BackendError::Kind::BadReply,
                           QStringLiteral("A snapshot row from the backend has no %1").arg(QLatin1String(key)));
    return *value;
}

// Built outside the coroutines: GCC 12 rejects braced JSON initialisers inside them.
json newRow(const QString& userId, const QString& profileName, json document, const QString& shareCode) {
    json row = json::object();
    row["user_id"] = userId.toStdString();
    row["profile_name"] = profileName.toStdString();
    row["data"] = std::move(document);
    row["share_code"] = shareCode.toStdString();
    return row;
}

// Only the document and the time stamp go into an update, so the row's owner, profile name and
// share code stay as stored.
json changedValues(json document, const QString& updatedAt) {
    json values = json::object();
    values["data"] = std::move(document);
    values["updated_at"] = updatedAt.toStdString();
    return values;
}

// Named-argument objects passed to rpc, by openByCode and renewShareCode respectively.
json codeArgs(const QString& code) {
    json args = json::object();
    args["code"] = code.toStdString();
    return args;
}

json snapshotArgs(const QString& snapshotId) {
    json args = json::object();
    args["snapshot_id"] = snapshotId.toStdString();
    return args;
}

} // namespace

SyncService::SyncService(AppDatabase& db, SupabaseClient& client, const Clock* clock, QObject* parent)
    : QObject(parent)
    , _db(db)
    , _client(client)
    , _clock(clock) {
    // Both client signals are forwarded as changed, so listeners of this service hear of sign-in,
    // sign-out and settings changes without watching the client.
    connect(&client, &SupabaseClient::sessionChanged, this, &SyncService::changed);
    connect(&client, &SupabaseClient::settingsChanged, this, &SyncService::changed);
}

// Hands back the client's own task rather than awaiting it, so no coroutine frame of its own is
// made; signOut does the same.
QCoro::Task<void> SyncService::ensureInitialized() {
    return _client.ensureInitialized();
}

bool SyncService::hasServer() const {
    return _client.isConfigured();
}

bool SyncService::signedIn() const {
    return _client.session().has_value();
}

std::optional<QString> SyncService::userEmail() const {
    if (!_client.session())
        return std::nullopt;
    return _client.session()->email;
}

// Shared precondition of the snapshot operations: the client's configuration check runs first,
// then a missing session throws NotSignedIn. Callers that need only the check discard the returned
// id.
QString SyncService::_requireUserId() const {
    _client.requireConfigured();
    if (!_client.session())
        throw BackendError(BackendError::Kind::NotSignedIn, QStringLiteral("Not signed in to the cloud account"));
    return _client.session()->userId;
}

// Both sign-in paths await initialisation first, so any stored session is restored before the new
// request goes out.
QCoro::Task<void> SyncService::signUp(QString email, QString password) {
    co_await _client.ensureInitialized();
    co_await _client.signUp(email, password);
}

QCoro::Task<void> SyncService::signIn(QString email, QString password) {
    co_await _client.ensureInitialized();
    co_await _client.signInWithPassword(email, password);
}

QCoro::Task<void> SyncService::signOut() {
    return _client.signOut();
}

QCoro::Task<std::vector<SnapshotRow>> SyncService::listSnapshots() {
    co_await _client.ensureInitialized();
    // The user id filters the list to this user's rows. Each row must carry a non-empty string id
    // or the whole list fails, while a missing name, code or time stamp becomes an empty optional.
    const QString userId = _requireUserId();
    const json rows = co_await _client.from(kTable)
                          .select(QStringLiteral("id,profile_name,share_code,updated_at"))
                          .eq(QStringLiteral("user_id"), userId)
                          .order(QStringLiteral("updated_at"), false, true)
                          .rows();
    std::vector<SnapshotRow> out;
    out.reserve(rows.size());
    for (const json& row : rows) {
        out.push_back(SnapshotRow{requiredString(row, "id"), optionalString(row, "profile_name"),
                                  optionalString(row, "share_code"), optionalString(row, "updated_at")});
    }
    co_return out;
}

QCoro::Task<QString> SyncService::pullSnapshot(QString snapshotId) {
    co_await _client.ensureInitialized();
    _requireUserId();
    // No user filter: the backend's access rules decide which rows can be read.
    json row =
        co_await _client.from(kTable).select(QStringLiteral("data")).eq(QStringLiteral("id"), snapshotId).single();
    // The reply must be an object whose data member is itself an object; anything else is reported
    // as a foreign file, not as a backend fault.
    if (!row.is_object() || !row.contains("data") || !row["data"].is_object())
        throw ProfileFormatError("Not a Kalvo profile file");
    BackupService backup(_db);
    // The document is moved out of the row into the import, which yields the new local profile's
    // id.
    co_return co_await backup.importFromMap(std::move(row["data"]));
}

QCoro::Task<void> SyncService::pushProfile(QString profileId, QString profileName) {
    co_await _client.ensureInitialized();
    const QString userId = _requireUserId();
    BackupService backup(_db);
    // The export runs before the lookup, so a profile that cannot be exported fails without any
    // request to the table.
    json document = co_await backup.exportProfileData(profileId);

    // Lookup by owner and profile name: zero rows means insert, one means update, and more than
    // one throws, since the update below targets a single id.
    const json found = co_await _client.from(kTable)
                           .select(QStringLiteral("id"))
                           .eq(QStringLiteral("user_id"), userId)
                           .eq(QStringLiteral("profile_name"), profileName)
                           .rows();
    if (found.size() > 1)
        throw BackendError(BackendError::Kind::BadReply,
                           QStringLiteral("The account holds several snapshots under one profile name"));
    if (found.empty()) {
        // A new row gets a fresh random share code, and the insert's reply must hold exactly the
        // one stored row.
        json row = newRow(userId, profileName, std::move(document), newShareCode());
        const json inserted = co_await _client.from(kTable).select(QStringLiteral("id")).insert(std::move(row));
        if (inserted.size() != 1)
            throw BackendError(BackendError::Kind::BadReply, QStringLiteral("The backend did not store the snapshot"));
        co_return;
    }
    // The time stamp as an instant with its zone: a time without one would be read as UTC by the backend.
    const QDateTime now = (_clock ? _clock->now() : QDateTime::currentDateTime()).toUTC();
    json values = changedValues(std::move(document), now.toString(Qt::ISODateWithMs));
    // The update is keyed by the found row's id, which requiredString checks first; the reply
    // counts the rows changed.
    const json updated = co_await _client.from(kTable)
                             .select(QStringLiteral("id"))
                             .eq(QStringLiteral("id"), requiredString(found[0], "id"))
                             .update(std::move(values));
    // No row changed (deleted meanwhile, or not ours): the upload did not happen.
    if (updated.size() != 1)
        throw BackendError(BackendError::Kind::BadReply, QStringLiteral("The backend did not store the snapshot"));
}

QCoro::Task<QString> SyncService::openByCode(QString code) {
    // The code is checked before the client is touched, so a malformed code causes no request, and
    // the normalized form is what gets sent.
    const std::optional<QString> normalized = normalizedShareCode(code);
    if (!normalized)
        throw std::invalid_argument("not a share code");
    co_await _client.ensureInitialized();
    _requireUserId();
    json rows = co_await _client.rpc(QStringLiteral("open_shared_snapshot"), codeArgs(*normalized));
    // The procedure's answer must be an array of exactly one object; zero or several rows count as
    // a bad reply.
    if (!rows.is_array() || rows.size() != 1 || !rows[0].is_object())
        throw BackendError(BackendError::Kind::BadReply, QStringLiteral("The backend did not answer with one snapshot"));
    json& row = rows[0];
    if (!row.contains("data") || !row["data"].is_object())
        throw ProfileFormatError("Not a Kalvo profile file");
    BackupService backup(_db);
    co_return co_await backup.importFromMap(std::move(row["data"]));
}

QCoro::Task<QString> SyncService::renewShareCode(QString snapshotId) {
    co_await _client.ensureInitialized();
    _requireUserId();
    // The new code must come back as a JSON string that passes normalizedShareCode; the normalized
    // form is what the caller receives.
    const json code = co_await _client.rpc(QStringLiteral("renew_share_code"), snapshotArgs(snapshotId));
    const std::optional<QString> renewed =
        code.is_string() ? normalizedShareCode(QString::fromStdString(code.get<std::string>())) : std::nullopt;
    if (!renewed)
        throw BackendError(BackendError::Kind::BadReply, QStringLiteral("The backend did not answer with a new code"));
    co_return *renewed;
}

QCoro::Task<void> SyncService::deleteSnapshot(QString snapshotId) {
    co_await _client.ensureInitialized();
    _requireUserId();
    // The count check below treats the reply as the list of removed rows.
    const json removed =
        co_await _client.from(kTable).select(QStringLiteral("id")).eq(QStringLiteral("id"), snapshotId).remove();
    // Nothing removed (gone already, or not ours): say so rather than pretend.
    if (removed.size() != 1)
        throw BackendError(BackendError::Kind::BadReply, QStringLiteral("The backend did not delete the snapshot"));
}

std::optional<QString> SyncService::normalizedShareCode(const QString& typed) {
    QString code;
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-') || c.category() == QChar::Punctuation_Dash || c == QChar(0x2212))
            continue;
        code += c.toUpper();
    }
    if (code.size() != kShareCodeLength)
        return std::nullopt;
    const QLatin1String alphabet(kShareCodeAlphabet);
    for (const QChar c : code) {
        if (!alphabet.contains(c))
            return std::nullopt;
    }
    return code;
}

// True only for a BackendError of kind Rejected with HTTP status 404 and the backend code PT404;
// any other exception type, status or code gives false.
bool SyncService::isNotFound(const std::exception& error) {
    const auto* backend = dynamic_cast<const BackendError*>(&error);
    return backend && backend->kind() == BackendError::Kind::Rejected && backend->httpStatus() == 404 &&
           backend->code() == QLatin1String("PT404");
}

QString SyncService::newShareCode() {
    // sizeof counts the terminating null, so this pins the alphabet at 32 characters. That keeps
    // bounded(32), which returns 0 to 31, inside the alphabet, with each character equally likely.
    static_assert(sizeof(kShareCodeAlphabet) - 1 == 32);
    QString code;
    code.reserve(kShareCodeLength);
    for (int i = 0; i < kShareCodeLength; ++i)
        code += QLatin1Char(kShareCodeAlphabet[QRandomGenerator::system()->bounded(32)]);
    return code;
}

} // namespace kalvo
