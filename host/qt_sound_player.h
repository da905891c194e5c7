#pragma once

#include "platform/sound_player.h"

#include <QPluginLoader>

namespace kalvo {

class SoundBackend;

// Button sounds through the Qt Multimedia plugin, loaded at the first sound: boards without sounds never load the
// media libraries, and a missing plugin only means that such buttons speak their text.
class QtSoundPlayer : public SoundPlayer {
public:
    // The plugin's folder; by default the program's library folder.
    explicit QtSoundPlayer(QString pluginFolder = defaultPluginFolder());
    ~QtSoundPlayer() override;
    QCoro::Task<void> play(QString path) override;
    void stop() override;

    static QString defaultPluginFolder();

private:
    SoundBackend* backend();

    QString _pluginFolder;
    QPluginLoader _loader;
    SoundBackend* _backend = nullptr;
    bool _tried = false;
};

} // namespace kalvo
