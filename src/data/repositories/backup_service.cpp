/*
 * Exports a profile with its boards, pages, buttons, phrases and settings as a JSON document, and
 * imports such documents either as a new profile or over an existing one. Export reads all rows in
 * one database request and assembles the document afterwards. Import reads the file on a pool
 * thread under size and shape limits, checks the format marker and the top-level arrays, then
 * writes everything in one transaction under fresh ids, translating the document's page and board
 * ids through maps so that references stay consistent. Malformed content throws
 * ProfileFormatError, and since writing is transactional a failure leaves the store as it was.
 */
#include "data/repositories/backup_service.h"

#include "core/background.h"
#include "core/css_color.h"
#include "data/db/app_database.h"
#include "data/repositories/export_names.h"
#include "data/repositories/json_limits.h"
#include "data/repositories/profile_store.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QUuid>

#include <cstdint>
#include <limits>

namespace kalvo {

using Json = nlohmann::ordered_json;

namespace {

// checkDocument demands exactly this text in "format", and exportProfileData writes it there.
constexpr const char* kFormat = "kalvo-profile";
// A real document nests three levels deep and holds about fourteen values per button.
constexpr int kMaxDepth = 32;
// Sixteen values per record covers the roughly fourteen of a button with some room, so a document
// at the record limit still passes the value limit.
constexpr size_t kMaxValues = 16 * BackupService::maxRecordsPerKind;
// Ids per "IN (...)" list, well below SQLite's limit on bound values.
constexpr size_t kIdsPerQuery = 5000;

// A random UUID in its 36-character form without braces.
QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Every validation failure goes through here, so callers catch one exception type whose message
// names the offending entry.
[[noreturn]] void invalid(const QString& what) {
    throw ProfileFormatError(what.toStdString());
}

// ---- Export ----

struct ExportedRows {
    Json profile;
    Json settings;
    Json boards = Json::array();
    Json pages = Json::array();
    Json buttons = Json::array();
    Json phrases = Json::array();
};

// Requires R to provide toJson(); rows are appended in the order given.
template <class R> void appendAll(Json& array, const std::vector<R>& rows) {
    for (const R& r : rows)
        array.push_back(r.toJson());
}

// Rows of R whose column is one of ids, in store order, read in slices.
template <class R> std::vector<R> selectWhereIn(DbSession& s, const QString& column, const std::vector<QString>& ids) {
    // Each slice becomes one query: 12000 ids run as queries of 5000, 5000 and 2000 ids, and their
    // results are concatenated in slice order.
    std::vector<R> out;
    for (size_t from = 0; from < ids.size(); from += kIdsPerQuery) {
        // The end of a slice is clamped to the id count, so the last slice may be shorter.
        const auto to = ids.begin() + qsizetype(std::min(ids.size(), from + kIdsPerQuery));
        auto rows = s.select<R>(Query().whereIn(column, std::vector<QString>(ids.begin() + qsizetype(from), to)));
        out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    return out;
}

// Options whose key starts with "_" are this store's own bookkeeping of a profile (such as which vocabulary its
// board is in step with): they never travel, and a file cannot set them.
bool isBookkeeping(const QString& key) { return key.startsWith(QLatin1Char('_')); }
// The std::string overload serves keys read straight from a JSON document, before any conversion
// to QString.
bool isBookkeeping(const std::string& key) { return key.starts_with('_'); }

// The settings that travel with a profile (its columns beyond name and language, and its options), as the
// optional member "settings"; older readers ignore it.
Json settingsOf(const Profile& p, const std::vector<ProfileOption>& options) {
    // These member names are the ones applySettings reads back; renaming one on only one side
    // makes imports drop that setting.
    Json j;
    j["voiceName"] = p.voiceName.toStdString();
    j["speechRate"] = p.speechRate;
    j["pitch"] = p.pitch;
    j["showLabels"] = p.showLabels;
    j["speakEachWord"] = p.speakEachWord;
    j["scanningEnabled"] = p.scanningEnabled;
    j["auditoryCues"] = p.auditoryCues;
    j["scanIntervalMs"] = p.scanIntervalMs;
    j["acceptDelayMs"] = p.acceptDelayMs;
    j["incognito"] = p.incognito;
    j["gridRows"] = p.gridRows;
    j["gridCols"] = p.gridCols;
    // Options are written as an object even when empty, so an exported "settings" always has
    // "options".
    Json o = Json::object();
    for (const ProfileOption& option : options)
        if (!isBookkeeping(option.key))
            o[option.key.toStdString()] = option.value.toStdString();
    j["options"] = std::move(o);
    return j;
}

// The five reads one after another in one request, turned into JSON on the database thread.
QCoro::Task<void> readProfileRows(AppDatabase& db, const QString& profileId, std::shared_ptr<ExportedRows> out) {
    // All reads run in this one lambda on the database thread; it fills the shared ExportedRows,
    // which the caller reads once the task completes.
    return detail::awaitVoid(
        &db,
        [profileId, out](DbSession& s) {
            const auto byProfile = Query().where(QStringLiteral("profile_id"), profileId);
            const Profile profile = s.selectSingle<Profile>(Query().where(QStringLiteral("id"), profileId));
            out->profile = profile.toJson();
            out->settings = settingsOf(profile, s.select<ProfileOption>(byProfile));
            const auto boards = s.select<Board>(byProfile);
            appendAll(out->boards, boards);
            // Pages are looked up only for this profile's boards and buttons only for those pages,
            // so a profile without boards exports empty page and button arrays.
            if (!boards.empty()) {
                std::vector<QString> boardIds;
                for (const auto& b : boards)
                    boardIds.push_back(b.id);
                const auto pages = selectWhereIn<Page>(s, QStringLiteral("board_id"), boardIds);
                appendAll(out->pages, pages);
                if (!pages.empty()) {
                    std::vector<QString> pageIds;
                    for (const auto& p : pages)
                        pageIds.push_back(p.id);
                    appendAll(out->buttons, selectWhereIn<BoardButton>(s, QStringLiteral("page_id"), pageIds));
                }
            }
            // Phrases hang off the profile directly and are read whatever the boards hold.
            appendAll(out->phrases, s.select<Phrase>(byProfile));
        },
        DbRequestKind::Statement);
}

// ---- Import ----

// Members of one object of the document, read with the types and defaults of the format. Absent and null
// members are the same; a member of another type fails the import.
class Entry {
public:
    // The constructor rejects non-objects, so each array element is checked as it is read; kind
    // and index only feed messages such as "buttons[3] lacks \"pageId\"".
    Entry(const Json& object, const char* kind, size_t index)
        : _object(object)
        , _kind(kind)
        , _index(index) {
        if (!object.is_object())
            invalid(_where() + QStringLiteral(" is not an object"));
    }

    bool has(const char* key) const { return _find(key) != nullptr; }
    const Json* find(const char* key) const { return _find(key); }

    // Absent or null gives the fallback; any other type than a string throws.
    QString string(const char* key, const QString& fallback) const {
        const Json* v = _find(key);
        if (!v)
            return fallback;
        if (!v->is_string())
            _wrongType(key, "a string");
        return QString::fromStdString(v->get_ref<const std::string&>());
    }
    // An empty string passes; only an absent or null member fails.
    QString requiredString(const char* key) const {
        if (!_find(key))
            _missing(key);
        return string(key, {});
    }
    std::optional<QString> optionalString(const char* key) const {
        if (!_find(key))
            return std::nullopt;
        return string(key, {});
    }
    // A float such as 2.0 is rejected, and an unsigned value above the qint64 maximum fails rather
    // than wrapping to a negative number.
    qint64 integer(const char* key, qint64 fallback) const {
        const Json* v = _find(key);
        if (!v)
            return fallback;
        if (!v->is_number_integer() ||
            (v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())))
            _wrongType(key, "an integer");
        return v->get<qint64>();
    }
    // With a row of -1 or above kMaxButtonPosition the whole import fails rather than clamping the
    // position.
    qint64 requiredPosition(const char* key) const {
        if (!_find(key))
            _missing(key);
        const qint64 v = integer(key, 0);
        if (v < 0 || v > kMaxButtonPosition)
            invalid(_where() +
                    QStringLiteral(": \"%1\" is %2, outside 0 to %3").arg(key).arg(v).arg(kMaxButtonPosition));
        return v;
    }
    bool boolean(const char* key, bool fallback) const {
        const Json* v = _find(key);
        if (!v)
            return fallback;
        if (!v->is_boolean())
            _wrongType(key, "true or false");
        return v->get<bool>();
    }
    // Integers are accepted too and converted to double.
    double number(const char* key, double fallback) const {
        const Json* v = _find(key);
        if (!v)
            return fallback;
        if (!v->is_number())
            _wrongType(key, "a number");
        return v->get<double>();
    }

private:
    // A null member is treated exactly like an absent one by every reader above.
    const Json* _find(const char* key) const {
        const auto it = _object.find(key);
        return it == _object.end() || it->is_null() ? nullptr : &*it;
    }
    QString _where() const {
        // Single objects such as "profile" use npos and are named by kind alone; array elements
        // add their index.
        return _index == npos ? QString::fromLatin1(_kind) : QStringLiteral("%1[%2]").arg(_kind).arg(_index);
    }
    [[noreturn]] void _missing(const char* key) const {
        invalid(_where() + QStringLiteral(" lacks \"%1\"").arg(QLatin1String(key)));
    }
    [[noreturn]] void _wrongType(const char* key, const char* expected) const {
        invalid(_where() + QStringLiteral(": \"%1\" is not %2").arg(QLatin1String(key), QLatin1String(expected)));
    }

public:
    static constexpr size_t npos = size_t(-1);

private:
    const Json& _object;
    const char* _kind;
    size_t _index;
};

// A phrase's category from a profile file: optional, trimmed, and none when blank.
std::optional<QString> categoryOf(const Entry& phrase) {
    // "  Food " becomes "Food", while "   " or an absent member gives none.
    const std::optional<QString> category = phrase.optionalString("category");
    if (!category || category->trimmed().isEmpty())
        return std::nullopt;
    return category->trimmed();
}

// Returns a reference into the document; more entries than maxRecordsPerKind fail before any of
// them is read.
const Json& requiredArray(const Json& document, const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array())
        invalid(QStringLiteral("\"%1\" is missing or not an array").arg(QLatin1String(key)));
    if (it->size() > BackupService::maxRecordsPerKind)
        invalid(QStringLiteral("\"%1\" has %2 entries, more than %3")
                    .arg(QLatin1String(key))
                    .arg(it->size())
                    .arg(BackupService::maxRecordsPerKind));
    return *it;
}

// Only the top level is checked here; each entry's members are checked while inserting, inside the
// transaction.
void checkShape(const Json& document) {
    const auto profile = document.find("profile");
    if (profile == document.end() || !profile->is_object())
        invalid(QStringLiteral("\"profile\" is missing or not an object"));
    for (const char* key : {"boards", "pages", "buttons", "phrases"})
        requiredArray(document, key);
}

// Caps the number of options in one settings member.
constexpr size_t kMaxOptions = 1000;

// A colour member of a button in the store's form; a value that is no colour counts as none.
QString storedColour(const Entry& b, const char* key) {
    // Unlike Entry::string, a wrong type here counts as no colour instead of failing the import.
    const Json* value = b.find(key);
    if (!value || !value->is_string())
        return {};
    const auto colour = parseCssColor(QString::fromStdString(value->get<std::string>()));
    return colour ? storedColorText(*colour) : QString();
}

// Each known name sets the bit at its index in EditedField::names: names at index 0 and 2 give
// 0b101, which is 5. Duplicate names set the same bit again, and more than 64 entries fail.
qint64 editedBits(const Entry& b) {
    const Json* edited = b.find("edited");
    if (!edited)
        return 0;
    if (!edited->is_array() || edited->size() > 64)
        invalid(QStringLiteral("buttons: \"edited\" is not a list of field names"));
    qint64 bits = 0;
    for (const Json& name : *edited) {
        if (!name.is_string())
            invalid(QStringLiteral("buttons: \"edited\" is not a list of field names"));
        for (size_t i = 0; i < std::size(EditedField::names); ++i)
            if (name.get_ref<const std::string&>() == EditedField::names[i])
                bits |= qint64(1) << i;
        // Names from newer builds are ignored.
    }
    return bits;
}

// Writes the "settings" member, when the document has one, into changes (clamped to what the settings offer) and
// returns its options.
std::vector<std::pair<QString, QString>> applySettings(const Json& document, ProfilesCompanion& changes) {
    // Each setting changes only when present, and numbers are clamped to their ranges: a
    // speechRate of 3.0 becomes 2.0, a gridCols of 0 becomes 1, a scanIntervalMs of 100 becomes
    // 500.
    std::vector<std::pair<QString, QString>> options;
    const auto member = document.find("settings");
    if (member == document.end() || member->is_null())
        return options;
    const Entry st(*member, "settings", Entry::npos);
    // The fallbacks passed below are never used, since has() has already established that the
    // member is there and not null.
    if (st.has("voiceName"))
        changes.voiceName = st.string("voiceName", {});
    if (st.has("speechRate"))
        changes.speechRate = std::clamp(st.number("speechRate", 0.5), 0.1, 2.0);
    if (st.has("pitch"))
        changes.pitch = std::clamp(st.number("pitch", 1.0), 0.5, 2.0);
    if (st.has("showLabels"))
        changes.showLabels = st.boolean("showLabels", true);
    if (st.has("speakEachWord"))
        changes.speakEachWord = st.boolean("speakEachWord", true);
    if (st.has("scanningEnabled"))
        changes.scanningEnabled = st.boolean("scanningEnabled", false);
    if (st.has("auditoryCues"))
        changes.auditoryCues = st.boolean("auditoryCues", false);
    if (st.has("scanIntervalMs"))
        changes.scanIntervalMs = std::clamp<qint64>(st.integer("scanIntervalMs", 1500), 500, 10000);
    if (st.has("acceptDelayMs"))
        changes.acceptDelayMs = std::clamp<qint64>(st.integer("acceptDelayMs", 0), 0, 5000);
    if (st.has("incognito"))
        changes.incognito = st.boolean("incognito", false);
    if (st.has("gridRows"))
        changes.gridRows = std::clamp<qint64>(st.integer("gridRows", 4), 1, 10);
    if (st.has("gridCols"))
        changes.gridCols = std::clamp<qint64>(st.integer("gridCols", 6), 1, 12);
    // More than kMaxOptions options, or "options" of another type than an object, fails the
    // import.
    if (const Json* o = st.find("options")) {
        if (!o->is_object() || o->size() > kMaxOptions)
            invalid(QStringLiteral("settings: \"options\" is not an object of texts"));
        // Empty keys and "_" keys are skipped silently; a number or flag keeps its JSON text, so
        // true is stored as "true" and 1.5 as "1.5", while arrays and objects fail.
        for (const auto& [key, value] : o->items()) {
            if (key.empty() || isBookkeeping(key))
                continue;
            // A newer build may write numbers or flags; they keep their JSON text.
            if (value.is_string())
                options.emplace_back(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
            else if (value.is_number() || value.is_boolean())
                options.emplace_back(QString::fromStdString(key), QString::fromStdString(value.dump()));
            else
                invalid(QStringLiteral("settings: option \"%1\" is not a text").arg(QString::fromStdString(key)));
        }
    }
    return options;
}

void insertContent(DbSession& s, const Json& document, const QString& profileId);

// Writes the document as a new profile; runs on the database thread inside the import's transaction, so any
// failure here leaves nothing behind.
QString insertDocument(DbSession& s, const Json& document) {
    // The document's own profile id is dropped, so importing the same file twice gives two
    // separate profiles.
    const QString profileId = newId();
    const Entry p(document.at("profile"), "profile", Entry::npos);
    // Absent members take these defaults; values from this member are not clamped, unlike the ones
    // taken from "settings".
    ProfilesCompanion profile{
        .id = profileId,
        .name = p.string("name", QStringLiteral("Import")),
        .languageCode = p.string("languageCode", QStringLiteral("de")),
        .gridRows = p.integer("gridRows", 4),
        .gridCols = p.integer("gridCols", 6),
        .speakEachWord = p.boolean("speakEachWord", true),
        .showLabels = p.boolean("showLabels", true),
        .speechRate = p.number("speechRate", 0.5),
        .pitch = p.number("pitch", 1.0),
    };
    // Runs after the profile member has been read, so where both give a value the settings member
    // wins.
    const auto options = applySettings(document, profile);
    // The profile row goes in before its options and content, which all carry its id.
    s.insert(profile);
    for (const auto& [key, value] : options)
        s.insert(ProfileOptionsCompanion{.profileId = profileId, .key = key, .value = value});
    insertContent(s, document, profileId);
    return profileId;
}

// Replaces the content and settings of an existing profile with the document's; inside the restore's transaction.
// Every profile column the document carries is taken (the document is this profile's own), the name excepted.
void replaceDocument(DbSession& s, const QString& profileId, const Json& document) {
    // Looks up the profile before anything is deleted; the row itself is not used.
    s.selectSingle<Profile>(Query().where(QStringLiteral("id"), profileId));
    const Entry p(document.at("profile"), "profile", Entry::npos);
    // Starts with no fields set; only the members the document carries are assigned, and the name
    // never is.
    ProfilesCompanion profile;
    if (p.has("languageCode"))
        profile.languageCode = p.string("languageCode", {});
    if (p.has("gridRows"))
        profile.gridRows = p.integer("gridRows", 4);
    if (p.has("gridCols"))
        profile.gridCols = p.integer("gridCols", 6);
    if (p.has("speakEachWord"))
        profile.speakEachWord = p.boolean("speakEachWord", true);
    if (p.has("showLabels"))
        profile.showLabels = p.boolean("showLabels", true);
    if (p.has("speechRate"))
        profile.speechRate = p.number("speechRate", 0.5);
    if (p.has("pitch"))
        profile.pitch = p.number("pitch", 1.0);
    if (p.has("voiceName"))
        profile.voiceName = p.string("voiceName", {});
    if (p.has("scanningEnabled"))
        profile.scanningEnabled = p.boolean("scanningEnabled", false);
    if (p.has("scanIntervalMs"))
        profile.scanIntervalMs = p.integer("scanIntervalMs", 1500);
    if (p.has("auditoryCues"))
        profile.auditoryCues = p.boolean("auditoryCues", false);
    if (p.has("acceptDelayMs"))
        profile.acceptDelayMs = p.integer("acceptDelayMs", 0);
    if (p.has("incognito"))
        profile.incognito = p.boolean("incognito", false);
    const auto options = applySettings(document, profile);
    // Deleting first and re-inserting under fresh ids happens inside the transaction, so a failure
    // later in the document restores the previous content.
    deleteProfileContent(s, profileId);
    s.update(Query().where(QStringLiteral("id"), profileId), profile);
    for (const auto& [key, value] : options)
        s.insert(ProfileOptionsCompanion{.profileId = profileId, .key = key, .value = value});
    insertContent(s, document, profileId);
}

// The boards, pages, buttons and phrases of the document under fresh ids for the given profile. The pages pass
// comes first so that every board's root page and every folder's target can be translated whatever the order of
// the arrays.
void insertContent(DbSession& s, const Json& document, const QString& profileId) {

    // Every old page id is mapped to a new one before anything is inserted, so boards' root pages
    // and buttons' targets resolve whatever the order of the arrays.
    const Json& pages = document.at("pages");
    QHash<QString, QString> pageIds;
    pageIds.reserve(qsizetype(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i)
        pageIds.insert(Entry(pages[i], "pages", i).requiredString("id"), newId());

    const Json& boards = document.at("boards");
    QHash<QString, QString> boardIds;
    for (size_t i = 0; i < boards.size(); ++i) {
        const Entry b(boards[i], "boards", i);
        const QString id = newId();
        // A rootPageId not among the document's pages maps to an empty string, since QHash::value
        // returns a default for unknown keys.
        boardIds.insert(b.requiredString("id"), id);
        s.insert(BoardsCompanion{.id = id,
                                 .profileId = profileId,
                                 .name = b.string("name", QStringLiteral("Board")),
                                 .rootPageId = pageIds.value(b.requiredString("rootPageId"))});
    }

    for (size_t i = 0; i < pages.size(); ++i) {
        const Entry pg(pages[i], "pages", i);
        // The same holds for a boardId that names no board of the document: it maps to an empty
        // string.
        s.insert(PagesCompanion{.id = pageIds.value(pg.requiredString("id")),
                                .boardId = boardIds.value(pg.requiredString("boardId")),
                                .name = pg.string("name", QString())});
    }

    const Json& buttons = document.at("buttons");
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Entry b(buttons[i], "buttons", i);
        std::optional<QString> target;
        // A target is kept only when it names a page of this document; otherwise the button is
        // inserted without one.
        if (const auto old = b.optionalString("targetPageId"); old && pageIds.contains(*old))
            target = pageIds.value(*old);
        // Each button gets a fresh id that nothing in the document refers to, so no map is kept
        // for buttons.
        s.insert(BoardButtonsCompanion{
            .id = newId(),
            .pageId = pageIds.value(b.requiredString("pageId")),
            .row = b.requiredPosition("row"),
            .col = b.requiredPosition("col"),
            .label = b.string("label", QString()),
            .speakText = b.string("speakText", QString()),
            .symbolPath = b.string("symbolPath", QString()),
            .colorKey = b.string("colorKey", QStringLiteral("noun")),
            .kind = b.string("kind", QStringLiteral("word")),
            .targetPageId = target,
            .hidden = b.boolean("hidden", false),
            .minLevel = b.integer("minLevel", 0),
            .editedFields = editedBits(b),
            .backgroundColor = storedColour(b, "backgroundColor"),
            .borderColor = storedColour(b, "borderColor"),
            .soundPath = b.string("soundPath", QString()),
        });
    }

    // Phrases refer only to the profile, so they need no id translation and can come last.
    const Json& phrases = document.at("phrases");
    for (size_t i = 0; i < phrases.size(); ++i) {
        const Entry ph(phrases[i], "phrases", i);
        s.insert(PhrasesCompanion{.id = newId(),
                                  .profileId = profileId,
                                  .textContent = ph.string("textContent", QString()),
                                  .sortOrder = ph.integer("sortOrder", 0),
                                  .category = categoryOf(ph)});
    }
}

// The document is shared into the lambda, which runs on the database thread, rather than copied.
QCoro::Task<QString> writeDocument(AppDatabase& db, std::shared_ptr<const Json> document) {
    return db.transaction([document](DbSession& s) { return insertDocument(s, *document); });
}

QCoro::Task<void> replaceContent(AppDatabase& db, QString profileId, std::shared_ptr<const Json> document) {
    return db.transaction([profileId, document](DbSession& s) { replaceDocument(s, profileId, *document); });
}

// The marker must match exactly; a document without it fails before the shape is checked.
void checkDocument(const Json& document) {
    const auto format = document.find("format"); // end() for anything but an object
    if (format == document.end() || *format != kFormat)
        throw ProfileFormatError("Not a Kalvo profile file");
    checkShape(document);
}

// A hostile file is refused before a tree many times its size is allocated.
Json parseBounded(const QByteArray& bytes) {
    // The depth and value limits are checked on the raw bytes, before nlohmann builds the tree;
    // malformed JSON that passes them makes Json::parse throw its own parse_error.
    if (const auto why = jsonLimitViolation(bytes, {kMaxDepth, kMaxValues}))
        invalid(*why);
    return Json::parse(bytes.constBegin(), bytes.constEnd());
}

// Reads and decodes a profile file; runs on a pool thread.
std::function<Json()> fileReader(QString path) {
    return [path] {
        // A directory or a missing path fails here, before the size check or any read.
        const QFileInfo info(path);
        if (!info.isFile())
            invalid(QStringLiteral("Not a readable file: ") + path);
        if (info.size() > BackupService::maxFileBytes)
            invalid(QStringLiteral("The file is larger than %1 bytes").arg(BackupService::maxFileBytes));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            invalid(QStringLiteral("Cannot read the file: ") + file.errorString());
        // read(n) allocates n bytes up front, so ask for the size just seen (and one more, to notice growth)
        // rather than for the limit.
        const QByteArray bytes = file.read(info.size() + 1);
        // For a file of 1000 bytes up to 1001 are read; getting 1001 means the file grew after its
        // size was taken.
        if (bytes.size() > info.size())
            invalid(QStringLiteral("The file changed while it was read"));
        Json document = parseBounded(bytes);
        // Only an object can have the members that checkDocument looks up.
        if (!document.is_object())
            invalid(QStringLiteral("The file does not hold a JSON object"));
        return document;
    };
}

} // namespace

// An invalid exportedAt is replaced by the current time. ordered_json keeps insertion order, so
// the members appear as format, version, exportedAt, profile, boards, pages, buttons, phrases and
// settings.
QCoro::Task<Json> BackupService::exportProfileData(QString profileId, QDateTime exportedAt) {
    auto rows = std::make_shared<ExportedRows>();
    co_await readProfileRows(_db, profileId, rows);
    if (!exportedAt.isValid())
        exportedAt = QDateTime::currentDateTime();
    Json document;
    document["format"] = kFormat;
    document["version"] = 1;
    // Local time with milliseconds and no zone offset.
    document["exportedAt"] = exportedAt.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")).toStdString();
    document["profile"] = std::move(rows->profile);
    document["boards"] = std::move(rows->boards);
    document["pages"] = std::move(rows->pages);
    document["buttons"] = std::move(rows->buttons);
    document["phrases"] = std::move(rows->phrases);
    document["settings"] = std::move(rows->settings);
    co_return document;
}

// The clock's time serves both as exportedAt and, as yyyyMMdd_HHmm, in the file name, so the two
// always match; the document is indented by two spaces and the task returns what the share sheet
// reports.
QCoro::Task<bool> BackupService::exportAndShare(QString profileId, QString profileName, ShareSheet& share,
                                                const Clock& clock) {
    const QDateTime now = clock.now();
    const Json document = co_await exportProfileData(profileId, now);
    const QString fileName =
        exportFileStem(profileName) + now.toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".kalvo.json");
    const bool shared =
        co_await share.share(QByteArray::fromStdString(document.dump(2)), fileName, QStringLiteral("application/json"));
    co_return shared;
}

QCoro::Task<QString> BackupService::importProfile(QString path) {
    // The file is read on a pool thread; the QPointer tells afterwards whether the database object
    // was destroyed meanwhile, in which case nothing is written.
    QPointer<AppDatabase> db(&_db);
    Json document = co_await inBackground(fileReader(path));
    if (!db)
        throw ProfileFormatError("The store was closed during the import");
    // importFromMap checks the format and shape, then writes in one transaction.
    const QString id = co_await importFromMap(std::move(document));
    co_return id;
}

QCoro::Task<QString> BackupService::importFromMap(Json document) {
    // The document is checked before any write, so a wrong file never opens a transaction.
    checkDocument(document);
    const QString id = co_await writeDocument(_db, std::make_shared<const Json>(std::move(document)));
    co_return id;
}

// Reads and checks without writing, so a caller can inspect the document, for instance with
// existingProfileOf, before choosing to import or restore it.
QCoro::Task<Json> BackupService::readProfileFile(QString path) {
    Json document = co_await inBackground(fileReader(path));
    checkDocument(document);
    co_return document;
}

// A document without a string profile id gives none instead of failing; otherwise the id is looked
// up among the stored profiles.
QCoro::Task<std::optional<QString>> BackupService::existingProfileOf(const Json& document) {
    const auto profile = document.find("profile");
    if (profile == document.end() || !profile->is_object())
        co_return std::nullopt;
    const auto id = profile->find("id");
    if (id == profile->end() || !id->is_string())
        co_return std::nullopt;
    const QString oldId = QString::fromStdString(id->get<std::string>());
    const std::optional<Profile> existing =
        co_await _db.profiles.getSingleOrNull(Query().where(QStringLiteral("id"), oldId));
    co_return existing ? std::optional<QString>(existing->id) : std::nullopt;
}

// The document is checked first, then the profile's content is replaced in one transaction.
QCoro::Task<void> BackupService::restoreInto(QString profileId, Json document) {
    checkDocument(document);
    const auto shared = std::make_shared<const Json>(std::move(document));
    co_await replaceContent(_db, profileId, shared);
}

} // namespace kalvo
