#include "features/talker/tts_service.h"

#include "core/languages.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

namespace kalvo {

namespace {

constexpr double fullVolume = 1.0;
constexpr double cueVolume = 0.35;

struct QualityWord {
    const char16_t* word;
    int score;
};

// Tested in this order; the first hit decides, so the penalties win over any praise in the same name.
constexpr std::array<QualityWord, 9> qualityWords{{
    {u"hedda", -1},
    {u"espeak", -1},
    {u"compact", -1},
    {u"natural", 4},
    {u"neural", 4},
    {u"premium", 3},
    {u"enhanced", 3},
    {u"google", 2},
    {u"online", 1},
}};

bool rankedBefore(const TtsVoice& a, const TtsVoice& b) {
    if (a.quality != b.quality)
        return a.quality > b.quality;
    if (a.exactMatch != b.exactMatch)
        return a.exactMatch;
    return a.name < b.name; // UTF-16 code-unit order
}

// The first voice with exactly this name (case-sensitive), or null. A plain function: lambdas inside coroutines
// are a GCC 12 hazard.
const TtsVoice* voiceNamed(const QList<TtsVoice>& voices, const QString& name) {
    for (const TtsVoice& voice : voices) {
        if (voice.name == name)
            return &voice;
    }
    return nullptr;
}

// What the engine's set voice takes. Built outside the coroutine: GCC 12 rejects string literals in temporaries
// that live across a co_await.
QVariantMap voiceMap(const TtsVoice& voice) {
    return {{QStringLiteral("name"), voice.name}, {QStringLiteral("locale"), voice.locale}};
}

} // namespace

TtsService::TtsService(SpeechEngine& engine)
    : _engine(engine) {}

QCoro::Task<void> TtsService::configure(QString languageCode, QString voiceName, double pitch, double speechRate) {
    const QString tag = localeTagFor(languageCode);
    if (_currentLanguage != tag) {
        co_await _engine.setLanguage(tag);
        _currentLanguage = tag;
        _currentVoice.reset();
    }

    std::optional<QString> wanted = voiceName;
    if (voiceName.isEmpty())
        wanted = co_await _bestVoiceName(languageCode);

    if (wanted && !wanted->isEmpty() && _currentVoice != *wanted) {
        const QList<TtsVoice> voices = co_await _voicesFor(languageCode);
        // A voice that is not installed is not sent: the engine keeps the voice it has.
        if (const TtsVoice* found = voiceNamed(voices, *wanted)) {
            co_await _engine.setVoice(voiceMap(*found));
            _currentVoice = *wanted;
        }
    }

    co_await _engine.setSpeechRate(platformRate(speechRate));
    co_await _engine.setPitch(pitch);
}

QCoro::Task<void> TtsService::speak(QString text) {
    return _say(std::move(text), fullVolume);
}

QCoro::Task<void> TtsService::cue(QString text) {
    return _say(std::move(text), cueVolume);
}

QCoro::Task<void> TtsService::_say(QString text, double volume) {
    if (text.trimmed().isEmpty())
        co_return;
    co_await _engine.setVolume(volume);
    co_await _engine.stop();
    co_await _engine.speak(text); // untrimmed: the engine gets the text as given
}

double TtsService::platformRate(double speechRate) {
    return std::clamp(speechRate, 0.1, 1.0);
}

QCoro::Task<QList<TtsVoice>> TtsService::_voicesFor(QString languageCode) {
    const QVariant raw = co_await _rohStimmen();
    QList<TtsVoice> voices;
    if (raw.typeId() != QMetaType::QVariantList)
        co_return voices;

    const QString wantedTag = localeTagFor(languageCode).toLower();
    const QString base = wantedTag.section(QLatin1Char('-'), 0, 0);
    const QString basePrefix = base + QLatin1Char('-');

    for (const QVariant& entry : raw.toList()) {
        const QVariantMap map = entry.toMap();
        const QString name = map.value(QStringLiteral("name")).toString();
        const QString locale = map.value(QStringLiteral("locale")).toString();
        const QString normalised = locale.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        if (name.isEmpty())
            continue;
        if (normalised != base && !normalised.startsWith(basePrefix))
            continue;
        voices.append(TtsVoice{name, locale, normalised == wantedTag, _quality(name)});
    }
    std::stable_sort(voices.begin(), voices.end(), rankedBefore);
    co_return voices;
}

QCoro::Task<std::optional<QString>> TtsService::_bestVoiceName(QString languageCode) {
    const QList<TtsVoice> voices = co_await _voicesFor(languageCode);
    if (voices.isEmpty())
        co_return std::nullopt;
    co_return voices.first().name;
}

QCoro::Task<QVariant> TtsService::_rohStimmen() {
    return _engine.voices();
}

int TtsService::_quality(const QString& name) {
    const QString lower = name.toLower();
    for (const auto& [word, score] : qualityWords) {
        if (lower.contains(QStringView(word)))
            return score;
    }
    return 0;
}

} // namespace kalvo
