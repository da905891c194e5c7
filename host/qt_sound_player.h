#pragma once

#include "platform/sound_player.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace kalvo {

// Button sounds through Qt Multimedia, on the default audio output. The player is made at the first sound: the
// media backend is slow to start and not every system has a working one, so boards without sounds never touch it.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QCoro::Task<void> play(QString path) override;
    void stop() override;

private:
    std::unique_ptr<QAudioOutput> _output;
    std::unique_ptr<QMediaPlayer> _player;
};

} // namespace kalvo
