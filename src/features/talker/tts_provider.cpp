#include "features/talker/tts_provider.h"

#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/talker/tts_service.h"

#include <memory>
#include <stdexcept>

namespace kalvo {

namespace {

// Stands in for a speech engine that failed to register.
class MissingSpeechEngine : public SpeechEngine {
public:
    QCoro::Task<QVariant> voices() override {
        fail();
        co_return QVariant();
    }
    QCoro::Task<void> setLanguage(QString) override { return failed(); }
    QCoro::Task<void> setVoice(QVariantMap) override { return failed(); }
    QCoro::Task<void> setSpeechRate(double) override { return failed(); }
    QCoro::Task<void> setPitch(double) override { return failed(); }
    QCoro::Task<void> setVolume(double) override { return failed(); }
    QCoro::Task<void> stop() override { return failed(); }
    QCoro::Task<void> speak(QString) override { return failed(); }

private:
    [[noreturn]] static void fail() { throw std::runtime_error("No speech engine is available"); }
    // The error travels through the task, as an engine error does, instead of escaping the call.
    static QCoro::Task<void> failed() {
        fail();
        co_return;
    }
};

// The cell: the service, and the stand-in engine when the platform has none.
class TtsCell : public Cell {
public:
    explicit TtsCell(SpeechEngine* engine)
        : _missing(engine ? nullptr : std::make_unique<MissingSpeechEngine>())
        , _service(engine ? *engine : *_missing) {}

    TtsService& service() { return _service; }

private:
    std::unique_ptr<SpeechEngine> _missing; // declared before _service, which refers to it
    TtsService _service;
};

} // namespace

TtsService& ttsProvider(AppScope& scope) {
    return scope.cell<TtsCell>("ttsProvider", [&] { return std::make_unique<TtsCell>(scope.platform().speech); })
        .service();
}

} // namespace kalvo
