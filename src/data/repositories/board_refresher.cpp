#include "data/repositories/board_refresher.h"

#include "core/background.h"
#include "data/db/app_database.h"
#include "data/repositories/json_limits.h"
#include "data/repositories/starter_format.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/asset_bundle.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <map>
#include <stdexcept>
#include <utility>

namespace kalvo {

using Json = nlohmann::ordered_json;

namespace {

// The lookup tables of one refresh, built from the starter file and the label files.
struct RefreshTables {
    using Positions = std::map<std::pair<qint64, qint64>, QString>; // (row, column) -> button key
    QHash<QString, Positions> pagePositions;                        // page name -> positions
    QHash<QString, QSet<QString>> knownLabels;                      // button key -> every starter label
    QHash<QString, QString> targetLabel;                            // button key -> label in the refresh language
    QHash<QString, QString> targetSymbol;                           // button key -> starter symbol path
};

[[noreturn]] void malformed(const char* what) {
    throw std::runtime_error(std::string("Malformed starter vocabulary: ") + what);
}

const Json& member(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        malformed(key);
    return *it;
}

QString text(const Json& object, const char* key) {
    const Json& v = member(object, key);
    if (!v.is_string())
        malformed(key);
    return QString::fromStdString(v.get_ref<const std::string&>());
}

qint64 integer(const Json& object, const char* key) {
    const Json& v = member(object, key);
    if (!v.is_number_integer())
        malformed(key);
    return v.get<qint64>();
}

// Pure: runs on a pool thread. labelFiles holds the raw label files of every language but "de" and "en" that
// could be read; one that does not decode is dropped.
RefreshTables buildTables(const QByteArray& starter, const QHash<QString, QByteArray>& labelFiles,
                          const QString& language, Speaker speaker) {
    // Every label the files give a key, gathered file by file rather than looked up in each file per button. The
    // forms of either speaker count as known, so that changing the speaker relabels the board in both directions.
    QHash<QString, QSet<QString>> fileLabels;
    QMap<QString, QString> ownFile;
    for (auto it = labelFiles.begin(); it != labelFiles.end(); ++it) {
        const LabelForms decoded = decodeLabelForms(it.value());
        for (const QMap<QString, QString>* labels : {&decoded.base, &decoded.feminine, &decoded.masculine})
            for (auto label = labels->cbegin(); label != labels->cend(); ++label)
                fileLabels[label.key()].insert(label.value());
        if (it.key() == language)
            ownFile = decoded.labelsFor(speaker);
    }
    const std::string lang = language.toStdString();

    const Json root = parseWithinLimits(starter);
    const Json& pages = member(root, "pages");
    if (!pages.is_array())
        malformed("pages");
    RefreshTables t;
    for (const Json& page : pages) {
        RefreshTables::Positions positions;
        const Json& buttons = member(page, "buttons");
        if (!buttons.is_array())
            malformed("buttons");
        for (const Json& b : buttons) {
            const QString key = text(b, "id");
            positions[{integer(b, "r"), integer(b, "c")}] = key; // a later button in the same cell wins
            const Json& starterLabels = member(b, "labels");
            if (!starterLabels.is_object())
                malformed("labels");

            QSet<QString> known = fileLabels.value(key);
            for (const Json& value : starterLabels)
                if (!value.is_null())
                    known.insert(starterLabelText(value));
            t.knownLabels.insert(key, std::move(known));

            if (const auto found = ownFile.constFind(key); found != ownFile.constEnd())
                t.targetLabel.insert(key, found.value());
            else if (const auto own = starterLabel(starterLabels, lang))
                t.targetLabel.insert(key, *own);
            else if (const auto english = starterLabel(starterLabels, "en"))
                t.targetLabel.insert(key, *english);
            else
                malformed("a button has no label for the language and none in English");

            const auto sym = b.find("sym");
            if (sym != b.end() && !sym->is_null() && !sym->is_string())
                malformed("sym");
            t.targetSymbol.insert(key, starterSymbolPath(sym == b.end() || sym->is_null()
                                                             ? QString()
                                                             : QString::fromStdString(sym->get<std::string>())));
        }
        t.pagePositions.insert(text(page, "name"), std::move(positions)); // a later page of the same name wins
    }
    return t;
}

const QString kStampKey = QStringLiteral("_refreshedFor");

// Which vocabulary, language and speaker a refresh brings a board in step with: the language, the speaker and a
// digest of the starter and label files.
std::function<QString()> stamper(QByteArray starter, QHash<QString, QByteArray> labelFiles, QString language,
                                 Speaker speaker) {
    return [starter, labelFiles, language, speaker] {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(starter);
        QStringList codes = labelFiles.keys();
        codes.sort();
        for (const QString& code : codes) {
            digest.addData(code.toUtf8());
            digest.addData(labelFiles.value(code));
        }
        QString stamp = language + QLatin1Char(' ') + QString::fromLatin1(digest.result().toHex());
        if (speaker != Speaker::unset) // an unset speaker keeps the stamps boards already carry
            stamp += QLatin1Char(' ') + speakerOptionValue(speaker);
        return stamp;
    };
}

QCoro::Task<void> writeStamp(AppDatabase& db, QString profileId, QString stamp) {
    return db.transaction([profileId, stamp](DbSession& s) {
        const Query row = Query().where(QStringLiteral("profile_id"), profileId).where(QStringLiteral("key"), kStampKey);
        s.remove<ProfileOption>(row);
        s.insert(ProfileOptionsCompanion{.profileId = profileId, .key = kStampKey, .value = stamp});
    });
}

std::function<RefreshTables()> tableBuilder(QByteArray starter, QHash<QString, QByteArray> labelFiles, QString language,
                                            Speaker speaker) {
    return [starter, labelFiles, language, speaker] { return buildTables(starter, labelFiles, language, speaker); };
}

// The profile's speaker option; unset when there is none.
QCoro::Task<Speaker> speakerOf(QPointer<AppDatabase> db, QString profileId) {
    const std::optional<ProfileOption> option = co_await db->profileOptions.getSingleOrNull(
        Query()
            .where(QStringLiteral("profile_id"), profileId)
            .where(QStringLiteral("key"), QString::fromLatin1(kSpeakerOption)));
    co_return option ? speakerFromOption(option->value) : Speaker::unset;
}

// One page in one request: its buttons are read, and every matched button is updated by its own statement.
// A failed update ends the page but keeps the updates before it (and their notifications to watchers); the
// returned flag tells the caller to stop.
QCoro::Task<void> refreshPage(AppDatabase& db, QString pageId, std::shared_ptr<const RefreshTables> tables,
                              RefreshTables::Positions positions, std::shared_ptr<bool> failed) {
    return detail::awaitVoid(
        &db,
        [pageId, tables, positions, failed](DbSession& s) {
            for (const BoardButton& button : s.select<BoardButton>(Query().where(QStringLiteral("page_id"), pageId))) {
                const auto at = positions.find({button.row, button.col});
                if (at == positions.end())
                    continue;
                const QString& key = at->second;
                // A button a person added or relabelled is theirs as a whole.
                if (button.editedFields & (EditedField::added | EditedField::label))
                    continue;
                if (!tables->knownLabels.value(key).contains(button.label))
                    continue; // the user's own label
                const QString label = tables->targetLabel.value(key);
                BoardButtonsCompanion change{.label = label};
                if (!(button.editedFields & EditedField::speakText))
                    change.speakText = label;
                // Photos, any other paths and a symbol chosen (or removed) by hand are the user's choice.
                if (!(button.editedFields & EditedField::symbol) &&
                    (button.symbolPath.isEmpty() || button.symbolPath.startsWith(QLatin1String("assets/symbols/"))))
                    change.symbolPath = tables->targetSymbol.value(key);
                try {
                    s.update(Query().where(QStringLiteral("id"), button.id), change);
                } catch (...) {
                    *failed = true;
                    return;
                }
            }
        },
        DbRequestKind::Statement);
}

} // namespace

BoardRefresher::BoardRefresher(AppDatabase& db, const AssetBundle& assets,
                               std::shared_ptr<LabelLanguages> labelLanguages)
    : _db(db)
    , _assets(assets)
    , _labelLanguages(std::move(labelLanguages)) {}

QCoro::Task<BoardRefresher::Inputs> BoardRefresher::_inputs(QString languageCode, Speaker speaker) {
    const AssetBundle& assets = _assets;
    Inputs in;
    in.starter = assets.readBytes(QString::fromLatin1(kStarterVocabularyPath));
    const QSet<QString> languages = co_await _labelLanguages->get();
    for (const QString& code : languages) {
        if (code == QLatin1String("de") || code == QLatin1String("en"))
            continue;
        try {
            in.labelFiles.insert(code, assets.readBytes(labelFilePath(code)));
        } catch (...) {
            // an unreadable label file drops only that language
        }
    }
    in.speaker = speaker;
    in.stamp = co_await inBackground(stamper(in.starter, in.labelFiles, languageCode, speaker));
    co_return in;
}

QCoro::Task<bool> BoardRefresher::sync(QString profileId, QString languageCode) {
    // Start-up does not wait for this: after the first await only the store (whose requests never resume once it
    // is gone, checked after the pool work) and copies are used.
    QPointer<AppDatabase> db(&_db);
    try {
        const Speaker speaker = co_await speakerOf(db, profileId);
        if (!db)
            co_return false;
        const Inputs in = co_await _inputs(languageCode, speaker);
        if (!db)
            co_return false;
        co_return co_await _apply(db, profileId, languageCode, in);
    } catch (...) {
        // The refresh is best effort; the board stays as far as it got.
    }
    co_return false;
}

QCoro::Task<void> BoardRefresher::syncIfChanged(QString profileId, QString languageCode) {
    QPointer<AppDatabase> db(&_db);
    try {
        const Speaker speaker = co_await speakerOf(db, profileId);
        if (!db)
            co_return;
        const Inputs in = co_await _inputs(languageCode, speaker);
        if (!db)
            co_return;
        const std::optional<ProfileOption> done = co_await db->profileOptions.getSingleOrNull(
            Query().where(QStringLiteral("profile_id"), profileId).where(QStringLiteral("key"), kStampKey));
        if (done && done->value == in.stamp)
            co_return;
        co_await _apply(db, profileId, languageCode, in);
    } catch (...) {
    }
}

QCoro::Task<bool> BoardRefresher::_apply(QPointer<AppDatabase> db, QString profileId, QString languageCode,
                                         Inputs in) {
    const auto tables = std::make_shared<const RefreshTables>(
        co_await inBackground(tableBuilder(in.starter, in.labelFiles, languageCode, in.speaker)));
    if (!db)
        co_return false;
    const std::optional<Board> board =
        co_await db->boards.getSingleOrNull(Query().where(QStringLiteral("profile_id"), profileId).limit(1));
    if (board) {
        const std::vector<Page> pages = co_await db->pages.get(Query().where(QStringLiteral("board_id"), board->id));
        auto failed = std::make_shared<bool>(false);
        for (const Page& page : pages) {
            const auto positions = tables->pagePositions.constFind(page.name);
            if (positions == tables->pagePositions.constEnd())
                continue; // not a starter page
            co_await refreshPage(*db, page.id, tables, positions.value(), failed);
            if (*failed || !db)
                co_return false;
        }
    }
    if (db)
        co_await writeStamp(*db, profileId, in.stamp);
    co_return true;
}

} // namespace kalvo
