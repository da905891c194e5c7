#include "app/profile_actions.h"

#include <stdexcept>

namespace kalvo {

QCoro::Task<void> renameProfile(AppScope&, QString, QString) { throw std::logic_error("not yet"); co_return; }
QCoro::Task<void> deleteProfileKeepingSnapshot(AppScope&, QString) { throw std::logic_error("not yet"); co_return; }
QCoro::Task<void> restoreProfileFromFile(AppScope&, QString, QString) { throw std::logic_error("not yet"); co_return; }
QCoro::Task<void> replaceProfileWith(AppScope&, QString, nlohmann::ordered_json) { throw std::logic_error("not yet"); co_return; }

} // namespace kalvo
