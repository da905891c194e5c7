/*
 * Tests BackupService's profile documents. Export must give a fixed member order, and importing a
 * document must make a new profile with fresh random UUIDs. Restore replaces a profile's content
 * in place, and export-and-share hands one file to a fake share sheet. File stems are made safe
 * from names, and import fills defaults and resolves references. Bad documents and files must be
 * refused without leaving any partial write. Each test opens a new database file holding the
 * fixture. The helpers contents and idsOf reduce documents to comparable forms, so that copies
 * with other ids compare by content alone.
 */
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/asset_bundle.h"
#include "data/repositories/export_names.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <functional>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;
using Json = nlohmann::ordered_json;

// Compares JSON values by their text, which also shows both in a failure.
#define COMPARE_JSON(actual, expected)                                                                                 \
    QCOMPARE(QString::fromStdString(Json(actual).dump()), QString::fromStdString(Json(expected).dump()))

namespace {

// Turns a UTF-8 literal into a QString.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Profile p1 with every column set away from its default, one board of three pages (a folder, a hidden button,
// a photo), two phrases; and a second profile p2 that an export of p1 must not pick up.
QCoro::Task<void> writeFixture(AppDatabase& db) {
    // All of the fixture is written in one transaction.
    return db.transaction([](DbSession& s) {
        s.insert(ProfilesCompanion{.id = q("p1"),
                                   .name = q("Home Board"),
                                   .languageCode = q("fr"),
                                   .gridRows = 5,
                                   .gridCols = 7,
                                   .speakEachWord = false,
                                   .showLabels = false,
                                   .speechRate = 0.8,
                                   .pitch = 1.25,
                                   .voiceName = q("Anna"),
                                   .scanningEnabled = true,
                                   .scanIntervalMs = 2500,
                                   .auditoryCues = true,
                                   .acceptDelayMs = 300,
                                   .incognito = true,
                                   .createdAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0))});
        s.insert(BoardsCompanion{.id = q("b1"), .profileId = q("p1"), .name = q("Main"), .rootPageId = q("home")});
        // Pages are named HOME, FOOD and SPARE. SPARE holds no buttons, so an export must keep
        // empty pages too.
        for (const char* page : {"home", "food", "spare"})
            s.insert(PagesCompanion{.id = q(page), .boardId = q("b1"), .name = q(page).toUpper()});
        s.insert(BoardButtonsCompanion{.id = q("i"),
                                       .pageId = q("home"),
                                       .row = 0,
                                       .col = 0,
                                       .label = q("je"),
                                       .speakText = q("je"),
                                       .colorKey = q("people")});
        s.insert(BoardButtonsCompanion{.id = q("f"),
                                       .pageId = q("home"),
                                       .row = 0,
                                       .col = 1,
                                       .label = q("Manger"),
                                       .speakText = q("Manger"),
                                       .colorKey = q("folder"),
                                       .kind = q("folder"),
                                       .targetPageId = q("food")});
        // A hidden button with a minimum level, which the export must still include.
        s.insert(BoardButtonsCompanion{.id = q("h"),
                                       .pageId = q("home"),
                                       .row = 1,
                                       .col = 0,
                                       .label = q("secret"),
                                       .hidden = true,
                                       .minLevel = 2});
        // A photo given by an absolute path, unlike the bundled symbol path used below.
        s.insert(BoardButtonsCompanion{.id = q("ph"),
                                       .pageId = q("home"),
                                       .row = 1,
                                       .col = 1,
                                       .label = q("chat"),
                                       .symbolPath = q("/photos/cat.png")});
        s.insert(BoardButtonsCompanion{.id = q("a"),
                                       .pageId = q("food"),
                                       .row = 0,
                                       .col = 0,
                                       .label = q("pomme"),
                                       .speakText = q("une pomme"),
                                       .symbolPath = q("assets/symbols/mulberry/apple.svg")});
        // The sortOrder values run opposite to insert order, so that a test can tell store order
        // from sorted order.
        s.insert(PhrasesCompanion{.id = q("t1"), .profileId = q("p1"), .textContent = q("Bonjour"), .sortOrder = 1});
        s.insert(PhrasesCompanion{.id = q("t2"), .profileId = q("p1"), .textContent = q("Merci"), .sortOrder = 0});

        // p2 brings the totals to 2 profiles, 2 boards, 4 pages, 6 buttons and 3 phrases, as
        // expectOnlyTheFixture checks.
        s.insert(ProfilesCompanion{.id = q("p2"), .name = q("Other"), .languageCode = q("de")});
        s.insert(BoardsCompanion{.id = q("b2"), .profileId = q("p2"), .name = q("Other"), .rootPageId = q("o")});
        s.insert(PagesCompanion{.id = q("o"), .boardId = q("b2"), .name = q("O")});
        s.insert(BoardButtonsCompanion{.id = q("o1"), .pageId = q("o"), .row = 0, .col = 0, .label = q("x")});
        s.insert(PhrasesCompanion{.id = q("o2"), .profileId = q("p2"), .textContent = q("y")});
    });
}

// The document without its ids: references become page and board names, so that two copies of one profile
// compare equal. The profile and the export time are left out.
Json contents(const Json& doc) {
    // Maps from record id to name, used to swap each reference for the name of what it points to.
    std::map<std::string, std::string> pageNames, boardNames;
    for (const auto& p : doc["pages"])
        pageNames[p["id"]] = p["name"];
    for (const auto& b : doc["boards"])
        boardNames[b["id"]] = b["name"];
    // A reference that is not a string, or names no listed record, becomes null. A dangling
    // reference and no reference therefore compare the same.
    auto nameOf = [](const std::map<std::string, std::string>& names, const Json& id) -> Json {
        return id.is_string() && names.count(id.get<std::string>()) ? Json(names.at(id.get<std::string>()))
                                                                    : Json(nullptr);
    };
    // Only these four lists are kept; format, version, exportedAt, profile and settings are
    // dropped.
    Json out = {
        {"boards", Json::array()}, {"pages", Json::array()}, {"buttons", Json::array()}, {"phrases", Json::array()}};
    for (const auto& b : doc["boards"])
        out["boards"].push_back({{"name", b["name"]}, {"root", nameOf(pageNames, b["rootPageId"])}});
    for (const auto& p : doc["pages"])
        out["pages"].push_back({{"name", p["name"]}, {"board", nameOf(boardNames, p["boardId"])}});
    std::vector<Json> buttons;
    // Each button is taken by value, so erasing its id leaves the source document unchanged.
    for (Json b : doc["buttons"]) {
        b.erase("id");
        b["pageId"] = nameOf(pageNames, b["pageId"]);
        b["targetPageId"] = nameOf(pageNames, b["targetPageId"]);
        buttons.push_back(b);
    }
    // Buttons are sorted by page name, then row, then column, so their order in the store cannot
    // affect the comparison. For example, FOOD's button sorts before HOME's.
    std::sort(buttons.begin(), buttons.end(), [](const Json& a, const Json& b) {
        return std::tie(a["pageId"], a["row"], a["col"]) < std::tie(b["pageId"], b["row"], b["col"]);
    });
    out["buttons"] = buttons;
    // Phrases keep their document order, so a round trip must also keep their order.
    for (Json p : doc["phrases"]) {
        p.erase("id");
        p.erase("profileId");
        out["phrases"].push_back(p);
    }
    return out;
}

// ordered_json keeps members in insertion order, so the list shows the order in which the document
// was written.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys;
}

// Every id text of a document: record ids and the references between them.
QSet<QString> idsOf(const Json& doc) {
    QSet<QString> ids;
    for (const char* kind : {"boards", "pages", "buttons", "phrases"})
        for (const auto& r : doc[kind])
            for (const char* key : {"id", "profileId", "boardId", "pageId", "rootPageId", "targetPageId"})
                if (r.contains(key) && r[key].is_string())
                    ids.insert(QString::fromStdString(r[key]));
    ids.insert(QString::fromStdString(doc["profile"]["id"]));
    return ids;
}

// A small valid document: a board whose root page comes after it, a folder into the second page, a phrase.
Json smallDocument() {
    // The board comes before its root page p1, and button x refers to page p2, which is listed
    // after it. Button y sits at row 9999. The profile's id "old" must not be reused on import.
    return Json::parse(R"({
      "format": "kalvo-profile", "version": 1, "exportedAt": "2025-03-01T14:05:09.123",
      "profile": {"id": "old", "name": "Kim", "languageCode": "en"},
      "boards": [{"id": "b", "profileId": "old", "name": "B", "rootPageId": "p1", "createdAt": 0}],
      "pages": [{"id": "p1", "boardId": "b", "name": "Home"}, {"id": "p2", "boardId": "b", "name": "Food"}],
      "buttons": [{"id": "x", "pageId": "p1", "row": 0, "col": 1, "label": "Food", "kind": "folder",
                   "targetPageId": "p2"},
                  {"id": "y", "pageId": "p2", "row": 9999, "col": 0, "label": "apple"}],
      "phrases": [{"id": "z", "profileId": "old", "textContent": "Hi", "sortOrder": 3}]
    })");
}

// Returns the small document with one edit, so each invalid row differs from a valid document in a
// single place.
Json changed(const std::function<void(Json&)>& change) {
    Json doc = smallDocument();
    change(doc);
    return doc;
}

} // namespace

// One temporary folder serves the whole class; each test gets a new database file inside it.
class TestBackupService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    // Shared counter for the database and input file names, so that no two tests or inputs ever
    // reuse a path.
    int _files = 0;

    // A new service over the current test's database each time.
    BackupService service() { return BackupService(*_db); }

    Profile profile(const QString& id) {
        return await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
    }

    // Fails the test unless the store holds exactly the fixture.
    void expectOnlyTheFixture() {
        QCOMPARE(await(_db->profiles.get()).size(), size_t(2));
        QCOMPARE(await(_db->boards.get()).size(), size_t(2));
        QCOMPARE(await(_db->pages.get()).size(), size_t(4));
        QCOMPARE(await(_db->boardButtons.get()).size(), size_t(6));
        QCOMPARE(await(_db->phrases.get()).size(), size_t(3));
    }

    // Writes the bytes to a new numbered file, such as in3.kalvo.json, and returns its path. It
    // aborts the run if the file cannot be written.
    QString writeFile(const QByteArray& bytes) {
        const QString path = _dir.filePath(QStringLiteral("in%1.kalvo.json").arg(++_files));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    // A new database file per test, rather than clearing one, so that nothing from an earlier test
    // remains.
    void init() {
        _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("db%1.sqlite").arg(++_files)), _dir.path());
        await(writeFixture(*_db));
    }
    void cleanup() { _db.reset(); }

    // Checks the member order of the document, of settings, of profile and of a button, as well as
    // the timestamp forms and the record counts. Removing p1's boards then leaves no pages or
    // buttons in the export, but the phrases stay, since they hang on the profile.
    void exportedDocument() {
        const Json doc = await(service().exportProfileData(QStringLiteral("p1")));
        QCOMPARE(keysOf(doc),
                 QStringList({"format", "version", "exportedAt", "profile", "boards", "pages", "buttons", "phrases",
                              "settings"}));
        QCOMPARE(keysOf(doc["settings"]),
                 QStringList({"voiceName", "speechRate", "pitch", "showLabels", "speakEachWord", "scanningEnabled",
                              "auditoryCues", "scanIntervalMs", "acceptDelayMs", "incognito", "gridRows", "gridCols",
                              "options"}));
        COMPARE_JSON(doc["format"], "kalvo-profile");
        COMPARE_JSON(doc["version"], 1);
        const QString at = QString::fromStdString(doc["exportedAt"]);
        // exportedAt is a local date and time with exactly three millisecond digits and no zone
        // suffix.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                     .match(at)
                     .hasMatch(),
                 qPrintable(at));
        QCOMPARE(keysOf(doc["profile"]),
                 QStringList({"id", "name", "languageCode", "gridRows", "gridCols", "speakEachWord", "showLabels",
                              "speechRate", "pitch", "voiceName", "scanningEnabled", "scanIntervalMs", "auditoryCues",
                              "acceptDelayMs", "incognito", "createdAt"}));
        // Unlike exportedAt, createdAt is written as milliseconds since the epoch.
        COMPARE_JSON(doc["profile"]["createdAt"], QDateTime(QDate(2025, 1, 1), QTime(8, 0)).toMSecsSinceEpoch());
        QCOMPARE(keysOf(doc["buttons"][0]),
                 QStringList({"id", "pageId", "row", "col", "label", "speakText", "symbolPath", "colorKey", "kind",
                              "targetPageId", "hidden", "minLevel"}));
        QCOMPARE(doc["boards"].size(), size_t(1));
        QCOMPARE(doc["pages"].size(), size_t(3));
        QCOMPARE(doc["buttons"].size(), size_t(5)); // the hidden one too, none of p2
        QCOMPARE(doc["phrases"].size(), size_t(2));
        COMPARE_JSON(doc["phrases"][0]["textContent"], "Bonjour"); // store order, not sorted by sortOrder

        // Queries use the store's column names (profile_id), while the document uses profileId.
        await(_db->boards.remove(Query().where(QStringLiteral("profile_id"), QStringLiteral("p1"))));
        const Json noBoards = await(service().exportProfileData(QStringLiteral("p1")));
        QVERIFY(noBoards["boards"].empty() && noBoards["pages"].empty() && noBoards["buttons"].empty());
        QCOMPARE(noBoards["phrases"].size(), size_t(2));

        // failureOf gives the failed task's message, so a non-empty string means the export was
        // refused.
        QVERIFY(!failureOf(service().exportProfileData(QStringLiteral("nobody"))).isEmpty());
    }

    // Importing an export must give content equal under contents(), with every id new.
    void roundTripMakesAnEqualProfileWithNewIds() {
        const Json original = await(service().exportProfileData(QStringLiteral("p1")));
        const QString id = await(service().importFromMap(original));
        const Json copy = await(service().exportProfileData(id));

        COMPARE_JSON(contents(copy), contents(original));
        QVERIFY(!idsOf(copy).intersects(idsOf(original)));
        for (const QString& newId : idsOf(copy))
            QCOMPARE(QUuid::fromString(newId).version(), QUuid::Random);
        COMPARE_JSON(copy["boards"][0]["profileId"], id.toStdString());

        const Profile p = profile(id);
        QCOMPARE(p.name, QStringLiteral("Home Board"));
        QCOMPARE(p.languageCode, QStringLiteral("fr"));
        QCOMPARE(p.gridRows, 5);
        QCOMPARE(p.gridCols, 7);
        QCOMPARE(p.speakEachWord, false);
        QCOMPARE(p.showLabels, false);
        QCOMPARE(p.speechRate, 0.8);
        QCOMPARE(p.pitch, 1.25);
        // The settings travel in "settings"; a switch user's copy scans at once.
        QCOMPARE(p.voiceName, QStringLiteral("Anna"));
        QCOMPARE(p.scanningEnabled, true);
        QCOMPARE(p.scanIntervalMs, 2500);
        QCOMPARE(p.auditoryCues, true);
        QCOMPARE(p.acceptDelayMs, 300);
        QCOMPARE(p.incognito, true);
        // createdAt is set at import rather than copied: it must be later than the fixture's year.
        QVERIFY(p.createdAt.date().year() > 2025);
        QCOMPARE(profile(QStringLiteral("p1")).name, QStringLiteral("Home Board")); // the original is untouched

        // A file without it (from an older build) leaves the columns it does not read at the store's defaults.
        Json older = original;
        older.erase("settings");
        const Profile o = profile(await(service().importFromMap(older)));
        const Profile defaults{};
        QCOMPARE(o.voiceName, QString());
        QCOMPARE(o.scanningEnabled, defaults.scanningEnabled);
        QCOMPARE(o.scanIntervalMs, defaults.scanIntervalMs);
        QCOMPARE(o.auditoryCues, defaults.auditoryCues);
        QCOMPARE(o.acceptDelayMs, defaults.acceptDelayMs);
        QCOMPARE(o.incognito, defaults.incognito);
    }

    // editedFields is exported as an array of flag names, and only on buttons that have any.
    // Profile options go out under settings.options. On import, unknown flag names are dropped,
    // settings out of range are clamped, and a non-string option value is still stored.
    void editedFieldsAndOptionsTravel() {
        await(_db->boardButtons.update(Query().where(QStringLiteral("id"), "i"),
                                       BoardButtonsCompanion{.editedFields = EditedField::label | EditedField::symbol}));
        await(_db->profileOptions.insert(
            ProfileOptionsCompanion{.profileId = q("p1"), .key = q("dwellMs"), .value = q("800")}));
        Json doc = await(service().exportProfileData(QStringLiteral("p1")));
        Json* marked = nullptr;
        Json* folder = nullptr;
        for (Json& b : doc["buttons"]) {
            if (b["id"] == "i")
                marked = &b;
            else if (b["id"] == "f")
                folder = &b;
            else
                QVERIFY2(!b.contains("edited"), "untouched buttons carry no member");
        }
        QVERIFY(marked && folder);
        COMPARE_JSON((*marked)["edited"], Json::parse(R"(["label", "symbol"])"));
        COMPARE_JSON(doc["settings"]["options"], Json::parse(R"({"dwellMs": "800"})"));

        (*folder)["edited"] = Json::parse(R"(["color", "fromTheFuture"])");
        doc["settings"]["options"]["wide"] = true;
        doc["settings"]["scanIntervalMs"] = 99999; // clamped, not refused
        doc["settings"]["gridRows"] = 0;
        const QString id = await(service().importFromMap(doc));
        // Two "je" buttons: the original and the copy, both with the label and symbol flags.
        const auto buttons = await(_db->boardButtons.get(Query().where(q("label"), q("je"))));
        QCOMPARE(buttons.size(), size_t(2));
        for (const BoardButton& b : buttons)
            QCOMPARE(b.editedFields, EditedField::label | EditedField::symbol);
        // "fromTheFuture" is not a known flag, so only the color flag is left on the imported
        // folder button.
        QCOMPARE(await(_db->boardButtons.get(Query().where(q("label"), q("Manger")))).back().editedFields,
                 EditedField::color);
        const auto options = await(_db->profileOptions.get(Query().where(q("profile_id"), id)));
        // dwellMs plus the added "wide" option, even though its value is a boolean.
        QCOMPARE(options.size(), size_t(2));
        QCOMPARE(profile(id).scanIntervalMs, 10000);
        // scanIntervalMs 99999 is lowered to 10000, and gridRows 0 is raised to 1.
        QCOMPARE(profile(id).gridRows, 1);

        // "edited" given as a string, or as an array holding a number, must fail with a message
        // that names the member.
        for (const char* bad : {R"("label")", R"([1])"}) {
            Json wrong = doc;
            wrong["buttons"][3]["edited"] = Json::parse(bad);
            QVERIFY2(failureOf(service().importFromMap(wrong)).contains(QLatin1String("edited")), bad);
        }
    }

    // The speaker travels as an option; a file without one (from an older build) imports with its labels as they
    // were, and the board refresh leaves them so.
    void speakerTravels() {
        // Uses the real bundled assets, because the labels depend on the seeded vocabulary and on
        // the speaker option.
        ResourceAssetBundle real;
        // One LabelLanguages is shared by the seeder and the refresher, so both read labels the
        // same way.
        auto languages = std::make_shared<LabelLanguages>(real);
        VocabSeeder seeder(*_db, real, languages);
        BoardRefresher refresher(*_db, real, languages);
        ProfileStore store(*_db);
        const auto labelsOf = [&](const QString& profileId) {
            const Json doc = await(service().exportProfileData(profileId));
            QStringList labels;
            for (const Json& b : doc["buttons"])
                labels << QString::fromStdString(b["label"].get<std::string>());
            labels.sort();
            return labels;
        };
        // A seeded profile has no speaker option, so its export is exactly what such an older file
        // holds.
        const QString noa = await(seeder.createSeededProfile(q("he"), q("Noa")));
        const Json older = await(service().exportProfileData(noa));
        QVERIFY(!older["settings"]["options"].contains("speaker"));
        const QStringList masculine = labelsOf(noa);
        QVERIFY(masculine.contains(q("עייף")));

        // Both with and without the settings member, the copy must keep its labels. Import must
        // not add a speaker option, and syncIfChanged must leave the labels alone.
        for (const bool withSettings : {true, false}) {
            Json file = older;
            if (!withSettings)
                file.erase("settings");
            const QString copy = await(service().importFromMap(file));
            QCOMPARE(labelsOf(copy), masculine);
            QCOMPARE(await(store.options(copy)).count(q("speaker")), size_t(0));
            await(refresher.syncIfChanged(copy, q("he")));
            QCOMPARE(labelsOf(copy), masculine);
        }

        // Setting the speaker and syncing changes p1's labels to the set named feminine, with none
        // of the earlier set left.
        await(store.setOption(noa, q("speaker"), q("feminine")));
        await(refresher.sync(noa, q("he")));
        const QStringList feminine = labelsOf(noa);
        QVERIFY(feminine.contains(q("עייפה")) && !feminine.contains(q("עייף")));
        const Json newer = await(service().exportProfileData(noa));
        COMPARE_JSON(newer["settings"]["options"]["speaker"], "feminine");
        // The copy takes the speaker option from settings.options, so a later syncIfChanged keeps
        // the feminine labels.
        const QString copy = await(service().importFromMap(newer));
        QCOMPARE(await(store.options(copy)).at(q("speaker")), q("feminine"));
        await(refresher.syncIfChanged(copy, q("he")));
        QCOMPARE(labelsOf(copy), feminine);
    }

    // A restore replaces the profile's content and settings in place, keeping its id, name and log; a failing one
    // changes nothing.
    void restoreReplacesInPlace() {
        const Json before = await(service().exportProfileData(QStringLiteral("p1")));
        await(_db->boardButtons.remove(Query().where(QStringLiteral("id"), "a")));
        await(_db->phrases.insert(PhrasesCompanion{.id = q("t3"), .profileId = q("p1"), .textContent = q("Later")}));
        await(_db->profiles.update(Query().where(QStringLiteral("id"), "p1"),
                                   ProfilesCompanion{.name = q("Renamed"), .scanningEnabled = false}));
        await(_db->usageLogs.insert(UsageLogsCompanion{.profileId = q("p1"), .word = q("je")}));
        const Json edited = await(service().exportProfileData(QStringLiteral("p1")));

        Json broken = before;
        // A button without a row fails validation, so restoring this document must be refused.
        broken["buttons"][2].erase("row");
        QVERIFY(!failureOf(service().restoreInto(QStringLiteral("p1"), broken)).isEmpty());
        QVERIFY(!failureOf(service().restoreInto(QStringLiteral("nobody"), before)).isEmpty());
        // After both refused restores, the content is still the edited state, button for button.
        COMPARE_JSON(contents(await(service().exportProfileData(QStringLiteral("p1")))), contents(edited));

        await(service().restoreInto(QStringLiteral("p1"), before));
        const Json after = await(service().exportProfileData(QStringLiteral("p1")));
        COMPARE_JSON(contents(after), contents(before));
        const Profile p = profile(QStringLiteral("p1"));
        QCOMPARE(p.name, QStringLiteral("Renamed"));
        // scanningEnabled comes back from the restored settings, although the name stays as
        // renamed.
        QCOMPARE(p.scanningEnabled, true);
        QCOMPARE(await(_db->usageLogs.get()).size(), size_t(1));
        // Still two boards: the restore replaced p1's board instead of adding another.
        QCOMPARE(await(_db->boards.get()).size(), size_t(2)); // no board left behind, none added
        QCOMPARE(await(_db->profiles.get()).size(), size_t(2));
        QCOMPARE(await(_db->boardButtons.get(Query().where(q("page_id"), q("o")))).size(), size_t(1)); // p2 as it was

        // existingProfileOf matches the document's profile id against the store: "p1" is found and
        // an unknown id gives nullopt.
        QCOMPARE(await(service().existingProfileOf(before)), std::optional<QString>(q("p1")));
        Json foreign = before;
        foreign["profile"]["id"] = "elsewhere";
        QCOMPARE(await(service().existingProfileOf(foreign)), std::nullopt);
    }

    // The file name is the stem plus the clock's time to the minute. The exportedAt inside keeps
    // the milliseconds.
    void exportAndShareOffersOneFile() {
        test::FakeShareSheet share;
        test::FakeClock clock;
        clock.dateTime = QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9, 123));
        QVERIFY(await(service().exportAndShare(QStringLiteral("p1"), QStringLiteral("Home Board"), share, clock)));
        QCOMPARE(share.shared.size(), size_t(1));
        const auto& file = share.shared.front();
        // The name is "Home Board" made safe, then the clock's date, an underscore, hours and
        // minutes, then ".kalvo.json".
        QCOMPARE(file.fileName, QStringLiteral("kalvo_Home_Board20250301_1405.kalvo.json"));
        QCOMPARE(file.mimeType, QStringLiteral("application/json"));
        // The shared file is indented by two spaces, unlike the compact snapshots, and it starts
        // with format and version.
        QVERIFY2(file.bytes.startsWith("{\n  \"format\": \"kalvo-profile\",\n  \"version\": 1,"), file.bytes.left(60));
        const Json shared = Json::parse(file.bytes.toStdString());
        COMPARE_JSON(shared["exportedAt"], "2025-03-01T14:05:09.123");
        COMPARE_JSON(contents(shared), contents(await(service().exportProfileData(QStringLiteral("p1")))));

        // The shared file imports as it is.
        const QString id = await(service().importProfile(writeFile(file.bytes)));
        COMPARE_JSON(contents(await(service().exportProfileData(id))), contents(shared));

        QVERIFY(!failureOf(service().exportAndShare(QStringLiteral("nobody"), QStringLiteral("x"), share, clock))
                     .isEmpty());
        // An export that failed offered nothing, so only the first file is in the share sheet.
        QCOMPARE(share.shared.size(), size_t(1));
        // A declined share sheet gives false rather than a failure.
        share.accept = false;
        QVERIFY(!await(service().exportAndShare(QStringLiteral("p1"), QStringLiteral("x"), share, clock)));
    }

    // Each UTF-16 unit that is not an ASCII letter, digit, "_" or "-" becomes "_". So "ä" gives
    // one underscore, an emoji's surrogate pair gives two, and nothing is trimmed.
    void fileStem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::newRow("space and full stop") << q("Room 2.") << q("kalvo_Room_2_");
        QTest::newRow("letters, digits, _ and - stay") << q("a-Z_09") << q("kalvo_a-Z_09");
        QTest::newRow("one underscore for ä") << q("Bär") << q("kalvo_B_r");
        QTest::newRow("two for an emoji outside the BMP") << q("a\U0001F600b") << q("kalvo_a__b");
        // ".", "." and "/" give three underscores; "\" and ":" give one each: "___x_y_z".
        QTest::newRow("path separators and dots") << q("../x\\y:z") << q("kalvo____x_y_z");
        QTest::newRow("nothing trimmed") << q(" ") << q("kalvo__");
        QTest::newRow("empty") << QString() << q("kalvo_");
    }
    void fileStem() {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QCOMPARE(exportFileStem(name), stem);
    }

    // Missing or null members take defaults. The integer speechRate 1 is accepted as a double. A
    // reference present but naming no record is cleared rather than refused, while a missing
    // rootPageId is refused (see the invalid table).
    void importTakesDefaultsAndDropsDanglingReferences() {
        const QString id = await(service().importFromMap(Json::parse(R"({
          "format": "kalvo-profile",
          "profile": {"languageCode": null, "speechRate": 1, "pitch": 2},
          "boards": [{"id": "b", "rootPageId": "ghost"}],
          "pages": [{"id": "p", "boardId": "b"}, {"id": "q", "boardId": "elsewhere", "name": null}],
          "buttons": [{"pageId": "p", "row": 0, "col": 0, "targetPageId": "ghost"},
                      {"pageId": "ghost", "row": 1, "col": 2, "targetPageId": null}],
          "phrases": [{}]
        })")));
        const Profile p = profile(id);
        QCOMPARE(p.name, QStringLiteral("Import"));
        QCOMPARE(p.languageCode, QStringLiteral("de"));
        QCOMPARE(p.gridRows, 4);
        QCOMPARE(p.gridCols, 6);
        QCOMPARE(p.speakEachWord, true);
        QCOMPARE(p.showLabels, true);
        QCOMPARE(p.speechRate, 1.0);
        QCOMPARE(p.pitch, 2.0);

        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(board.name, QStringLiteral("Board"));
        // The root page "ghost" names no page, so the board is stored with no root.
        QCOMPARE(board.rootPageId, QString());
        // Page p has no name and page q has a null one, so both are stored with an empty name. q's
        // unknown board is cleared.
        const auto pages = await(_db->pages.get(Query().where(QStringLiteral("name"), QString())));
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(pages[0].boardId, board.id);
        QCOMPARE(pages[1].boardId, QString());

        // The only button in row 0 with an empty label is the imported one; every fixture button
        // has a label.
        const auto buttons = await(
            _db->boardButtons.get(Query().where(QStringLiteral("row"), 0).where(QStringLiteral("label"), QString())));
        QCOMPARE(buttons.size(), size_t(1));
        const BoardButton& b = buttons[0];
        QCOMPARE(b.pageId, pages[0].id);
        QCOMPARE(b.speakText, QString());
        QCOMPARE(b.symbolPath, QString());
        QCOMPARE(b.colorKey, QStringLiteral("noun"));
        QCOMPARE(b.kind, QStringLiteral("word"));
        // targetPageId "ghost" names no page, so it becomes no target.
        QCOMPARE(b.targetPageId, std::nullopt);
        QCOMPARE(b.hidden, false);
        QCOMPARE(b.minLevel, 0);
        const BoardButton orphan =
            await(_db->boardButtons.getSingle(Query().where(QStringLiteral("row"), 1).where(QStringLiteral("col"), 2)));
        // A button whose page is unknown is still stored, with an empty page id.
        QCOMPARE(orphan.pageId, QString());

        const Phrase phrase = await(_db->phrases.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(phrase.textContent, QString());
        // An empty phrase object imports with empty text and sortOrder 0.
        QCOMPARE(phrase.sortOrder, 0);
    }

    // A phrase's category is an optional member: files without it import as before, and it is written only where
    // a phrase has one, so that older readers meet nothing new elsewhere.
    void phraseCategoryTravels_data() {
        QTest::addColumn<QByteArray>("member"); // its JSON text; empty: no member
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::newRow("no member") << QByteArray() << std::optional<QString>();
        QTest::newRow("a category") << QByteArray(R"("Food")") << std::optional<QString>(QStringLiteral("Food"));
        QTest::newRow("trimmed") << QByteArray(R"(" Food\n")") << std::optional<QString>(QStringLiteral("Food"));
        QTest::newRow("blank is none") << QByteArray(R"("  ")") << std::optional<QString>();
    }
    // The category is set on the small document's only phrase, imported, read back from the store
    // and exported again.
    void phraseCategoryTravels() {
        QFETCH(QByteArray, member);
        QFETCH(std::optional<QString>, stored);
        const QString id = await(service().importFromMap(changed([&](Json& j) {
            if (!member.isEmpty())
                j["phrases"][0]["category"] = Json::parse(member.toStdString());
        })));
        const Phrase phrase = await(_db->phrases.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(phrase.category, stored);
        const Json out = await(service().exportProfileData(id));
        // The export writes "category" only when the stored phrase has one.
        QCOMPARE(out["phrases"][0].contains("category"), stored.has_value());
        if (stored)
            COMPARE_JSON(out["phrases"][0]["category"], stored->toStdString());
    }

    // The four format rows must fail with the given message; the other rows accept any failure
    // message.
    void invalidDocumentLeavesNothing_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message"); // empty: any
        const QString notOurs = q("Not a Kalvo profile file");
        // Each document is kept as its dumped JSON text and parsed again in the test.
        auto row = [](const char* name, const Json& doc, const QString& message = {}) {
            QTest::newRow(name) << QByteArray::fromStdString(doc.dump()) << message;
        };
        row("format other", changed([](Json& j) { j["format"] = "other"; }), notOurs);
        row("format missing", changed([](Json& j) { j.erase("format"); }), notOurs);
        row("format not a string", changed([](Json& j) { j["format"] = 1; }), notOurs);
        row("not an object", Json::array({smallDocument()}), notOurs);
        row("boards missing", changed([](Json& j) { j.erase("boards"); }));
        row("phrases not an array", changed([](Json& j) { j["phrases"] = Json::object(); }));
        row("profile missing", changed([](Json& j) { j.erase("profile"); }));
        // 4.0 is a float, so an integer column refuses it even though its value is whole.
        row("gridRows as 4.0", changed([](Json& j) { j["profile"]["gridRows"] = 4.0; }));
        row("speechRate as text", changed([](Json& j) { j["profile"]["speechRate"] = "fast"; }));
        row("name not a string", changed([](Json& j) { j["profile"]["name"] = Json::array(); }));
        row("hidden as yes", changed([](Json& j) { j["buttons"][1]["hidden"] = "yes"; }));
        row("targetPageId a number", changed([](Json& j) { j["buttons"][0]["targetPageId"] = 5; }));
        // The largest unsigned 64-bit value must be refused, not wrapped or cut down to a level.
        row("minLevel beyond 64 bits", changed([](Json& j) { j["buttons"][1]["minLevel"] = 18446744073709551615ull; }));
        row("row missing", changed([](Json& j) { j["buttons"][1].erase("row"); }));
        row("row null", changed([](Json& j) { j["buttons"][1]["row"] = nullptr; }));
        row("row negative", changed([](Json& j) { j["buttons"][1]["row"] = -1; }));
        // Column 10000 is one above the 9999 that smallDocumentImports shows is allowed.
        row("col 10000", changed([](Json& j) { j["buttons"][1]["col"] = 10000; }));
        row("pageId missing", changed([](Json& j) { j["buttons"][1].erase("pageId"); }));
        row("button not an object", changed([](Json& j) { j["buttons"][1] = "apple"; }));
        row("board without rootPageId", changed([](Json& j) { j["boards"][0].erase("rootPageId"); }));
        row("board id a number", changed([](Json& j) { j["boards"][0]["id"] = 7; }));
        row("page without boardId", changed([](Json& j) { j["pages"][1].erase("boardId"); }));
        // Fails on the second page's insert, after the profile, the board and a page were written.
        row("duplicate page id", changed([](Json& j) { j["pages"][1]["id"] = "p1"; }));
        // The loop runs from 0 to maxRecordsPerKind inclusive, which is one button more than the
        // limit.
        row("more buttons than any profile has", changed([](Json& j) {
                j["buttons"] = Json::array();
                for (size_t i = 0; i <= BackupService::maxRecordsPerKind; ++i)
                    j["buttons"].push_back(Json::object());
            }));
    }
    // expectOnlyTheFixture after each failure shows that an import failing after writes began
    // leaves no rows behind.
    void invalidDocumentLeavesNothing() {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        const QString failure = failureOf(service().importFromMap(Json::parse(document.toStdString())));
        QVERIFY(!failure.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(failure, message);
        expectOnlyTheFixture();
    }

    // The base of the table above imports: the board's root page and the folder's target are listed after the
    // records that name them, and row 9,999 is the last one allowed.
    void smallDocumentImports() {
        const QString id = await(service().importFromMap(smallDocument()));
        const Json copy = contents(await(service().exportProfileData(id)));
        COMPARE_JSON(copy["boards"], Json::parse(R"([{"name": "B", "root": "Home"}])"));
        // Sorted by page name, FOOD's button y comes first and HOME's folder x second, with its
        // target shown as "Food".
        COMPARE_JSON(copy["buttons"][1]["targetPageId"], "Food");
        COMPARE_JSON(copy["buttons"][0]["row"], 9999);
    }

    // Kinds not handled by a case of their own are written as the file's contents: "not JSON" and
    // "top level an array".
    void badFileLeavesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not JSON") << q("{\"format\": ");
        QTest::newRow("top level an array") << q("[1, 2]");
        QTest::newRow("not UTF-8") << q("bad utf-8");
        QTest::newRow("nested deeper than any document") << q("deep");
        QTest::newRow("a folder") << q("folder");
        QTest::newRow("no such file") << q("missing");
        QTest::newRow("larger than any profile") << q("huge");
        QTest::newRow("a million buttons") << q("million");
    }
    void badFileLeavesNothing() {
        QFETCH(QString, kind);
        QString path;
        if (kind == QLatin1String("bad utf-8")) {
            // Bytes that are not valid UTF-8, inside a string value.
            path = writeFile("{\"format\": \"kalvo-profile\", \"x\": \"\xff\xfe\"}");
        } else if (kind == QLatin1String("deep")) {
            // 100,000 levels of nested arrays, which the reader must refuse without a stack
            // overflow.
            path = writeFile(QByteArray(100000, '[') + QByteArray(100000, ']'));
        } else if (kind == QLatin1String("folder")) {
            path = _dir.path();
        } else if (kind == QLatin1String("missing")) {
            path = _dir.filePath(QStringLiteral("nothing.json"));
        } else if (kind == QLatin1String("huge")) {
            // One byte over maxFileBytes is enough to be refused; being sparse, the file uses
            // almost no disk.
            path = writeFile("{}");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.resize(BackupService::maxFileBytes + 1)); // sparse
        } else if (kind == QLatin1String("million")) {
            // Builds the text by hand, which is quicker than a Json with a million members. The
            // closing brace is cut, a buttons array of a million small objects is added, and the
            // trailing comma is dropped.
            Json doc = smallDocument();
            doc.erase("buttons");
            QByteArray bytes = QByteArray::fromStdString(doc.dump());
            bytes.chop(1);
            bytes += ",\"buttons\":[";
            const QByteArray one = R"({"pageId":"p1","row":1,"col":1},)";
            bytes.reserve(bytes.size() + one.size() * 1000000);
            for (int i = 0; i < 1000000; ++i)
                bytes += one;
            bytes.chop(1);
            bytes += "]}";
            // The file stays under the byte limit, so only the per-kind record limit can refuse
            // it.
            QVERIFY(bytes.size() < BackupService::maxFileBytes);
            path = writeFile(bytes);
        } else {
            path = writeFile(kind.toUtf8());
        }
        // Every kind must fail through importProfile and leave the store as it was.
        QVERIFY(!failureOf(service().importProfile(path)).isEmpty());
        expectOnlyTheFixture();
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TestBackupService)
#include "tst_backup_service.moc"
