#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

class AppDatabase;
class Clock;
class PlatformFolders;

// Rolling snapshots of a profile: the profile document as compact JSON in
// <documents>/kalvo_backups/<profile id>/backup_yyyyMMdd_HHmmss.json, the newest keep files of each profile kept.
class AutoBackup {
public:
    AutoBackup(AppDatabase& db, const PlatformFolders& folders, const Clock& clock, int keep = 10);

    // Writes one snapshot (atomically: a crash leaves the previous file of that name, never a truncated one), then
    // deletes the ".json" files of the folder beyond the newest keep by name. Never fails: any failure ends it
    // silently, and a failed write skips the pruning.
    QCoro::Task<void> snapshot(QString profileId);

    int keep() const { return _keep; }

private:
    AppDatabase& _db;
    const PlatformFolders& _folders;
    const Clock& _clock;
    int _keep;
};

} // namespace kalvo
