#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kalvo {

// The platform's text-to-speech engine. Every call completes when the engine has taken it; an engine error fails
// the call.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // The raw voice list: normally a list of maps with the text keys "name" and "locale".
    virtual QCoro::Task<QVariant> voices() = 0;
    virtual QCoro::Task<void> setLanguage(QString localeTag) = 0;
    virtual QCoro::Task<void> setVoice(QVariantMap voice) = 0;
    // 0.1 (slowest) to 1.0 (fastest); 0.5 is a normal pace.
    virtual QCoro::Task<void> setSpeechRate(double rate) = 0;
    // 1.0 is the voice's normal pitch.
    virtual QCoro::Task<void> setPitch(double pitch) = 0;
    virtual QCoro::Task<void> setVolume(double volume) = 0;
    virtual QCoro::Task<void> stop() = 0;
    virtual QCoro::Task<void> speak(QString text) = 0;
};

} // namespace kalvo
