/*
 * Tests the reactive state cells and the application scope that owns them. ValueCell must signal
 * only real changes. AsyncCell runs a coroutine computation and holds its latest value or error.
 * StreamCell follows a database watch that is rebuilt when an input cell changes. The scope must
 * make each named cell once and answer every pending waiter when it is destroyed. Gate-controlled
 * coroutines let each test choose when work finishes, so overlapping and stale computations can be
 * ordered on purpose. The test util's await and the QTRY_ macros spin the event loop until results
 * arrive.
 */
#include "app/app_scope.h"
#include "core/background.h"
#include "core/state_cell.h"
#include "data/db/app_database.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <memory>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

namespace {

// Work that completes when the test opens the gate, so a test decides the order in which work finishes.
class Gate {
public:
    // Awaiters may be copied by the coroutine machinery, so they only point at the gate.
    struct Awaiter {
        // Non-owning pointer: the gate must outlive every coroutine suspended on it, which the
        // tests ensure by keeping each gate on the test's stack.
        Gate* gate;
        // Once the gate is open, a new await completes at once without suspending, so work started
        // after open() still finishes.
        bool await_ready() const noexcept { return gate->_open; }
        // Only stores the handle; resumption happens later in open(), on the caller's thread and
        // inside its call.
        void await_suspend(std::coroutine_handle<> h) { gate->_waiting.push_back(h); }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }
    // _open is set before resuming, so any await on this gate made by a resumed coroutine
    // completes immediately. The waiting list is taken out first, so the loop runs over a vector
    // that nothing else touches.
    void open() {
        _open = true;
        for (auto h : std::exchange(_waiting, {}))
            h.resume();
    }

private:
    bool _open = false;
    std::vector<std::coroutine_handle<>> _waiting;
};

// Suspends until the test opens the gate, then yields value, so the cell under test sees
// completion exactly at the moment open() is called.
QCoro::Task<int> valueAfter(Gate* gate, int value) {
    co_await gate->wait();
    co_return value;
}

// Throws only once the gate opens, so the exception travels out of the awaited task into the
// cell's error state; the message is what the test compares against.
QCoro::Task<int> failAfter(Gate* gate) {
    co_await gate->wait();
    throw std::runtime_error("no luck");
    co_return 0;
}

// Records how a task ended: "done" or the text of its error.
QCoro::Task<void> record(QCoro::Task<void> task, QString* outcome) {
    // co_await rethrows the task's exception, so exactly one branch writes outcome; the string
    // must still exist when the task ends, which the teardown test ensures by declaring the
    // strings before the scope is reset.
    try {
        co_await std::move(task);
        *outcome = QStringLiteral("done");
    } catch (const std::exception& e) {
        *outcome = QString::fromUtf8(e.what());
    }
}

// Discards the int so that an int task can be handed to record, which takes Task<void>; an
// exception still propagates to record.
QCoro::Task<void> awaitInt(QCoro::Task<int> task) { co_await std::move(task); }

// Does slow work on a background thread and only then reaches the database. In the teardown test
// the database call therefore comes after the scope has been destroyed, which is why that test
// expects the closed-database error.
QCoro::Task<void> backgroundThenStore(AppDatabase* db) {
    co_await inBackground<int>([] {
        QThread::msleep(150);
        return 1;
    });
    co_await db->customStatement(QStringLiteral("SELECT 1"));
}

} // namespace

class TestStateCell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode makes QStandardPaths return test-specific locations, so a database the scope opens
    // stays out of real user folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Three sets give two signals: "a" differs from the empty start (1), the repeated "a" compares
    // equal and is skipped, and nullopt differs from "a" (2).
    void valueCellSignalsRealChangesOnly() {
        ValueCell<std::optional<QString>> page;
        QSignalSpy spy(&page, &Cell::changed);
        page.set(QStringLiteral("a"));
        page.set(QStringLiteral("a"));
        page.set(std::nullopt);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(page.get(), std::nullopt);
    }

    void asyncCellLoadsThenHoldsValueOrError() {
        Gate gate;
        AsyncCell<int> cell([&] { return valueAfter(&gate, 7); });
        cell.recompute();
        // Loading right after recompute, because the gate is still closed and the computation is
        // suspended on it.
        QVERIFY(cell.isLoading());
        gate.open();
        // QTRY_VERIFY polls while processing events, so the check holds whether the cell takes the
        // result inside open() or in a later event-loop step.
        QTRY_VERIFY(cell.hasValue());
        QCOMPARE(cell.value(), 7);

        Gate failing;
        AsyncCell<int> broken([&] { return failAfter(&failing); });
        broken.recompute();
        failing.open();
        QTRY_VERIFY(broken.hasError());
        QCOMPARE(broken.errorText(), QStringLiteral("no luck"));
        // The error reaches both the cell's own error text and its future, so awaiting code sees
        // the same message.
        QCOMPARE(test::failureOf(broken.future()), QStringLiteral("no luck"));
    }

    // The first recompute (round 1) waits on slow for 1; the second (round 2) waits on fast for 2.
    // Opening fast finishes round 2. Opening slow afterwards finishes round 1 late, and the value
    // must stay 2 because the older round's result is discarded.
    void staleComputationIsDropped() {
        Gate slow, fast;
        int round = 0;
        AsyncCell<int> cell([&]() -> QCoro::Task<int> {
            ++round;
            return round == 1 ? valueAfter(&slow, 1) : valueAfter(&fast, 2);
        });
        cell.recompute();
        cell.recompute();
        fast.open();
        QTRY_VERIFY(cell.hasValue());
        slow.open();
        // The short wait lets a queued late delivery from round 1 land before the check, so a
        // stale result would show up as 1.
        QTest::qWait(10);
        QCOMPARE(cell.value(), 2);
    }

    // A future taken during the first load resolves with that load's result (10). A later refresh
    // caused by a dependency keeps hasValue true with the old 10 until the new computation
    // delivers 99.
    void refreshKeepsTheOldValueAndFutureWaitsForFirst() {
        Gate first;
        int next = 10;
        // next++ makes each run distinguishable; the first run yields 10.
        AsyncCell<int> cell([&]() -> QCoro::Task<int> { return valueAfter(&first, next++); });
        cell.recompute();
        auto pending = cell.future();
        first.open();
        QCOMPARE(await(std::move(pending)), 10);

        ValueCell<int> input;
        cell.dependOn(input);
        Gate second;
        // The computation is swapped before the input changes, so the recompute that input.set
        // triggers waits on the second gate and the old value stays visible meanwhile.
        cell.setCompute([&] { return valueAfter(&second, 99); });
        input.set(1);
        QVERIFY(cell.hasValue()); // still the old value while recomputing
        QCOMPARE(cell.value(), 10);
        second.open();
        QTRY_COMPARE(cell.value(), 99);
    }

    // The watch query reads page.get() when the subscription is built. The cell can follow the new
    // page only because the page change causes a resubscribe, and rows for the old page inserted
    // afterwards must not appear.
    void streamCellFollowsTheDatabaseAndItsInputs() {
        test::TestPlatform fakes;
        AppScope scope(fakes.platform());
        AppDatabase& db = databaseProvider(scope);
        ValueCell<QString> page(QStringLiteral("p1"));
        // sink is captured by value in both callbacks, so the watch can push rows or an error to
        // the cell after this coroutine has returned.
        StreamCell<std::vector<BoardButton>> buttons([&](auto sink) -> QCoro::Task<std::unique_ptr<QObject>> {
            co_return db.boardButtons.watch(
                Query().where(QStringLiteral("page_id"), page.get()),
                [sink](std::vector<BoardButton> rows) { sink.push(std::move(rows)); },
                [sink](std::exception_ptr e) { sink.fail(e); });
        });
        buttons.dependOn(page);
        // The first subscription is started explicitly; later ones come from changes of page.
        buttons.resubscribe();
        QTRY_VERIFY(buttons.hasValue());
        // Page p1 starts with no buttons here, so the first push is an empty list.
        QCOMPARE(buttons.value().size(), size_t(0));

        auto insert = [&](const char* id, const char* pageId) {
            await(db.boardButtons.insert(BoardButtonsCompanion{.id = QString::fromLatin1(id),
                                                               .pageId = QString::fromLatin1(pageId),
                                                               .row = 0,
                                                               .col = 0,
                                                               .label = QStringLiteral("x")}));
        };
        insert("a", "p1");
        QTRY_COMPARE(buttons.value().size(), size_t(1));
        // After the switch to p2 the count drops to 0. Then b goes to p1 and must not count, and c
        // goes to p2 and must, leaving exactly one row with id c.
        page.set(QStringLiteral("p2"));
        QTRY_COMPARE(buttons.value().size(), size_t(0));
        insert("b", "p1"); // the old page's watch is gone
        insert("c", "p2");
        QTRY_COMPARE(buttons.value().size(), size_t(1));
        QCOMPARE(buttons.value().front().id, QStringLiteral("c"));
    }

    // databaseProvider must hand back the same instance each time. cell() must run the factory
    // only for the first request of a key, so the second "answer" request leaves made at 1.
    void scopeMakesEachCellOnceAndKeepsTheDatabase() {
        test::TestPlatform fakes;
        AppScope scope(fakes.platform());
        AppDatabase& a = databaseProvider(scope);
        QCOMPARE(&databaseProvider(scope), &a);
        // The database file lands in the documents folder the fake platform provides; the crash
        // test builds the same path.
        QVERIFY(a.filePath().endsWith(QLatin1String("/documents/kalvo_aac.sqlite")));
        int made = 0;
        auto make = [&] {
            ++made;
            return std::make_unique<ValueCell<int>>(5);
        };
        QCOMPARE(scope.cell<ValueCell<int>>("answer", make).get(), 5);
        scope.cell<ValueCell<int>>("answer", make);
        QCOMPARE(made, 1);
    }

    // Nothing stays suspended when the scope goes: a queued request, background work and a cell's future are all
    // answered before the destructor returns, while what they belong to still exists.
    void scopeTeardownAnswersEveryWaiter() {
        // Four waiters are pending at teardown. A transaction sleeps 300 ms on the database
        // thread. A statement is queued behind it. backgroundThenStore reaches the database only
        // after its own sleep. The cell has no computation, so its future can only end by
        // disposal.
        test::TestPlatform fakes;
        auto scope = std::make_unique<AppScope>(fakes.platform());
        AppDatabase& db = databaseProvider(*scope);
        auto& loading = scope->cell<AsyncCell<int>>("loading", [] { return std::make_unique<AsyncCell<int>>(); });
        QString slow, queued, background, future;
        // Set on the database's thread and read here, hence atomic; shared ownership keeps it
        // alive for the lambda's copy wherever that runs.
        auto started = std::make_shared<std::atomic<bool>>(false);
        record(db.transaction([started](DbSession&) {
            *started = true;
            QThread::msleep(300);
        }),
               &slow);
        record(db.customStatement(QStringLiteral("SELECT 1")), &queued);
        record(backgroundThenStore(&db), &background);
        record(awaitInt(loading.future()), &future);
        // Waiting for started guarantees the transaction is already running when the scope is
        // reset, so it is the one that finishes normally.
        QTRY_VERIFY(*started);
        // Destroying the scope lets the running transaction finish. Every other waiter gets an
        // answer, an error if not run, before reset returns.
        scope.reset();
        QCOMPARE(slow, QStringLiteral("done"));
        // Whether the worker still runs a queued request while stopping is up to Qt; it is answered either way.
        QVERIFY2(queued == QLatin1String("done") || queued == QLatin1String("The database is closed."),
                 qPrintable(queued));
        QCOMPARE(background, QStringLiteral("The database is closed."));
        // The never-computed cell's future is failed with the disposal message instead of staying
        // suspended.
        QCOMPARE(future, QStringLiteral("The state was disposed"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the event-loop-based waits work without a GUI.
QTEST_GUILESS_MAIN(TestStateCell)
#include "tst_state_cell.moc"
