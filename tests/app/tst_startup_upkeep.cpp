#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// What start-up does for a profile that already exists: a snapshot and a board refresh that nobody waits for, begun
// a while after the home screen has drawn its board.
class TestStartupUpkeep : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;

    QString snapshotFolder(const QString& profileId) {
        return _platform->folders->documentsDir() + q("/kalvo_backups/") + profileId;
    }
    // The first start: seeds a profile, then sets its language to fr behind the application's back.
    Profile seedThenMakeFrench() {
        AppScope scope(_platform->platform());
        const Profile p = await(activeProfileProvider(scope).future());
        await(databaseProvider(scope).profiles.update(Query().where(q("id"), p.id),
                                                      ProfilesCompanion{.languageCode = q("fr")}));
        return p;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { _platform = std::make_unique<test::TestPlatform>(); }

    void existingProfileIsSnapshottedAndRefreshed() {
        const Profile seeded = seedThenMakeFrench();
        QVERIFY(seeded.languageCode != q("fr"));
        QVERIFY2(!QFileInfo::exists(snapshotFolder(seeded.id)), "a freshly seeded profile gets no snapshot");

        {
            AppScope scope(_platform->platform());
            QCOMPARE(await(activeProfileProvider(scope).future()).languageCode, q("fr"));
            QTest::qWait(300);
            QVERIFY2(!QFileInfo::exists(snapshotFolder(seeded.id)), "nothing before the first frame");
            homeContentDrawnProvider(scope).set(true);
            QTRY_COMPARE(QDir(snapshotFolder(seeded.id)).entryList(QDir::Files).size(), 1);
            QTRY_COMPARE(await(databaseProvider(scope).boardButtons.get(Query().where(q("label"), q("je")))).size(),
                         size_t(1));
            // Wait for the refresh to record that the board is in step.
            QTRY_COMPARE(await(databaseProvider(scope).profileOptions.get(Query().where(q("profile_id"), seeded.id)))
                             .size(),
                         size_t(1));
            await(databaseProvider(scope).boardButtons.update(Query().where(q("label"), q("je")),
                                                              BoardButtonsCompanion{.label = q("ich")}));
        }
        // A board in step with the shipped vocabulary is not refreshed again: the German starter label set behind
        // the program's back stays.
        _platform->clock.dateTime = _platform->clock.dateTime.addSecs(60);
        AppScope scope(_platform->platform());
        await(activeProfileProvider(scope).future());
        homeContentDrawnProvider(scope).set(true);
        QTRY_COMPARE(QDir(snapshotFolder(seeded.id)).entryList(QDir::Files).size(), 2);
        QTest::qWait(500);
        QCOMPARE(await(databaseProvider(scope).boardButtons.get(Query().where(q("label"), q("ich")))).size(),
                 size_t(1));
    }

    void failuresDoNotReachTheProfile() {
        const Profile seeded = seedThenMakeFrench();
        test::FakeAssets broken;
        broken.files[q("assets/vocab/starter.json")] = "not json";
        Platform platform = _platform->platform();
        platform.assets = &broken;
        QDir().mkpath(_platform->folders->documentsDir());
        QFile blocker(_platform->folders->documentsDir() + q("/kalvo_backups"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // the snapshot folder cannot be made

        AppScope scope(platform);
        auto& active = activeProfileProvider(scope);
        QCOMPARE(await(active.future()).id, seeded.id);
        homeContentDrawnProvider(scope).set(true);
        QTest::qWait(1700);
        QVERIFY(active.hasValue());
    }

    // The scope goes while the snapshot and the refresh are still running.
    void closingDuringUpkeepIsSafe() {
        seedThenMakeFrench();
        for (int i = 0; i < 5; ++i) {
            auto scope = std::make_unique<AppScope>(_platform->platform());
            await(activeProfileProvider(*scope).future());
            homeContentDrawnProvider(*scope).set(true);
            QTest::qWait(1500 + i * 10);
            scope.reset();
        }
        QTest::qWait(200);
    }
};

QTEST_MAIN(TestStartupUpkeep)
#include "tst_startup_upkeep.moc"
