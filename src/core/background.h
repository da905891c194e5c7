#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QCoroTask>
#include <QMetaObject>
#include <QThreadPool>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kalvo {

namespace detail {

template <class T> struct BackgroundState {
    std::function<T()> work;
    std::optional<T> value;
    std::exception_ptr error;
};

// Coroutines waiting for background work (UI thread only).
inline int& backgroundWaiters() {
    static int count = 0;
    return count;
}

// Holds only a pointer (GCC 12 may copy awaiters or destroy awaiter temporaries twice); the state is freed when
// the result is taken. If the application object is gone before the work ends, the coroutine is never resumed.
template <class T> struct BackgroundAwaiter {
    BackgroundState<T>* state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        BackgroundState<T>* s = state;
        ++backgroundWaiters();
        QThreadPool::globalInstance()->start([s, h] {
            try {
                s->value.emplace(s->work());
            } catch (...) {
                s->error = std::current_exception();
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [h] {
                    --backgroundWaiters();
                    h.resume();
                },
                Qt::QueuedConnection);
        });
    }
    T await_resume() const {
        std::unique_ptr<BackgroundState<T>> owned(state);
        if (owned->error)
            std::rethrow_exception(owned->error);
        return std::move(*owned->value);
    }
};

} // namespace detail

// Runs work on a pool thread and resumes the awaiting coroutine on the application's thread with its result or
// its exception. For pure computations (parsing, encoding) that would stall the event loop: work must not touch
// objects that live on the UI thread, and the caller must check its own objects still exist after the await.
template <class T> detail::BackgroundAwaiter<T> inBackground(std::function<T()> work) {
    return {new detail::BackgroundState<T>{std::move(work), std::nullopt, nullptr}};
}

// Waits for the background work still running and resumes the coroutines that wait for it, here and now, before
// the objects they belong to go; work they start in turn is waited for too. Called when the application's state
// goes.
inline void finishBackgroundWork() {
    while (detail::backgroundWaiters() > 0) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
}

} // namespace kalvo
