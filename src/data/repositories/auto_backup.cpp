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
#include <QSet>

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

using Json = nlohmann::ordered_json;

constexpr int kDailyDays = 30;
const QString kStampFormat = QStringLiteral("yyyyMMdd_HHmmss");

// The ".json" files of a snapshot folder, newest name first.
QStringList jsonFiles(const QString& folder) {
    QStringList paths;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (info.filePath().endsWith(QLatin1String(".json")))
            paths << info.filePath();
    std::sort(paths.begin(), paths.end(), std::greater<QString>());
    return paths;
}

// The local time in a snapshot's file name; invalid for any other file.
QDateTime stampOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(QLatin1String("backup_")) || !name.endsWith(QLatin1String(".json")) || name.size() != 27)
        return {};
    return QDateTime::fromString(name.mid(7, 15), kStampFormat);
}

// Keeps the first keep files in descending name order and, beyond them, the newest snapshot of each day of the
// last 30 days; deletes the rest, stopping at the first failure.
void prune(const QString& folder, int keep, const QDate& today) {
    const QStringList paths = jsonFiles(folder);
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QDateTime stamp = stampOf(paths[i]);
        const QDate day = stamp.isValid() ? stamp.date() : QDate();
        if (i < keep) {
            if (day.isValid())
                daysKept.insert(day);
            continue;
        }
        if (day.isValid() && day.daysTo(today) < kDailyDays && !daysKept.contains(day)) {
            daysKept.insert(day);
            continue;
        }
        if (!QFile::remove(paths[i]))
            return;
    }
}

// The document without its export time, which differs on every export.
Json contentOf(Json document) {
    if (document.is_object())
        document.erase("exportedAt");
    return document;
}

// Whether the newest snapshot of the folder holds the same profile; an unreadable one counts as different.
bool sameAsNewest(const QString& folder, const Json& document) {
    for (const QString& path : jsonFiles(folder)) {
        if (!stampOf(path).isValid())
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        const Json newest = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        return !newest.is_discarded() && contentOf(newest) == contentOf(document);
    }
    return false;
}

// Encodes, writes and prunes on a pool thread, so that the disk never stalls the screens.
std::function<bool()> snapshotWriter(QString folder, QString path, std::shared_ptr<const Json> document, int keep,
                                     QDate today) {
    return [folder, path, document, keep, today] {
        if (!QDir().mkpath(folder))
            throw std::runtime_error(("Cannot create " + folder).toStdString());
        if (!sameAsNewest(folder, *document))
            writeAtomically(path, QByteArray::fromStdString(document->dump()));
        prune(folder, keep, today);
        return true;
    };
}

// Lists a folder's snapshots with their button counts; a file that cannot be read counts no buttons.
std::function<std::vector<SnapshotEntry>()> snapshotLister(QString folder) {
    return [folder] {
        std::vector<SnapshotEntry> out;
        for (const QString& path : jsonFiles(folder)) {
            const QDateTime stamp = stampOf(path);
            if (!stamp.isValid())
                continue;
            SnapshotEntry entry{path, stamp, 0};
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                const Json document = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
                if (document.is_object()) {
                    const auto buttons = document.find("buttons");
                    if (buttons != document.end() && buttons->is_array())
                        entry.buttonCount = qint64(buttons->size());
                }
            }
            out.push_back(std::move(entry));
        }
        return out;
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
        const QDateTime now = clock.now();
        const QString path = folder + QStringLiteral("/backup_") + now.toString(kStampFormat) + QStringLiteral(".json");
        co_await inBackground(snapshotWriter(folder, path, std::move(document), keep, now.date()));
    } catch (...) {
        // Snapshots are a safety net; their failures never reach the user.
    }
}

QString AutoBackup::folderOf(const QString& profileId) const {
    const QString documents = _folders.documentsDir();
    return documents.isEmpty() ? QString() : documents + QStringLiteral("/kalvo_backups/") + profileId;
}

QCoro::Task<std::vector<SnapshotEntry>> AutoBackup::list(QString profileId) {
    const QString folder = folderOf(profileId);
    if (folder.isEmpty())
        co_return std::vector<SnapshotEntry>{};
    co_return co_await inBackground(snapshotLister(folder));
}

} // namespace kalvo
