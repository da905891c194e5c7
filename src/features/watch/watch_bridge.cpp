/*
 * Default bridge: setLanguage ignores the code and completes without suspending.
 */
#include "features/watch/watch_bridge.h"

namespace kalvo {

QCoro::Task<void> WatchBridge::setLanguage(QString languageCode) {
    Q_UNUSED(languageCode);
    co_return;
}

} // namespace kalvo
