#include "data/db/app_database.h"

#include <QMetaObject>

#include <algorithm>

namespace kalvo {

AppDatabase::AppDatabase(const QString& filePath, const QString& temporaryDir, QObject* parent)
    : QObject(parent)
    , _filePath(filePath)
    , _worker(new DbWorker(filePath, temporaryDir)) {
    _thread.setObjectName(QStringLiteral("kalvo-db"));
    _worker->moveToThread(&_thread);
    _thread.start();
}

AppDatabase::~AppDatabase() {
    // After the thread has stopped no request runs and no result can be posted back; results already posted to
    // this object are discarded with it.
    _thread.quit();
    _thread.wait();
    delete _worker;
    for (auto* w : _watches)
        w->_db.clear();
}

void AppDatabase::post(std::function<void(DbSession&)> work, DbRequestKind kind, std::function<void(DbOutcome)> done) {
    DbWorker* worker = _worker;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, work = std::move(work), kind, done = std::move(done)]() mutable {
            DbOutcome outcome = worker->run(work, kind);
            QMetaObject::invokeMethod(
                this,
                [this, outcome = std::move(outcome), done = std::move(done)]() mutable {
                    if (!outcome.written.empty())
                        _notifyWatches(outcome);
                    done(std::move(outcome));
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

QCoro::Task<void> detail::awaitVoid(AppDatabase* db, std::function<void(DbSession&)> work, DbRequestKind kind) {
    co_await db->request(std::move(work), kind);
}

QCoro::Task<void> AppDatabase::customStatement(QString sql) {
    return detail::awaitVoid(this, [sql](DbSession& s) { s.execute(sql); }, DbRequestKind::Statement);
}

void AppDatabase::_notifyWatches(const DbOutcome& outcome) {
    const auto watches = _watches; // a listener may add or remove watches
    for (auto* w : watches) {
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
    if (!_inFlight && _wanted > _seen)
        _run();
}

} // namespace kalvo
