#pragma once

#include <QString>
#include <QtPlugin>

namespace kalvo {

// What the sound plugin offers. Qt Multimedia lives in a plugin of its own, loaded at the first sound, so that
// starting the program never loads and relocates the media libraries.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Stops the sound playing and starts this one; returns why it cannot be played, or an empty text.
    virtual QString play(const QString& path) = 0;
    virtual void stop() = 0;
};

} // namespace kalvo

#define KALVO_SOUND_BACKEND_IID "app.kalvo.SoundBackend/1"
Q_DECLARE_INTERFACE(kalvo::SoundBackend, KALVO_SOUND_BACKEND_IID)
