/*
 * Qt Test suite for the board exchange flows a person goes through: exporting a profile's board to
 * the share sheet, importing a board picked in the file dialog, and opening a file handed over by
 * the desktop after a question. Each test runs against a new test::TestPlatform, whose fakes
 * record what was shared and return the file a test chose, plus an AppScope built on that platform
 * and a shown window that hosts snackbars and dialogs. Results are read back through the scope's
 * database and active-profile providers and compared with the scope's localised texts.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "features/sync/obf_exchange.h"
#include "support/fakes.h"
#include "support/test_util.h"
#include "zip_util.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

class TestObfExchange : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _platform;
    // Built on the fake platform in init, so it has to go before the platform does; cleanup resets
    // it second.
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<QWidget> _window;
    // The starter profile active right after init; tests compare the active profile's id with it
    // to tell whether an import switched to a new profile.
    Profile _profile;

    AppDatabase& db() { return databaseProvider(*_scope); }
    // Starts at 1, the seeded starter profile, so 1 means nothing was imported and 2 means exactly
    // one new profile.
    size_t profileCount() { return await(db().profiles.get()).size(); }
    Profile active() { return await(activeProfileProvider(*_scope).future()); }
    // Empty when no snackbar was shown, which the cancel tests compare against.
    QString snackbar() { return test::snackbarText(_window.get()); }
    // KALVO_OBF_SAMPLES is a string literal that the preprocessor joins with "/" into the sample
    // folder's path.
    QString sample(const char* name) { return QStringLiteral(KALVO_OBF_SAMPLES "/") + QLatin1String(name); }

    // Exact text match against every label inside the dialog, however deeply nested.
    static bool dialogShows(QDialog* dialog, const QString& text) {
        const auto labels = dialog->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
    }
    // Clicks the first button whose text equals the answer exactly; QFAIL records the failure and
    // returns from this helper only.
    static void clickAnswer(QDialog* dialog, const QString& text) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text)
                return QTest::mouseClick(b, Qt::LeftButton);
        QFAIL("no such answer");
    }

    // Writes the name to the stored row and reads the row back, so the export sees exactly what
    // the database holds.
    Profile renamed(const QString& name) {
        await(db().profiles.update(Query().where(QStringLiteral("id"), _profile.id), ProfilesCompanion{.name = name}));
        return await(db().profiles.getSingle(Query().where(QStringLiteral("id"), _profile.id)));
    }

private Q_SLOTS:
    // Makes QStandardPaths point to test locations, so the app's files stay out of the real user
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The scope is built from the platform, and active() needs the scope, so this order is fixed.
    void init() {
        _platform = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_platform->platform());
        _profile = active(); // the seeded starter profile
        _window = std::make_unique<QWidget>();
        _window->resize(900, 640);
        _window->show();
    }
    // Reverse order of init: the window first, then the scope, then the platform it was built on.
    void cleanup() {
        _window.reset();
        _scope.reset();
        _platform.reset();
    }

    // The file name is "kalvo_" plus the profile name with each UTF-16 code unit that is not a
    // letter, digit, "_" or "-" turned into "_". Example: "Zoë/😀" keeps "Zo", then ë, "/" and the
    // emoji's two code units give four underscores, "kalvo_Zo____.obz"; ë does not count as a
    // letter.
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

    // The section's buttons, clicked: each runs its action and reports it.
    void buttonsRunTheirActions() {
        auto* exportButton = new QPushButton(QStringLiteral("export"), _window.get());
        auto* importButton = new QPushButton(QStringLiteral("import"), _window.get());
        // Wires the two buttons to the export and import actions.
        connectBoardExchange(*_scope, exportButton, importButton);

        QTest::mouseClick(exportButton, Qt::LeftButton);
        // A click only starts the work; QTRY_COMPARE polls until the share and the snackbar appear
        // or its timeout passes.
        QTRY_COMPARE(_platform->share.shared.size(), size_t(1));
        QTRY_COMPARE(snackbar(), l10n(*_scope).obfExportDone());

        // The fake file dialog hands out this path on its next request.
        _platform->fileDialogs.nextFile = sample("links.obz");
        QTest::mouseClick(importButton, Qt::LeftButton);
        QTRY_COMPARE(snackbar(), l10n(*_scope).obfImportDone());
        // The new profile, named after the sample file, is now the active one.
        QCOMPARE(active().name, QStringLiteral("links"));
    }

    void exportCancelledShowsNothing() {
        // The fake share sheet reports a cancel; a cancelled export is no failure and shows
        // nothing.
        _platform->share.accept = false;
        await(runBoardExport(*_scope, _profile, _window.get()));
        QCOMPARE(snackbar(), QString());
    }

    // A profile row with no board row: there is nothing to export.
    void exportWithoutBoardFails() {
        await(db().profiles.insert(ProfilesCompanion{.id = QStringLiteral("bare"), .name = QStringLiteral("Bare")}));
        const Profile bare =
            await(db().profiles.getSingle(Query().where(QStringLiteral("id"), QStringLiteral("bare"))));
        await(runBoardExport(*_scope, bare, _window.get()));
        QVERIFY(_platform->share.shared.empty());
        QCOMPARE(snackbar(), l10n(*_scope).syncFailed());
    }

    // Without a locale on the board, the language is that of the section's profile.
    void importSwitchesToTheNewProfile() {
        _platform->fileDialogs.nextFile = sample("foreign.obf");
        // A copy changed only in memory: the import takes the language from the profile it is
        // handed, not from the stored row.
        Profile german = _profile;
        german.languageCode = QStringLiteral("de");
        await(runBoardImport(*_scope, german, _window.get()));

        // One filter group, OBF, offered for both .obf and .obz.
        QCOMPARE(_platform->fileDialogs.lastGroups.size(), size_t(1));
        QCOMPARE(_platform->fileDialogs.lastGroups[0].label, QStringLiteral("OBF"));
        QCOMPARE(_platform->fileDialogs.lastGroups[0].extensions, (QStringList{"obf", "obz"}));
        const Profile now = active();
        QVERIFY(now.id != _profile.id);
        QCOMPARE(now.name, QStringLiteral("Foreign Words"));
        QCOMPARE(now.languageCode, QStringLiteral("de"));
        QCOMPARE(profileCount(), size_t(2));
        QCOMPARE(snackbar(), l10n(*_scope).obfImportDone());
    }

    void importCancelledDoesNothing() {
        // No nextFile was set, so the fake dialog returns no file, as when the person cancels.
        await(runBoardImport(*_scope, _profile, _window.get()));
        QCOMPARE(snackbar(), QString());
        QCOMPARE(profileCount(), size_t(1));
        QCOMPARE(active().id, _profile.id);
    }

    void importFailureChangesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("not a board") << sample("README.md");
        // A path that cannot be read ends like a file that is no board.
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

    // A file from the file manager, the command line or a second start. A board takes its root board's locale
    // (path_images.obz: "en") or else the active profile's language; a profile file brings its own.
    void desktopOpen_data() {
        QTest::addColumn<QString>("file"); // "@profile": a profile file of the active profile, written here
        QTest::addColumn<QString>("name"); // of the new profile; empty when the import fails
        QTest::addColumn<QString>("language");
        // The name of the expected localised text, looked up through l10n(...).text.
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("board package") << sample("path_images.obz") << "path_images"
                                       << "en" << QByteArray("obfImportDone");
        // The profile file is written while the profile speaks "de" and opened while it speaks
        // "fr", so "de" here can only come from the file.
        QTest::newRow("profile file") << "@profile"
                                      << "Kalvo"
                                      << "de" << QByteArray("importDone");
        // Failures end in different texts: syncFailed for a board, importFailed for a profile
        // file.
        QTest::newRow("broken board") << sample("README.md") << ""
                                      << "" << QByteArray("syncFailed");
        QTest::newRow("broken profile file") << sample("links.obz") + ".kalvo.json"
                                             << ""
                                             << "" << QByteArray("importFailed");
    }
    void desktopOpen() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        // Writes a profile file of the starter profile, in the temporary folder, while its
        // language is "de".
        if (file == QLatin1String("@profile")) {
            await(db().profiles.update(Query().where(QStringLiteral("id"), _profile.id),
                                       ProfilesCompanion{.languageCode = QStringLiteral("de")}));
            file = dir.filePath(QStringLiteral("kids.kalvo.json"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The QFile is closed when it leaves this block, so the file is complete before it is
            // opened below.
            out.write(
                QByteArray::fromStdString(await(backupServiceProvider(*_scope).exportProfileData(_profile.id)).dump()));
        }
        // Every row opens its file while the active profile speaks "fr"; "en" in the board row can
        // therefore only come from the board's locale.
        await(db().profiles.update(Query().where(QStringLiteral("id"), _profile.id),
                                   ProfilesCompanion{.languageCode = QStringLiteral("fr")}));
        // Reloads the active profile so the notifier holds the changed language.
        await(activeProfileNotifier(*_scope).switchTo(_profile.id));

        // Not awaited yet: the open waits for the answer to its question, which the test gives
        // below.
        auto opening = openFileFromDesktop(*_scope, file, _window.get());
        QDialog* question = nullptr;
        // The extra parentheses mark the assignment as meant; QTRY_VERIFY polls until a dialog is
        // open.
        QTRY_VERIFY((question = test::openDialog(_window.get())));
        QCOMPARE(profileCount(), size_t(1)); // nothing is written before the answer
        QVERIFY2(dialogShows(question, l10n(*_scope).importFileConfirm(QFileInfo(file).fileName())),
                 "the question names the file");
        clickAnswer(question, l10n(*_scope).ok());
        await(std::move(opening));
        QCOMPARE(snackbar(), l10n(*_scope).text(message.constData()));
        const Profile now = active();
        // An empty name marks a row whose import fails.
        if (name.isEmpty()) {
            QCOMPARE(profileCount(), size_t(1));
            QCOMPARE(now.id, _profile.id);
        } else {
            QCOMPARE(profileCount(), size_t(2));
            QVERIFY(now.id != _profile.id);
            QCOMPARE(now.name, name);
            QCOMPARE(now.languageCode, language);
        }
    }

    // Cancelling the question, or clicking beside it, imports nothing.
    void desktopOpenDeclined_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("cancel") << false;
        QTest::newRow("click beside") << true;
    }
    void desktopOpenDeclined() {
        QFETCH(bool, outside);
        QTemporaryDir dir;
        // A valid one-button board, so that only the declined question keeps it out.
        const QString file = dir.filePath(QStringLiteral("one.obf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(R"({"id": "b", "name": "One", "buttons": [{"id": 1, "label": "hi"}]})");
        // Closed before the open, so the whole board is on disk.
        out.close();
        auto opening = openFileFromDesktop(*_scope, file, _window.get());
        QDialog* question = nullptr;
        QTRY_VERIFY((question = test::openDialog(_window.get())));
        // A click beside the dialog dismisses it just as cancel does.
        if (outside)
            test::clickOutside(_window.get());
        else
            clickAnswer(question, l10n(*_scope).cancel());
        await(std::move(opening));
        QCOMPARE(profileCount(), size_t(1));
        QCOMPARE(active().id, _profile.id);
        QCOMPARE(snackbar(), QString());
    }
};

QTEST_MAIN(TestObfExchange)
#include "tst_obf_exchange.moc"
