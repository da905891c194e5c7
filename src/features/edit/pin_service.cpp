#include "features/edit/pin_service.h"

#include "build_settings.h"
#include "platform/preferences_store.h"

#include <stdexcept>

namespace kalvo {

QString PinService::defaultPin() {
    return QString::fromUtf8(build::kDefaultPin);
}

QCoro::Task<QString> PinService::currentPin() const {
    if (!_preferences)
        throw std::runtime_error("The preferences store is not available");
    const std::optional<QString> stored = _preferences->getString(QString::fromLatin1(kPinKey));
    // An empty text counts as no PIN at all: it would let anyone in.
    QString pin = stored && !stored->isEmpty() ? *stored : defaultPin();
    co_return pin;
}

QCoro::Task<bool> PinService::verify(QString entered) const {
    const QString pin = co_await currentPin();
    co_return entered == pin;
}

} // namespace kalvo
