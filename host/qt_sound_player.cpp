#include "qt_sound_player.h"

#include "sound_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace kalvo {

QtSoundPlayer::QtSoundPlayer(QString pluginFolder) : _pluginFolder(std::move(pluginFolder)) {}

// The plugin stays loaded until the program ends: Qt keeps its instance for the life of the library.
QtSoundPlayer::~QtSoundPlayer() {
    if (_backend)
        _backend->stop();
}

QString QtSoundPlayer::defaultPluginFolder() {
    // The same relative place in the build tree and after installation: <bin>/../<lib>/kalvo.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KALVO_PLUGIN_RELATIVE_DIR));
}

SoundBackend* QtSoundPlayer::backend() {
    if (!_tried) {
        _tried = true;
        // Only this folder, never the library search path: the plugin is ours and found where we installed it.
        _loader.setFileName(QDir(_pluginFolder).absoluteFilePath(QStringLiteral("kalvo_sound_qtmultimedia")));
        if (QObject* instance = _loader.instance())
            _backend = qobject_cast<SoundBackend*>(instance);
    }
    return _backend;
}

QCoro::Task<void> QtSoundPlayer::play(QString path) {
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("The sound file " + path.toStdString() + " is not there");
    SoundBackend* sounds = backend();
    if (!sounds)
        throw std::runtime_error("No sound playback: " + _loader.errorString().toStdString());
    if (const QString error = sounds->play(path); !error.isEmpty())
        throw std::runtime_error("Cannot play " + path.toStdString() + ": " + error.toStdString());
    co_return;
}

void QtSoundPlayer::stop() {
    if (_backend)
        _backend->stop();
}

} // namespace kalvo
