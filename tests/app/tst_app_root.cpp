/*
 * Qt Test suite for application start-up and the root window. It covers seeding the first profile
 * in the system language, restoring the last active profile, the live profiles list, the layout
 * direction and watch bridge following the profile, retranslation, missing platform services, and
 * the language direction table. init creates one TestPlatform per test, and newScope builds any
 * number of AppScopes over it, so closing one scope and opening another acts like restarting on
 * the same storage. main sets a German system locale before QApplication exists, because the
 * seeding and direction tests compare against it.
 */
#include "app/app_main.h"
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "core/languages.h"
#include "data/db/app_database.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/sentence_bar.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// Records every code passed to setLanguage, in order, so a test can compare the sequence of calls.
class RecordingBridge : public WatchBridge {
public:
    QCoro::Task<void> setLanguage(QString code) override {
        languages << code;
        co_return;
    }
    QStringList languages;
};

// The id doubles as the name. createdAt is given in seconds since the epoch, so a smaller value is
// an older profile.
ProfilesCompanion profile(const char* id, const char* language, qint64 createdAt) {
    return ProfilesCompanion{.id = QString::fromLatin1(id),
                             .name = QString::fromLatin1(id),
                             .languageCode = QString::fromLatin1(language),
                             .createdAt = QDateTime::fromSecsSinceEpoch(createdAt)};
}

} // namespace

class TestAppRoot : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;

    // Each call makes a new scope over the same platform, which amounts to a restart with the same
    // stored data.
    std::unique_ptr<AppScope> newScope() { return std::make_unique<AppScope>(_platform->platform()); }

private Q_SLOTS:
    // Only the platform is replaced; the scopes live inside each test.
    void init() { _platform = std::make_unique<test::TestPlatform>(); }

    void firstStartSeedsOneProfileInTheSystemLanguage() {
        auto scope = newScope();
        auto& active = activeProfileProvider(*scope);
        // Right after the scope is created, the active profile is still loading.
        QVERIFY(active.isLoading());
        const Profile p = await(active.future());
        QCOMPARE(p.name, QStringLiteral("Kalvo"));
        QCOMPARE(p.languageCode, QStringLiteral("de")); // main() gives the test a German system
        AppDatabase& db = databaseProvider(*scope);
        // The first start stores exactly one profile with the German starter: a button "ich", one
        // board, and more than five pages.
        QCOMPARE(await(db.profiles.get()).size(), size_t(1));
        const auto buttons = await(db.boardButtons.get());
        QVERIFY(std::any_of(buttons.begin(), buttons.end(), [](const BoardButton& b) { return b.label == u"ich"; }));
        QCOMPARE(await(db.boards.get()).size(), size_t(1));
        QVERIFY(await(db.pages.get()).size() > 5);

        // The next start finds it and seeds nothing.
        scope.reset();
        scope = newScope();
        QCOMPARE(await(activeProfileProvider(*scope).future()).id, p.id);
        QCOMPARE(await(databaseProvider(*scope).profiles.get()).size(), size_t(1));
    }

    // Real assets are used, but the starter is replaced by one page, "start", with no buttons. The
    // profile ends in error, the board error mentions "home", and no profile row is left stored.
    void brokenStarterLeavesTheProfileInError() {
        test::FakeAssets assets;
        assets.realAssets = true;
        assets.files[QStringLiteral("assets/vocab/starter.json")] = R"({"pages": [{"id": "start", "name": "S", "buttons": []}]})";
        Platform platform = _platform->platform();
        platform.assets = &assets;
        AppScope scope(platform);
        WatchBridge bridge;
        KalvoApp root(scope, bridge);
        auto* talker = new TalkerScreen(scope);
        root.setHome(talker);
        root.show();
        auto& active = activeProfileProvider(scope);
        QTRY_VERIFY(active.hasError());
        QTRY_VERIFY(talker->boardError().contains(QLatin1String("home")));
        QCOMPARE(await(databaseProvider(scope).profiles.get()).size(), size_t(0));
    }

    // The first start has no remembered profile. Of "newer" (2000) and "older" (1000), it picks
    // "older" even though it was inserted second.
    void lastActiveProfileComesBackAndSwitchToMissingKeepsValue() {
        {
            auto scope = newScope();
            AppDatabase& db = databaseProvider(*scope);
            await(db.profiles.insert(profile("newer", "fr", 2000)));
            await(db.profiles.insert(profile("older", "de", 1000)));
            auto& notifier = activeProfileNotifier(*scope);
            QCOMPARE(await(notifier.cell().future()).id, QStringLiteral("older"));
            await(notifier.switchTo(QStringLiteral("newer")));
            QCOMPARE(notifier.cell().value().id, QStringLiteral("newer"));
            // Switching to an unknown id fails, and the active profile stays "newer".
            QVERIFY(!failureOf(notifier.switchTo(QStringLiteral("missing"))).isEmpty());
            QCOMPARE(notifier.cell().value().id, QStringLiteral("newer"));
        }
        {
            auto scope = newScope();
            // A new scope brings back the profile switched to last.
            QCOMPARE(await(activeProfileProvider(*scope).future()).id, QStringLiteral("newer"));
            // Gone behind the program's back: the oldest takes its place.
            await(databaseProvider(*scope).profiles.remove(Query().where(QStringLiteral("id"), "newer")));
        }
        // With "newer" deleted, the next start falls back to "older".
        auto scope = newScope();
        QCOMPARE(await(activeProfileProvider(*scope).future()).id, QStringLiteral("older"));
    }

    // The list follows the stored rows and is ordered by creation time: "a" (1000) comes first
    // although it was inserted after "b".
    void profilesListFollowsWrites() {
        auto scope = newScope();
        auto& list = profilesListProvider(*scope);
        QTRY_VERIFY(list.hasValue());
        QCOMPARE(list.value().size(), size_t(0));
        await(databaseProvider(*scope).profiles.insert(profile("b", "de", 2000)));
        await(databaseProvider(*scope).profiles.insert(profile("a", "de", 1000)));
        QTRY_COMPARE(list.value().size(), size_t(2));
        QCOMPARE(list.value()[0].id, QStringLiteral("a"));
    }

    // "xx" is a code with no known language, which checks the fallbacks.
    void directionAndWatchBridgeFollowTheProfile() {
        auto scope = newScope();
        AppDatabase& db = databaseProvider(*scope);
        await(db.profiles.insert(profile("de1", "de", 1000)));
        await(db.profiles.insert(profile("de2", "de", 2000)));
        await(db.profiles.insert(profile("ar", "ar", 3000)));
        await(db.profiles.insert(profile("xx", "xx", 4000)));
        RecordingBridge bridge;
        KalvoApp root(*scope, bridge);
        QCOMPARE(root.windowTitle(), QStringLiteral("Kalvo AAC"));
        // While the profile loads, the system language decides.
        QCOMPARE(root.directionLanguage(), detectSystemLanguage());
        auto& notifier = activeProfileNotifier(*scope);
        // The oldest profile, "de1", becomes active, and the bridge gets "de" once.
        await(notifier.cell().future());
        QTRY_COMPARE(bridge.languages, QStringList{"de"});
        QCOMPARE(root.layoutDirection(), Qt::LeftToRight);

        // "de2" has the same language as "de1", so it adds nothing to the bridge's list, which
        // ends as de, ar, xx.
        await(notifier.switchTo(QStringLiteral("de2")));
        await(notifier.switchTo(QStringLiteral("ar")));
        QCOMPARE(root.layoutDirection(), Qt::RightToLeft);
        // The right-to-left direction applies to the whole application, not only the root window.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The unknown code falls back to left to right.
        await(notifier.switchTo(QStringLiteral("xx")));
        QCOMPARE(root.layoutDirection(), Qt::LeftToRight);
        QTRY_COMPARE(bridge.languages, (QStringList{"de", "ar", "xx"}));
    }

    // "en" (1000) is the oldest, so the screen starts in English. "xx" has no translation, so it
    // falls back to English texts, including Qt's own.
    void languageSwitchRetranslatesShownScreens() {
        auto scope = newScope();
        AppDatabase& db = databaseProvider(*scope);
        await(db.profiles.insert(profile("en", "en", 1000)));
        await(db.profiles.insert(profile("de", "de", 2000)));
        await(db.profiles.insert(profile("xx", "xx", 3000)));
        WatchBridge bridge;
        KalvoApp root(*scope, bridge);
        auto* talker = new TalkerScreen(*scope);
        root.setHome(talker);
        root.show();
        auto& notifier = activeProfileNotifier(*scope);
        await(notifier.cell().future());
        QTRY_COMPARE(talker->homeButton()->toolTip(), QStringLiteral("Home"));
        await(notifier.switchTo(QStringLiteral("de")));
        QTRY_COMPARE(talker->homeButton()->toolTip(), QStringLiteral("Startseite"));
        // Qt's own texts follow: the German standard buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        await(notifier.switchTo(QStringLiteral("xx")));
        QTRY_COMPARE(talker->homeButton()->toolTip(), QStringLiteral("Home"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // A service that failed to register: what needs it fails the way a failure shows, the rest keeps working.
    void missingServiceFailsWithoutACrash_data() {
        QTest::addColumn<QString>("missing");
        QTest::newRow("folders") << QStringLiteral("folders");
        QTest::newRow("speech") << QStringLiteral("speech");
        QTest::newRow("preferences") << QStringLiteral("preferences");
    }
    // Each data row removes one platform service before the full start-up through startKalvoApp.
    void missingServiceFailsWithoutACrash() {
        QFETCH(QString, missing);
        Platform platform = _platform->platform();
        if (missing == u"folders")
            platform.folders = nullptr;
        else if (missing == u"speech")
            platform.speech = nullptr;
        else
            platform.preferences = nullptr;
        auto running = startKalvoApp(platform);
        KalvoApp* root = running->root();
        root->resize(1000, 700);
        root->show();
        auto* talker = root->findChild<TalkerScreen*>();
        QVERIFY(talker);
        // Without the folders service, the test stops after checking the error and the clear
        // button, because no board is shown.
        if (missing == u"folders") {
            // No store: the home screen shows a readable error and the sentence bar still works.
            QTRY_VERIFY(talker->boardError().contains(QLatin1String("data folder")));
            QTest::mouseClick(talker->sentenceBar()->clearButton(), Qt::LeftButton);
            QVERIFY(root->isVisible());
            return;
        }
        QTRY_VERIFY(!talker->grid()->visibleTiles().isEmpty());
        BoardButtonTile* word = nullptr;
        // Keeps the last visible tile that is not a folder, so the click adds a word instead of
        // opening a folder.
        for (auto* t : talker->grid()->visibleTiles())
            if (t->button().kind != u"folder")
                word = t;
        QVERIFY(word);
        QTest::mouseClick(word, Qt::LeftButton);
        // Without speech the word is still added and logged, silently.
        QTRY_COMPARE(await(databaseProvider(running->scope()).usageLogs.get()).size(), size_t(1));
        // The sentence bar holds just that word's label, and no board error shows.
        QCOMPARE(talker->sentenceBar()->shownLabels(), QStringList{word->button().label});
        QCOMPARE(talker->boardError(), QString());
    }

    // Eight codes are right to left. Matching is exact, so "AR" and the empty code are left to
    // right, as are "yue" and the unknown "xx".
    void directionTable_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rtl");
        for (const char* c : {"ar", "ur", "fa", "pnb", "ps", "sd", "ug", "he"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        for (const char* c : {"en", "de", "yue", "xx", "AR", ""})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
    }
    void directionTable() {
        QFETCH(QString, code);
        QFETCH(bool, rtl);
        QCOMPARE(KalvoApp::directionFor(code), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

int main(int argc, char** argv) {
    // A fixed system language, so that detecting it is checked against a known answer.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // LANGUAGE is cleared so that only LC_ALL decides the detected system language.
    qunsetenv("LANGUAGE");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestAppRoot test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_root.moc"
