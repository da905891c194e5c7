#include "edit_fixture.h"
#include "features/edit/pin_dialog.h"
#include "features/shared/docs_link.h"
#include "features/shared/parent_gate.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kalvo;
using namespace kalvo::test;

class TestGuards : public QObject {
    Q_OBJECT

    std::unique_ptr<EditFixture> _f;

    PinDialog* openPin() {
        QTest::mouseClick(_f->lockButton(), Qt::LeftButton);
        PinDialog* pin = nullptr;
        [&] { QTRY_VERIFY((pin = _f->dialog<PinDialog>()) != nullptr); }();
        return pin;
    }

    ParentGateDialog* openGate() {
        QTest::mouseClick(_f->screen->actionButton(TalkerScreen::Action::Documentation), Qt::LeftButton);
        ParentGateDialog* gate = nullptr;
        [&] { QTRY_VERIFY((gate = _f->dialog<ParentGateDialog>()) != nullptr); }();
        return gate;
    }

private Q_SLOTS:
    void cleanup() { _f.reset(); }

    void pin_data() {
        QTest::addColumn<QString>("stored"); // null: no PIN in the store
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter in the field instead of "ok"
        QTest::addColumn<bool>("opens");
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
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_COMPARE(_f->editMode(), opens);
        QTRY_COMPARE(snackbarText(_f->screen), opens ? QString() : l10n(*_f->scope).wrongPin());
        QCOMPARE(_f->lockButton()->toolTip(), opens ? l10n(*_f->scope).exitEditMode() : l10n(*_f->scope).editMode());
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
        QTest::qWait(20);
        QCOMPARE(snackbarText(_f->screen), QString());

        // Cancel after typing counts as a wrong PIN; the field takes at most 8 characters.
        PinDialog* pin = openPin();
        QTest::keyClicks(pin->field(), QStringLiteral("7096709670"));
        QCOMPARE(pin->field()->text(), QStringLiteral("70967096"));
        QTest::mouseClick(pin->cancelButton(), Qt::LeftButton);
        QTRY_COMPARE(snackbarText(_f->screen), wrongPin);
        QVERIFY(!_f->editMode());
    }

    void lockLeavesEditModeWithoutAsking() {
        _f = std::make_unique<EditFixture>();
        editModeProvider(*_f->scope).set(true);
        QTest::mouseClick(_f->lockButton(), Qt::LeftButton);
        QVERIFY(!_f->editMode());
        QVERIFY(!openDialog(_f->screen));
    }

    void gateFactors() {
        _f = std::make_unique<EditFixture>();
        QSet<int> seen;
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
        QCOMPARE(ParentGateDialog::isRightAnswer(answer, 7, 8), right);
    }

    void documentation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("catalogue language") << QString("de") << "docs/de/index.html";
        QTest::newRow("unknown code") << QString("xx") << "docs/";
    }
    void documentation() {
        QFETCH(QString, language);
        QFETCH(QString, path);
        _f = std::make_unique<EditFixture>(ProfilesCompanion{.languageCode = language});
        QList<QUrl>& opened = _f->fakes.urls.opened;

        // A wrong answer closes the question and opens nothing; so does a click beside it.
        ParentGateDialog* gate = openGate();
        QVERIFY(gate->answerField()->hasFocus());
        QCOMPARE(gate->answerField()->maxLength(), 3);
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b() + 1));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        QTRY_VERIFY(!openDialog(_f->screen));
        openGate();
        clickOutside(_f->screen);
        QTRY_VERIFY(!openDialog(_f->screen));
        QTest::qWait(20);
        QVERIFY(opened.isEmpty());

        gate = openGate();
        QTest::keyClicks(gate->answerField(), QStringLiteral(" %1").arg(gate->a() * gate->b()));
        QTest::mouseClick(gate->findChildren<QPushButton*>().last(), Qt::LeftButton); // "ok"
        QTRY_COMPARE(opened, QList<QUrl>{QUrl(docsRoot() + path)});
        QCOMPARE(docsUri(std::nullopt), QUrl(docsRoot() + QStringLiteral("docs/")));
    }
};

QTEST_MAIN(TestGuards)
#include "tst_guards.moc"
