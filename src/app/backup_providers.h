#pragma once

namespace kalvo {

class AppScope;
class AutoBackup;
class BackupService;
class BoardRefresher;
class ProfileStore;
struct Profile;

// One of each per run, owned by the scope.
BackupService& backupServiceProvider(AppScope& scope);
// Keeps the newest 10 snapshots of each profile.
AutoBackup& autoBackupProvider(AppScope& scope);
BoardRefresher& boardRefresherProvider(AppScope& scope);
ProfileStore& profileStoreProvider(AppScope& scope);

// Upkeep of an existing profile loaded at start-up: starts its snapshot, then the refresh of its board in its
// language, and waits for neither. Neither can fail the caller.
void startSnapshotAndRefresh(AppScope& scope, const Profile& profile);

} // namespace kalvo
