/*
 * Separates monotonic time for measuring durations from wall-clock time, behind a virtual
 * interface so another clock can be substituted.
 */
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace kalvo {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic clock, for durations.
    virtual qint64 monotonicMs() const = 0;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() { _timer.start(); }
    // Counts from construction, so values only mean something as differences between two calls.
    qint64 monotonicMs() const override { return _timer.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer _timer;
};

} // namespace kalvo
