/*
 * Builds the rows of a new profile from the shipped starter vocabulary and hands them to
 * insertNewProfile. LabelLanguages scans the asset list once for label files and caches the set of
 * language codes. overridesFor and hasSpeakerForms read and decode a language's label file again
 * on each call. createSeededProfile reads the starter JSON, awaits the overrides and parses within
 * the JSON limits. buildRows then validates the structure and throws std::runtime_error on any
 * malformed part before any insert is attempted.
 */
#include "data/repositories/vocab_seeder.h"

#include "data/db/app_database.h"
#include "data/repositories/json_limits.h"
#include "data/repositories/new_profile_rows.h"
#include "data/repositories/starter_format.h"
#include "platform/asset_bundle.h"

#include <QRegularExpression>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

namespace kalvo {

using Json = nlohmann::ordered_json;

namespace {

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
// Assumes j holds a string; every caller checks is_string first.
QString str(const Json& j) { return QString::fromStdString(j.get<std::string>()); }

// All validation failures end here, so they share one exception type and one message prefix.
[[noreturn]] void malformed(const QString& what) {
    throw std::runtime_error(("Malformed starter vocabulary: " + what).toStdString());
}

// The returned reference points into object and is valid only while object lives.
const Json& member(const Json& object, const char* key, const QString& where) {
    const auto it = object.find(key);
    if (it == object.end())
        malformed(where + QStringLiteral(" lacks \"%1\"").arg(QLatin1String(key)));
    return *it;
}

QString requiredString(const Json& object, const char* key, const QString& where) {
    const Json& v = member(object, key, where);
    if (!v.is_string())
        malformed(where + QStringLiteral(": \"%1\" is not a string").arg(QLatin1String(key)));
    return str(v);
}

// A row or column: an integer the board can place.
qint64 requiredPosition(const Json& object, const char* key, const QString& where) {
    const Json& v = member(object, key, where);
    // Signed and unsigned JSON integers both pass this check; a float such as 2.0 is rejected.
    if (!v.is_number_integer())
        malformed(where + QStringLiteral(": \"%1\" is not an integer").arg(QLatin1String(key)));
    // A huge unsigned value must be compared as unsigned, or it would wrap into the range.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > std::uint64_t(kMaxButtonPosition)
                               : (v.get<qint64>() < 0 || v.get<qint64>() > kMaxButtonPosition))
        malformed(where +
                  QStringLiteral(": \"%1\" is outside 0 to %2").arg(QLatin1String(key)).arg(kMaxButtonPosition));
    // After the range check the value lies in 0 to kMaxButtonPosition, so reading it as qint64
    // keeps its value.
    return v.get<qint64>();
}

// An optional text member: absent or null gives the fallback.
QString optionalString(const Json& object, const char* key, const QString& fallback, const QString& where) {
    // A present member that is neither null nor a string is an error, not a fallback.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return fallback;
    if (!it->is_string())
        malformed(where + QStringLiteral(": \"%1\" is not a string").arg(QLatin1String(key)));
    return str(*it);
}

} // namespace

QString labelFilePath(const QString& languageCode) {
    return QStringLiteral("assets/vocab/labels_") + languageCode + QStringLiteral(".json");
}

QCoro::Task<QSet<QString>> LabelLanguages::get() {
    // The scan runs only on the first call; later calls return the cached set.
    if (!_languages) {
        QSet<QString> set{QStringLiteral("de"), QStringLiteral("en")};
        try {
            // The pattern is anchored only at the end, so the captured group is the code. For
            // example, "assets/vocab/labels_pt-BR.json" gives "pt-BR".
            static const QRegularExpression pattern(QStringLiteral("assets/vocab/labels_([\\w-]+)\\.json$"));
            for (const QString& path : _assets.listAssetsIn(QStringLiteral("assets/vocab"))) {
                const auto m = pattern.match(path);
                if (m.hasMatch())
                    set.insert(m.captured(1));
            }
        } catch (...) {
            // A throw part-way through the loop could leave a partial set, so the set is reset to
            // the two built-in codes.
            set = {QStringLiteral("de"), QStringLiteral("en")};
        }
        _languages = set;
    }
    QSet<QString> languages = *_languages; // QCoro 0.8 moves from a co_returned lvalue
    co_return languages;
}

namespace {

// A label file read and decoded; empty when it cannot be.
LabelForms readLabelForms(const AssetBundle& assets, const QString& languageCode) {
    try {
        // readBytes or the JSON parse may throw; either case yields empty forms.
        return decodeLabelForms(assets.readBytes(labelFilePath(languageCode)));
    } catch (...) {
        return {}; // an unreadable label file only means no translated labels
    }
}

bool hasLabelFile(const QString& languageCode, const QSet<QString>& languages) {
    // "de" and "en" are always in the set, so they are excluded here. Their labels come from the
    // starter vocabulary's own "labels" objects.
    return languageCode != QLatin1String("de") && languageCode != QLatin1String("en") &&
           languages.contains(languageCode);
}

} // namespace

QCoro::Task<QMap<QString, QString>> LabelLanguages::overridesFor(QString languageCode, Speaker speaker) {
    QMap<QString, QString> labels;
    const QSet<QString> languages = co_await get();
    if (hasLabelFile(languageCode, languages))
        labels = readLabelForms(_assets, languageCode).labelsFor(speaker);
    co_return labels;
}

QCoro::Task<bool> LabelLanguages::hasSpeakerForms(QString languageCode) {
    const QSet<QString> languages = co_await get();
    // The label file is read only when the language has one, because && short-circuits.
    co_return hasLabelFile(languageCode, languages) && readLabelForms(_assets, languageCode).hasSpeakerForms();
}

VocabSeeder::VocabSeeder(AppDatabase& db, const AssetBundle& assets, std::shared_ptr<LabelLanguages> labelLanguages)
    : _db(db)
    , _assets(assets)
    , _labelLanguages(std::move(labelLanguages)) {}

namespace {

NewProfileRows buildRows(const Json& root, const QString& languageCode, const QString& name,
                         const QMap<QString, QString>& overrides) {
    // Pages are walked twice. The first pass gives every page key an id, so a folder button can
    // target a page listed after it.
    if (!root.is_object())
        malformed(QStringLiteral("the top level is not an object"));
    const Json& pages = member(root, "pages", QStringLiteral("the file"));
    if (!pages.is_array())
        malformed(QStringLiteral("\"pages\" is not an array"));

    NewProfileRows rows;
    const QString profileId = newId();
    const QString boardId = newId();

    // Page keys to new ids; a repeated key maps to the same id, so its second insert fails.
    QMap<QString, QString> pageIds;
    for (const Json& page : pages) {
        if (!page.is_object())
            malformed(QStringLiteral("a page is not an object"));
        const QString key = requiredString(page, "id", QStringLiteral("a page"));
        if (!pageIds.contains(key))
            pageIds.insert(key, newId());
    }

    rows.profile = ProfilesCompanion{.id = profileId, .name = name, .languageCode = languageCode};
    // Checked after the first pass so that "home" may be any page, not only the first.
    if (!pageIds.contains(QStringLiteral("home")))
        malformed(QStringLiteral("no page has the key \"home\""));
    rows.board = BoardsCompanion{.id = boardId,
                                 .profileId = profileId,
                                 .name = QStringLiteral("Starter"),
                                 .rootPageId = pageIds.value(QStringLiteral("home"))};

    // The language code in std::string form is the lookup key into each button's "labels" object.
    const std::string lang = languageCode.toStdString();
    for (const Json& page : pages) {
        // This pass repeats the "id" check, so the error messages name the page.
        const QString key = requiredString(page, "id", QStringLiteral("a page"));
        const QString where = QStringLiteral("page \"%1\"").arg(key);
        const QString pageName = requiredString(page, "name", where);
        const Json& buttons = member(page, "buttons", where);
        if (!buttons.is_array())
            malformed(where + QStringLiteral(": \"buttons\" is not an array"));
        rows.pages.push_back(PagesCompanion{.id = pageIds.value(key), .boardId = boardId, .name = pageName});

        for (const Json& b : buttons) {
            if (!b.is_object())
                malformed(where + QStringLiteral(": a button is not an object"));
            const QString buttonKey = requiredString(b, "id", where + QStringLiteral(", a button"));
            const QString at = QStringLiteral("button \"%1\"").arg(buttonKey);
            const qint64 row = requiredPosition(b, "r", at);
            const qint64 col = requiredPosition(b, "c", at);
            const Json& labels = member(b, "labels", at);
            if (!labels.is_object())
                malformed(at + QStringLiteral(": \"labels\" is not an object"));

            // The label comes from the first source that has one: the label file override, then
            // this language's own label, then English, and otherwise an error. For "fr", a null or
            // absent "fr" label falls to "en".
            QString label;
            if (overrides.contains(buttonKey))
                label = overrides.value(buttonKey);
            else if (const auto own = starterLabel(labels, lang))
                label = *own;
            else if (const auto english = starterLabel(labels, "en"))
                label = *english;
            else
                malformed(at + QStringLiteral(" has no label for %1 and none for en").arg(languageCode));

            const QString kind = optionalString(b, "kind", QStringLiteral("word"), at);
            std::optional<QString> target;
            // A folder whose target key names no page gets no target rather than an error.
            // Non-folder kinds ignore "target".
            if (kind == QLatin1String("folder")) {
                const QString targetKey = requiredString(b, "target", at);
                if (pageIds.contains(targetKey))
                    target = pageIds.value(targetKey);
            }
            // Each button gets a fresh id and speaks its label text. A missing "color" defaults to
            // "noun", and a missing "sym" gives an empty symbol path.
            rows.buttons.push_back(BoardButtonsCompanion{
                .id = newId(),
                .pageId = pageIds.value(key),
                .row = row,
                .col = col,
                .label = label,
                .speakText = label,
                .symbolPath = starterSymbolPath(optionalString(b, "sym", QString(), at)),
                .colorKey = optionalString(b, "color", QStringLiteral("noun"), at),
                .kind = kind,
                .targetPageId = target,
            });
        }
    }
    return rows;
}

} // namespace

QCoro::Task<QString> VocabSeeder::createSeededProfile(QString languageCode, QString name, Speaker speaker) {
    // readBytes runs before any validation; a failure there is not wrapped as a malformed
    // vocabulary.
    const QByteArray starter = _assets.readBytes(QString::fromLatin1(kStarterVocabularyPath));
    const QMap<QString, QString> overrides = co_await _labelLanguages->overridesFor(languageCode, speaker);
    Json root;
    try {
        // Parse and limit errors are rethrown through malformed, so every vocabulary failure
        // carries the same prefix.
        root = parseWithinLimits(starter);
    } catch (const std::exception& e) {
        malformed(QString::fromUtf8(e.what()));
    }
    NewProfileRows built = buildRows(root, languageCode, name, overrides);
    // The speaker option row is added only for a set speaker; unset stores nothing.
    if (speaker != Speaker::unset)
        built.options.push_back(ProfileOptionsCompanion{.profileId = built.profile.id.get(),
                                                        .key = QString::fromLatin1(kSpeakerOption),
                                                        .value = speakerOptionValue(speaker)});
    // The rows are frozen as a shared const object for the insert, and the returned id is read
    // from it after the await.
    auto rows = std::make_shared<const NewProfileRows>(std::move(built));
    co_await insertNewProfile(_db, rows);
    co_return rows->profile.id.get();
}

} // namespace kalvo
