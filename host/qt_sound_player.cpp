#include "qt_sound_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <stdexcept>

namespace kalvo {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

QCoro::Task<void> QtSoundPlayer::play(QString path) {
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("The sound file " + path.toStdString() + " is not there");
    if (!_player) {
        _output = std::make_unique<QAudioOutput>();
        _player = std::make_unique<QMediaPlayer>();
        _player->setAudioOutput(_output.get());
    }
    _player->stop();
    _player->setSource(QUrl::fromLocalFile(path));
    if (_player->error() != QMediaPlayer::NoError)
        throw std::runtime_error("Cannot play " + path.toStdString() + ": " + _player->errorString().toStdString());
    _player->play();
    co_return;
}

void QtSoundPlayer::stop() {
    if (_player)
        _player->stop();
}

} // namespace kalvo
