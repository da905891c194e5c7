#include "sound_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <memory>

namespace kalvo {

// Button sounds through Qt Multimedia on the default audio output. The player is made at the first sound: the media
// backend is slow to start and not every system has a working one.
class QtMultimediaSound : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KALVO_SOUND_BACKEND_IID)
    Q_INTERFACES(kalvo::SoundBackend)

public:
    QString play(const QString& path) override {
        if (!_player) {
            _output = std::make_unique<QAudioOutput>();
            _player = std::make_unique<QMediaPlayer>();
            _player->setAudioOutput(_output.get());
        }
        _player->stop();
        _player->setSource(QUrl::fromLocalFile(path));
        if (_player->error() != QMediaPlayer::NoError)
            return _player->errorString();
        _player->play();
        return {};
    }

    void stop() override {
        if (_player)
            _player->stop();
    }

private:
    std::unique_ptr<QAudioOutput> _output;
    std::unique_ptr<QMediaPlayer> _player;
};

} // namespace kalvo

#include "qt_multimedia_sound.moc"
