#include "app/backup_providers.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/state_cell.h"
#include "data/repositories/profile_store.h"

#include <QPointer>
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/profile_store.h"

namespace kalvo {

namespace {

// A service held as a cell of the scope.
template <class T> class ServiceCell : public QObject {
public:
    template <class... Args>
    explicit ServiceCell(Args&&... args)
        : service(std::forward<Args>(args)...) {}
    T service;
};

} // namespace

BackupService& backupServiceProvider(AppScope& scope) {
    return scope
        .cell<ServiceCell<BackupService>>(
            "backupService", [&] { return std::make_unique<ServiceCell<BackupService>>(databaseProvider(scope)); })
        .service;
}

AutoBackup& autoBackupProvider(AppScope& scope) {
    return scope
        .cell<ServiceCell<AutoBackup>>("autoBackup",
                                       [&] {
                                           const Platform& p = scope.platform();
                                           return std::make_unique<ServiceCell<AutoBackup>>(databaseProvider(scope),
                                                                                            *p.folders, *p.clock, 10);
                                       })
        .service;
}

BoardRefresher& boardRefresherProvider(AppScope& scope) {
    return scope
        .cell<ServiceCell<BoardRefresher>>("boardRefresher",
                                           [&] {
                                               return std::make_unique<ServiceCell<BoardRefresher>>(
                                                   databaseProvider(scope), *scope.platform().assets,
                                                   labelLanguagesProvider(scope));
                                           })
        .service;
}

ProfileStore& profileStoreProvider(AppScope& scope) {
    return scope
        .cell<ServiceCell<ProfileStore>>(
            "profileStore", [&] { return std::make_unique<ServiceCell<ProfileStore>>(databaseProvider(scope)); })
        .service;
}

QCoro::Task<void> snapshotNow(AppScope& scope, QString profileId) {
    const Platform& p = scope.platform();
    if (p.folders && p.clock)
        co_await autoBackupProvider(scope).snapshot(profileId);
}

namespace {

// The refresh writes the board, so the state before it is kept first.
QCoro::Task<void> snapshotThenRefresh(QPointer<AppScope> scope, QString profileId, QString languageCode) {
    co_await snapshotNow(*scope, profileId);
    if (scope && scope->platform().assets)
        co_await boardRefresherProvider(*scope).sync(profileId, languageCode);
}

} // namespace

void startSnapshotAndRefresh(AppScope& scope, const Profile& profile) {
    ignoreFailure(snapshotThenRefresh(QPointer<AppScope>(&scope), profile.id, profile.languageCode));
}

} // namespace kalvo
