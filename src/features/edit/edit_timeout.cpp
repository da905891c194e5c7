/*
 * Counts idle time in edit mode on the clock's monotonic milliseconds and turns the flag off when
 * the time runs out. While the flag is on, a 250 ms timer calls tick(). stay() and any change of
 * the flag restart the time, and _setSecondsLeft emits countdown only when the shown number
 * changes.
 */
#include "features/edit/edit_timeout.h"

#include "platform/clock.h"

#include <QTimer>

namespace kalvo {

EditModeTimeout::EditModeTimeout(ValueCell<bool>& editMode, Clock& clock, QObject* parent)
    : QObject(parent)
    , _editMode(editMode)
    , _clock(clock)
    , _timer(new QTimer(this)) {
    _timer->setInterval(250);
    connect(_timer, &QTimer::timeout, this, &EditModeTimeout::tick);
    connect(&editMode, &Cell::changed, this, [this] {
        if (_editMode.get()) {
            _lastEditMs = _clock.monotonicMs();
            _timer->start();
        } else {
            _timer->stop();
        }
        _setSecondsLeft(0);
    });
    // The changed signal covers only later switches, so a flag that is already on starts the timer
    // here.
    if (editMode.get()) {
        _lastEditMs = _clock.monotonicMs();
        _timer->start();
    }
}

void EditModeTimeout::stay() {
    if (!_editMode.get())
        return;
    _lastEditMs = _clock.monotonicMs();
    _setSecondsLeft(0);
}

void EditModeTimeout::tick() {
    if (!_editMode.get())
        return;
    const qint64 left = kIdleMs - (_clock.monotonicMs() - _lastEditMs);
    if (left <= 0) {
        _editMode.set(false); // stops the timer and clears the countdown
        return;
    }
    // Rounded up: 29,001 ms left shows 30 and 1 ms shows 1. Above 30,000 ms the value is 0, so no
    // banner shows.
    _setSecondsLeft(left <= kWarnMs ? int((left + 999) / 1000) : 0);
}

void EditModeTimeout::_setSecondsLeft(int seconds) {
    if (seconds == _secondsLeft)
        return;
    _secondsLeft = seconds;
    Q_EMIT countdown();
}

} // namespace kalvo
