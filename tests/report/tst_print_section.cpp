/*
 * Drives the carer's print and usage-report flows through a PrintSection placed over a full
 * running app whose platform is made of test fakes. Each test clicks one of the section's buttons,
 * answers the gate that opens (a parent gate before printing, a PIN dialog before the report) and
 * then checks what reaches the fake share target. The dialog helper polls the root window until
 * its open dialog has the wanted type. The log helper writes usage rows for the active profile at
 * the fake clock's time, so the report sees known entries.
 */
#include "app/app_main.h"
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "features/edit/pin_dialog.h"
#include "features/print/print_dialog.h"
#include "features/print/print_section.h"
#include "features/report/usage_report_dialog.h"
#include "features/settings/profile_manage.h"
#include "features/shared/parent_gate.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

// The carer's print and report flows, end to end through the section's buttons and the dialogs they open.
class TestPrintSection : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<RunningApp> _app;
    PrintSection* _section = nullptr;

    AppScope& scope() { return _app->scope(); }
    KalvoApp* root() { return _app->root(); }
    // Polls until the root's open dialog casts to D. The QTRY macro returns on failure, which
    // needs a void function, hence the lambda; in that case nullptr is returned.
    template <class D> D* dialog() {
        D* d = nullptr;
        [&] { QTRY_VERIFY((d = qobject_cast<D*>(test::openDialog(root()))) != nullptr); }();
        return d;
    }
    void log(const char* word) {
        // Reads the active profile when called, so it relies on init having waited for one; the
        // time comes from the fake clock.
        const UsageLogsCompanion row{.profileId = activeProfileProvider(scope()).value().id,
                                     .word = QString::fromLatin1(word),
                                     .at = _fakes->clock.dateTime};
        await(databaseProvider(scope()).usageLogs.insert(row));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Fresh fakes for each test. The onboarding preference is set before the app starts, so no
        // introduction covers the board.
        _fakes = std::make_unique<test::TestPlatform>();
        _fakes->preferences.values[QStringLiteral("kalvo_onboarding_done")] = true;
        _app = startKalvoApp(_fakes->platform());
        root()->resize(900, 640);
        root()->show();
        QVERIFY(QTest::qWaitForWindowExposed(root()));
        QTRY_VERIFY(activeProfileProvider(scope()).hasValue());
        // Built only once a profile is active, and parented to the root window, so it goes with
        // that window.
        _section = new PrintSection(scope(), root());
    }
    void cleanup() {
        // The app is torn down before the fakes it was started with, so no part of it outlives
        // them.
        _app.reset();
        _fakes.reset();
    }

    void printAsksTheGrownUpsThenShares() {
        QTest::mouseClick(_section->printButton(), Qt::LeftButton);
        ParentGateDialog* gate = dialog<ParentGateDialog>();
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b()));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        PrintDialog* choices = dialog<PrintDialog>();
        // The choice dialog opens with all pages selected and the labels box mirroring the
        // profile's showLabels; the test then picks the fitted layout before accepting.
        QVERIFY(choices->allPagesButton()->isChecked());
        QCOMPARE(choices->labelsBox()->isChecked(), activeProfileProvider(scope()).value().showLabels);
        choices->fittedButton()->setChecked(true);
        choices->accept();
        // Sharing ends asynchronously, so the test waits for exactly one shared file; "%PDF" is
        // the header every PDF file begins with.
        QTRY_COMPARE(_fakes->share.shared.size(), size_t(1));
        const auto& shared = _fakes->share.shared.front();
        QCOMPARE(shared.fileName, QStringLiteral("kalvo_Kalvo_board.pdf"));
        QCOMPARE(shared.mimeType, QStringLiteral("application/pdf"));
        QVERIFY(shared.bytes.startsWith("%PDF"));
    }

    void aWrongAnswerPrintsNothing() {
        QTest::mouseClick(_section->printButton(), Qt::LeftButton);
        ParentGateDialog* gate = dialog<ParentGateDialog>();
        // One more than the accepted answer is refused: the gate closes, no dialog stays open and
        // nothing is shared.
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b() + 1));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        QTRY_VERIFY(!test::openDialog(root()));
        QVERIFY(_fakes->share.shared.empty());
    }

    void reportBehindThePinExportsAndClears() {
        // Three entries with water twice, so the report's total is 3 and water heads the top-words
        // table.
        for (const char* w : {"water", "more", "water"})
            log(w);
        QTest::mouseClick(_section->reportButton(), Qt::LeftButton);
        PinDialog* pin = dialog<PinDialog>();
        QTest::keyClicks(pin->field(), QStringLiteral("7096"));
        QTest::keyClick(pin->field(), Qt::Key_Return);
        UsageReportDialog* report = dialog<UsageReportDialog>();
        QCOMPARE(report->report().total, 3);
        QCOMPARE(report->topWordsTable()->item(0, 0)->text(), QStringLiteral("water"));
        // The empty note stays hidden while entries exist; it shows once they are cleared below.
        QVERIFY(report->emptyNote()->isHidden());

        QTest::mouseClick(report->exportButton(), Qt::LeftButton);
        QTRY_COMPARE(_fakes->share.shared.size(), size_t(1));
        QCOMPARE(_fakes->share.shared.front().fileName, QStringLiteral("kalvo_Kalvo_usage.csv"));
        // The export begins with a UTF-8 byte order mark and the CRLF-ended header, and water,
        // logged first, is the first row.
        QVERIFY(_fakes->share.shared.front().bytes.startsWith("\xEF\xBB\xBFword,time\r\nwater,"));

        QTest::mouseClick(report->clearButton(), Qt::LeftButton);
        ChoiceDialog* confirm = dialog<ChoiceDialog>();
        // The last answer of the confirmation is the one that clears; afterwards the report, its
        // note and the database all show no entries.
        QTest::mouseClick(confirm->answers().last(), Qt::LeftButton);
        QTRY_COMPARE(report->report().total, 0);
        QVERIFY(!report->emptyNote()->isHidden());
        QVERIFY(await(databaseProvider(scope()).usageLogs.get()).empty());
    }
};

QTEST_MAIN(TestPrintSection)
#include "tst_print_section.moc"
