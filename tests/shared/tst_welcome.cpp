/*
 * Tests the first-run introduction shown by OnboardingGate, the donation footer that appears from
 * the eleventh run, and the grown-ups question asked before a donation link opens. Each test
 * builds Run values over one TestPlatform, which init makes fresh for every test function and data
 * row. Preferences written during one Run are therefore seen by the next, standing in for
 * restarting the app. The done flag and the launch count are read straight from the fake
 * preferences under kDone and kCount. Opened links are checked through the fake URL launcher's
 * opened list.
 */
#include "app/app_main.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "features/talker/talker_screen.h"
#include "features/shared/donate_footer.h"
#include "features/shared/onboarding_gate.h"
#include "features/shared/parent_gate.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace kalvo;
using namespace kalvo::test;

namespace {

// Preference keys the tests read and seed directly: the introduction's done flag and the number of
// runs counted so far.
const QString kDone = QStringLiteral("kalvo_onboarding_done");
const QString kCount = QStringLiteral("kalvo_launch_count");

// One run of the application as far as these pieces see it: a scope over the shared platform and a window.
struct Run {
    // The window gets a vertical layout so gateIn and the tests can add widgets through
    // layout()->addWidget.
    explicit Run(const Platform& platform) : scope(platform) {
        window.resize(900, 640);
        new QVBoxLayout(&window);
    }
    // Declared before window, so window is destroyed first and scope last.
    AppScope scope;
    QWidget window;
};

} // namespace

class TestWelcome : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> _platform;

    // A plain label stands in for the board. The gate goes into run.window's layout, and the
    // window is shown so the gate can react to being displayed.
    OnboardingGate* gateIn(Run& run) {
        auto* gate = new OnboardingGate(run.scope, new QLabel(QStringLiteral("board")));
        run.window.layout()->addWidget(gate);
        run.window.show();
        return gate;
    }

private Q_SLOTS:
    // A fresh platform for each test function and data row, so no preference carries over between
    // tests.
    void init() { _platform = std::make_unique<TestPlatform>(); }

    void introductionShowsUntilClosedOnce_data() {
        QTest::addColumn<QString>("close");
        QTest::newRow("start button") << "start";
        QTest::newRow("outside click") << "outside";
        QTest::newRow("escape") << "escape";
    }

    void introductionShowsUntilClosedOnce() {
        QFETCH(QString, close);
        {
            Run run(_platform->platform());
            gateIn(run);
            // The introduction opens some time after the gate is shown, hence QTRY.
            QTRY_VERIFY(openDialog(&run.window));
            QDialog* dialog = openDialog(&run.window);
            QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("onboardingBody")));
            QVERIFY2(!_platform->preferences.values.contains(kDone), "nothing is stored while it is open");
            if (close == QLatin1String("start"))
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("onboardingStart")), Qt::LeftButton);
            else if (close == QLatin1String("outside"))
                clickOutside(&run.window);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            // Each of the three ways of closing stores done as true.
            QTRY_COMPARE(_platform->preferences.values.value(kDone), QVariant(true));
        }
        // The next run draws the board and shows nothing.
        Run next(_platform->platform());
        gateIn(next);
        QVERIFY(QTest::qWaitForWindowExposed(&next.window));
        // Gives a dialog that might open late the chance to appear before checking that none did.
        QTest::qWait(50);
        QVERIFY(!openDialog(&next.window));
    }

    void aRunEndingWithTheDialogOpenShowsItAgain() {
        {
            Run run(_platform->platform());
            gateIn(run);
            QTRY_VERIFY(openDialog(&run.window));
        }
        // Lets any work queued by the destroyed run finish before checking that nothing was
        // stored.
        QCoreApplication::processEvents();
        QVERIFY(!_platform->preferences.values.contains(kDone));
        Run next(_platform->platform());
        gateIn(next);
        // With no done flag stored, the next run shows the introduction again.
        QTRY_VERIFY(openDialog(&next.window));
    }

    void aGateNoLongerShownStoresNothing() {
        Run run(_platform->platform());
        OnboardingGate* gate = gateIn(run);
        gate->child()->repaint(); // the first frame has been drawn ...
        run.window.hide();        // ... and the screen went away before the question ran
        QTest::qWait(50);
        QVERIFY(!openDialog(&run.window));
        QVERIFY(!_platform->preferences.values.contains(kDone));
    }

    void unreadablePreferencesShowNothingAndStoreNothing() {
        // From here on, every getter on the fake preferences throws.
        _platform->preferences.unreadable = true;
        Run run(_platform->platform());
        gateIn(run);
        auto* footer = new DonateFooter(run.scope);
        run.window.layout()->addWidget(footer);
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        // The launch count ends in an error rather than a value, and neither the introduction nor
        // the footer appears.
        QTRY_VERIFY(launchCountProvider(run.scope).hasError());
        QTest::qWait(50);
        QVERIFY(!openDialog(&run.window));
        QVERIFY(!footer->supportLink()->isVisible());
        // Nothing is written at all, neither the done flag nor a count.
        QVERIFY(_platform->preferences.values.isEmpty());
    }

    void footerAppearsFromTheEleventhRun() {
        // Run k must store count k. The footer shows only when the count is above 10, so runs 1 to
        // 10 hide it and run 11 shows it.
        for (int runNumber = 1; runNumber <= 11; ++runNumber) {
            Run run(_platform->platform());
            // Several footers in one run count the run once.
            auto* first = new DonateFooter(run.scope);
            auto* second = new DonateFooter(run.scope);
            run.window.layout()->addWidget(first);
            run.window.layout()->addWidget(second);
            run.window.show();
            QTRY_VERIFY(launchCountProvider(run.scope).hasValue());
            // Two footers in the same scope still add one per run, not two.
            QCOMPARE(launchCountProvider(run.scope).value(), qint64(runNumber));
            QCOMPARE(_platform->preferences.values.value(kCount).toLongLong(), qint64(runNumber));
            const bool shown = runNumber > 10;
            QCOMPARE(first->supportLink()->isVisible(), shown);
            QCOMPARE(second->heartLink()->isVisible(), shown);
            // A hidden footer asks for no height.
            QCOMPARE(first->sizeHint().height() > 0, shown);
        }
    }

    void runElevenShowsTheFooterOnAllThreeScreens() {
        // A stored count of 10 makes this start run 11. The done flag keeps the introduction from
        // covering the screens.
        _platform->preferences.values[kCount] = 10;
        _platform->preferences.values[kDone] = true;
        auto running = startKalvoApp(_platform->platform());
        KalvoApp* root = running->root();
        root->resize(1000, 700);
        root->show();
        auto* talker = root->findChild<TalkerScreen*>();
        QVERIFY(talker);
        const auto footerShown = [](QWidget* screen) {
            auto* footer = screen->findChild<DonateFooter*>();
            return footer && footer->supportLink()->isVisible();
        };
        QTRY_VERIFY(footerShown(talker));
        // The Keyboard and Phrases pages each carry their own footer. Each page is pushed by its
        // action button and popped before the next one.
        for (auto action : {TalkerScreen::Action::Keyboard, TalkerScreen::Action::Phrases}) {
            QTest::mouseClick(talker->actionButton(action), Qt::LeftButton);
            QWidget* page = root->currentPage();
            QVERIFY(page != root->home());
            QTRY_VERIFY(footerShown(page));
            root->popPage();
        }
        // Visiting three screens in one run counts the run once: 10 becomes 11, not 13.
        QCOMPARE(_platform->preferences.values.value(kCount).toLongLong(), qint64(11));
    }

    void footerStaysOnOneLineInANarrowWindow() {
        // 20 is above 10, so the footer shows in this run.
        _platform->preferences.values[kCount] = 20;
        Run run(_platform->platform());
        auto* footer = new DonateFooter(run.scope);
        // The stretch pushes the footer to the bottom of what becomes a 320x200 window.
        static_cast<QVBoxLayout*>(run.window.layout())->addStretch(1);
        run.window.layout()->addWidget(footer);
        run.window.resize(320, 200);
        run.window.show();
        QTRY_VERIFY(footer->supportLink()->isVisible());
        // A height below three text lines means the footer did not wrap.
        QVERIFY(footer->height() < 3 * footer->fontMetrics().height());
        // The heart link's geometry is relative to the footer, so it is shifted by footer->pos()
        // into window coordinates.
        QVERIFY(run.window.rect().contains(footer->heartLink()->geometry().translated(footer->pos())));
    }

    void donationLinksAskTheGrownUpsQuestion_data() {
        QTest::addColumn<bool>("heart");
        QTest::addColumn<bool>("rightAnswer");
        QTest::newRow("text link, wrong answer") << false << false;
        QTest::newRow("heart, wrong answer") << true << false;
        QTest::newRow("text link, right answer") << false << true;
        QTest::newRow("heart, right answer") << true << true;
    }

    void donationLinksAskTheGrownUpsQuestion() {
        QFETCH(bool, heart);
        QFETCH(bool, rightAnswer);
        // With 11 stored, this run counts above 10 and the footer shows.
        _platform->preferences.values[kCount] = 11;
        Run run(_platform->platform());
        auto* footer = new DonateFooter(run.scope);
        run.window.layout()->addWidget(footer);
        run.window.show();
        QTRY_VERIFY(footer->supportLink()->isVisible());
        if (heart)
            QTest::mouseClick(footer->heartLink(), Qt::LeftButton);
        else
            QTest::mouseClick(footer->supportLink(), Qt::LeftButton);
        QTRY_VERIFY(openDialog(&run.window));
        auto* gate = qobject_cast<ParentGateDialog*>(openDialog(&run.window));
        QVERIFY2(gate, "the link asks the grown-ups question first");
        // The right answer is the product of the two shown numbers. The wrong case types one more,
        // so 6 and 7 would get 43.
        const int product = gate->a() * gate->b();
        QTest::keyClicks(gate->answerField(), QString::number(rightAnswer ? product : product + 1));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        // The gate closes whether the answer was right or wrong.
        QTRY_VERIFY(!openDialog(&run.window));
        if (rightAnswer) {
            // Only a right answer opens donationUrl, and exactly once.
            QTRY_COMPARE(_platform->urls.opened, QList<QUrl>{donationUrl()});
        } else {
            // Waits so that a late open would already have been recorded before checking the list
            // is empty.
            QTest::qWait(50);
            QCOMPARE(_platform->urls.opened, QList<QUrl>{});
        }
    }

    void donationAddressHasItsPathAndButtonKey() {
        const QUrl url = donationUrl();
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/donate/"));
        QVERIFY(QUrlQuery(url).hasQueryItem(QStringLiteral("hosted_button_id")));
    }
};

QTEST_MAIN(TestWelcome)
#include "tst_welcome.moc"
