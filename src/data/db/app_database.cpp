/*
 * Runs database work on one dedicated worker thread and delivers results back on the thread that
 * owns AppDatabase. post queues a closure to the worker under a fresh id and keeps its completion
 * callback in _pending. The worker's outcome is queued back to _answer, which reports written
 * tables and re-runs any QueryWatch reading them before calling the callback. close stops the
 * thread, delivers answers already posted, and then fails or drops the rest according to each
 * request's OnClose. QueryWatch coalesces change notifications so only one run is in flight, and
 * starts another when a newer version arrived meanwhile.
 */
#include "data/db/app_database.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace kalvo {

// The worker is created without a parent so it can be moved to the thread; AppDatabase owns it and
// deletes it in close.
AppDatabase::AppDatabase(const QString& filePath, const QString& temporaryDir, QObject* parent)
    : QObject(parent)
    , _filePath(filePath)
    , _worker(new DbWorker(filePath, temporaryDir)) {
    _thread.setObjectName(QStringLiteral("kalvo-db"));
    _worker->moveToThread(&_thread);
    _thread.start();
}

AppDatabase::~AppDatabase() {
    // close runs first, so every answer is delivered before watches lose their pointer. Clearing
    // _db makes surviving watches stop running and skip unregistering from a destroyed database.
    close();
    for (auto* w : _watches)
        w->_db.clear();
}

std::exception_ptr AppDatabase::closedError() {
    return std::make_exception_ptr(DbError(QStringLiteral("The database is closed.")));
}

void AppDatabase::close() {
    // Repeat calls do nothing; afterwards post answers at once without touching the deleted
    // worker.
    if (_closed)
        return;
    _closed = true;
    // Requests still queued for the worker go with it; answers it already posted are delivered as they are.
    _thread.quit();
    // The thread must have stopped before the worker that lives on it is deleted.
    _thread.wait();
    delete _worker;
    _worker = nullptr;
    // Delivers the MetaCall events already queued to this object, which are the worker's posted
    // answers, so their callbacks and watch notifications run normally.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The map is swapped out first, so callbacks that post new requests cannot change it mid-loop;
    // such posts see _closed and are answered or dropped at once.
    const auto pending = std::exchange(_pending, {});
    for (const auto& [id, p] : pending) {
        if (p.onClose == OnClose::Fail)
            p.done(DbOutcome{closedError(), 0, {}});
    }
}

void AppDatabase::post(std::function<void(DbSession&)> work, DbRequestKind kind, std::function<void(DbOutcome)> done,
                       OnClose onClose) {
    if (_closed) {
        if (onClose == OnClose::Fail)
            done(DbOutcome{closedError(), 0, {}});
        return;
    }
    // Ids start at 1 and only increase, so every pending entry has its own key.
    const quint64 id = ++_lastRequest;
    _pending.emplace(id, Pending{std::move(done), onClose});
    // Copied so the worker-side lambda never reads _worker, which close resets on the owning
    // thread. The inner invokeMethod targets this object, so _answer runs on the owning thread.
    DbWorker* worker = _worker;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, id, work = std::move(work), kind]() mutable {
            DbOutcome outcome = worker->run(work, kind);
            QMetaObject::invokeMethod(
                this, [this, id, outcome = std::move(outcome)]() mutable { _answer(id, std::move(outcome)); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AppDatabase::_answer(quint64 id, DbOutcome outcome) {
    auto it = _pending.find(id);
    if (it == _pending.end())
        return; // answered by close()
    // The entry is erased before any listener or callback runs, so a callback that posts or closes
    // sees a consistent map. Watches are notified before done is called.
    auto done = std::move(it->second.done);
    _pending.erase(it);
    if (!outcome.written.empty()) {
        Q_EMIT written(outcome.written);
        _notifyWatches(outcome);
    }
    done(std::move(outcome));
}

QCoro::Task<void> detail::awaitVoid(AppDatabase* db, std::function<void(DbSession&)> work, DbRequestKind kind) {
    // Awaits the request and yields no value, for operations such as customStatement that need
    // only completion.
    co_await db->request(std::move(work), kind);
}

QCoro::Task<void> AppDatabase::customStatement(QString sql) {
    // sql is captured by copy, so the closure still holds it when it runs later on the worker
    // thread.
    return detail::awaitVoid(this, [sql](DbSession& s) { s.execute(sql); }, DbRequestKind::Statement);
}

void AppDatabase::_notifyWatches(const DbOutcome& outcome) {
    const auto watches = _watches; // a listener may add or remove watches
    for (auto* w : watches) {
        // Skips watches removed by an earlier listener in this same loop, since they may already
        // be destroyed.
        if (std::find(_watches.begin(), _watches.end(), w) == _watches.end())
            continue;
        const bool reads = std::any_of(w->tables().begin(), w->tables().end(),
                                       [&](const QString& t) { return outcome.written.count(t) > 0; });
        if (reads)
            w->notify(outcome.version);
    }
}

QueryWatch::QueryWatch(AppDatabase* db, std::set<QString> tables, Runner runner)
    : _db(db)
    , _tables(std::move(tables))
    , _runner(std::move(runner)) {
    // Registers immediately, so it is notified of writes from now on, but the runner is not called
    // until start().
    db->_watches.push_back(this);
}

QueryWatch::~QueryWatch() {
    if (_db)
        std::erase(_db->_watches, this);
}

void QueryWatch::start() { _run(); }

void QueryWatch::_run() {
    if (!_db)
        return;
    _inFlight = true;
    _runner(this);
}

void QueryWatch::finished(quint64 versionSeen) {
    _inFlight = false;
    _seen = std::max(_seen, versionSeen);
    // Writes committed while this run was queued may not be in its result.
    if (_wanted > _seen)
        _run();
}

void QueryWatch::notify(quint64 version) {
    _wanted = std::max(_wanted, version);
    // While a run is in flight only _wanted is raised and finished starts the follow-up, so a
    // burst of writes during one run causes at most one extra run.
    if (!_inFlight && _wanted > _seen)
        _run();
}

} // namespace kalvo
