/*
 * Exercises the guards around edit mode: the PIN dialog and its lockout after wrong tries,
 * changing the PIN and how it is stored, the idle timeout that ends edit mode, and the
 * multiplication question that stands before the documentation. Most slots build an EditFixture in
 * _f and drive its screen with simulated clicks and keys, waiting with QTRY_ macros for dialogs to
 * open or close. The fixture's fake clock, preferences and URL recorder let a test move time
 * forward by hand and read what was stored or opened. Helpers open each dialog by clicking its
 * button and return it once it shows, and scanTo drives the page scanner for switch access.
 */
#include "edit_fixture.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/edit_timeout.h"
#include "features/edit/pin_dialog.h"
#include "features/edit/pin_service.h"
#include "features/shared/docs_link.h"
#include "features/shared/page_scanner.h"
#include "features/shared/parent_gate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QPushButton>

using namespace kalvo;
using namespace kalvo::test;

// Each slot that needs a fixture builds its own in _f, and cleanup destroys it after every test
// function, so no fake state carries from one test or data row to the next.
class TestGuards : public QObject {
    Q_OBJECT

    std::unique_ptr<EditFixture> _f;

    PinDialog* openPin() {
        QTest::mouseClick(_f->lockButton(), Qt::LeftButton);
        PinDialog* pin = nullptr;
        // QTRY_VERIFY returns from the enclosing function on failure, so it sits in a void lambda:
        // a failure is recorded but only leaves the lambda, and the helper then returns nullptr.
        [&] { QTRY_VERIFY((pin = _f->dialog<PinDialog>()) != nullptr); }();
        return pin;
    }

    ParentGateDialog* openGate() {
        QTest::mouseClick(_f->screen->actionButton(TalkerScreen::Action::Documentation), Qt::LeftButton);
        ParentGateDialog* gate = nullptr;
        [&] { QTRY_VERIFY((gate = _f->dialog<ParentGateDialog>()) != nullptr); }();
        return gate;
    }

    // Enters a whole PIN through the dialog and waits until the dialog has closed, whatever the
    // outcome, so the next step sees the result of this try.
    void typePin(const QString& pin) {
        PinDialog* dialog = openPin();
        QTest::keyClicks(dialog->field(), pin);
        QTest::keyClick(dialog->field(), Qt::Key_Return);
        [&] { QTRY_VERIFY(!openDialog(_f->screen)); }();
    }

    ChangePinDialog* openChangePin() {
        QTest::mouseClick(_f->screen->actionButton(TalkerScreen::Action::ChangePin), Qt::LeftButton);
        ChangePinDialog* dialog = nullptr;
        [&] { QTRY_VERIFY((dialog = _f->dialog<ChangePinDialog>()) != nullptr); }();
        return dialog;
    }

    // Steps the page scan to target with Space and chooses it with Enter: its row first, then the key in the row.
    static void scanTo(PageScanner* scanner, QWidget* window, QWidget* target) {
        // rows().value() yields an empty list when row() is out of range, so contains() is simply
        // false there; at most 40 Space presses are spent before the check below fails.
        for (int i = 0; i < 40 && !scanner->rows().value(scanner->row()).contains(target); ++i)
            QTest::keyClick(window, Qt::Key_Space);
        QVERIFY2(scanner->rows().value(scanner->row()).contains(target), "the target is in no scanned row");
        // A row holding a single key is chosen by the final Enter alone; otherwise the first Enter
        // enters the row's item stage and up to 10 Space presses step to the key.
        if (scanner->rows().at(scanner->row()).size() > 1) {
            QTest::keyClick(window, Qt::Key_Return);
            QVERIFY(scanner->itemStage());
            for (int i = 0; i < 10 && scanner->current() != target; ++i)
                QTest::keyClick(window, Qt::Key_Space);
            QCOMPARE(scanner->current(), target);
        }
        QTest::keyClick(window, Qt::Key_Return);
    }

private Q_SLOTS:
    // Runs after every test function and every data row, dropping the fixture so the next one
    // begins with a newly built one.
    void cleanup() { _f.reset(); }

    void pin_data() {
        QTest::addColumn<QString>("stored"); // null: no PIN in the store
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter in the field instead of "ok"
        QTest::addColumn<bool>("opens");
        // With nothing stored the default PIN 7096 opens; typed text is compared as it is, so a
        // trailing space fails, and a stored PIN, letters included, replaces the default, while an
        // empty stored string counts as none.
        QTest::newRow("default") << QString() << "7096" << false << true;
        QTest::newRow("default with Enter") << QString() << "7096" << true << true;
        QTest::newRow("trailing space") << QString() << "7096 " << false << false;
        QTest::newRow("other digits") << QString() << "1234" << true << false;
        QTest::newRow("stored PIN") << QString("2468") << "2468" << false << true;
        QTest::newRow("default no longer") << QString("2468") << "7096" << false << false;
        QTest::newRow("letters as stored") << QString("abc") << "abc" << true << true;
        QTest::newRow("empty stored means default") << QString("") << "7096" << false << true;
    }
    void pin() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(bool, opens);
        _f = std::make_unique<EditFixture>();
        // A null QString skips the store entirely, unlike the last row, where an empty string is
        // written.
        if (!stored.isNull())
            _f->fakes.preferences.setString(QStringLiteral("kalvo_edit_pin"), stored);
        PinDialog* pin = openPin();
        QVERIFY(pin->field()->hasFocus());
        QCOMPARE(pin->field()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(pin->field(), typed);
        if (enter)
            QTest::keyClick(pin->field(), Qt::Key_Return);
        else
            QTest::mouseClick(pin->okButton(), Qt::LeftButton);
        // The dialog closes after every submission, right or wrong; only edit mode, the snackbar
        // and the lock button's tooltip tell the outcome.
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_COMPARE(_f->editMode(), opens);
        QTRY_COMPARE(snackbarText(_f->screen), opens ? QString() : l10n(*_f->scope).wrongPin());
        QCOMPARE(_f->lockButton()->toolTip(), opens ? l10n(*_f->scope).exitEditMode() : l10n(*_f->scope).editMode());
    }

    // A switch user types the PIN on the dialog's keypad with Space and Enter alone; the field, which a switch
    // cannot type into, is not a stop. Without scanning or dwell the dialog shows no keypad.
    void pinByScanning() {
        _f = std::make_unique<EditFixture>();
        // Without scanning the dialog has no keypad; Escape in the field closes it before the
        // fixture is replaced.
        QVERIFY(openPin()->keypad() == nullptr);
        QTest::keyClick(_f->dialog<PinDialog>()->field(), Qt::Key_Escape);
        QTRY_VERIFY(!openDialog(_f->screen));
        _f.reset();

        // The long scan interval keeps the scanner from stepping on its own, so only the Space
        // presses below move it.
        _f = std::make_unique<EditFixture>(ProfilesCompanion{.scanningEnabled = true, .scanIntervalMs = 100000});
        auto* scanner = _f->app->findChild<PageScanner*>();
        QVERIFY(scanner);
        PinDialog* pin = openPin();
        QVERIFY(pin->keypad() && pin->keypad()->isVisible());
        // Once the dialog is open the scanner's root moves to it.
        QTRY_VERIFY(scanner->scanRoot() == pin);
        for (const auto& row : scanner->rows())
            QVERIFY(!row.contains(pin->field()));
        QWidget* window = _f->app.get();
        auto* backspace = pin->keypad()->findChild<QPushButton*>(QStringLiteral("pinBackspace"));
        // 7, 0, 9, 9, backspace, 6: the backspace removes the second 9, leaving 7096, the default
        // PIN compared below.
        for (QWidget* key : {static_cast<QWidget*>(pin->digitKey(7)), static_cast<QWidget*>(pin->digitKey(0)),
                             static_cast<QWidget*>(pin->digitKey(9)), static_cast<QWidget*>(pin->digitKey(9)),
                             static_cast<QWidget*>(backspace), static_cast<QWidget*>(pin->digitKey(6))}) {
            scanTo(scanner, window, key);
            // Failed checks inside scanTo only return from scanTo, so the loop stops here instead
            // of pressing on with the scanner in an unknown place.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(pin->field()->text(), PinService::defaultPin());
        // The keypad's own ok key, reached by scanning too, submits the PIN.
        scanTo(scanner, window, pin->keypad()->findChild<QPushButton*>(QStringLiteral("pinKeypadOk")));
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_VERIFY(_f->editMode());
    }

    void pinCancelled() {
        _f = std::make_unique<EditFixture>();
        const QString wrongPin = l10n(*_f->scope).wrongPin();

        // Cancel on an empty field and a click beside the dialog say nothing.
        QTest::mouseClick(openPin()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QTest::keyClicks(openPin()->field(), QStringLiteral("12"));
        clickOutside(_f->screen);
        QTRY_VERIFY(!openDialog(_f->screen));
        // The short wait gives a late snackbar time to appear before its absence is checked.
        QTest::qWait(20);
        QCOMPARE(snackbarText(_f->screen), QString());

        // Cancel after typing counts as a wrong PIN; the field takes at most 8 characters.
        PinDialog* pin = openPin();
        // Ten characters typed, eight kept: 7096709670 becomes 70967096.
        QTest::keyClicks(pin->field(), QStringLiteral("7096709670"));
        QCOMPARE(pin->field()->text(), QStringLiteral("70967096"));
        QTest::mouseClick(pin->cancelButton(), Qt::LeftButton);
        QTRY_COMPARE(snackbarText(_f->screen), wrongPin);
        QVERIFY(!_f->editMode());
    }

    // Five wrong PINs in a row lock the dialog for a minute, across openings; the right PIN does not open edit mode
    // then, and does once the minute has passed.
    void wrongPinsLock() {
        _f = std::make_unique<EditFixture>();
        FakeClock& clock = _f->fakes.clock;
        // kMaxWrongTries - 1 wrong tries only report a wrong PIN; the next wrong one, with other
        // digits, is what starts the lock.
        for (int i = 0; i < PinService::kMaxWrongTries - 1; ++i)
            typePin(QStringLiteral("1111"));
        QTRY_COMPARE(snackbarText(_f->screen), l10n(*_f->scope).wrongPin());
        typePin(QStringLiteral("2222"));
        // The lock message counts whole seconds, 60 at the start.
        QTRY_COMPARE(snackbarText(_f->screen), l10n(*_f->scope).pinLocked(60));

        // 15.5 s into the lock 44.5 s remain and the label shows 45, so the remaining time is
        // rounded up.
        clock.advance(15'500);
        PinDialog* pin = openPin();
        QVERIFY(pin->lockLabel()->isVisible());
        QCOMPARE(pin->lockLabel()->text(), l10n(*_f->scope).pinLocked(45));
        QVERIFY(!pin->field()->isEnabled());
        QVERIFY(!pin->okButton()->isEnabled());
        clock.advance(20'000);
        // refreshLock updates the label from the clock: 35.5 s in, 24.5 s remain, shown as 25.
        pin->refreshLock();
        QCOMPARE(pin->lockLabel()->text(), l10n(*_f->scope).pinLocked(25));
        // Typed into the locked dialog, the right PIN changes nothing.
        QTest::keyClicks(pin->field(), PinService::defaultPin());
        QTest::keyClick(pin->field(), Qt::Key_Return);
        QTest::qWait(20);
        QVERIFY(!_f->editMode());
        // The service itself answers Locked for the right PIN, not only the disabled dialog.
        QCOMPARE(await(pinServiceProvider(*_f->scope).tryPin(PinService::defaultPin())), PinService::Check::Locked);
        clickOutside(_f->screen);
        QTRY_VERIFY(!openDialog(_f->screen));
        QVERIFY(!_f->editMode());

        // The minute is over: tries are taken again, and a right one resets the count.
        clock.advance(25'000);
        pin = openPin();
        QVERIFY(pin->field()->isEnabled());
        QVERIFY(!pin->lockLabel()->isVisible());
        QTest::keyClicks(pin->field(), PinService::defaultPin());
        QTest::keyClick(pin->field(), Qt::Key_Return);
        QTRY_VERIFY(_f->editMode());
        PinService& service = pinServiceProvider(*_f->scope);
        // A right PIN before the limit resets the count, so after kMaxWrongTries - 1 wrong tries
        // and a right one, the next wrong try is Wrong again and no lock is running.
        for (int i = 0; i < PinService::kMaxWrongTries - 1; ++i)
            QCOMPARE(await(service.tryPin(QStringLiteral("0000"))), PinService::Check::Wrong);
        QCOMPARE(await(service.tryPin(PinService::defaultPin())), PinService::Check::Right);
        QCOMPARE(await(service.tryPin(QStringLiteral("0000"))), PinService::Check::Wrong);
        QCOMPARE(service.lockedForMs(), qint64(0));
    }

    void changePin_data() {
        QTest::addColumn<QString>("oldPin");
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("message"); // message key; empty: changed
        const QString arabicDigits = QStringLiteral("\u0662\u0664\u0666\u0668");
        // The rows show that a new PIN of 4 to 8 digits is taken; three digits, letters, an inner
        // space and digits of another script break the rules, and a repeat that differs is a
        // mismatch.
        QTest::newRow("changed") << "7096"
                                 << "2468"
                                 << "2468"
                                 << "";
        QTest::newRow("eight digits") << "7096"
                                      << "12345678"
                                      << "12345678"
                                      << "";
        QTest::newRow("wrong old PIN") << "7095"
                                       << "2468"
                                       << "2468"
                                       << "wrongPin";
        QTest::newRow("too short") << "7096"
                                   << "246"
                                   << "246"
                                   << "pinRules";
        QTest::newRow("not digits") << "7096"
                                    << "24a8"
                                    << "24a8"
                                    << "pinRules";
        QTest::newRow("space inside") << "7096"
                                      << "24 68"
                                      << "24 68"
                                      << "pinRules";
        QTest::newRow("digits of another script") << "7096" << arabicDigits << arabicDigits << "pinRules";
        QTest::newRow("typed differently") << "7096"
                                           << "2468"
                                           << "2469"
                                           << "pinMismatch";
    }
    void changePin() {
        QFETCH(QString, oldPin);
        QFETCH(QString, newPin);
        QFETCH(QString, repeated);
        QFETCH(QString, message);
        _f = std::make_unique<EditFixture>();
        // Edit mode is set straight through its provider, without the PIN dialog, before the
        // change dialog is opened.
        editModeProvider(*_f->scope).set(true);
        ChangePinDialog* dialog = openChangePin();
        QVERIFY(dialog->oldField()->hasFocus());
        for (QLineEdit* field : {dialog->oldField(), dialog->newField(), dialog->repeatField()})
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        QTest::keyClicks(dialog->oldField(), oldPin);
        QTest::keyClick(dialog->oldField(), Qt::Key_Return); // on to the next field
        QVERIFY(dialog->newField()->hasFocus());
        // The new and repeated PINs are set directly instead of typed.
        dialog->newField()->setText(newPin);
        dialog->repeatField()->setText(repeated);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // A reference into the fake store, so reads further down see what the save wrote.
        const QMap<QString, QVariant>& stored = _f->fakes.preferences.values;
        // A rule break keeps the dialog open and writes no hash record.
        if (message == QLatin1String("pinRules")) {
            // The rule under the fields turns red rather than being said twice.
            const QColor error = themeProvider(*_f->scope).get().scheme.error;
            QTRY_COMPARE(dialog->rules()->palette().color(QPalette::WindowText), error);
            QCOMPARE(dialog->rules()->text(), l10n(*_f->scope).pinRules());
            QVERIFY(!dialog->message()->isVisible());
            QCOMPARE(openDialog(_f->screen), dialog);
            QVERIFY(!stored.contains(QString::fromLatin1(PinService::kPinHashKey)));
            return;
        }
        // A wrong old PIN or a mismatch shows its message, leaves the rules label out of the error
        // colour and also keeps the dialog open with nothing stored.
        if (!message.isEmpty()) {
            QTRY_VERIFY(dialog->message()->isVisible());
            // message is a localisation key, turned into text by l10n's text().
            QCOMPARE(dialog->message()->text(), l10n(*_f->scope).text(message.toLatin1().constData()));
            QVERIFY(dialog->rules()->palette().color(QPalette::WindowText) !=
                    themeProvider(*_f->scope).get().scheme.error);
            QCOMPARE(openDialog(_f->screen), dialog);
            QVERIFY(!stored.contains(QString::fromLatin1(PinService::kPinHashKey)));
            return;
        }
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_COMPARE(snackbarText(_f->screen), l10n(*_f->scope).pinChanged());
        // Kept salted and hashed: neither the PIN nor a plain digest of it is in the store.
        const QString record = stored.value(QString::fromLatin1(PinService::kPinHashKey)).toString();
        // The record starts with the scheme name; the record built in changeReplacesAPinInClear
        // shows the rest is rounds, salt and key, the last two in base64, joined by $.
        QVERIFY(record.startsWith(QLatin1String("pbkdf2-sha256$")));
        QVERIFY(!record.contains(newPin));
        // Base64 of an unsalted SHA-256 of the PIN must not appear in the record either.
        QVERIFY(!record.contains(
            QString::fromLatin1(QCryptographicHash::hash(newPin.toUtf8(), QCryptographicHash::Sha256).toBase64())));
        // The clear-text entry under kPinKey is not written either.
        QVERIFY(!stored.contains(QString::fromLatin1(PinService::kPinKey)));

        // The new PIN opens edit mode, also for a service made afresh (a restart), and the old one does not.
        PinService fresh(&_f->fakes.preferences, &_f->fakes.clock);
        QVERIFY(await(fresh.verify(newPin)));
        // 7096, the default, no longer opens once a PIN is stored.
        QVERIFY(!await(fresh.verify(QStringLiteral("7096"))));
        editModeProvider(*_f->scope).set(false);
        // Back out of edit mode, the old default PIN typed into the dialog leaves it closed, and
        // the new PIN opens it.
        typePin(QStringLiteral("7096"));
        QVERIFY(!_f->editMode());
        typePin(newPin);
        QTRY_VERIFY(_f->editMode());
        // Two changes of the same PIN are salted differently.
        await(fresh.changePin(newPin, newPin, newPin));
        QVERIFY(stored.value(QString::fromLatin1(PinService::kPinHashKey)).toString() != record);
    }

    // A PIN set by hand in clear, from before PINs were changed in the application, still works and is replaced by
    // the first change.
    void changeReplacesAPinInClear() {
        _f = std::make_unique<EditFixture>();
        FakePreferences& prefs = _f->fakes.preferences;
        // A PIN in clear under kPinKey, with no hash record beside it.
        prefs.setString(QString::fromLatin1(PinService::kPinKey), QStringLiteral("1357"));
        PinService& service = pinServiceProvider(*_f->scope);
        // The clear PIN takes the place of the default, so 7096 is a wrong old PIN.
        QCOMPARE(await(service.changePin(QStringLiteral("7096"), QStringLiteral("8642"), QStringLiteral("8642"))),
                 PinService::Change::WrongOld);
        QCOMPARE(await(service.changePin(QStringLiteral("1357"), QStringLiteral("8642"), QStringLiteral("8642"))),
                 PinService::Change::Changed);
        // The successful change removes the clear entry and leaves only the hash.
        QVERIFY(!prefs.values.contains(QString::fromLatin1(PinService::kPinKey)));
        QVERIFY(await(service.verify(QStringLiteral("8642"))));
        QVERIFY(!await(service.verify(QStringLiteral("1357"))));
        // A record keeps its own round count: one written with another count still opens.
        const QByteArray salt("0123456789abcdef");
        // 1000 rounds and a 32-byte key, put together below in the record format: scheme, rounds,
        // salt and key in base64, joined by $.
        const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "4711", salt, 1000, 32);
        prefs.setString(QString::fromLatin1(PinService::kPinHashKey),
                        QStringLiteral("pbkdf2-sha256$1000$%1$%2")
                            .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64())));
        // The record is read at each verify, so 4711 now opens and 8642, from the record just
        // overwritten, does not.
        QVERIFY(await(service.verify(QStringLiteral("4711"))));
        QVERIFY(!await(service.verify(QStringLiteral("8642"))));
        // A damaged record lets nobody in.
        prefs.setString(QString::fromLatin1(PinService::kPinHashKey), QStringLiteral("pbkdf2-sha256$x$y"));
        // A record that cannot be read makes verify's result fail with an error rather than answer
        // false.
        QVERIFY(!failureOf(service.verify(QStringLiteral("8642"))).isEmpty());
    }

    // Ten minutes without an edit end edit mode; the banner counts the last half minute down; an edit and "stay"
    // start the time again.
    void editModeEndsWhenIdle() {
        _f = std::make_unique<EditFixture>();
        FakeClock& clock = _f->fakes.clock;
        // Time comes only from the fake clock and is acted on only at tick(), so each step
        // advances the clock and ticks by hand.
        EditModeTimeout& timeout = editTimeoutProvider(*_f->scope);
        editModeProvider(*_f->scope).set(true);
        QWidget* banner = _f->screen->editCountdown();
        // One second before the warning window opens, the banner is still hidden.
        clock.advance(EditModeTimeout::kIdleMs - EditModeTimeout::kWarnMs - 1000);
        timeout.tick();
        QVERIFY(!banner->isVisible());
        // Exactly kIdleMs - kWarnMs in, the banner appears with 30 s left.
        clock.advance(1000);
        timeout.tick();
        QVERIFY(banner->isVisible());
        QCOMPARE(_f->screen->editCountdownText()->text(), l10n(*_f->scope).editEndsIn(30));
        // 12.3 s on, 17.7 s remain and the banner shows 18: the count is rounded up.
        clock.advance(12'300);
        timeout.tick();
        QCOMPARE(_f->screen->editCountdownText()->text(), l10n(*_f->scope).editEndsIn(18));

        // Stay hides the banner and restarts the idle time, so a second short of a full kIdleMs
        // later edit mode is still on.
        QTest::mouseClick(_f->screen->stayButton(), Qt::LeftButton);
        QVERIFY(!banner->isVisible());
        clock.advance(EditModeTimeout::kIdleMs - 1000);
        timeout.tick();
        QVERIFY(_f->editMode());
        // An edit starts the time again.
        await(buttonEditorProvider(*_f->scope).setHidden(_f->button(QStringLiteral("I")), true));
        QVERIFY(!banner->isVisible());
        clock.advance(EditModeTimeout::kIdleMs - 1000);
        timeout.tick();
        QVERIFY(_f->editMode());
        // The last second reaches a full kIdleMs since the edit: edit mode ends, the banner goes
        // and the lock button offers edit mode again.
        clock.advance(1000);
        timeout.tick();
        QVERIFY(!_f->editMode());
        QVERIFY(!banner->isVisible());
        QCOMPARE(_f->lockButton()->toolTip(), l10n(*_f->scope).editMode());
        // Outside edit mode time passes without effect, and entering starts afresh.
        clock.advance(EditModeTimeout::kIdleMs * 2);
        timeout.tick();
        // Two idle periods went by outside edit mode, yet the tick right after entering does not
        // end it.
        editModeProvider(*_f->scope).set(true);
        timeout.tick();
        QVERIFY(_f->editMode());
        QVERIFY(!banner->isVisible());
    }

    void lockLeavesEditModeWithoutAsking() {
        _f = std::make_unique<EditFixture>();
        editModeProvider(*_f->scope).set(true);
        // In edit mode the lock button leaves at once, and no PIN dialog is opened.
        QTest::mouseClick(_f->lockButton(), Qt::LeftButton);
        QVERIFY(!_f->editMode());
        QVERIFY(!openDialog(_f->screen));
    }

    void gateFactors() {
        _f = std::make_unique<EditFixture>();
        QSet<int> seen;
        // 400 dialogs give 800 factors, each checked to lie in 3 to 9.
        for (int i = 0; i < 400; ++i) {
            ParentGateDialog gate(*_f->scope);
            for (int factor : {gate.a(), gate.b()}) {
                QVERIFY2(factor >= 3 && factor <= 9, qPrintable(QString::number(factor)));
                seen.insert(factor);
            }
        }
        QCOMPARE(seen.size(), 7); // every factor from 3 to 9 comes up
    }

    void gateAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        // 7 × 8 = 56: spaces around the answer and a leading zero are accepted; a space between
        // digits, empty text, another product and letters are not.
        QTest::newRow("56") << "56" << true;
        QTest::newRow("space before") << " 56" << true;
        QTest::newRow("space after") << "56 " << true;
        QTest::newRow("leading zero") << "056" << true;
        QTest::newRow("digits apart") << "5 6" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("wrong product") << "57" << false;
        QTest::newRow("not a number") << "abc" << false;
    }
    void gateAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        // isRightAnswer is static and needs no fixture, so this slot builds none.
        QCOMPARE(ParentGateDialog::isRightAnswer(answer, 7, 8), right);
    }

    void documentation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        // A language with a guide page opens its index; an unknown code falls back to the docs
        // root.
        QTest::newRow("catalogue language") << QString("de") << "docs/de/index.html";
        QTest::newRow("unknown code") << QString("xx") << "docs/";
    }
    void documentation() {
        QFETCH(QString, language);
        QFETCH(QString, path);
        _f = std::make_unique<EditFixture>(ProfilesCompanion{.languageCode = language});
        // The fake records each URL it is asked to open; the checks below read that list.
        QList<QUrl>& opened = _f->fakes.urls.opened;

        // A wrong answer closes the question and opens nothing; so does a click beside it.
        ParentGateDialog* gate = openGate();
        QVERIFY(gate->answerField()->hasFocus());
        // Three characters fit every answer, up to 81, as well as the leading space typed further
        // down.
        QCOMPARE(gate->answerField()->maxLength(), 3);
        // The product plus one is always wrong.
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b() + 1));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        QTRY_VERIFY(!openDialog(_f->screen));
        // This gate is closed by a click beside it, not answered.
        openGate();
        clickOutside(_f->screen);
        QTRY_VERIFY(!openDialog(_f->screen));
        QTest::qWait(20);
        QVERIFY(opened.isEmpty());

        gate = openGate();
        // A leading space before the right product, which the check trims.
        QTest::keyClicks(gate->answerField(), QStringLiteral(" %1").arg(gate->a() * gate->b()));
        // The last push button in the dialog is taken to be ok.
        QTest::mouseClick(gate->findChildren<QPushButton*>().last(), Qt::LeftButton); // "ok"
        // Which branch runs depends on whether the build has a docs root address.
        if (docsRoot().isEmpty()) {
            // No address in this build: the shipped guide, written out and opened as a local file.
            QTRY_COMPARE(opened.size(), 1);
            QVERIFY(opened.first().isLocalFile());
            QVERIFY(opened.first().toLocalFile().endsWith(QStringLiteral("/guide/en/index.html")));
            QFile page(opened.first().toLocalFile());
            QVERIFY(page.open(QIODevice::ReadOnly));
            // The written guide links on to first-steps.html, and its stylesheet sits one level
            // above the language folder.
            QVERIFY(page.readAll().contains("first-steps.html"));
            QVERIFY(QFile::exists(QFileInfo(page).dir().filePath(QStringLiteral("../guide.css"))));
        } else {
            // With an address, the row's path is appended to the root; docsUri with no language
            // gives the root's docs/ path.
            QTRY_COMPARE(opened, QList<QUrl>{QUrl(docsRoot() + path)});
            QCOMPARE(docsUri(std::nullopt), QUrl(docsRoot() + QStringLiteral("docs/")));
        }
    }
};

QTEST_MAIN(TestGuards)
#include "tst_guards.moc"
