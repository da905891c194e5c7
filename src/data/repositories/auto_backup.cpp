#include "data/repositories/auto_backup.h"

#include "core/background.h"
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "platform/clock.h"
#include "platform/platform_folders.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace kalvo {

namespace {

// QSaveFile writes beside the target and renames over it only after flushing to disk.
void writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(("Cannot write " + path + ": " + file.errorString()).toStdString());
}

// Deletes the ".json" files of folder beyond the first keep in descending name order; stops at the first failure.
void prune(const QString& folder, int keep) {
    const QDir dir(folder);
    QStringList paths;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (info.filePath().endsWith(QLatin1String(".json")))
            paths << info.filePath();
    std::sort(paths.begin(), paths.end(), std::greater<QString>());
    for (qsizetype i = keep; i < paths.size(); ++i)
        if (!QFile::remove(paths[i]))
            return;
}

// Encodes, writes and prunes on a pool thread, so that the disk never stalls the start-up screens.
std::function<bool()> snapshotWriter(QString folder, QString path,
                                     std::shared_ptr<const nlohmann::ordered_json> document, int keep) {
    return [folder, path, document, keep] {
        if (!QDir().mkpath(folder))
            throw std::runtime_error(("Cannot create " + folder).toStdString());
        writeAtomically(path, QByteArray::fromStdString(document->dump()));
        prune(folder, keep);
        return true;
    };
}

} // namespace

AutoBackup::AutoBackup(AppDatabase& db, const PlatformFolders& folders, const Clock& clock, int keep)
    : _db(db)
    , _folders(folders)
    , _clock(clock)
    , _keep(keep) {}

QCoro::Task<void> AutoBackup::snapshot(QString profileId) {
    // Only platform services and copies are used after the first await: the caller does not wait for this.
    AppDatabase& db = _db;
    const PlatformFolders& folders = _folders;
    const Clock& clock = _clock;
    const int keep = _keep;
    try {
        auto document =
            std::make_shared<const nlohmann::ordered_json>(co_await BackupService(db).exportProfileData(profileId));
        const QString documents = folders.documentsDir();
        if (documents.isEmpty())
            co_return;
        const QString folder = documents + QStringLiteral("/kalvo_backups/") + profileId;
        const QString path = folder + QStringLiteral("/backup_") +
                             clock.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".json");
        co_await inBackground(snapshotWriter(folder, path, std::move(document), keep));
    } catch (...) {
        // Snapshots are a safety net; their failures never reach the user.
    }
}

QCoro::Task<std::vector<SnapshotEntry>> AutoBackup::list(QString) { co_return {}; }
QString AutoBackup::folderOf(const QString&) const { return {}; }

} // namespace kalvo
