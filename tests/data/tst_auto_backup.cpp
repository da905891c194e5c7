/*
 * Tests the automatic per-profile snapshots: each one is a compact JSON export written under the
 * fake documents folder, in a sub-folder per profile, named by the fake clock's time to the
 * second. The tests drive the clock and the database through the snapshots helper and then check
 * which files remain. They cover retention (the newest ten, plus the newest snapshot of each
 * recent day), replacement within one second, skipping a profile that has not changed, listing
 * newest first, files that are not snapshots, and failures that pass without an error.
 */
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

namespace {

// Turns a UTF-8 literal into a QString, so that the literals below need no implicit conversion.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Writes two profiles, p1 and p2, in one transaction. Each has a board, a home page and one button
// labelled "hallo", so the total number of "hallo" buttons shows how many profiles exist or were
// copied.
QCoro::Task<void> writeProfiles(AppDatabase& db) {
    return db.transaction([](DbSession& s) {
        for (const char* id : {"p1", "p2"}) {
            s.insert(ProfilesCompanion{.id = q(id), .name = q(id), .languageCode = q("de")});
            s.insert(BoardsCompanion{
                .id = q(id) + q("b"), .profileId = q(id), .name = q("B"), .rootPageId = q(id) + q("home")});
            s.insert(PagesCompanion{.id = q(id) + q("home"), .boardId = q(id) + q("b"), .name = q("Home")});
            s.insert(BoardButtonsCompanion{
                .id = q(id) + q("x"), .pageId = q(id) + q("home"), .row = 0, .col = 0, .label = q("hallo")});
        }
    });
}

// Makes any missing parent folders and writes a single byte. If that fails, it aborts the whole
// run, because any later check on the folder's contents would mean nothing.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
        qFatal("cannot write %s", qPrintable(path));
}

// Lists files and folders, hidden ones too, without "." and "..", sorted by name. Because snapshot
// names carry a zero-padded timestamp, name order is also time order.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Quoted parts are literal. For example, _start plus 5 s gives a name ending in "_103005.json".
QString snapshotName(const QDateTime& at) {
    return at.toString(q("'backup_'yyyyMMdd_HHmmss'.json'"));
}

} // namespace

// init gives each test its own platform, fake clock and database, so no files or rows carry over
// from one test to the next.
class TestAutoBackup : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;
    std::unique_ptr<AppDatabase> _db;
    // Fixed starting time of the fake clock, which the helpers and the expected file names build
    // on.
    QDateTime _start = QDateTime(QDate(2026, 1, 2), QTime(10, 30, 0));

    // Builds a new AutoBackup on every call. Anything the tests check across calls, such as
    // skipping an unchanged profile, therefore cannot rest on state kept inside one instance.
    AutoBackup backup() { return AutoBackup(*_db, *_platform->folders, _platform->clock); }
    // The folder that holds one profile's snapshots, under the fake documents folder.
    QString folder(const char* profile) {
        return _platform->folders->documentsDir() + q("/kalvo_backups/") + q(profile);
    }
    // Snapshots of a profile taken one second apart, starting at _start, each after a change to its button.
    void snapshots(int count, const char* profile = "p1") {
        // Each round relabels the profile's button to its index. The profile then differs from the
        // previous snapshot, so the skip for an unchanged profile does not hide a file.
        for (int i = 0; i < count; ++i) {
            // Snapshot i is taken at _start plus i seconds, so every file gets its own name.
            _platform->clock.dateTime = _start.addSecs(i);
            await(_db->boardButtons.update(Query().where(q("id"), q(profile) + q("x")),
                                           BoardButtonsCompanion{.label = QString::number(i)}));
            await(backup().snapshot(q(profile)));
        }
    }

private Q_SLOTS:
    // The database file lives in the platform's root folder, and the two fixture profiles are
    // written before each test.
    void init() {
        _platform = std::make_unique<test::TestPlatform>();
        _db = std::make_unique<AppDatabase>(_platform->root() + q("/db.sqlite"), _platform->root());
        await(writeProfiles(*_db));
    }
    // The database was opened on a file in the platform's root, so it is reset before the
    // platform.
    void cleanup() {
        _db.reset();
        _platform.reset();
    }

    // Checks the file name against the clock and checks the file is compact JSON. It then imports
    // the snapshot back as a new profile.
    void snapshotIsTheCompactDocumentAndImportsBack() {
        _platform->clock.dateTime = QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9));
        await(backup().snapshot(q("p1")));
        const QString path = folder("p1") + q("/backup_20250301_140509.json");
        QCOMPARE(entries(folder("p1")), QStringList{q("backup_20250301_140509.json")});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A compact dump has no line breaks and no space after a colon; an indented dump has both.
        QVERIFY2(!bytes.contains('\n') && !bytes.contains(": "), "compact JSON");
        const auto doc = nlohmann::ordered_json::parse(bytes.toStdString());
        QVERIFY(doc["format"] == "kalvo-profile");
        QCOMPARE(doc["buttons"].size(), size_t(1));

        const QString copy = await(BackupService(*_db).importProfile(path));
        const auto buttons = await(_db->boardButtons.get(Query().where(q("label"), q("hallo"))));
        // Three buttons: p1's, p2's and the one in the imported copy.
        QCOMPARE(buttons.size(), size_t(3));
        QCOMPARE(await(_db->profiles.getSingle(Query().where(q("id"), copy))).name, q("p1"));
    }

    // After three snapshots of p2, p1 gets ten at _start to _start+9. Running snapshots(11) again
    // rewrites those same ten names (same seconds) and then adds _start+10 as the eleventh, which
    // removes only _start. p2's folder is left alone.
    void eleventhSnapshotPrunesTheOldestPerProfile() {
        snapshots(3, "p2");
        snapshots(10);
        QCOMPARE(entries(folder("p1")).size(), 10);
        snapshots(11);
        QStringList expected;
        // Prepending from 10 down to 1 leaves the names of _start+1 to _start+10 in ascending
        // order.
        for (int i = 10; i >= 1; --i)
            expected.prepend(snapshotName(_start.addSecs(i)));
        QCOMPARE(entries(folder("p1")), expected);
        QCOMPARE(entries(folder("p2")).size(), 3);
    }

    // The clock is never moved here, so both snapshots fall in the same second. The second one
    // must overwrite the first file rather than add another.
    void sameSecondReplaces() {
        await(backup().snapshot(q("p1")));
        // An empty Query matches every button, in both profiles.
        await(_db->boardButtons.update(Query(), BoardButtonsCompanion{.label = q("neu")}));
        await(backup().snapshot(q("p1")));
        const QStringList files = entries(folder("p1"));
        QCOMPARE(files, QStringList{snapshotName(_platform->clock.dateTime)});
        QFile f(folder("p1") + q("/") + files.front());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"neu\""));
    }

    // A snapshot a minute later without any edit adds nothing. A new phrase does count as a
    // change, so a change check that looked only at buttons would fail this test.
    void unchangedProfileIsNotSnapshottedAgain() {
        snapshots(1);
        _platform->clock.dateTime = _start.addSecs(60);
        await(backup().snapshot(q("p1")));
        QCOMPARE(entries(folder("p1")), QStringList{snapshotName(_start)});
        await(_db->phrases.insert(PhrasesCompanion{.id = q("ph"), .profileId = q("p1"), .textContent = q("Hi")}));
        await(backup().snapshot(q("p1")));
        QCOMPARE(entries(folder("p1")), (QStringList{snapshotName(_start), snapshotName(_start.addSecs(60))}));
    }

    // Beyond the newest ten, the newest snapshot of each of the last 30 days stays.
    void oneSnapshotPerDayForThirtyDays() {
        QStringList old;
        for (int day = 1; day <= 40; ++day)
            for (int hour : {9, 12, 18}) {
                old << snapshotName(QDateTime(_start.date().addDays(-day), QTime(hour, 0)));
                touch(folder("p1") + q("/") + old.back());
            }
        await(backup().snapshot(q("p1")));
        // The ten newest are the new one and days 1 to 3 whole; then the newest of each of days 4 to 29.
        QStringList expected{snapshotName(_start)};
        // The old list runs day 1 (9, 12, 18 h), then day 2, and so on. Its first nine entries are
        // days 1 to 3 complete.
        expected += old.mid(0, 9);
        // Days 4 to 29 each keep only their 18:00 file: 1 + 9 + 26 = 36 files remain, and days 30
        // to 40 are removed.
        for (int day = 4; day <= 29; ++day)
            expected << snapshotName(QDateTime(_start.date().addDays(-day), QTime(18, 0)));
        // Sorted to match entries(), which orders by name.
        expected.sort();
        QCOMPARE(entries(folder("p1")), expected);
    }

    // Listing a profile with no folder yet returns an empty list rather than failing.
    void listsSnapshotsNewestFirstWithTheirButtons() {
        QCOMPARE(await(backup().list(q("p1"))).size(), size_t(0));
        snapshots(2);
        // A ".json" file whose name is not a snapshot name, which the list leaves out (three
        // entries, not four).
        touch(folder("p1") + q("/notes.json"));
        touch(folder("p1") + q("/") + snapshotName(_start.addDays(-1))); // unreadable: no buttons
        const std::vector<SnapshotEntry> list = await(backup().list(q("p1")));
        QCOMPARE(list.size(), size_t(3));
        // takenAt comes from the file name: the second snapshot, at _start+1, comes first.
        QCOMPARE(list[0].takenAt, _start.addSecs(1));
        QCOMPARE(list[0].path, folder("p1") + q("/") + snapshotName(_start.addSecs(1)));
        QCOMPARE(list[0].buttonCount, 1);
        QCOMPARE(list[1].takenAt, _start);
        // The one-byte file named a day earlier is still listed, last, with no buttons.
        QCOMPARE(list[2].buttonCount, 0);
    }

    // Every ".json" file counts and sorts by name; other files and sub-folders are never touched.
    void foreignFilesAndFolders() {
        // A folder whose name ends in ".json" must not be counted as a snapshot or deleted.
        QDir().mkpath(folder("p1") + q("/zzz.json"));
        QDir().mkpath(folder("p1") + q("/old"));
        touch(folder("p1") + q("/notes.txt"));
        touch(folder("p1") + q("/aaa.json"));
        touch(folder("p1") + q("/zzz_mine.json"));
        QStringList old;
        for (int i = 1; i <= 9; ++i) {
            old << snapshotName(_start.addDays(-i));
            touch(folder("p1") + q("/") + old.back());
        }
        // Twelve ".json" files sort as aaa.json, nine dated snapshots, the new one, then
        // zzz_mine.json. The newest ten by name drop day 9 and aaa.json. Day 9 is then kept as the
        // newest of its day, while aaa.json has no day to keep it.
        await(backup().snapshot(q("p1")));
        // 12 ".json" files: the newest 10 by name stay, and the oldest snapshot as the newest of its day; only
        // "aaa.json" goes.
        QStringList expected =
            QStringList{q("notes.txt"), q("old"), q("zzz.json"), q("zzz_mine.json"), snapshotName(_start)} + old;
        expected.sort();
        QCOMPARE(entries(folder("p1")), expected);
    }

    // Each case must end normally, with await returning; the only evidence of the failure is on
    // disk.
    void failuresAreSilent() {
        // No such profile: nothing is written.
        await(backup().snapshot(q("nobody")));
        QVERIFY(!QFileInfo::exists(folder("nobody")));

        // A write that fails (a folder has the snapshot's name) skips the pruning: all twelve old files stay.
        for (int i = 1; i <= 12; ++i)
            touch(folder("p1") + q("/") + snapshotName(_start.addDays(-i)));
        QDir().mkpath(folder("p1") + q("/") + snapshotName(_start));
        await(backup().snapshot(q("p1")));
        // Only plain files are counted, so the folder that blocks the write is left out, and 12
        // means no old file was removed.
        QCOMPARE(QDir(folder("p1")).entryList(QDir::Files).size(), 12);

        // The snapshot folder cannot be made (a file is in its place).
        QDir().mkpath(_platform->folders->documentsDir() + q("/kalvo_backups"));
        // A file sits where p2's snapshot folder would go.
        touch(folder("p2"));
        await(backup().snapshot(q("p2")));
        // The blocking file is still a file, so the snapshot did not replace it.
        QVERIFY(QFileInfo(folder("p2")).isFile());
    }
};

// Runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(TestAutoBackup)
#include "tst_auto_backup.moc"
