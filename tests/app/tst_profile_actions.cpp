/*
 * Drives profile management through a live AppScope built on a fake platform: restoring a profile
 * from a snapshot file, deleting and renaming profiles, the rest-based snapshot scheduler, and the
 * snapshot taken when the language changes. Each test gets a fresh TestPlatform and AppScope in
 * init, which waits for the active profile so that a seeded profile exists before the test body
 * runs, and cleanup tears both down. Snapshots are read back through the auto-backup provider,
 * newest first. The fake clock moves forward a minute between steps, so consecutive snapshots land
 * in separate files.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "app/profile_actions.h"
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/vocab_seeder.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// Reads the literal as UTF-8, so non-ASCII text in the tests keeps its characters.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// Managing profiles through the running application's state: the active profile and its board follow at once.
class TestProfileActions : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;
    std::unique_ptr<AppScope> _scope;

    // Each helper goes through the providers of the current scope, so it sees the state after any
    // restore, switch or delete; await blocks until the future settles.
    AppDatabase& db() { return databaseProvider(*_scope); }
    Profile active() { return activeProfileProvider(*_scope).value(); }
    size_t buttonCount() { return await(db().boardButtons.get()).size(); }
    // Lists the profile's snapshots newest first; the restore test relies on front() being the
    // latest one and back() the oldest.
    std::vector<SnapshotEntry> snapshots(const QString& id) { return await(autoBackupProvider(*_scope).list(id)); }
    // Every step happens a minute after the one before, so that each snapshot gets a file of its own.
    void later() { _platform->clock.dateTime = _platform->clock.dateTime.addSecs(60); }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Awaiting the active profile here means a seeded profile exists before any test reads
    // active() or the board.
    void init() {
        _platform = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_platform->platform());
        await(activeProfileProvider(*_scope).future());
    }
    // The scope is reset before the platform it was built from, the reverse of the order in which
    // init made them.
    void cleanup() {
        _scope.reset();
        _platform.reset();
    }

    // Takes a snapshot with scanning on, a 2000 ms interval and the voice Anna, then removes one
    // button and turns scanning off without a new snapshot. Restoring that file brings back the
    // settings and all whole buttons and clears the editor's undo history. The restore first
    // snapshots the board as it stood with whole - 1 buttons, so restoring the newest file goes
    // back to that state.
    void restoreBringsBackButtonsAndSettingsAndCanBeUndone() {
        auto& notifier = activeProfileNotifier(*_scope);
        const QString id = active().id;
        await(notifier.updateAccessibility({.scanIntervalMs = 2000, .scanningEnabled = true}));
        await(notifier.updateSettings({.voiceName = q("Anna")}));
        await(snapshotNow(*_scope, id));
        const size_t whole = buttonCount();

        later();
        const BoardButton gone = await(db().boardButtons.get(Query().limit(1))).front();
        await(db().boardButtons.remove(Query().where(q("id"), gone.id)));
        await(notifier.updateAccessibility({.scanningEnabled = false}));
        // Direct database edits and a settings change made no snapshot of their own: there is
        // still only the one taken by snapshotNow.
        QCOMPARE(snapshots(id).size(), size_t(1));

        later();
        ButtonEditor& editor = buttonEditorProvider(*_scope);
        const BoardButton shown = await(db().boardButtons.get(Query().limit(1))).front();
        // Toggling hidden on one button gives the editor an undo step, which the restore must
        // discard.
        await(editor.setHidden(shown, !shown.hidden));
        QVERIFY(editor.history().canUndo());
        await(restoreProfileFromFile(*_scope, id, snapshots(id).front().path));
        QVERIFY2(!editor.history().canUndo(), "undo steps of the replaced board are dropped");
        QCOMPARE(active().id, id);
        QCOMPARE(active().scanningEnabled, true);
        QCOMPARE(active().scanIntervalMs, 2000);
        QCOMPARE(active().voiceName, q("Anna"));
        QCOMPARE(buttonCount(), whole);

        // The state before the restore is the newest snapshot: restoring it undoes the restore.
        const auto list = snapshots(id);
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list.front().buttonCount, qint64(whole - 1));
        later();
        await(restoreProfileFromFile(*_scope, id, list.front().path));
        QCOMPARE(active().scanningEnabled, false);
        QCOMPARE(buttonCount(), whole - 1);

        // A damaged snapshot changes nothing.
        QFile damaged(list.back().path);
        // Overwrites the oldest snapshot with JSON that has the right format tag but an empty
        // profile and a number for boards.
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{\"format\": \"kalvo-profile\", \"profile\": {}, \"boards\": 3}");
        damaged.close();
        // failureOf gives the error text of a failed future; it must be non-empty, and the board
        // keeps its whole - 1 buttons.
        QVERIFY(!failureOf(restoreProfileFromFile(*_scope, id, list.back().path)).isEmpty());
        QCOMPARE(buttonCount(), whole - 1);
    }

    // Creates a second seeded profile, switches to it and deletes it. The first profile becomes
    // active again, one profile row remains and one snapshot of the deleted profile is kept.
    // Deleting the last remaining profile fails and leaves it active.
    void deleteSwitchesToTheOldestAndKeepsASnapshot() {
        const Profile first = active();
        const QString second = await(vocabSeederProvider(*_scope).createSeededProfile(q("fr"), q("Zweit")));
        await(activeProfileNotifier(*_scope).switchTo(second));
        later();
        await(deleteProfileKeepingSnapshot(*_scope, second));
        QCOMPARE(active().id, first.id);
        QCOMPARE(await(db().profiles.get()).size(), size_t(1));
        QCOMPARE(snapshots(second).size(), size_t(1)); // restorable through the import
        QVERIFY(!failureOf(deleteProfileKeepingSnapshot(*_scope, first.id)).isEmpty());
        QCOMPARE(active().id, first.id);

        // Renaming trims the surrounding spaces, and the active profile shows the new name at
        // once.
        await(renameProfile(*_scope, first.id, q(" Kim ")));
        QCOMPARE(active().name, q("Kim"));
    }

    // Edits are snapshotted once they have come to rest; presses (spoken-word log) never start a snapshot.
    void editsAreSnapshottedOnceAtRest() {
        // With a 50 ms rest period, a snapshot is due once edits have stopped for that long.
        startSnapshotScheduler(*_scope, std::chrono::milliseconds(50));
        const Profile p = active();
        const BoardButton b = await(db().boardButtons.get(Query().where(q("hidden"), false).limit(1))).front();
        // An edit through a separate ButtonEditor over the same database still sets off the
        // scheduler; only the third field of ButtonEdit changes.
        await(ButtonEditor(db()).update(b, ButtonEdit{b.colorKey, b.label, q("I want that"), b.symbolPath}));
        QTRY_COMPARE(snapshots(p.id).size(), size_t(1));

        later();
        await(db().usageLogs.insert(UsageLogsCompanion{.profileId = p.id, .word = q("x")}));
        // 200 ms is four rest periods, long enough for a snapshot to have been written if the
        // usage-log insert had started one.
        QTest::qWait(200);
        QCOMPARE(snapshots(p.id).size(), size_t(1));
    }

    // A language change made through the notifier writes a snapshot at once, without the scheduler
    // running, and that snapshot holds the language the profile had before the change.
    void languageChangeKeepsTheBoardAsItWas() {
        const Profile p = active();
        // Picks fr, or de when the profile is already fr, so the code always changes.
        await(activeProfileNotifier(*_scope).updateSettings({.languageCode = q(p.languageCode == "fr" ? "de" : "fr")}));
        QCOMPARE(snapshots(p.id).size(), size_t(1));
        QFile newest(snapshots(p.id).front().path);
        QVERIFY(newest.open(QIODevice::ReadOnly));
        const auto doc = nlohmann::ordered_json::parse(newest.readAll().toStdString());
        QCOMPARE(QString::fromStdString(doc["profile"]["languageCode"]), p.languageCode);
    }
};

QTEST_MAIN(TestProfileActions)
#include "tst_profile_actions.moc"
