#include "data/repositories/profile_store.h"

#include "data/db/app_database.h"

namespace kalvo {

QCoro::Task<void> ProfileStore::rename(QString, QString) { throw std::logic_error("not yet"); co_return; }
QCoro::Task<void> ProfileStore::deleteProfile(QString) { throw std::logic_error("not yet"); co_return; }
QCoro::Task<std::optional<QString>> ProfileStore::rememberedActive() { co_return std::nullopt; }
QCoro::Task<void> ProfileStore::rememberActive(QString) { co_return; }
QCoro::Task<std::map<QString, QString>> ProfileStore::options(QString) { co_return {}; }
QCoro::Task<void> ProfileStore::setOption(QString, QString, QString) { co_return; }

} // namespace kalvo
