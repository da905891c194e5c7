#pragma once

#include <QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

namespace kalvo {

class AppScope;

// Profile management as the screens use it. Each completes when done and fails with the error of the step that
// failed (nothing is changed then); the active profile and its board follow at once.

// Renames a profile; a blank name changes nothing.
QCoro::Task<void> renameProfile(AppScope& scope, QString profileId, QString name);
// Snapshots the profile, then deletes it; when it was active, the remembered or oldest other profile becomes
// active. Fails with ProfileRefused for the last profile.
QCoro::Task<void> deleteProfileKeepingSnapshot(AppScope& scope, QString profileId);
// Snapshots the profile as it is now, then replaces its contents and settings with the snapshot file's.
QCoro::Task<void> restoreProfileFromFile(AppScope& scope, QString profileId, QString snapshotPath);
// The same with a decoded profile document (an imported file that names this profile).
QCoro::Task<void> replaceProfileWith(AppScope& scope, QString profileId, nlohmann::ordered_json document);

} // namespace kalvo
