/*
 * Drives the SyncSection settings widget with mouse and key input in a shown window, inside an
 * AppScope built on TestPlatform and pointed at a FakeBackend. init seeds profile p1 with a board
 * and root page, activates it, and shows the section. cleanup checks backend violations and tears
 * down window, scope, platform fakes and backend, in that order. Helpers get through the grown-ups
 * question by typing the product of its two numbers, fill the dialog that follows, and check which
 * controls each state shows. The tests cover account dialogs, upload, pulling a snapshot, server
 * setup and its checks, opening by share code, renewing and deleting entries, and how entry dates
 * and codes are formatted.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "fake_backend.h"
#include "features/settings/profile_manage.h"
#include "features/settings/settings_sheet.h"
#include "features/shared/parent_gate.h"
#include "features/sync/supabase_client.h"
#include "features/sync/sync_provider.h"
#include "features/sync/sync_section.h"
#include "features/sync/sync_service.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include <memory>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::FakeBackend;
using kalvo::test::openDialog;
using kalvo::test::snackbarText;
using json = nlohmann::ordered_json;

namespace {

const QString kEmail = QStringLiteral("carer@example.org");
// Leading and trailing spaces make it visible if the password is trimmed anywhere between the
// dialog and the backend.
const QString kPassword = QStringLiteral("  spaces count  ");

} // namespace

class TestSyncSection : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<QWidget> _window;
    SyncSection* _section = nullptr;

    AppDatabase& db() { return databaseProvider(*_scope); }
    SyncService& sync() { return syncServiceProvider(*_scope); }
    AppLocalizations t() { return l10n(*_scope); }
    // Counts all profiles in the database, which shows whether an import created a new one.
    int profileCount() { return int(await(db().profiles.get()).size()); }
    // Returns an empty string when no profile is active, so comparisons with "p1" still work.
    QString activeProfileId() {
        const Profile* p = activeProfileProvider(*_scope).valueOrNull();
        return p ? p->id : QString();
    }

    QString userWithAccount() {
        _backend->addUser(kEmail, kPassword);
        return _backend->userByEmail(kEmail)->id;
    }
    // Signs in through SyncService directly, skipping the dialogs, for tests that are about what
    // happens afterwards.
    void signIn() {
        userWithAccount();
        await(sync().signIn(kEmail, kPassword));
    }
    void click(QPushButton* button) {
        // Fails early when the button is hidden, so a wrong layout shows up as a failure instead
        // of a click that does nothing.
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks button and waits for the grown-ups question it asks first.
    ParentGateDialog* gate(QPushButton* button) {
        click(button);
        ParentGateDialog* gate = nullptr;
        // QTRY_VERIFY returns from the enclosing function on failure and needs a void function for
        // that, so it runs in an immediately invoked lambda and the helper can still return
        // nullptr.
        [&] { QTRY_VERIFY((gate = qobject_cast<ParentGateDialog*>(openDialog(_section)))); }();
        return gate;
    }
    // Opens the account dialog with the given button, past the grown-ups question, and fills it in.
    AccountDialog* accountDialog(QPushButton* button, const QString& email, const QString& password) {
        ParentGateDialog* question = gate(button);
        if (!question)
            return nullptr;
        // The grown-ups question asks for a × b, so typing the product and Return answers it
        // correctly.
        QTest::keyClicks(question->answerField(), QString::number(question->a() * question->b()));
        QTest::keyClick(question->answerField(), Qt::Key_Return);
        AccountDialog* dialog = nullptr;
        [&] { QTRY_VERIFY((dialog = qobject_cast<AccountDialog*>(openDialog(_section)))); }();
        if (!dialog)
            return nullptr;
        QTest::keyClicks(dialog->emailField(), email);
        QTest::keyClicks(dialog->passwordField(), password);
        return dialog;
    }
    // Clicks button, answers the grown-ups question and returns the dialog of type D that follows.
    template <class D> D* pastTheQuestion(QPushButton* button) {
        ParentGateDialog* question = gate(button);
        if (!question)
            return nullptr;
        QTest::keyClicks(question->answerField(), QString::number(question->a() * question->b()));
        QTest::keyClick(question->answerField(), Qt::Key_Return);
        D* dialog = nullptr;
        [&] { QTRY_VERIFY((dialog = qobject_cast<D*>(openDialog(_section)))); }();
        return dialog;
    }
    // A section in a scope whose backend is not set (as in a build without one).
    void sectionWithoutServer() {
        _window.reset();
        _scope = std::make_unique<AppScope>(_fakes->platform());
        useBackendSettings(*_scope, BackendSettings{});
        await(activeProfileNotifier(*_scope).switchTo(QStringLiteral("p1")));
        _window = std::make_unique<QWidget>();
        _window->resize(900, 640);
        _section = new SyncSection(*_scope, _window.get());
        _section->setGeometry(20, 20, 860, 300);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    QString storedServer() const {
        // The server address as saved in preferences; empty means no server was stored.
        return _fakes->preferences.values.value(QStringLiteral("cloud_server_url")).toString();
    }
    // No-server state: only the explanation line and the server button are shown, with no account
    // or upload controls.
    bool noServerLayout() const {
        return _section->noServerLine()->isVisible() && _section->serverButton()->isVisible() &&
               !_section->signInButton()->isVisible() && !_section->signUpButton()->isVisible() &&
               !_section->pushButton()->isVisible();
    }
    bool signedInLayout() const {
        return _section->signedInLine()->isVisible() && _section->pushButton()->isVisible() &&
               _section->pullButton()->isVisible() && _section->signOutButton()->isVisible() &&
               !_section->signInButton()->isVisible() && !_section->signUpButton()->isVisible();
    }
    bool signedOutLayout() const {
        return !_section->signedInLine()->isVisible() && !_section->pushButton()->isVisible() &&
               !_section->pullButton()->isVisible() && !_section->signOutButton()->isVisible() &&
               _section->signInButton()->isVisible() && _section->signUpButton()->isVisible();
    }
    void addRow(const QString& user, const QString& name, json data, std::optional<QString> code,
                std::optional<QString> updatedAt) {
        _backend->addRow(user, name, std::move(data), std::move(code), std::move(updatedAt));
    }
    // Signs in, uploads p1 as "Home" and returns the uploaded document from the backend's last
    // row, so tests can seed more entries with a valid profile document.
    json documentOfP1() {
        await(sync().signIn(kEmail, kPassword));
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        return _backend->rows.back().data;
    }

private Q_SLOTS:
    void initTestCase() {
        // Test mode keeps any standard-path files away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("TZ", "<+03>-3"); // local time is UTC+3 all year, for the snapshot times
    }
    void init() {
        _backend = std::make_unique<FakeBackend>();
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
        useBackendSettings(*_scope, BackendSettings{_backend->url(), _backend->apiKey});
        // A shorter timeout keeps the fault tests quick.
        supabaseClientProvider(*_scope).setTransferTimeout(500);
        // One profile p1 with a board whose root page exists, the smallest profile the upload and
        // export paths are tested with.
        await(db().transaction([](DbSession& s) {
            s.insert(ProfilesCompanion{
                .id = QStringLiteral("p1"), .name = QStringLiteral("Home"), .languageCode = QStringLiteral("en")});
            s.insert(BoardsCompanion{.id = QStringLiteral("b1"),
                                     .profileId = QStringLiteral("p1"),
                                     .name = QStringLiteral("Starter"),
                                     .rootPageId = QStringLiteral("r1")});
            s.insert(PagesCompanion{
                .id = QStringLiteral("r1"), .boardId = QStringLiteral("b1"), .name = QStringLiteral("Home")});
        }));
        // p1 is active before the section is built, so the section starts on it.
        await(activeProfileNotifier(*_scope).switchTo(QStringLiteral("p1")));
        _window = std::make_unique<QWidget>();
        _window->resize(900, 640);
        _section = new SyncSection(*_scope, _window.get());
        _section->setGeometry(20, 20, 860, 300);
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    void cleanup() {
        QVERIFY2(_backend->violations.isEmpty(), qPrintable(_backend->violations.join(QLatin1Char('\n'))));
        // The window owns the section, which refers to the scope, and the scope was built on the
        // platform fakes; destroying them in this order leaves nothing referring to an object
        // already gone.
        _window.reset();
        _scope.reset();
        _fakes.reset();
        _backend.reset();
    }

    // The signed-out state shows sign-in and create-account, and the board exchange row holds
    // exactly two widgets: export, then import.
    void signedOutShowsSignInAndCreateAccount() {
        QCOMPARE(_section->title()->text(), t().syncTitle());
        QVERIFY(signedOutLayout());
        QCOMPARE(_section->signInButton()->text(), t().syncSignIn());
        QCOMPARE(_section->signUpButton()->text(), t().syncSignUp());
        QCOMPARE(_section->exchangeTitle()->text(), t().boardExchange());
        // The board exchange row: export, then import.
        QLayout* row = _section->exchangeRow()->layout();
        QCOMPARE(row->count(), 2);
        QCOMPARE(row->itemAt(0)->widget(), _section->exportBoardButton());
        QCOMPARE(row->itemAt(1)->widget(), _section->importBoardButton());
        QCOMPARE(_section->exportBoardButton()->text(), t().obfExport());
        QCOMPARE(_section->importBoardButton()->text(), t().obfImport());
        QVERIFY(_section->exportBoardButton()->isVisible() && _section->importBoardButton()->isVisible());
    }

    void theSettingsSheetEndsWithTheSectionOfTheActiveProfile() {
        // The sheet holds a SyncSection only if it was installed in the scope. The test expects
        // exactly one, bound to the active profile p1.
        installSyncSection(*_scope);
        ignoreFailure(showSettingsSheet(_window.get(), *_scope));
        QDialog* sheet = nullptr;
        QTRY_VERIFY((sheet = qobject_cast<SettingsSheet*>(openDialog(_window.get()))));
        const auto sections = sheet->findChildren<SyncSection*>();
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0]->profile()->id, QStringLiteral("p1"));
        // Its board exchange works from the sheet.
        QTest::mouseClick(sections[0]->exportBoardButton(), Qt::LeftButton);
        // Export goes through the platform's share service, and the file name is built from the
        // profile name.
        QTRY_COMPARE(_fakes->share.shared.size(), size_t(1));
        QCOMPARE(_fakes->share.shared[0].fileName, QStringLiteral("kalvo_Home.obz"));
        sheet->reject();
        QTRY_VERIFY(!openDialog(_window.get()));
    }

    void signingInShowsTheAccountAndItsThreeButtons() {
        userWithAccount();
        AccountDialog* dialog =
            accountDialog(_section->signInButton(), QStringLiteral("  ") + kEmail + QStringLiteral(" "), kPassword);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), t().syncSignIn());
        QCOMPARE(dialog->passwordField()->echoMode(), QLineEdit::Password);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // The address is trimmed, the password (with its spaces) is used as typed.
        QTRY_COMPARE(snackbarText(_section), t().syncDone());
        QVERIFY(signedInLayout());
        // Checked both against literal English and against the localized string, so the sentence
        // and the localization have to agree.
        QCOMPARE(_section->signedInLine()->text(), QStringLiteral("Signed in as ") + kEmail);
        QCOMPARE(_section->signedInLine()->text(), t().syncSignedInAs(kEmail));

        click(_section->signOutButton());
        QTRY_COMPARE(snackbarText(_section), t().ok());
        QVERIFY(signedOutLayout());
    }

    void cancellingTheAccountDialogDoesNothing_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("cancel") << false;
        QTest::newRow("click beside the dialog") << true;
    }
    // Cancelling or clicking beside the dialog must close it without any request. The 50 ms wait
    // gives a late request time to show up before the log is checked.
    void cancellingTheAccountDialogDoesNothing() {
        QFETCH(bool, outside);
        userWithAccount();
        AccountDialog* dialog = accountDialog(_section->signInButton(), kEmail, kPassword);
        QVERIFY(dialog);
        if (outside)
            test::clickOutside(_section);
        else
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_section));
        QTest::qWait(50);
        QVERIFY(_backend->requests.isEmpty());
        QVERIFY(snackbarText(_section).isEmpty());
        QVERIFY(signedOutLayout());
    }

    void theAccountDialogNeedsTheRightAnswer_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("wrong answer") << false;
        QTest::newRow("click beside the question") << true;
    }
    void theAccountDialogNeedsTheRightAnswer() {
        QFETCH(bool, outside);
        // The same gate guards sign-up.
        ParentGateDialog* question = gate(_section->signUpButton());
        QVERIFY(question);
        if (outside) {
            test::clickOutside(_section);
        } else {
            // a × b + 1 is always wrong, so the gate must close without opening the account
            // dialog.
            QTest::keyClicks(question->answerField(), QString::number(question->a() * question->b() + 1));
            QTest::keyClick(question->answerField(), Qt::Key_Return);
        }
        QTRY_VERIFY(!openDialog(_section));
        // Checking again after a short wait shows that no account dialog appears after the gate
        // has closed.
        QTest::qWait(50);
        QVERIFY(!openDialog(_section));
        QVERIFY(_backend->requests.isEmpty());
        QVERIFY(signedOutLayout());
    }

    // message is the name of a localization key, looked up with t().text. A sign-up waiting for
    // confirmation is still reported as done, but leaves the section signed out.
    void accountOutcomesAreReported_data() {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("sign-up needing confirmation") << true << true << kPassword << "syncDone" << false;
        QTest::newRow("sign-up without confirmation") << true << false << kPassword << "syncDone" << true;
        QTest::newRow("wrong password") << false << false << "wrong"
                                        << "syncFailed" << false;
    }
    void accountOutcomesAreReported() {
        QFETCH(bool, signUp);
        QFETCH(bool, confirm);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, signedIn);
        _backend->confirmEmails = confirm;
        if (!signUp)
            userWithAccount();
        AccountDialog* dialog =
            accountDialog(signUp ? _section->signUpButton() : _section->signInButton(), kEmail, password);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), signUp ? t().syncSignUp() : t().syncSignIn());
        // Return in the password field submits the dialog just like the OK button.
        QTest::keyClick(dialog->passwordField(), Qt::Key_Return);
        QTRY_COMPARE(snackbarText(_section), t().text(message.toUtf8().constData()));
        QCOMPARE(signedInLayout(), signedIn);
        QCOMPARE(signedOutLayout(), !signedIn);
    }

    void uploadReportsItsOutcome() {
        signIn();
        click(_section->pushButton());
        QTRY_COMPARE(snackbarText(_section), t().syncDone());
        QCOMPARE(_backend->rows.size(), size_t(1));
        QCOMPARE(_backend->rows[0].profileName, QStringLiteral("Home"));

        // A failed upload is reported but does not sign out.
        _backend->fault = FakeBackend::Fault::ServerError;
        click(_section->pushButton());
        QTRY_COMPARE(snackbarText(_section), t().syncFailed());
        QVERIFY(signedInLayout());
    }

    // A profile switched to after the section was built is the one uploaded.
    void uploadFollowsTheActiveProfile() {
        // A second profile, "School", with its own board and root page.
        await(db().transaction([](DbSession& s) {
            s.insert(ProfilesCompanion{
                .id = QStringLiteral("p2"), .name = QStringLiteral("School"), .languageCode = QStringLiteral("en")});
            s.insert(BoardsCompanion{.id = QStringLiteral("b2"),
                                     .profileId = QStringLiteral("p2"),
                                     .name = QStringLiteral("Starter"),
                                     .rootPageId = QStringLiteral("r2")});
            s.insert(PagesCompanion{
                .id = QStringLiteral("r2"), .boardId = QStringLiteral("b2"), .name = QStringLiteral("Home")});
        }));
        signIn();
        // The switch happens after the section was built and after sign-in, so the section has to
        // follow the active profile at the moment of the click.
        await(activeProfileNotifier(*_scope).switchTo(QStringLiteral("p2")));
        click(_section->pushButton());
        QTRY_COMPARE(snackbarText(_section), t().syncDone());
        QCOMPARE(_backend->rows.size(), size_t(1));
        QCOMPARE(_backend->rows[0].profileName, QStringLiteral("School"));
    }

    void anAccountWithoutUploadsShowsNothingOnPull() {
        signIn();
        click(_section->pullButton());
        // Waits for the listing request itself, then gives the section 100 ms to react. An empty
        // listing must open no dialog and show no message.
        QTRY_COMPARE(_backend->count(QStringLiteral("GET /rest/v1/profile_snapshots")), 1);
        QTest::qWait(100);
        QVERIFY(!openDialog(_section));
        QVERIFY(snackbarText(_section).isEmpty());
    }

    void aFailedListingReportsAndShowsNoChoice() {
        signIn();
        _backend->fault = FakeBackend::Fault::Drop;
        click(_section->pullButton());
        QTRY_COMPARE(snackbarText(_section), t().syncFailed());
        QVERIFY(!openDialog(_section));
    }

    // Three entries: "Home" from documentOfP1 with the backend's upload time, "Kitchen" with
    // neither date nor code, and "School" dated and with a code.
    void pullingASnapshotSwitchesToItsNewProfile() {
        const QString user = userWithAccount();
        const json document = documentOfP1();
        addRow(user, QStringLiteral("Kitchen"), document, std::nullopt, std::nullopt);
        addRow(user, QStringLiteral("School"), document, QStringLiteral("K7M2Q9XZ"),
               QStringLiteral("2025-03-01T14:05:00.611123+00:00"));

        click(_section->pullButton());
        SnapshotChoiceDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<SnapshotChoiceDialog*>(openDialog(_section))));
        QCOMPARE(dialog->windowTitle(), t().syncPull());
        QListWidget* list = dialog->list();
        // Newest first, undated last; the details in local time, "–" without a share code.
        QCOMPARE(list->count(), 3);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Home\n1/2/26 ")));
        // 14:05 UTC shows as 5:05 PM in the UTC+3 zone set in initTestCase.
        QCOMPARE(list->item(1)->text(), QStringLiteral("School\n3/1/25 5:05 PM\nShare code: K7M2Q9XZ"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Kitchen\n\nShare code: –"));

        // Clicks the "School" entry, which holds p1's document.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTRY_COMPARE(snackbarText(_section), t().importDone());
        QCOMPARE(profileCount(), 2);
        QVERIFY(activeProfileId() != QStringLiteral("p1"));
        // The imported profile takes its name from the document ("Home"), not from the entry's
        // name "School".
        QCOMPARE(activeProfileProvider(*_scope).valueOrNull()->name, QStringLiteral("Home"));
    }

    // Clicking outside the choice closes it without fetching any document (no select=data request)
    // and without importing anything.
    void dismissingTheChoicePullsNothing() {
        const QString user = userWithAccount();
        addRow(user, QStringLiteral("Kitchen"), documentOfP1(), QStringLiteral("ABCDEFGH"), std::nullopt);
        click(_section->pullButton());
        QTRY_VERIFY(openDialog(_section));
        test::clickOutside(_section);
        QTRY_VERIFY(!openDialog(_section));
        QTest::qWait(50);
        QCOMPARE(_backend->count(QStringLiteral("GET /rest/v1/profile_snapshots?select=data")), 0);
        QVERIFY(snackbarText(_section).isEmpty());
        QCOMPARE(profileCount(), 1);
    }

    void aBadSnapshotFailsAndKeepsTheActiveProfile() {
        const QString user = userWithAccount();
        await(sync().signIn(kEmail, kPassword));
        // A document whose format is not a profile, so the import has to fail after the download.
        addRow(user, QStringLiteral("Odd"), json{{"format", "other"}}, QStringLiteral("ABCDEFGH"), std::nullopt);
        click(_section->pullButton());
        SnapshotChoiceDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<SnapshotChoiceDialog*>(openDialog(_section))));
        // Picks the only entry by keyboard: Down selects it, Return confirms it.
        QTest::keyClick(dialog->list(), Qt::Key_Down);
        QTest::keyClick(dialog->list(), Qt::Key_Return);
        QTRY_COMPARE(snackbarText(_section), t().syncFailed());
        QCOMPARE(profileCount(), 1);
        QCOMPARE(activeProfileId(), QStringLiteral("p1"));
    }

    // Without a server, only setup is offered. A good address and key are checked with a single
    // settings request, then saved, after which the section shows the signed-out state.
    void withoutAServerOnlyTheSetUpIsOffered() {
        sectionWithoutServer();
        QVERIFY(noServerLayout());
        QCOMPARE(_section->noServerLine()->text(), t().cloudNoServer());
        QCOMPARE(_section->serverButton()->text(), t().cloudServer());

        auto* dialog = pastTheQuestion<CloudServerDialog>(_section->serverButton());
        QVERIFY(dialog);
        QTest::keyClicks(dialog->addressField(), _backend->url().toString());
        QTest::keyClicks(dialog->keyField(), _backend->apiKey);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_section));
        QCOMPARE(_backend->requests, QStringList{QStringLiteral("GET /auth/v1/settings")});
        QCOMPARE(storedServer(), _backend->url().toString());
        QCOMPARE(_fakes->preferences.values.value(QStringLiteral("cloud_server_key")).toString(), _backend->apiKey);
        QVERIFY(signedOutLayout());
        QVERIFY(!_section->noServerLine()->isVisible());

        // The next run finds the server in the preferences.
        AppScope next(_fakes->platform());
        QCOMPARE(supabaseClientProvider(next).settings().projectUrl, _backend->url());
    }

    // "BACKEND" in an address is replaced by the backend's URL at run time. Unusable addresses and
    // an empty key give cloudServerInsecure, a closed port gives cloudServerUnreachable, and a
    // wrong key or a different site gives cloudServerWrong.
    void anUnusableServerIsNotStored_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("plain http to another machine") << "http://example.org" << "test-publishable-key"
                                                       << "cloudServerInsecure";
        QTest::newRow("not an address") << "my server" << "test-publishable-key" << "cloudServerInsecure";
        QTest::newRow("no key") << "BACKEND" << "" << "cloudServerInsecure";
        QTest::newRow("nothing answers") << "http://127.0.0.1:1" << "test-publishable-key" << "cloudServerUnreachable";
        QTest::newRow("a wrong key") << "BACKEND" << "other-key" << "cloudServerWrong";
        QTest::newRow("another site") << "BACKEND/blog" << "test-publishable-key" << "cloudServerWrong";
    }
    void anUnusableServerIsNotStored() {
        QFETCH(QString, address);
        QFETCH(QString, key);
        QFETCH(QString, message);
        signIn();
        auto* dialog = pastTheQuestion<CloudServerDialog>(_section->serverButton());
        QVERIFY(dialog);
        // QString::replace changes the fetched address in place before it is set into the field.
        dialog->addressField()->setText(address.replace(QLatin1String("BACKEND"), _backend->url().toString()));
        dialog->keyField()->setText(key);
        const qsizetype before = _backend->requests.size();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->message()->text(), t().text(message.toUtf8().constData()));
        QVERIFY(dialog->message()->isVisible());
        QCOMPARE(openDialog(_section), dialog);
        QVERIFY(storedServer().isEmpty());
        // Rows refused for their address or key are rejected before any request is made.
        if (message == QLatin1String("cloudServerInsecure"))
            QCOMPARE(_backend->requests.size(), before);
        // Still signed in to the server in use.
        QVERIFY(sync().signedIn());
        // The wrong-key row leaves an expected apikey violation that would otherwise fail cleanup.
        _backend->violations.removeIf([](const QString& v) { return v.startsWith(QLatin1String("no or wrong apikey")); });
        dialog->reject();
    }

    void anotherServerSignsOut() {
        signIn();
        FakeBackend other;
        auto* dialog = pastTheQuestion<CloudServerDialog>(_section->serverButton());
        QVERIFY(dialog);
        // The dialog opens pre-filled with the server in use.
        QCOMPARE(dialog->addressField()->text(), _backend->url().toString());
        dialog->addressField()->setText(other.url().toString());
        dialog->keyField()->setText(other.apiKey);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // Saving another server signs out, sends one logout to the old server, stores the new
        // address and removes the stored session.
        QTRY_VERIFY(signedOutLayout());
        QCOMPARE(storedServer(), other.url().toString());
        QVERIFY(!_fakes->secrets.secrets.contains(SupabaseClient::kSessionKey));
        QCOMPARE(_backend->count(QStringLiteral("POST /auth/v1/logout")), 1);
    }

    // Codes are checked locally for length and characters before any request. "typed loosely"
    // means lowercase with a space, which must still match "K7M2Q9XZ". "ZZZZ-ZZZZ" is well formed
    // but absent, and "pddp-dd22" finds a row whose document is not a profile.
    void openingByCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // a message in the dialog, or the snackbar's
        QTest::addColumn<bool>("opens");
        QTest::newRow("a code of someone else, typed loosely") << "k7m2 q9xz" << "importDone" << true;
        QTest::newRow("too short") << "K7M2Q9X" << "shareCodeInvalid" << false;
        QTest::newRow("outside the alphabet") << "K7M2Q9X0" << "shareCodeInvalid" << false;
        QTest::newRow("no such code") << "ZZZZ-ZZZZ" << "shareCodeNotFound" << false;
        QTest::newRow("not a profile") << "pddp-dd22" << "importFailed" << false;
    }
    void openingByCode() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, opens);
        // Another account's snapshots; this one signs in and has none.
        const QString theirs = _backend->addUser(QStringLiteral("b@example.org"), kPassword).id;
        userWithAccount();
        const json document = documentOfP1();
        _backend->rows.clear();
        addRow(theirs, QStringLiteral("Home"), document, QStringLiteral("K7M2Q9XZ"), std::nullopt);
        addRow(theirs, QStringLiteral("Odd"), json{{"format", "other"}}, QStringLiteral("PDDPDD22"), std::nullopt);
        QVERIFY(signedInLayout());
        QCOMPARE(_section->openByCodeButton()->text(), t().openByCode());
        click(_section->openByCodeButton());
        OpenByCodeDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<OpenByCodeDialog*>(openDialog(_section))));
        QTest::keyClicks(dialog->codeField(), typed);
        const qsizetype before = _backend->requests.size();
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        // An invalid code must leave the dialog open with its message and send no request; all
        // other outcomes close it and report through the snackbar.
        if (message == QLatin1String("shareCodeInvalid")) {
            QTRY_COMPARE(dialog->message()->text(), t().shareCodeInvalid());
            QCOMPARE(openDialog(_section), dialog);
            QCOMPARE(_backend->requests.size(), before);
            dialog->reject();
        } else {
            QTRY_COMPARE(snackbarText(_section), t().text(message.toUtf8().constData()));
        }
        QCOMPARE(profileCount(), opens ? 2 : 1);
        QCOMPARE(activeProfileId() != QStringLiteral("p1"), opens);
        if (opens)
            QCOMPARE(activeProfileProvider(*_scope).valueOrNull()->name, QStringLiteral("Home"));
    }

    void entriesRenewTheirCodeAndAreDeleted() {
        const QString user = userWithAccount();
        const json document = documentOfP1();
        // The entry gets a known share code, so the renewed code can be told apart from it.
        const QString kitchen =
            _backend->addRow(user, QStringLiteral("Kitchen"), document, QStringLiteral("ABCDEFGH"), std::nullopt).id;
        click(_section->pullButton());
        SnapshotChoiceDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<SnapshotChoiceDialog*>(openDialog(_section))));
        QCOMPARE(dialog->list()->count(), 2);
        QToolButton* renew = dialog->renewButton(kitchen);
        QVERIFY(renew && renew->isVisible());
        QCOMPARE(renew->accessibleName(), t().renewShareCode() + QStringLiteral(": Kitchen"));
        QTest::mouseClick(renew, Qt::LeftButton);
        // Copies the backend row with Kitchen's id each time it is called. find_if is dereferenced
        // unchecked, so the row has to exist.
        const auto kitchenRow = [&] {
            return *std::find_if(_backend->rows.begin(), _backend->rows.end(),
                                 [&](const FakeBackend::Row& r) { return r.id == kitchen; });
        };
        QTRY_VERIFY(kitchenRow().shareCode != QStringLiteral("ABCDEFGH"));
        // The entry shows the new code, and the dialog stays open: renewing chose nothing.
        QTRY_VERIFY(dialog->list()->item(1)->text().endsWith(*kitchenRow().shareCode));
        QCOMPARE(openDialog(_section), dialog);

        QTest::mouseClick(dialog->deleteButton(kitchen), Qt::LeftButton);
        ChoiceDialog* confirm = nullptr;
        QTRY_VERIFY((confirm = qobject_cast<ChoiceDialog*>(openDialog(_section))));
        QVERIFY(confirm->findChild<QLabel*>(QStringLiteral("choiceText"))->text().contains(QLatin1String("Kitchen")));
        // Deleting asks first, and the confirmation names the entry. The second answer confirms,
        // after which the entry leaves the list and the backend, and nothing is imported or
        // reported.
        QTest::mouseClick(confirm->answers()[1], Qt::LeftButton);
        QTRY_COMPARE(dialog->list()->count(), 1);
        QCOMPARE(_backend->rows.size(), size_t(1));
        QCOMPARE(profileCount(), 1);
        QVERIFY(snackbarText(_section).isEmpty());
    }

    void entryDetails_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("updatedAt");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("details");
        // The zone is UTC+3 from initTestCase. 14:05 UTC shows as 17:05. 23:59:59+05:30 is
        // 18:29:59 UTC and so 21:29. 22:30Z moves past midnight to 01:30 on the next day. A stamp
        // without a zone counts as UTC.
        QTest::newRow("UTC with microseconds") << "de" << "2025-03-01T14:05:00.611123+00:00"
                                               << "K7M2Q9XZ"
                                               << "01.03.25 17:05\nCode: K7M2Q9XZ";
        QTest::newRow("another zone, in local time") << "de" << "2025-12-31T23:59:59+05:30"
                                                     << "K7M2Q9XZ"
                                                     << "31.12.25 21:29\nCode: K7M2Q9XZ";
        QTest::newRow("local time on the next day") << "de" << "2025-12-31T22:30:00Z"
                                                    << "K7M2Q9XZ"
                                                    << "01.01.26 01:30\nCode: K7M2Q9XZ";
        QTest::newRow("Z and no seconds") << "de" << "2025-07-04T09:03Z"
                                          << "K7M2Q9XZ"
                                          << "04.07.25 12:03\nCode: K7M2Q9XZ";
        QTest::newRow("no zone, taken as UTC") << "de" << "2025-07-04T09:03:00"
                                               << ""
                                               << "04.07.25 12:03\nCode: –";
        // A missing or unreadable stamp, including 30 February, leaves the date line empty but
        // keeps the line break. A missing code shows "–".
        QTest::newRow("no time stamp, no code") << "de" << ""
                                                << ""
                                                << "\nCode: –";
        QTest::newRow("not a time stamp") << "de" << "yesterday"
                                          << "K7M2Q9XZ"
                                          << "\nCode: K7M2Q9XZ";
        QTest::newRow("no such day") << "de" << "2025-02-30T10:00:00Z"
                                     << "K7M2Q9XZ"
                                     << "\nCode: K7M2Q9XZ";
        // Date order, 12-hour clock and digits follow the given locale, not the system's.
        QTest::newRow("US English") << "en_US" << "2025-03-01T14:05:00Z"
                                    << "K7M2Q9XZ"
                                    << "3/1/25 5:05 PM\nCode: K7M2Q9XZ";
        QTest::newRow("Arabic digits and order") << "ar" << "2025-03-01T14:05:00Z"
                                                 << "K7M2Q9XZ"
                                                 << QString::fromUtf8("١‏/٣‏/٢٠٢٥ ٥:٠٥ م\nCode: K7M2Q9XZ");
    }

    void entryDetails() {
        QFETCH(QString, locale);
        QFETCH(QString, updatedAt);
        QFETCH(QString, code);
        QFETCH(QString, details);
        // Builds the entry directly, turning empty columns into nullopt, and tests the static
        // formatter with "Code" as its label.
        const SnapshotRow row{QStringLiteral("id"), QStringLiteral("Home"),
                              code.isEmpty() ? std::nullopt : std::optional<QString>(code),
                              updatedAt.isEmpty() ? std::nullopt : std::optional<QString>(updatedAt)};
        QCOMPARE(SnapshotChoiceDialog::entryDetails(row, QStringLiteral("Code"), QLocale(locale)), details);
    }
};

// The section and its dialogs are widgets, so this needs a full application rather than the
// GUI-less main used for the client tests.
QTEST_MAIN(TestSyncSection)
#include "tst_sync_section.moc"
