/*
 * Tests the shared modal helpers. showDialog and showBottomSheet return a task that resolves to
 * whether the panel was accepted, and run records that outcome in a Result. Each test opens a
 * panel over a real window, finds it with openDialog, and closes it in one of several ways: the OK
 * button, an outside click, Escape, accept(), or deleting the window. It then checks the recorded
 * result, that widgets under the panel got no click, and where focus ended up. The last test
 * checks that a newer snackbar replaces the older one and clears itself.
 */
#include "features/shared/modal.h"
#include "support/test_util.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kalvo;
using namespace kalvo::test;

namespace {

// Written by run once the awaited task ends. done stays false while the panel is open, so tests
// poll it with QTRY_VERIFY.
struct Result {
    bool done = false;
    bool accepted = false;
};

// The caller must keep out alive until done turns true, because the coroutine writes through it
// after the panel closes.
QCoro::Task<void> run(QCoro::Task<bool> task, Result* out) {
    out->accepted = co_await std::move(task);
    out->done = true;
}

// A dialog with two fields and an OK button that accepts.
QDialog* makeDialog(QLineEdit** first = nullptr) {
    // The dialog is created without a parent and handed as is to showDialog or showBottomSheet.
    auto* dialog = new QDialog;
    auto* layout = new QVBoxLayout(dialog);
    auto* a = new QLineEdit(dialog);
    a->setObjectName(QStringLiteral("first"));
    auto* b = new QLineEdit(dialog);
    b->setObjectName(QStringLiteral("second"));
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("ok"));
    // This is the only way to accept by clicking. Tests find the button by the object name "ok".
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(ok);
    // Optional out-parameter, so a test can put focus into the first field before pressing Tab.
    if (first)
        *first = a;
    return dialog;
}

} // namespace

class TestModal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row names a way of closing and the result run must record. Only the OK button accepts;
    // the outside click and Escape both give false.
    void dialogResolves_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ok button") << "ok" << true;
        QTest::newRow("outside click") << "outside" << false;
        QTest::newRow("escape") << "escape" << false;
    }

    void dialogResolves() {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        QWidget window;
        window.resize(900, 640);
        auto* below = new QPushButton(QStringLiteral("below"), &window);
        int belowClicks = 0;
        connect(below, &QPushButton::clicked, &window, [&] { ++belowClicks; });
        window.show();
        // Focus starts on below, so the test can check that opening moves it away and closing
        // brings it back.
        below->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Result result;
        // below is the widget the panel opens from; openDialog then finds the panel inside window.
        auto task = run(showDialog(below, makeDialog()), &result);
        QDialog* dialog = openDialog(&window);
        QVERIFY(dialog);
        // The panel's geometry must fit inside the 900x640 window rect.
        QVERIFY2(window.rect().contains(dialog->geometry()), "the panel lies inside the window");
        QVERIFY(!below->hasFocus());

        if (how == QLatin1String("ok")) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        } else if (how == QLatin1String("outside")) {
            clickOutside(&window);
        } else {
            // Escape goes to whichever widget holds focus, which by now is no longer below.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(result.done);
        QCOMPARE(result.accepted, accepted);
        // No way of closing may leak a click to the button under the panel.
        QCOMPARE(belowClicks, 0);
        // QTRY, because the panel may still be present for a moment after result.done is set.
        QTRY_VERIFY(!openDialog(&window));
        QTRY_VERIFY2(below->hasFocus(), "focus returns to where it was");
    }

    void scrimBlocksTheWidgetsBelowAndTabStaysInside() {
        QWidget window;
        window.resize(900, 640);
        auto* below = new QPushButton(QStringLiteral("below"), &window);
        below->setGeometry(0, 0, 200, 60);
        int belowClicks = 0;
        connect(below, &QPushButton::clicked, &window, [&] { ++belowClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Result result;
        QLineEdit* first = nullptr;
        // makeDialog hands back its first field so focus can start inside the panel.
        auto task = run(showDialog(&window, makeDialog(&first)), &result);
        first->setFocus();
        // Five Tabs over two fields and a button cycle past the end more than once, and after each
        // one focus must still be inside the panel.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(openDialog(&window)->isAncestorOf(QApplication::focusWidget()), "Tab never leaves the dialog");
        }
        // The scrim lies over the button, so this click dismisses the dialog instead of pressing it.
        QTest::mouseClick(openDialog(&window)->parentWidget(), Qt::LeftButton, {}, below->geometry().center());
        // The click at below's centre lands on the layer under the panel, so the task ends and
        // below counts no click.
        QTRY_VERIFY(result.done);
        QCOMPARE(belowClicks, 0);
    }

    void bottomSheetSitsAtTheBottomEdge() {
        QWidget window;
        window.resize(1280, 860);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Result result;
        // 0.85 is the share of the window's height the sheet takes.
        auto task = run(showBottomSheet(&window, makeDialog(), 0.85), &result);
        QDialog* sheet = openDialog(&window);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->geometry().bottom(), window.rect().bottom());
        // The expected height is the window height times 0.85 with the fraction cut off, so the
        // sheet passes only if its height comes out the same way.
        QCOMPARE(sheet->height(), int(860 * 0.85));
        // Follows the window's size.
        window.resize(900, 640);
        // After the resize to 900x640 the sheet must re-anchor at the new bottom edge and take
        // 0.85 of the new height.
        QTRY_COMPARE(sheet->geometry().bottom(), window.rect().bottom());
        QCOMPARE(sheet->height(), int(640 * 0.85));
        sheet->accept();
        QTRY_VERIFY(result.done);
        QVERIFY(result.accepted);
    }

    void stackedDialogsResolveInTurn() {
        QWidget window;
        window.resize(900, 640);
        window.show();
        Result sheet, dialog;
        auto t1 = run(showBottomSheet(&window, makeDialog(), 0.85), &sheet);
        QDialog* sheetPanel = openDialog(&window);
        // The second dialog opens from the sheet's panel, so it stacks above the sheet.
        auto t2 = run(showDialog(sheetPanel, makeDialog()), &dialog);
        QVERIFY(openDialog(&window) != sheetPanel);
        // An outside click closes only the topmost panel; the sheet stays open and unresolved.
        clickOutside(&window);
        QTRY_VERIFY(dialog.done);
        QVERIFY(!sheet.done);
        // Once the top dialog is gone, openDialog reports the sheet again.
        QTRY_COMPARE(openDialog(&window), sheetPanel);
        sheetPanel->accept();
        QTRY_VERIFY(sheet.done);
        QVERIFY(sheet.accepted);
    }

    void closingTheWindowResolvesAnOpenDialog() {
        auto* window = new QWidget;
        window->resize(900, 640);
        window->show();
        Result result;
        auto task = run(showDialog(window, makeDialog()), &result);
        // Deleting the window with the panel still open must still end the task, with false.
        delete window;
        QTRY_VERIFY(result.done);
        QVERIFY(!result.accepted);
    }

    void newerSnackbarReplacesTheOlder() {
        QWidget window;
        window.resize(900, 640);
        window.show();
        showSnackbar(&window, QStringLiteral("first"));
        QCOMPARE(snackbarText(&window), QStringLiteral("first"));
        // A second message replaces the first, so only "second" is readable.
        showSnackbar(&window, QStringLiteral("second"));
        QCOMPARE(snackbarText(&window), QStringLiteral("second"));
        auto* bar = window.findChild<QLabel*>(QStringLiteral("kalvoSnackbar"));
        QVERIFY(bar);
        // QTRY, because the replaced label may linger briefly; only one label with that object
        // name may remain.
        QTRY_COMPARE(window.findChildren<QLabel*>(QStringLiteral("kalvoSnackbar")).size(), 1);
        QVERIFY(window.rect().contains(window.findChild<QLabel*>(QStringLiteral("kalvoSnackbar"))->geometry()));
        // The text clears on its own within the 6000 ms allowed.
        QTRY_VERIFY_WITH_TIMEOUT(snackbarText(&window).isEmpty(), 6000);
    }
};

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
