#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

// Plays a recorded sound file (a button's own sound) on the default audio output. A new sound stops the one
// playing; play completes when playing has started and fails when the file cannot be played.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual QCoro::Task<void> play(QString path) = 0;
    virtual void stop() = 0;
};

} // namespace kalvo
