#pragma once

#include "platform/speech_engine.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kalvo {

// One installed voice of a language, as the engine reports it.
struct TtsVoice {
    QString name;            // never empty
    QString locale;          // as the engine gave it, not normalised (de_DE or de-DE)
    bool exactMatch = false; // the normalised locale equals the language's full speech locale tag
    int quality = 0;         // -1 to 4, see _quality

    bool operator==(const TtsVoice&) const = default;
};

// The one place that talks to the text-to-speech engine: brings it in line with a profile's speech settings and
// speaks. UI thread only. Overlapping calls are not serialised; they interleave at their awaits, and speak/cue stop
// the engine first, so the newest utterance wins. Engine errors are not caught: they fail the call and skip its
// remaining steps.
class TtsService {
public:
    // The engine is not owned and must outlive the service. Nothing is sent to it here.
    explicit TtsService(SpeechEngine& engine);

    // Sends the language and the voice only when they change (an empty voiceName picks the best installed voice);
    // rate and pitch on every call. A voice that is not installed for the language is not sent.
    QCoro::Task<void> configure(QString languageCode, QString voiceName, double pitch, double speechRate);
    // Speaks text at full volume, cutting off speech in progress. Blank text makes no engine call.
    QCoro::Task<void> speak(QString text);
    // Like speak, at the lower volume of scanning cues.
    QCoro::Task<void> cue(QString text);

    // The profile's speech rate clamped to 0.1 .. 1.0, the engine's range.
    static double platformRate(double speechRate);

    // The system's own names, public so that tests reach them.
    // The installed voices of the language, best first.
    QCoro::Task<QList<TtsVoice>> _voicesFor(QString languageCode);
    QCoro::Task<std::optional<QString>> _bestVoiceName(QString languageCode);
    // The engine's raw voice list, whatever it returns.
    QCoro::Task<QVariant> _rohStimmen();
    static int _quality(const QString& name);

private:
    QCoro::Task<void> _say(QString text, double volume);

    SpeechEngine& _engine;
    // What was last sent, only to avoid repeating engine calls. The voice is cleared when the language changes.
    std::optional<QString> _currentLanguage;
    std::optional<QString> _currentVoice;
};

} // namespace kalvo
