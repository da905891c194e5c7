/*
 * Turns a file the user picks into a new profile, choosing the importer by the file's name. A name
 * ending in .kalvo.json goes to the backup importer, which reads the file itself by path; anything
 * else is read here under a size cap and handed, with its file name, to the board importer.
 */
#include "data/repositories/profile_file_import.h"

#include "data/repositories/backup_service.h"
#include "data/repositories/obf_service.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace kalvo {

namespace {

// Larger files are refused before they are read; a package's entries are limited again when unpacked.
constexpr qint64 kMaxBoardFileBytes = qint64(256) << 20;

// Throws std::runtime_error when the file cannot be opened, when it is over 256 MiB (judged from
// its size, before reading), and on a read error after readAll.
QByteArray readBoardFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    if (file.size() > kMaxBoardFileBytes)
        throw std::runtime_error("The file " + path.toStdString() + " is too large for a board");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return bytes;
}

} // namespace

ImportFileKind importFileKind(const QString& path) {
    // The suffix test ignores case, so "Anna.KALVO.JSON" is a profile file and "anna.json" is a
    // board.
    return path.endsWith(QLatin1String(".kalvo.json"), Qt::CaseInsensitive) ? ImportFileKind::profileFile
                                                                              : ImportFileKind::board;
}

QCoro::Task<QString> importFileAsNewProfile(AppDatabase& db, const AssetBundle& assets, QString path,
                                            QString languageCode, QString supportDir) {
    if (importFileKind(path) == ImportFileKind::profileFile) {
        BackupService backup(db);
        const QString id = co_await backup.importProfile(path);
        co_return id;
    }
    QByteArray bytes = readBoardFile(path);
    const QString fileName = QFileInfo(path).fileName();
    ObfService obf(db, assets, std::move(supportDir));
    const QString id = co_await obf.importObfOrObz(std::move(bytes), fileName, languageCode);
    co_return id;
}

} // namespace kalvo
