/*
 * Builds the backup, board-refresh, profile-store and web-picture services as named cells of the
 * scope, and schedules the deferred upkeep of the profile loaded at start. Each service is made on
 * its first request from the shared store and the platform services. Each coroutine holds the
 * scope through a QPointer and checks it after a suspension, because the scope may be destroyed
 * while a step waits. The upkeep takes a snapshot first, then refreshes the board, then fetches
 * the web pictures still missing.
 */
#include "app/backup_providers.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "core/state_cell.h"
#include "data/repositories/profile_store.h"

#include <QPointer>
#include <QTimer>
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/remote_pictures.h"
#include "platform/platform_folders.h"

namespace kalvo {

namespace {

// A service held as a cell of the scope.
template <class T> class ServiceCell : public QObject {
public:
    // Forwards every argument to the service's own constructor, so a cell is built in place with
    // whatever that service needs.
    template <class... Args>
    explicit ServiceCell(Args&&... args)
        : service(std::forward<Args>(args)...) {}
    T service;
};

} // namespace

// The first call creates the cell; each later call finds it by name and returns the same service.
// The store cell is created inside make(), before this cell is appended to the scope, so the store
// is destroyed after the service.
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

// Building the refresher also creates the store and label-language cells if they do not exist yet.
// Both are then owned ahead of the refresher, so they outlive it.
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

// When there are no folders, no cell is made and null is returned. A later call still gets null,
// because the platform does not change.
RemotePictures* remotePicturesProvider(AppScope& scope) {
    PlatformFolders* folders = scope.platform().folders;
    if (!folders)
        return nullptr;
    return &scope
                .cell<ServiceCell<RemotePictures>>("remotePictures",
                                                   [&] {
                                                       return std::make_unique<ServiceCell<RemotePictures>>(
                                                           databaseProvider(scope),
                                                           folders->supportDir() + QStringLiteral("/symbole"));
                                                   })
                .service;
}

// Does nothing where the platform has no folders, since there is then no RemotePictures service.
QCoro::Task<void> fetchWebPictures(AppScope& scope) {
    if (RemotePictures* pictures = remotePicturesProvider(scope))
        co_await pictures->fetchPending();
}

// Checks for both folders and a clock first, because autoBackupProvider dereferences both services
// when it builds its cell.
QCoro::Task<void> snapshotNow(AppScope& scope, QString profileId) {
    const Platform& p = scope.platform();
    if (p.folders && p.clock)
        co_await autoBackupProvider(scope).snapshot(profileId);
}

namespace {

// The refresh writes the board, so the state before it is kept first.
QCoro::Task<void> snapshotThenRefresh(QPointer<AppScope> scope, QString profileId, QString languageCode) {
    co_await snapshotNow(*scope, profileId);
    // The scope is checked again after the snapshot's suspension. The refresh is skipped where
    // there is no asset bundle to refresh from.
    if (scope && scope->platform().assets)
        co_await boardRefresherProvider(*scope).syncIfChanged(profileId, languageCode);
}

// The upkeep of the profile loaded at start, with its language as stored by then.
QCoro::Task<void> upkeepOf(QPointer<AppScope> scope, QString profileId) {
    // The profile is read by id when the upkeep starts. If the row is gone by then, the result is
    // empty: the snapshot and refresh are skipped, but the picture fetch below still runs.
    const std::optional<Profile> profile =
        co_await databaseProvider(*scope).profiles.getSingleOrNull(Query().where(QStringLiteral("id"), profileId));
    if (scope && profile)
        co_await ignoreFailure(snapshotThenRefresh(scope, profile->id, profile->languageCode));
    if (scope)
        co_await fetchWebPictures(*scope);
}

// Starts the upkeep once, a while after the home screen has drawn its board (or after a longer while when it never
// does), so that the first frame and the first presses have the processor to themselves.
class StartupUpkeep : public QObject {
public:
    // The timer starts at the long delay. _onDrawn then runs once at once, in case the home drew
    // before this cell existed, and shortens the delay. For example, if the home draws 2 s after
    // scheduling, the upkeep starts at 3.5 s; if it never draws, at 10 s.
    StartupUpkeep(AppScope& scope, QString profileId)
        : _scope(&scope)
        , _profileId(std::move(profileId)) {
        _timer.setSingleShot(true);
        connect(&_timer, &QTimer::timeout, this, &StartupUpkeep::_start);
        auto& drawn = homeContentDrawnProvider(scope);
        connect(&drawn, &Cell::changed, this, &StartupUpkeep::_onDrawn);
        _timer.start(kUpkeepWithoutHome);
        _onDrawn();
    }

private:
    static constexpr std::chrono::milliseconds kUpkeepAfterFirstFrame{1500};
    static constexpr std::chrono::milliseconds kUpkeepWithoutHome{10000};

    // Restarting the single-shot timer replaces any pending timeout. Each change that leaves the
    // cell true, before the start, therefore pushes the start to 1.5 s after that change.
    void _onDrawn() {
        if (_scope && !_started && homeContentDrawnProvider(*_scope).get())
            _timer.start(kUpkeepAfterFirstFrame);
    }
    // _started makes a second timeout a no-op, so the upkeep runs at most once per cell.
    void _start() {
        if (_started || !_scope)
            return;
        _started = true;
        // The task is handed to ignoreFailure and not awaited here, so the timer slot returns at
        // once.
        ignoreFailure(upkeepOf(_scope, _profileId));
    }

    QPointer<AppScope> _scope;
    QString _profileId;
    QTimer _timer;
    bool _started = false;
};

} // namespace

// Because this is a named cell, only the first call schedules anything. Later calls find the
// existing cell and their profileId is never used.
void scheduleStartupUpkeep(AppScope& scope, const QString& profileId) {
    scope.cell<StartupUpkeep>("startupUpkeep", [&] { return std::make_unique<StartupUpkeep>(scope, profileId); });
}

} // namespace kalvo
