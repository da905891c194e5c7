#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

// Hands the active language to a companion device. The desktop has none: the call completes at once.
class WatchBridge {
public:
    virtual ~WatchBridge() = default;
    virtual QCoro::Task<void> setLanguage(QString languageCode);
};

} // namespace kalvo
