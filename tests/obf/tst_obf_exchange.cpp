#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/sync/obf_exchange.h"
#include "support/fakes.h"
#include "support/test_util.h"
#include "zip_util.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

class TestObfExchange : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<QWidget> _window;
    Profile _profile;

    AppDatabase& db() { return databaseProvider(*_scope); }
    size_t profileCount() { return await(db().profiles.get()).size(); }
    Profile active() { return await(activeProfileProvider(*_scope).future()); }
    QString snackbar() { return test::snackbarText(_window.get()); }
    QString sample(const char* name) { return QStringLiteral(KALVO_OBF_SAMPLES "/") + QLatin1String(name); }

    Profile renamed(const QString& name) {
        await(db().profiles.update(Query().where(QStringLiteral("id"), _profile.id), ProfilesCompanion{.name = name}));
        return await(db().profiles.getSingle(Query().where(QStringLiteral("id"), _profile.id)));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        _platform = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_platform->platform());
        _profile = active(); // the seeded starter profile
        _window = std::make_unique<QWidget>();
        _window->resize(900, 640);
        _window->show();
    }
    void cleanup() {
        _window.reset();
        _scope.reset();
        _platform.reset();
    }

    void exportSharesOnePackage_data() {
        QTest::addColumn<QString>("profileName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a space") << "Kids board"
                                 << "kalvo_Kids_board.obz";
        QTest::newRow("letters, digits, _ and - stay") << "Ana_2-b"
                                                       << "kalvo_Ana_2-b.obz";
        QTest::newRow("one _ per UTF-16 code unit") << "Zoë/😀"
                                                    << "kalvo_Zo____.obz";
    }
    void exportSharesOnePackage() {
        QFETCH(QString, profileName);
        QFETCH(QString, fileName);
        await(runBoardExport(*_scope, renamed(profileName), _window.get()));
        QCOMPARE(_platform->share.shared.size(), size_t(1));
        const auto& shared = _platform->share.shared.front();
        QCOMPARE(shared.fileName, fileName);
        QCOMPARE(shared.mimeType, QStringLiteral("application/zip"));
        QCOMPARE(test::entryNames(shared.bytes).last(), QStringLiteral("manifest.json"));
        QCOMPARE(snackbar(), l10n(*_scope).obfExportDone());
    }

    void exportCancelledShowsNothing() {
        _platform->share.accept = false;
        await(runBoardExport(*_scope, _profile, _window.get()));
        QCOMPARE(snackbar(), QString());
    }

    void exportWithoutBoardFails() {
        await(db().profiles.insert(ProfilesCompanion{.id = QStringLiteral("bare"), .name = QStringLiteral("Bare")}));
        const Profile bare =
            await(db().profiles.getSingle(Query().where(QStringLiteral("id"), QStringLiteral("bare"))));
        await(runBoardExport(*_scope, bare, _window.get()));
        QVERIFY(_platform->share.shared.empty());
        QCOMPARE(snackbar(), l10n(*_scope).syncFailed());
    }

    // The package's root board names the new profile; the language is that of the section's profile.
    void importSwitchesToTheNewProfile() {
        _platform->fileDialogs.nextFile = sample("links.obz");
        Profile german = _profile;
        german.languageCode = QStringLiteral("de");
        await(runBoardImport(*_scope, german, _window.get()));

        QCOMPARE(_platform->fileDialogs.lastGroups.size(), size_t(1));
        QCOMPARE(_platform->fileDialogs.lastGroups[0].label, QStringLiteral("OBF"));
        QCOMPARE(_platform->fileDialogs.lastGroups[0].extensions, (QStringList{"obf", "obz"}));
        const Profile now = active();
        QVERIFY(now.id != _profile.id);
        QCOMPARE(now.name, QStringLiteral("Simple Board"));
        QCOMPARE(now.languageCode, QStringLiteral("de"));
        QCOMPARE(profileCount(), size_t(2));
        QCOMPARE(snackbar(), l10n(*_scope).obfImportDone());
    }

    void importCancelledDoesNothing() {
        await(runBoardImport(*_scope, _profile, _window.get()));
        QCOMPARE(snackbar(), QString());
        QCOMPARE(profileCount(), size_t(1));
        QCOMPARE(active().id, _profile.id);
    }

    void importFailureChangesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("not a board") << sample("README.md");
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/board.obz");
    }
    void importFailureChangesNothing() {
        QFETCH(QString, file);
        _platform->fileDialogs.nextFile = file;
        await(runBoardImport(*_scope, _profile, _window.get()));
        QCOMPARE(snackbar(), l10n(*_scope).syncFailed());
        QCOMPARE(profileCount(), size_t(1));
        QCOMPARE(active().id, _profile.id);
    }

    // A file from the file manager or the command line takes the active profile's language.
    void desktopOpenImportsInTheActiveLanguage() {
        await(db().profiles.update(Query().where(QStringLiteral("id"), _profile.id),
                                   ProfilesCompanion{.languageCode = QStringLiteral("fr")}));
        await(activeProfileNotifier(*_scope).switchTo(_profile.id));
        await(openFileFromDesktop(*_scope, sample("path_images.obz"), _window.get()));
        const Profile now = active();
        QCOMPARE(now.name, QStringLiteral("Path Images Board"));
        QCOMPARE(now.languageCode, QStringLiteral("fr"));
        QCOMPARE(snackbar(), l10n(*_scope).obfImportDone());
    }

    void desktopOpenFailureChangesNothing() {
        await(openFileFromDesktop(*_scope, sample("README.md"), _window.get()));
        QCOMPARE(snackbar(), l10n(*_scope).syncFailed());
        QCOMPARE(profileCount(), size_t(1));
        QCOMPARE(active().id, _profile.id);
    }
};

QTEST_MAIN(TestObfExchange)
#include "tst_obf_exchange.moc"
