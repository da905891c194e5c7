#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>

namespace kalvo {

class AppScope;
class AutoBackup;
class BackupService;
class BoardRefresher;
class ProfileStore;
class RemotePictures;
struct Profile;

// One of each per run, owned by the scope.
BackupService& backupServiceProvider(AppScope& scope);
// Keeps the newest 10 snapshots of each profile.
AutoBackup& autoBackupProvider(AppScope& scope);
BoardRefresher& boardRefresherProvider(AppScope& scope);
ProfileStore& profileStoreProvider(AppScope& scope);
// Null where the platform has no folders to keep pictures in.
RemotePictures* remotePicturesProvider(AppScope& scope);
// Fetches the web pictures that imported buttons still wait for (see RemotePictures).
QCoro::Task<void> fetchWebPictures(AppScope& scope);

// Upkeep of the profile loaded at start, begun only a while after the home screen has drawn its board: its
// snapshot and, once that is written, the refresh of its board in its language (skipped when the board is in step
// already); then the web pictures still missing. Nothing waits for either, and neither can fail the caller.
void scheduleStartupUpkeep(AppScope& scope, const QString& profileId);
// Snapshots the profile now (where the platform has folders and a clock); never fails.
QCoro::Task<void> snapshotNow(AppScope& scope, QString profileId);
// Snapshots the profiles written to, a short while after the last write to their boards, phrases or settings.
// Made on first use; lives as long as the scope.
void startSnapshotScheduler(AppScope& scope, std::chrono::milliseconds quiet = std::chrono::seconds(15));

} // namespace kalvo
