#pragma once

#include "core/state_cell.h"

#include <QObject>

class QTimer;

namespace kalvo {

class Clock;

// Leaves edit mode after kIdleMs without an edit. Edit mode turning on, every step of the edit history (an edit,
// an undo, a redo) and stay() start the time again. In the last kWarnMs, secondsLeft() counts down for the banner.
// Reads the time from the clock's monotonic scale; a quarter-second timer polls it while edit mode is on. Neither
// the flag nor the clock is owned. UI thread only.
class EditModeTimeout : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kIdleMs = 10 * 60'000;
    static constexpr qint64 kWarnMs = 30'000;

    EditModeTimeout(ValueCell<bool>& editMode, Clock& clock, QObject* parent = nullptr);

    // Seconds until edit mode ends, rounded up, once the warning time has begun; 0 before that and outside edit mode.
    int secondsLeft() const { return _secondsLeft; }
    // An edit, or the banner's button: the time starts again.
    void stay();
    // Reads the clock now; ends edit mode when the time is up.
    void tick();

Q_SIGNALS:
    // secondsLeft() changed.
    void countdown();

private:
    void _setSecondsLeft(int seconds);

    ValueCell<bool>& _editMode;
    Clock& _clock;
    QTimer* _timer;
    qint64 _lastEditMs = 0;
    int _secondsLeft = 0;
};

} // namespace kalvo
