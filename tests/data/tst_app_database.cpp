/*
 * Exercises AppDatabase against real SQLite files in a temporary directory: creating a fresh file,
 * upgrading files stamped with older or newer user_version values, column defaults and CHECK
 * constraints, JSON and text forms, queries, watches and the order of statements that are not
 * awaited. Each test function gets its own file named after it. init deletes any leftover, open()
 * builds the store over it, and cleanup drops the store before the next test. Tests that inspect
 * the file directly reset _db first, then read it through short-lived SqliteDb handles via
 * columnsOf and scalar, while await and failureOf drive the store's tasks to a result or to an
 * error message.
 */
#include "data/db/app_database.h"
#include "data/db/sqlite.h"
#include "support/test_util.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// The profiles table as a version-1 file has it: ten columns, with no voice_name and none of the
// scanning columns. Every column except id and name has a default, so a row can be inserted naming
// only id, name and created_at.
const char* const kProfilesV1 = "CREATE TABLE profiles (id TEXT NOT NULL, name TEXT NOT NULL, language_code TEXT NOT "
                                "NULL DEFAULT 'de', grid_rows INTEGER NOT NULL DEFAULT 4, grid_cols INTEGER NOT NULL "
                                "DEFAULT 6, speak_each_word INTEGER NOT NULL DEFAULT 1 CHECK (speak_each_word IN (0, "
                                "1)), show_labels INTEGER NOT NULL DEFAULT 1 CHECK (show_labels IN (0, 1)), "
                                "speech_rate REAL NOT NULL DEFAULT 0.5, pitch REAL NOT NULL DEFAULT 1.0, created_at "
                                "INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "
                                "PRIMARY KEY (id));";
// Five ALTERs that are appended after kProfilesV1 to build a version-2 profiles table. The three
// boolean columns carry a CHECK restricting them to 0 or 1.
const char* const kV2Columns =
    "ALTER TABLE profiles ADD COLUMN scanning_enabled INTEGER NOT NULL DEFAULT 0 CHECK (scanning_enabled IN (0, 1));"
    "ALTER TABLE profiles ADD COLUMN scan_interval_ms INTEGER NOT NULL DEFAULT 1500;"
    "ALTER TABLE profiles ADD COLUMN auditory_cues INTEGER NOT NULL DEFAULT 0 CHECK (auditory_cues IN (0, 1));"
    "ALTER TABLE profiles ADD COLUMN accept_delay_ms INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE profiles ADD COLUMN incognito INTEGER NOT NULL DEFAULT 0 CHECK (incognito IN (0, 1));";

QStringList columnsOf(const QString& file, const QString& table) {
    SqliteDb db(file);
    auto& st = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table));
    QStringList cols;
    while (st.step())
        cols << sqlText(st.column(0));
    return cols;
}

qint64 scalar(const QString& file, const QString& sql) {
    SqliteDb db(file);
    auto& st = db.prepare(sql);
    return st.step() ? sqlInt(st.column(0)) : -1;
}

// Sets only the required columns plus a label built from the id, so "b1" gets "Lb1". Every other
// field stays absent, which lets the store's column defaults apply, as
// buttonDefaultsAndRequiredColumns checks.
BoardButtonsCompanion button(const QString& id, const QString& page, qint64 row, qint64 col) {
    return BoardButtonsCompanion{.id = id, .pageId = page, .row = row, .col = col, .label = QStringLiteral("L") + id};
}

} // namespace

class TestAppDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Path of the file for the current test function, set in init.
    QString _file;
    // The store under test. Resetting it ends the store's use of the file before the raw SqliteDb
    // checks read it.
    std::unique_ptr<AppDatabase> _db;

    // Replaces any store already open, so a test can reopen the same file after editing it raw.
    AppDatabase& open() {
        _db = std::make_unique<AppDatabase>(_file, _dir.path());
        return *_db;
    }

private Q_SLOTS:
    // Runs before each test function and before each data row. All rows of upgradesOlderFiles
    // share one function name and so one file, which is why the remove is needed to start each row
    // from nothing.
    void init() {
        _file = _dir.filePath(QStringLiteral("%1.sqlite").arg(QTest::currentTestFunction()));
        QFile::remove(_file);
    }
    void cleanup() { _db.reset(); }

    // Creating the store alone does not create the file. This first request is what makes SQLite
    // create it, with the full schema.
    void newFileGetsSevenTablesAtVersionSix() {
        auto& db = open();
        QCOMPARE(await(db.profiles.get()).size(), size_t(0));
        _db.reset();
        QVERIFY(QFile::exists(_file));
        QCOMPARE(scalar(_file, QStringLiteral("PRAGMA user_version;")), 6);
        QCOMPARE(scalar(_file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                              "('profiles','boards','pages','board_buttons','phrases','usage_logs',"
                                              "'profile_options')")),
                 7);
        // The first twelve columns are the version-3 layout, id through min_level. From index 12
        // on come edited_fields and then the colour and sound columns, so this checks that the
        // later additions follow in that order.
        QCOMPARE(columnsOf(_file, QStringLiteral("board_buttons")).mid(12),
                 QStringList({"edited_fields", "background_color", "border_color", "sound_path"}));
        // In a fresh file voice_name sits after pitch and created_at comes last. A file upgraded
        // from version 2 instead has voice_name appended at the end, so code must go by column
        // names, not positions.
        QCOMPARE(columnsOf(_file, QStringLiteral("profiles")),
                 QStringList({"id", "name", "language_code", "grid_rows", "grid_cols", "speak_each_word",
                              "show_labels", "speech_rate", "pitch", "voice_name", "scanning_enabled",
                              "scan_interval_ms", "auditory_cues", "accept_delay_ms", "incognito", "created_at"}));
    }

    void upgradesOlderFiles_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("storedVersion");
        QTest::addColumn<bool>("booleanChecks"); // whether the added boolean columns carry a CHECK
        QTest::newRow("version 1") << QString::fromLatin1(kProfilesV1) << 1 << true;
        QTest::newRow("version 2") << QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns) << 2 << true;
        // Stamps version 3 over a version-1 table, so the upgrade must still add the version-2
        // columns. The row expects those added booleans to have no CHECK. The version 6 and 7 rows
        // are already current or newer.
        QTest::newRow("version 3 without its columns") << QString::fromLatin1(kProfilesV1) << 3 << false;
        QTest::newRow("version 6") << QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns) << 6 << true;
        QTest::newRow("version 7") << QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns) << 7 << true;
    }

    void upgradesOlderFiles() {
        QFETCH(QString, setup);
        QFETCH(int, storedVersion);
        QFETCH(bool, booleanChecks);
        {
            // The raw handle lives only inside this block, so it is closed before AppDatabase
            // opens the file.
            SqliteDb raw(_file);
            raw.exec(setup);
            // created_at is fixed so its round trip can be compared exactly. Every other column
            // comes from its default, either from the table as built or from the upgrade.
            raw.exec(QStringLiteral("INSERT INTO profiles (id, name, created_at) VALUES ('p1', 'Old', 1700000000);"));
            raw.exec(QStringLiteral("PRAGMA user_version = %1;").arg(storedVersion));
        }
        auto& db = open();
        const Profile p = await(db.profiles.getSingle(Query().where(QStringLiteral("id"), "p1")));
        QCOMPARE(p.name, QStringLiteral("Old"));
        // These expected values are the column defaults from kV2Columns, or from the upgrade when
        // the row lacked those columns.
        QCOMPARE(p.scanningEnabled, false);
        QCOMPARE(p.scanIntervalMs, 1500);
        QCOMPARE(p.auditoryCues, false);
        QCOMPARE(p.acceptDelayMs, 0);
        QCOMPARE(p.incognito, false);
        // The upgrade fills voice_name with an empty string, which compares equal to a null
        // QString.
        QCOMPARE(p.voiceName, QString());
        QCOMPARE(p.createdAt.toSecsSinceEpoch(), 1700000000);

        // customStatement bypasses the typed companions, so the raw value 2 reaches the table. The
        // error mentions CHECK exactly when the row expects the constraint.
        const QString write2 = failureOf(db.customStatement(QStringLiteral("UPDATE profiles SET incognito = 2;")));
        QCOMPARE(write2.contains(QLatin1String("CHECK")), booleanChecks);
        _db.reset();
        // A file written by a newer build keeps its version: rewriting it would make that build upgrade again.
        QCOMPARE(scalar(_file, QStringLiteral("PRAGMA user_version;")), std::max(storedVersion, 6));
        // A count of exactly 1 for each name shows that files which already had the columns did
        // not get them added twice, and that files lacking them did get them.
        const QStringList cols = columnsOf(_file, QStringLiteral("profiles"));
        for (const char* c :
             {"scanning_enabled", "scan_interval_ms", "auditory_cues", "accept_delay_ms", "incognito", "voice_name"})
            QVERIFY2(cols.count(QString::fromLatin1(c)) == 1, c);
    }

    // Starts from a version-2 file, so the upgrade only has to add voice_name. That gives 10 + 5 +
    // 1 = 16 columns, with voice_name last.
    void versionTwoGainsOnlyTheVoice() {
        {
            SqliteDb raw(_file);
            raw.exec(QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns));
            raw.exec(QStringLiteral("PRAGMA user_version = 2;"));
        }
        // Awaiting a request makes the store open the file and run the upgrade before the file is
        // checked.
        await(open().profiles.get());
        _db.reset();
        const QStringList cols = columnsOf(_file, QStringLiteral("profiles"));
        QCOMPARE(cols.size(), 16);
        QCOMPARE(cols.last(), QStringLiteral("voice_name"));
    }

    // A version-3 file gains the edit marks (untouched everywhere) and the options table; a build of version 3
    // still reads and writes it, since it names its columns and ignores the new ones.
    void versionThreeGainsEditMarksAndOptions() {
        {
            // Builds a complete version-3 file: the profiles table with voice_name, and the
            // twelve-column board_buttons table with one row.
            SqliteDb raw(_file);
            raw.exec(QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns) +
                     QStringLiteral("ALTER TABLE profiles ADD COLUMN voice_name TEXT NOT NULL DEFAULT '';"
                                    "CREATE TABLE board_buttons (id TEXT NOT NULL, page_id TEXT NOT NULL, "
                                    "row INTEGER NOT NULL, col INTEGER NOT NULL, label TEXT NOT NULL, speak_text TEXT "
                                    "NOT NULL DEFAULT '', symbol_path TEXT NOT NULL DEFAULT '', color_key TEXT NOT "
                                    "NULL DEFAULT 'noun', kind TEXT NOT NULL DEFAULT 'word', target_page_id TEXT "
                                    "NULL DEFAULT NULL, hidden INTEGER NOT NULL DEFAULT 0, min_level INTEGER NOT NULL "
                                    "DEFAULT 0, PRIMARY KEY (id));"
                                    "INSERT INTO board_buttons (id, page_id, row, col, label) VALUES "
                                    "('b', 'pg', 0, 0, 'x');"
                                    "PRAGMA user_version = 3;"));
        }
        auto& db = open();
        // The existing row reads edited_fields as 0, the default the upgrade gives the new column.
        QCOMPARE(await(db.boardButtons.getSingle(Query())).editedFields, 0);
        // profile_options exists only because the upgrade created it. The second insert with the
        // same profile and key must fail, so the created table refuses duplicate pairs.
        await(db.profileOptions.insert(
            ProfileOptionsCompanion{.profileId = QStringLiteral("p"), .key = QStringLiteral("k"), .value = QString()}));
        QVERIFY(!failureOf(db.profileOptions.insert(ProfileOptionsCompanion{
                               .profileId = QStringLiteral("p"), .key = QStringLiteral("k"), .value = QString()}))
                     .isEmpty());
        _db.reset();
        QCOMPARE(scalar(_file, QStringLiteral("PRAGMA user_version;")), 6);
        SqliteDb raw(_file);
        // Inserts naming only the version-3 columns, as a build of that version would. The new row
        // gets edited_fields 0 from the column default.
        raw.exec(QStringLiteral("INSERT INTO board_buttons (id, page_id, row, col, label) VALUES ('c', 'pg', 0, 1, "
                                "'y');"));
        QCOMPARE(scalar(_file, QStringLiteral("SELECT edited_fields FROM board_buttons WHERE id = 'c';")), 0);
    }

    // A version-4 file gains the buttons' own colours and sound, empty for every old button; a build of version 4
    // still writes buttons into it, naming only its own columns.
    void versionFourGainsColoursAndSound() {
        {
            // Builds a version-4 file with edited_fields and profile_options in place. Its one
            // button is marked edited (1) so the test can see that the upgrade keeps the mark.
            SqliteDb raw(_file);
            raw.exec(QString::fromLatin1(kProfilesV1) + QString::fromLatin1(kV2Columns) +
                     QStringLiteral("ALTER TABLE profiles ADD COLUMN voice_name TEXT NOT NULL DEFAULT '';"
                                    "CREATE TABLE board_buttons (id TEXT NOT NULL, page_id TEXT NOT NULL, "
                                    "row INTEGER NOT NULL, col INTEGER NOT NULL, label TEXT NOT NULL, speak_text TEXT "
                                    "NOT NULL DEFAULT '', symbol_path TEXT NOT NULL DEFAULT '', color_key TEXT NOT "
                                    "NULL DEFAULT 'noun', kind TEXT NOT NULL DEFAULT 'word', target_page_id TEXT "
                                    "NULL DEFAULT NULL, hidden INTEGER NOT NULL DEFAULT 0, min_level INTEGER NOT NULL "
                                    "DEFAULT 0, edited_fields INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (id));"
                                    "CREATE TABLE profile_options (profile_id TEXT NOT NULL, key TEXT NOT NULL, "
                                    "value TEXT NOT NULL, PRIMARY KEY (profile_id, key));"
                                    "INSERT INTO board_buttons (id, page_id, row, col, label, edited_fields) VALUES "
                                    "('b', 'pg', 0, 0, 'x', 1);"
                                    "PRAGMA user_version = 4;"));
        }
        auto& db = open();
        const BoardButton old = await(db.boardButtons.getSingle(Query()));
        QCOMPARE(old.editedFields, 1);
        // The three new columns are joined, so one comparison checks that all three are empty for
        // the old button.
        QCOMPARE(old.backgroundColor + old.borderColor + old.soundPath, QString());
        // Sets two of the three new fields. borderColor stays absent and therefore untouched.
        await(db.boardButtons.update(Query().where(QStringLiteral("id"), "b"),
                                     BoardButtonsCompanion{.backgroundColor = QStringLiteral("#102030"),
                                                           .soundPath = QStringLiteral("/s/a.mp3")}));
        _db.reset();
        QCOMPARE(scalar(_file, QStringLiteral("PRAGMA user_version;")), 6);
        SqliteDb raw(_file);
        // Inserts naming only the version-4 columns. Button 'b' now has a background colour and a
        // sound, so the count of 1 below can only be the new button 'c'.
        raw.exec(QStringLiteral("INSERT INTO board_buttons (id, page_id, row, col, label, speak_text, symbol_path, "
                                "color_key, kind, target_page_id, hidden, min_level, edited_fields) VALUES ('c', "
                                "'pg', 0, 1, 'y', '', '', 'noun', 'word', NULL, 0, 0, 0);"));
        QCOMPARE(scalar(_file, QStringLiteral("SELECT count(*) FROM board_buttons WHERE background_color = '' AND "
                                              "border_color = '' AND sound_path = '';")),
                 1);
    }

    // A version-5 file gains the phrases' category, empty for every old phrase; a build of version 5 still writes
    // and reads phrases in it, naming only its own columns.
    void versionFiveGainsPhraseCategories() {
        // Creates a current file first, then turns it into a version-5 file by dropping category
        // and restamping the version.
        await(open().profiles.get());
        _db.reset();
        {
            SqliteDb raw(_file);
            raw.exec(QStringLiteral("ALTER TABLE phrases DROP COLUMN category;"
                                    "INSERT INTO phrases (id, profile_id, text_content, sort_order) VALUES "
                                    "('old', 'p', 'Hello', 0);"
                                    "PRAGMA user_version = 5;"));
        }
        // Four columns confirm the drop before the store reopens the file.
        QCOMPARE(columnsOf(_file, QStringLiteral("phrases")).size(), 4);
        auto& db = open();
        // Unlike the other added columns, category comes back as no value rather than an empty
        // string.
        QCOMPARE(await(db.phrases.getSingle(Query())).category, std::nullopt);
        await(db.phrases.update(Query().where(QStringLiteral("id"), "old"),
                                PhrasesCompanion{.category = QStringLiteral("Food")}));
        QCOMPARE(await(db.phrases.getSingle(Query())).category, QStringLiteral("Food"));
        _db.reset();
        QCOMPARE(scalar(_file, QStringLiteral("PRAGMA user_version;")), 6);
        QCOMPARE(columnsOf(_file, QStringLiteral("phrases")),
                 QStringList({"id", "profile_id", "text_content", "sort_order", "category"}));
        SqliteDb raw(_file);
        raw.exec(QStringLiteral("INSERT INTO phrases (id, profile_id, text_content, sort_order) VALUES "
                                "('new', 'p', 'Bye', 1);"));
        // 'old' now has "Food", so the only NULL category is 'new', whose insert did not name the
        // column.
        QCOMPARE(scalar(_file, QStringLiteral("SELECT count(*) FROM phrases WHERE category IS NULL;")), 1);
    }

    void buttonDefaultsAndRequiredColumns() {
        auto& db = open();
        await(db.boardButtons.insert(button(QStringLiteral("b1"), QStringLiteral("pg"), 1, 2)));
        const BoardButton b = await(db.boardButtons.getSingle(Query().where(QStringLiteral("id"), "b1")));
        // The aggregate is filled by position. The two zeros are minLevel and editedFields, and
        // the last three empty strings are the colour and sound fields.
        QCOMPARE(b, (BoardButton{QStringLiteral("b1"), QStringLiteral("pg"), 1, 2, QStringLiteral("Lb1"), QString(),
                                 QString(), QStringLiteral("noun"), QStringLiteral("word"), std::nullopt, false, 0,
                                 0,         QString(),  QString(),  QString()}));

        // A missing required column is refused before any statement runs: no file is even created.
        _db.reset();
        // The file was created by the insert above, so it is removed to show that the refused
        // insert below creates none.
        QFile::remove(_file);
        auto& fresh = open();
        BoardButtonsCompanion noLabel = button(QStringLiteral("b2"), QStringLiteral("pg"), 0, 0);
        // Marks label as absent, which is not the same as an empty string. The store must refuse
        // the insert and name the missing column.
        noLabel.label = Value<QString>::absent();
        QVERIFY(failureOf(fresh.boardButtons.insert(noLabel)).contains(QLatin1String("label")));
        QVERIFY(!QFile::exists(_file));
    }

    void booleanCheckAndPresentNull() {
        auto& db = open();
        await(db.profiles.insert(ProfilesCompanion{.id = QStringLiteral("p"), .name = QStringLiteral("P")}));
        // Fresh files carry the boolean CHECK as well, so writing 2 fails.
        QVERIFY(failureOf(db.customStatement(QStringLiteral("UPDATE profiles SET show_labels = 2;")))
                    .contains(QLatin1String("CHECK")));

        BoardButtonsCompanion folder = button(QStringLiteral("f"), QStringLiteral("pg"), 0, 0);
        folder.targetPageId = QStringLiteral("t");
        await(db.boardButtons.insert(folder));
        // Present null clears the column; an absent field leaves it alone.
        await(db.boardButtons.update(Query().where(QStringLiteral("id"), "f"),
                                     BoardButtonsCompanion{.label = QStringLiteral("x")}));
        // The update sets only the label, so the target page set at insert survives.
        QCOMPARE(await(db.boardButtons.getSingle(Query())).targetPageId, std::optional<QString>(QStringLiteral("t")));
        // An optional that is present but empty writes NULL, clearing the column.
        await(db.boardButtons.update(Query().where(QStringLiteral("id"), "f"),
                                     BoardButtonsCompanion{.targetPageId = std::optional<QString>()}));
        QCOMPARE(await(db.boardButtons.getSingle(Query())).targetPageId, std::nullopt);
    }

    void jsonAndTextForm() {
        auto& db = open();
        await(db.profiles.insert(ProfilesCompanion{.id = QStringLiteral("p"), .name = QStringLiteral("Ann")}));
        const Profile p = await(db.profiles.getSingle(Query()));
        const auto json = p.toJson();
        // JSON holds createdAt in milliseconds, so 1700000000 seconds becomes 1700000000000.
        QCOMPARE(json["createdAt"].get<qint64>(), p.createdAt.toSecsSinceEpoch() * 1000);
        // created_at was not given, so it came from the column's CURRENT_TIMESTAMP default and
        // lies within a few seconds of now.
        QVERIFY(std::abs(p.createdAt.secsTo(QDateTime::currentDateTime())) < 5);
        std::vector<std::string> keys;
        for (auto it = json.begin(); it != json.end(); ++it)
            keys.push_back(it.key());
        // The expected keys follow the field order, not alphabetical order, so the JSON object
        // must keep its insertion order.
        QCOMPARE(keys, (std::vector<std::string>{"id", "name", "languageCode", "gridRows", "gridCols", "speakEachWord",
                                                 "showLabels", "speechRate", "pitch", "voiceName", "scanningEnabled",
                                                 "scanIntervalMs", "auditoryCues", "acceptDelayMs", "incognito",
                                                 "createdAt"}));
        QCOMPARE(json["languageCode"].get<std::string>(), "de");
        // speak_each_word is stored as the integer 1, but JSON carries it as a boolean.
        QCOMPARE(json["speakEachWord"].get<bool>(), true);

        const BoardButton b{QStringLiteral("b"), QStringLiteral("pg"), 0, 1, QStringLiteral("Hi"), QString(),
                            QString(), QStringLiteral("social"), QStringLiteral("word"), std::nullopt, false, 0,
                            0,         QString(), QString(), QString()};
        // In the text form an empty optional prints as null, a bool as false, and an empty string
        // as nothing after the colon.
        QCOMPARE(b.toString(), QStringLiteral("BoardButton(id: b, pageId: pg, row: 0, col: 1, label: Hi, speakText: , "
                                              "symbolPath: , colorKey: social, kind: word, targetPageId: null, "
                                              "hidden: false, minLevel: 0, editedFields: 0, backgroundColor: , "
                                              "borderColor: , soundPath: )"));
        // An absent target page is written explicitly as JSON null, whereas empty colours and
        // sound are left out.
        QVERIFY(b.toJson()["targetPageId"].is_null());
        // A button's own colours and sound are written only when set, for readers that know nothing of them.
        QVERIFY(!b.toJson().contains("backgroundColor") && !b.toJson().contains("soundPath"));
        BoardButton coloured = b;
        coloured.backgroundColor = QStringLiteral("#ff000080");
        coloured.soundPath = QStringLiteral("/s/a.mp3");
        const auto colouredJson = coloured.toJson();
        QCOMPARE(colouredJson["backgroundColor"].get<std::string>(), "#ff000080");
        QCOMPARE(colouredJson["soundPath"].get<std::string>(), "/s/a.mp3");
        // borderColor is still empty, so it stays out even though the other two new fields are now
        // written.
        QVERIFY(!colouredJson.contains("borderColor"));
        // Doubles keep one decimal place, so the pitch of 1 prints as 1.0.
        QVERIFY(p.toString().contains(QLatin1String("speechRate: 0.5, pitch: 1.0,")));
    }

    // All three rows share one created_at. The expected order zz, aa, mm is the insertion order,
    // not id order, so ties must resolve by row order.
    void sameSecondKeepsRowOrder() {
        auto& db = open();
        const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000);
        for (const char* id : {"zz", "aa", "mm"})
            await(db.profiles.insert(
                ProfilesCompanion{.id = QString::fromLatin1(id), .name = QStringLiteral("n"), .createdAt = t}));
        const auto rows = await(db.profiles.get(Query().orderBy(QStringLiteral("created_at"))));
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].id, QStringLiteral("zz"));
        QCOMPARE(rows[1].id, QStringLiteral("aa"));
        QCOMPARE(rows[2].id, QStringLiteral("mm"));
        QCOMPARE(rows[0].createdAt, rows[2].createdAt);
    }

    void filtersOrderingAndLimit() {
        auto& db = open();
        // Trace for i from 0 to 5: ids b0 to b5, b0 to b3 on p1 and b4 and b5 on p2, row = 5 - i
        // (so b3 has row 2, b2 row 3, b1 row 4), and col alternating 0 and 1.
        await(db.transaction([](DbSession& s) {
            for (int i = 0; i < 6; ++i)
                s.insert(button(QStringLiteral("b%1").arg(i), i < 4 ? QStringLiteral("p1") : QStringLiteral("p2"),
                                5 - i, i % 2));
        }));
        const auto p1 = await(db.boardButtons.get(
            Query().where(QStringLiteral("page_id"), "p1").orderBy(QStringLiteral("row")).limit(3)));
        // On p1, ordering by row and taking 3 gives b3, b2, b1.
        QCOMPARE(p1.size(), size_t(3));
        QCOMPARE(p1[0].id, QStringLiteral("b3"));
        const auto some = await(db.boardButtons.get(
            Query().whereIn(QStringLiteral("id"), std::vector<QString>{"b1", "b5", "nope"})
                .orderBy(QStringLiteral("id"), Query::Order::Descending)));
        // "nope" matches nothing, so only b1 and b5 return, with b5 first because the order is
        // descending.
        QCOMPARE(some.size(), size_t(2));
        QCOMPARE(some[0].id, QStringLiteral("b5"));
        QCOMPARE(await(db.boardButtons.getSingleOrNull(Query().where(QStringLiteral("id"), "nope"))), std::nullopt);
        // getSingle fails when nothing matches, whereas getSingleOrNull yields nullopt.
        QVERIFY(!failureOf(db.boardButtons.getSingle(Query().where(QStringLiteral("id"), "nope"))).isEmpty());
        // Only b4 and b5 are on p2, so the removal reports 2.
        QCOMPARE(await(db.boardButtons.remove(Query().where(QStringLiteral("page_id"), "p2"))), 2);
        // Column names never reach SQL unchecked.
        QVERIFY(failureOf(db.boardButtons.get(Query().where(QStringLiteral("id\" OR 1=1 --"), "x")))
                    .contains(QLatin1String("no column")));
    }

    void watchFollowsCommitsNotRollbacks() {
        auto& db = open();
        std::vector<size_t> seen;
        auto watch = db.boardButtons.watch(
            Query().where(QStringLiteral("page_id"), "p"), [&](std::vector<BoardButton> rows) { seen.push_back(rows.size()); },
            [](std::exception_ptr) { QFAIL("watch failed"); });
        // A new watch delivers the current result once, an empty list, before any write happens.
        QTRY_COMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.back(), size_t(0));

        await(db.boardButtons.insert(button(QStringLiteral("a"), QStringLiteral("p"), 0, 0)));
        QTRY_COMPARE(seen.size(), size_t(2));
        QCOMPARE(seen.back(), size_t(1));

        // A failing transaction rolls back everything and wakes nobody.
        const QString error = failureOf(db.transaction([](DbSession& s) {
            s.insert(button(QStringLiteral("b"), QStringLiteral("p"), 0, 1));
            s.insert(button(QStringLiteral("a"), QStringLiteral("p"), 0, 2)); // primary key clash
        }));
        QVERIFY(error.contains(QLatin1String("UNIQUE")));
        // Sends one more request through the store and then spins the event loop briefly, so any
        // notification from the rollback would have arrived.
        await(db.profiles.get()); // let any stray notification arrive
        QTest::qWait(20);
        QCOMPARE(seen.size(), size_t(2));
        // 'b' was rolled back together with the failed insert, leaving only 'a'.
        QCOMPARE(await(db.boardButtons.get()).size(), size_t(1));

        // A write to another table does not wake it either; a dropped watch hears nothing.
        await(db.phrases.insert(
            PhrasesCompanion{.id = QStringLiteral("x"), .profileId = QStringLiteral("p"), .textContent = QStringLiteral("t")}));
        // Dropping the handle the watch returned ends the subscription, so the next insert into a
        // watched page must go unheard.
        watch.reset();
        await(db.boardButtons.insert(button(QStringLiteral("c"), QStringLiteral("p"), 1, 0)));
        QTest::qWait(20);
        QCOMPARE(seen.size(), size_t(2));
    }

    void watchSeesEveryBurstOfWrites() {
        auto& db = open();
        std::vector<size_t> seen;
        auto watch = db.boardButtons.watch(
            Query(), [&](std::vector<BoardButton> rows) { seen.push_back(rows.size()); }, [](std::exception_ptr) {});
        // Writes issued back to back without waiting: the last delivery must include all of them.
        std::vector<QCoro::Task<qint64>> pending;
        // The twenty insert tasks are held in pending and never awaited. Deliveries in between may
        // merge, so only the last one is checked for all 20 rows.
        for (int i = 0; i < 20; ++i)
            pending.push_back(db.boardButtons.insert(button(QString::number(i), QStringLiteral("p"), i, 0)));
        QTRY_VERIFY(!seen.empty() && seen.back() == 20);
    }

    void statementsRunInIssueOrder() {
        auto& db = open();
        // Not awaited in between: the store must still run them in the order they were issued.
        auto insertA = db.profiles.insert(ProfilesCompanion{.id = QStringLiteral("a"), .name = QStringLiteral("A")});
        auto renameA = db.profiles.update(Query().where(QStringLiteral("id"), "a"),
                                          ProfilesCompanion{.name = QStringLiteral("A2")});
        auto readAll = db.profiles.get();
        auto insertB = db.profiles.insert(ProfilesCompanion{.id = QStringLiteral("b"), .name = QStringLiteral("B")});
        // The rename reports one row even though insertA was never awaited, so the insert ran
        // first.
        QCOMPARE(await(std::move(renameA)), 1);
        const auto rows = await(std::move(readAll));
        // The read sees 'a' renamed but not 'b', so it ran after the rename and before insertB.
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].name, QStringLiteral("A2"));
        await(std::move(insertA));
        await(std::move(insertB));
        QCOMPARE(await(db.profiles.get()).size(), size_t(2));
    }

    void foreignFileFailsAndStaysIntact() {
        {
            QFile f(_file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Writes plain text over the file path, so SQLite will reject it as a database.
            f.write(QByteArray("this is not a database, just some text that someone saved here").repeated(100));
        }
        // Copies the bytes before the store opens the file, to prove later that they were never
        // changed.
        const QByteArray before = [&] {
            QFile f(_file);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        auto& db = open();
        const QString first = failureOf(db.profiles.get());
        QVERIFY2(first.contains(QLatin1String("not a database")), qPrintable(first));
        // Every later request fails with the same error.
        QCOMPARE(failureOf(db.phrases.get()), first);
        _db.reset();
        QFile f(_file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte-for-byte equality shows that the store wrote no schema or header into the foreign
        // file.
        QCOMPARE(f.readAll(), before);
    }
};

// Runs without a GUI application. The event loop that QTRY_COMPARE and qWait spin is still
// present.
QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_app_database.moc"
