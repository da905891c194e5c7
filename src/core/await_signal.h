#pragma once

#include <QObject>

#include <coroutine>

namespace kalvo {

// co_await nextEmission(object, &Class::signal) resumes at the signal's next emission. The awaiter holds only
// pointers because GCC 12 may copy awaiters or destroy awaiter temporaries twice. If the object is destroyed
// first, the coroutine is never resumed.
template <class Obj, class Signal> struct SignalAwaiter {
    Obj* object;
    Signal signal;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        QObject::connect(object, signal, object, [h] { h.resume(); }, Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}
};

template <class Obj, class Signal> SignalAwaiter<Obj, Signal> nextEmission(Obj* object, Signal signal) {
    return {object, signal};
}

} // namespace kalvo
