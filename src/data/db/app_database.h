#pragma once

#include "data/db/companions.h"
#include "data/db/db_error.h"
#include "data/db/db_session.h"
#include "data/db/db_worker.h"
#include "data/db/query.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

namespace kalvo {

class AppDatabase;

namespace detail {
template <class T> QCoro::Task<T> failed(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return T{};
}
QCoro::Task<void> awaitVoid(AppDatabase* db, std::function<void(DbSession&)> work, DbRequestKind kind);
} // namespace detail

// A live watched query. Destroying it stops delivery; callbacks run on the UI thread.
class QueryWatch : public QObject {
    Q_OBJECT
public:
    // Runs the query once; must call finished(version) when its result has been delivered (or failed).
    using Runner = std::function<void(QueryWatch* self)>;

    QueryWatch(AppDatabase* db, std::set<QString> tables, Runner runner);
    ~QueryWatch() override;

    void start();
    void finished(quint64 versionSeen);
    // A committed write at the given version touched one of our tables.
    void notify(quint64 version);
    const std::set<QString>& tables() const { return _tables; }

private:
    friend class AppDatabase;
    void _run();

    QPointer<AppDatabase> _db;
    std::set<QString> _tables;
    Runner _runner;
    bool _inFlight = false;
    quint64 _seen = 0;
    quint64 _wanted = 0;
};

// Typed asynchronous access to one table, as a member of AppDatabase.
template <class R> class Table {
public:
    explicit Table(AppDatabase* db) : _db(db) {}

    QCoro::Task<std::vector<R>> get(Query q = {}) const;
    // Exactly one row; fails when there is none.
    QCoro::Task<R> getSingle(Query q) const;
    QCoro::Task<std::optional<R>> getSingleOrNull(Query q) const;
    // Delivers the result at once and again after every committed write to this table.
    std::unique_ptr<QueryWatch> watch(Query q, std::function<void(std::vector<R>)> onData,
                                      std::function<void(std::exception_ptr)> onError) const;

    template <class C> QCoro::Task<qint64> insert(C companion) const;
    template <class C> QCoro::Task<int> update(Query where, C companion) const;
    QCoro::Task<int> remove(Query where) const;

private:
    AppDatabase* _db;
};

// The store: one SQLite file, one connection on a worker thread. Statements run one at a time in the order they
// were issued; a transaction holds the connection until it ends. Results and failures come back on the thread
// that owns this object (the UI thread).
class AppDatabase : public QObject {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 6;

    // The file is opened lazily, by the first request. An empty filePath is a store without a file: every request
    // fails with a readable error.
    AppDatabase(const QString& filePath, const QString& temporaryDir, QObject* parent = nullptr);
    ~AppDatabase() override;

    const QString& filePath() const { return _filePath; }

    Table<Profile> profiles{this};
    Table<Board> boards{this};
    Table<Page> pages{this};
    Table<BoardButton> boardButtons{this};
    Table<Phrase> phrases{this};
    Table<UsageLog> usageLogs{this};
    Table<ProfileOption> profileOptions{this};

    // Runs body on the database thread as one transaction: all of its statements take effect or none does. The
    // body must only use the session and its own captured values.
    template <class F> auto transaction(F body) -> QCoro::Task<std::invoke_result_t<F&, DbSession&>>;

    // A raw statement, outside any watch.
    QCoro::Task<void> customStatement(QString sql);

    // Awaitable that runs work on the database thread. GCC 12 may copy an awaiter or destroy an awaiter temporary
    // twice, so the awaiter holds only pointers; its state lives on the heap until the result is taken.
    struct RequestState {
        std::function<void(DbSession&)> work;
        DbRequestKind kind;
        DbOutcome outcome;
    };
    struct Request {
        AppDatabase* db;
        RequestState* state;

        bool await_ready() const noexcept { return false; }
        // A closed store answers at once, without suspending.
        bool await_suspend(std::coroutine_handle<> h) const {
            RequestState* s = state;
            if (db->isClosed()) {
                s->outcome.error = closedError();
                return false;
            }
            db->post(
                std::move(s->work), s->kind,
                [s, h](DbOutcome o) {
                    s->outcome = std::move(o);
                    h.resume();
                },
                OnClose::Fail);
            return true;
        }
        void await_resume() const {
            std::unique_ptr<RequestState> owned(state);
            if (owned->outcome.error)
                std::rethrow_exception(owned->outcome.error);
        }
    };
    static_assert(std::is_trivially_destructible_v<Request>);
    // Takes work by reference so that no temporary of it lives in the co_await expression.
    Request request(std::function<void(DbSession&)>&& work, DbRequestKind kind = DbRequestKind::Statement) {
        return Request{this, new RequestState{std::move(work), kind, {}}};
    }

    // What becomes of a queued request's done when the store closes before answering: dropped, or called with
    // the error closedError() (so that an awaiting coroutine resumes and unwinds instead of staying suspended).
    enum class OnClose { Drop, Fail };
    // Queues work; done runs on this object's thread. After close() nothing is queued: done is dropped, or with
    // OnClose::Fail called at once with closedError().
    void post(std::function<void(DbSession&)> work, DbRequestKind kind, std::function<void(DbOutcome)> done,
              OnClose onClose = OnClose::Drop);

    // Stops the database thread once the statement it is running ends, then answers every request not yet
    // answered as its OnClose says. Called when the application's state goes (and by the destructor): no
    // coroutine stays suspended on the store, and no later request reaches the file.
    void close();
    bool isClosed() const { return _closed; }
    static std::exception_ptr closedError();

Q_SIGNALS:
    // After every committed write, on the UI thread, before the watches run again: the tables written.
    void written(const std::set<QString>& tables);

private:
    friend class QueryWatch;
    void _notifyWatches(const DbOutcome& outcome);
    void _answer(quint64 id, DbOutcome outcome);

    struct Pending {
        std::function<void(DbOutcome)> done;
        OnClose onClose;
    };

    QString _filePath;
    QThread _thread;
    DbWorker* _worker;
    std::vector<QueryWatch*> _watches;
    // Requests queued and not yet answered, by issue number (UI thread only).
    std::map<quint64, Pending> _pending;
    quint64 _lastRequest = 0;
    bool _closed = false;
};

// Note: GCC 12 miscompiles lambdas that capture a coroutine's own parameters, so the requests below are built in
// plain functions and only awaited in coroutines.

namespace detail {
template <class T>
QCoro::Task<T> awaitResult(AppDatabase* db, std::shared_ptr<std::optional<T>> out, std::function<void(DbSession&)> work,
                           DbRequestKind kind) {
    co_await db->request(std::move(work), kind);
    co_return std::move(**out);
}
} // namespace detail

template <class R> QCoro::Task<std::vector<R>> Table<R>::get(Query q) const {
    auto out = std::make_shared<std::optional<std::vector<R>>>();
    return detail::awaitResult(
        _db, out, [out, q](DbSession& s) { out->emplace(s.select<R>(q)); }, DbRequestKind::Statement);
}

template <class R> QCoro::Task<R> Table<R>::getSingle(Query q) const {
    auto out = std::make_shared<std::optional<R>>();
    return detail::awaitResult(
        _db, out, [out, q](DbSession& s) { out->emplace(s.selectSingle<R>(q)); }, DbRequestKind::Statement);
}

template <class R> QCoro::Task<std::optional<R>> Table<R>::getSingleOrNull(Query q) const {
    auto out = std::make_shared<std::optional<std::optional<R>>>();
    return detail::awaitResult(
        _db, out, [out, q](DbSession& s) { out->emplace(s.selectSingleOrNull<R>(q)); }, DbRequestKind::Statement);
}

template <class R>
std::unique_ptr<QueryWatch> Table<R>::watch(Query q, std::function<void(std::vector<R>)> onData,
                                            std::function<void(std::exception_ptr)> onError) const {
    AppDatabase* db = _db;
    auto runner = [db, q, onData = std::move(onData), onError = std::move(onError)](QueryWatch* self) {
        auto rows = std::make_shared<std::vector<R>>();
        QPointer<QueryWatch> guard(self);
        db->post([rows, q](DbSession& s) { *rows = s.select<R>(q); }, DbRequestKind::Statement,
                 [guard, rows, onData, onError](DbOutcome o) {
                     if (!guard)
                         return;
                     if (o.error)
                         onError(o.error);
                     else
                         onData(std::move(*rows));
                     if (guard)
                         guard->finished(o.version);
                 });
    };
    auto w = std::make_unique<QueryWatch>(_db, std::set<QString>{RecordTraits<R>::table().name}, std::move(runner));
    w->start();
    return w;
}

template <class R> template <class C> QCoro::Task<qint64> Table<R>::insert(C companion) const {
    static_assert(std::is_same_v<typename C::Record, R>, "companion of another table");
    auto out = std::make_shared<std::optional<qint64>>();
    try {
        // Refused before the request reaches SQLite.
        DbSession::checkRequired(RecordTraits<R>::table(), companion.columns());
    } catch (...) {
        return detail::failed<qint64>(std::current_exception());
    }
    return detail::awaitResult(
        _db, out, [out, companion](DbSession& s) { out->emplace(s.insert(companion)); }, DbRequestKind::Statement);
}

template <class R> template <class C> QCoro::Task<int> Table<R>::update(Query where, C companion) const {
    static_assert(std::is_same_v<typename C::Record, R>, "companion of another table");
    auto out = std::make_shared<std::optional<int>>();
    return detail::awaitResult(
        _db, out, [out, where, companion](DbSession& s) { out->emplace(s.update(where, companion)); },
        DbRequestKind::Statement);
}

template <class R> QCoro::Task<int> Table<R>::remove(Query where) const {
    auto out = std::make_shared<std::optional<int>>();
    return detail::awaitResult(
        _db, out, [out, where](DbSession& s) { out->emplace(s.remove<R>(where)); }, DbRequestKind::Statement);
}

template <class F> auto AppDatabase::transaction(F body) -> QCoro::Task<std::invoke_result_t<F&, DbSession&>> {
    using T = std::invoke_result_t<F&, DbSession&>;
    if constexpr (std::is_void_v<T>) {
        return detail::awaitVoid(this, [body = std::move(body)](DbSession& s) mutable { body(s); },
                                 DbRequestKind::Transaction);
    } else {
        auto out = std::make_shared<std::optional<T>>();
        return detail::awaitResult(
            this, out, [out, body = std::move(body)](DbSession& s) mutable { out->emplace(body(s)); },
            DbRequestKind::Transaction);
    }
}

} // namespace kalvo
