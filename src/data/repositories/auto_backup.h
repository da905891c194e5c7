#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <vector>

namespace kalvo {

class AppDatabase;
class Clock;
class PlatformFolders;

// One snapshot file of a profile.
struct SnapshotEntry {
    QString path;
    QDateTime takenAt; // local time, from the file name
    qint64 buttonCount = 0;
};

// Rolling snapshots of a profile: the profile document as compact JSON in
// <documents>/kalvo_backups/<profile id>/backup_yyyyMMdd_HHmmss.json. Of each profile the newest keep files are
// kept, and beyond them the newest of each day of the last 30 days.
class AutoBackup {
public:
    AutoBackup(AppDatabase& db, const PlatformFolders& folders, const Clock& clock, int keep = 10);

    // Writes one snapshot (atomically: a crash leaves the previous file of that name, never a truncated one) unless
    // the newest one holds the same profile, then prunes the folder. Never fails: any failure ends it silently, and
    // a failed write skips the pruning.
    QCoro::Task<void> snapshot(QString profileId);
    // The profile's snapshot files, newest first, read off the UI thread; files that are not snapshots are left
    // out. Empty when there are none.
    QCoro::Task<std::vector<SnapshotEntry>> list(QString profileId);
    // The folder of a profile's snapshots; empty when the documents folder is unknown.
    QString folderOf(const QString& profileId) const;

    int keep() const { return _keep; }

private:
    AppDatabase& _db;
    const PlatformFolders& _folders;
    const Clock& _clock;
    int _keep;
};

} // namespace kalvo
