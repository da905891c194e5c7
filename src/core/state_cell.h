#pragma once

#include "data/db/db_error.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kalvo {

// Starts a task without waiting for it; its failure is dropped (background work that reports nothing).
inline QCoro::Task<void> ignoreFailure(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

// An already completed task, for subscribe functions that need not wait for anything.
template <class T> QCoro::Task<T> readyTask(T value) { co_return std::move(value); }

// A named piece of shared state, owned by the application scope. All cells live on the UI thread.
class Cell : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Calls onChange (in the context of this cell) whenever other changes; used by computed cells.
    template <class F> void watch(Cell& other, F onChange) { connect(&other, &Cell::changed, this, onChange); }

Q_SIGNALS:
    void changed();
};

// A plain value with a change signal.
template <class T> class ValueCell : public Cell {
public:
    explicit ValueCell(T initial = T{}) : _value(std::move(initial)) {}

    const T& get() const { return _value; }
    // Listeners hear only real changes.
    void set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == _value)
                return;
        }
        _value = std::move(value);
        Q_EMIT changed();
    }

private:
    T _value;
};

// Loading, a value, or an error. A cell that is refreshed keeps showing its last value or error until the new
// result arrives; only the first computation shows loading.
template <class T> class AsyncValueCell : public Cell {
public:
    enum class Status { Loading, Value, Error };

    AsyncValueCell() = default;
    // Whoever still waits for the value is answered now (with the value, or "disposed"), so no coroutine stays
    // suspended on a cell that is gone.
    ~AsyncValueCell() override {
        if (_status == Status::Loading) {
            _error = std::make_exception_ptr(DbError(QStringLiteral("The state was disposed")));
            _status = Status::Error;
        }
        _resumeWaiters();
    }

    Status status() const { return _status; }
    bool isLoading() const { return _status == Status::Loading; }
    bool hasValue() const { return _status == Status::Value; }
    bool hasError() const { return _status == Status::Error; }
    const T* valueOrNull() const { return hasValue() ? &*_value : nullptr; }
    const T& value() const { return *_value; }
    std::exception_ptr error() const { return _error; }
    QString errorText() const { return kalvo::errorText(_error); }

    void setValue(T value) {
        _value = std::move(value);
        _error = nullptr;
        _status = Status::Value;
        _settled();
    }
    void setError(std::exception_ptr error) {
        _value.reset();
        _error = std::move(error);
        _status = Status::Error;
        _settled();
    }

    // The value once the cell has one; throws the cell's error.
    QCoro::Task<T> future() {
        QPointer<AsyncValueCell> self(this);
        while (self && self->isLoading())
            co_await Waiter{self.data()};
        if (!self)
            throw DbError(QStringLiteral("The state was disposed"));
        if (self->hasError())
            std::rethrow_exception(self->_error);
        T value = *self->_value; // QCoro 0.8 moves from a co_returned lvalue, so return a copy
        co_return value;
    }

private:
    // Holds only a pointer: GCC 12 may copy awaiters or destroy awaiter temporaries twice.
    struct Waiter {
        AsyncValueCell* cell;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { cell->_waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

    void _settled() {
        Q_EMIT changed();
        // Waiters resume from the event loop, never inside a setter; until then they stay listed, so that the
        // destructor still finds them.
        if (!_waiters.empty())
            QMetaObject::invokeMethod(this, [this] { _resumeWaiters(); }, Qt::QueuedConnection);
    }
    void _resumeWaiters() {
        for (auto h : std::exchange(_waiters, {}))
            h.resume();
    }

    Status _status = Status::Loading;
    std::optional<T> _value;
    std::exception_ptr _error;
    std::vector<std::coroutine_handle<>> _waiters;
};

// An asynchronous value computed by a task; computed again when a watched cell changes. A result that arrives
// after a newer computation has started is dropped.
template <class T> class AsyncCell : public AsyncValueCell<T> {
public:
    using Compute = std::function<QCoro::Task<T>()>;

    explicit AsyncCell(Compute compute = {}) : _compute(std::move(compute)) {}

    void setCompute(Compute compute) { _compute = std::move(compute); }
    // Recompute whenever other changes.
    void dependOn(Cell& other) { this->watch(other, [this] { recompute(); }); }

    void recompute() {
        const quint64 generation = ++_generation;
        if (_compute)
            _run(generation);
    }
    // A value set from outside supersedes any computation in progress.
    void overrideValue(T value) {
        ++_generation;
        this->setValue(std::move(value));
    }

private:
    QCoro::Task<void> _run(quint64 generation) {
        QPointer<AsyncCell> self(this);
        try {
            T value = co_await _compute();
            if (self && self->_generation == generation)
                self->setValue(std::move(value));
        } catch (...) {
            if (self && self->_generation == generation)
                self->setError(std::current_exception());
        }
    }

    Compute _compute;
    quint64 _generation = 0;
};

// A value stream fed by a subscription, normally a watched database query. The subscribe function awaits what
// it needs, then returns the object that keeps the subscription alive; it delivers through the sink it is given.
// A watched cell's change drops the subscription and subscribes again.
template <class T> class StreamCell : public AsyncValueCell<T> {
public:
    class Sink {
    public:
        void push(T value) const {
            if (_cell && _cell->_generation == _generation)
                _cell->setValue(std::move(value));
        }
        void fail(std::exception_ptr error) const {
            if (_cell && _cell->_generation == _generation)
                _cell->setError(std::move(error));
        }

    private:
        friend class StreamCell;
        Sink(StreamCell* cell, quint64 generation) : _cell(cell), _generation(generation) {}
        QPointer<StreamCell> _cell;
        quint64 _generation;
    };

    using Subscribe = std::function<QCoro::Task<std::unique_ptr<QObject>>(Sink sink)>;

    explicit StreamCell(Subscribe subscribe = {}) : _subscribe(std::move(subscribe)) {}

    void setSubscribe(Subscribe subscribe) { _subscribe = std::move(subscribe); }
    void dependOn(Cell& other) { this->watch(other, [this] { resubscribe(); }); }

    void resubscribe() {
        const quint64 generation = ++_generation;
        _subscription.reset();
        if (_subscribe)
            _run(generation);
    }

private:
    QCoro::Task<void> _run(quint64 generation) {
        QPointer<StreamCell> self(this);
        Sink sink(this, generation);
        try {
            auto subscription = co_await _subscribe(sink);
            if (self && self->_generation == generation)
                self->_subscription = std::move(subscription);
        } catch (...) {
            sink.fail(std::current_exception());
        }
    }

    Subscribe _subscribe;
    std::unique_ptr<QObject> _subscription;
    quint64 _generation = 0;
};

} // namespace kalvo
