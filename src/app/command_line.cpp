/*
 * Carries out the import, export and print actions given on the command line. Each runs as a
 * coroutine and turns any exception, from its own checks or from the services it awaits, into a
 * failed CommandOutcome. Each action reads the active profile through its cell's future and takes
 * the store and asset bundle from the scope. The failing outcome is built after the try block from
 * the stored exception_ptr, and reason() supplies the text after the colon.
 */
#include "app/command_line.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/languages.h"
#include "core/state_cell.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/profile_file_import.h"
#include "features/print/board_print.h"

#include <QFileInfo>
#include <QSaveFile>

#include <exception>

namespace kalvo {

namespace {

// Rethrowing is the only way to reach the message inside an exception_ptr. A std::exception gives
// its what() text; anything else thrown gives a fixed phrase.
QString reason(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// A short write counts as a failure just like an open or commit error. Since commit() is never
// reached after a failure, QSaveFile leaves any existing file at path as it was.
void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// The comparison ignores case, so "Board.OBZ" counts as ".obz".
bool endsWith(const QString& path, const char* suffix) {
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

} // namespace

QCoro::Task<CommandOutcome> importFromCommandLine(AppScope& scope, QString path) {
    std::exception_ptr error;
    try {
        QString language;
        try {
            // If awaiting the active profile throws, for instance when none can be loaded, the
            // import falls back to the system's language.
            language = (co_await activeProfileProvider(scope).future()).languageCode;
        } catch (...) {
            language = detectSystemLanguage();
        }
        AssetBundle* assets = scope.platform().assets;
        if (!assets)
            throw std::runtime_error("the asset bundle is not available");
        // An empty support folder is passed where the platform has no folders.
        const QString supportDir = scope.platform().folders ? scope.platform().folders->supportDir() : QString();
        const QString id =
            co_await importFileAsNewProfile(databaseProvider(scope), *assets, path, language, supportDir);
        // The profile is awaited again after the switch, so that the message names the profile
        // just imported.
        co_await activeProfileNotifier(scope).switchTo(id);
        const Profile profile = co_await activeProfileProvider(scope).future();
        co_return CommandOutcome{true, QStringLiteral("Imported %1 as the profile \"%2\"")
                                           .arg(QFileInfo(path).fileName(), profile.name)};
    } catch (...) {
        error = std::current_exception();
    }
    co_return CommandOutcome{false, QStringLiteral("Cannot import %1: %2").arg(path, reason(error))};
}

QCoro::Task<CommandOutcome> exportFromCommandLine(AppScope& scope, QString path) {
    std::exception_ptr error;
    try {
        // Example: "a.obz" gives a package and "a.kalvo.json" gives a profile file, while "a.json"
        // is refused before anything is read.
        const bool package = endsWith(path, ".obz");
        if (!package && !endsWith(path, ".kalvo.json"))
            throw std::runtime_error("the file name must end in .obz or .kalvo.json");
        const Profile profile = co_await activeProfileProvider(scope).future();
        QByteArray bytes;
        if (package) {
            AssetBundle* assets = scope.platform().assets;
            if (!assets)
                throw std::runtime_error("the asset bundle is not available");
            // A local service is built for this one export, on the scope's store, rather than the
            // scope's cell.
            ObfService obf(databaseProvider(scope), *assets);
            bytes = co_await obf.exportProfileAsObz(profile.id);
        } else {
            BackupService backup(databaseProvider(scope));
            const auto document = co_await backup.exportProfileData(profile.id);
            // The JSON is indented by two spaces per level.
            bytes = QByteArray::fromStdString(document.dump(2));
        }
        writeWhole(path, bytes);
        co_return CommandOutcome{true, QStringLiteral("Exported the profile \"%1\" to %2").arg(profile.name, path)};
    } catch (...) {
        error = std::current_exception();
    }
    co_return CommandOutcome{false, QStringLiteral("Cannot export to %1: %2").arg(path, reason(error))};
}

QCoro::Task<CommandOutcome> printFromCommandLine(AppScope& scope, QString path) {
    std::exception_ptr error;
    try {
        if (!endsWith(path, ".pdf"))
            throw std::runtime_error("the file name must end in .pdf");
        AssetBundle* assets = scope.platform().assets;
        if (!assets)
            throw std::runtime_error("the asset bundle is not available");
        const Profile profile = co_await activeProfileProvider(scope).future();
        const PrintBoard board = co_await loadPrintBoard(databaseProvider(scope), profile.id);
        PrintOptions options;
        // A default-constructed QLocale follows the system locale, so the paper follows it too.
        options.paper = defaultPaperFor(QLocale());
        options.showLabels = profile.showLabels;
        // The label texts printed on the board follow the profile's language, not the system's.
        writeWhole(path, printBoardPdf(board, options, *assets, printTextsFor(profile.languageCode)));
        co_return CommandOutcome{true, QStringLiteral("Printed the board of \"%1\" to %2").arg(profile.name, path)};
    } catch (...) {
        error = std::current_exception();
    }
    co_return CommandOutcome{false, QStringLiteral("Cannot print to %1: %2").arg(path, reason(error))};
}

} // namespace kalvo
