#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace kalvo {

// Credentials (cloud session tokens). Every call may fail when the platform has no working store; callers then
// simply do not keep the secret across runs.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

} // namespace kalvo
