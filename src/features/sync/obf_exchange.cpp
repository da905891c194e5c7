#include "features/sync/obf_exchange.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "core/languages.h"
#include "core/state_cell.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/export_names.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/profile_file_import.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kalvo {

namespace {

// Built outside the coroutine: GCC 12 cannot compile QStringLiteral inside a braced list in a co_await.
std::vector<FileTypeGroup> obfFileTypes() {
    return {FileTypeGroup{QStringLiteral("OBF"), {QStringLiteral("obf"), QStringLiteral("obz")}}};
}

template <class T> T& required(T* service, const char* what) {
    if (!service)
        throw std::runtime_error(std::string("The ") + what + " is not available");
    return *service;
}

// Runs an action and reports it over the window it was started in: the success text when it completes with true,
// nothing when it completes with false (cancelled), the failure text when it fails. Keys are byte arrays: GCC 12
// rejects string literals as arguments of a coroutine.
QCoro::Task<void> reported(AppScope& scope, QCoro::Task<bool> action, QByteArray successKey, QByteArray failureKey,
                           QPointer<QWidget> anchor) {
    // The window outlives the sheet the button sits in, which may close while the action runs.
    QPointer<QWidget> window = anchor ? anchor->window() : nullptr;
    QString message;
    try {
        if (co_await std::move(action))
            message = l10n(scope).text(successKey.constData());
    } catch (...) {
        message = l10n(scope).text(failureKey.constData());
    }
    if (window && !message.isEmpty())
        showSnackbar(window, message);
}

} // namespace

QCoro::Task<bool> shareBoardPackage(AppScope& scope, Profile profile) {
    ShareSheet& share = required(scope.platform().share, "share sheet");
    ObfService obf(databaseProvider(scope), required(scope.platform().assets, "asset bundle"));
    QByteArray package = co_await obf.exportProfileAsObz(profile.id);
    co_return co_await share.share(std::move(package), exportFileStem(profile.name) + QStringLiteral(".obz"),
                                   QStringLiteral("application/zip"));
}

QCoro::Task<QString> importBoardFile(AppScope& scope, QString path, QString languageCode) {
    const QString supportDir = required(scope.platform().folders, "folder service").supportDir();
    const QString id = co_await importFileAsNewProfile(databaseProvider(scope),
                                                       required(scope.platform().assets, "asset bundle"), path,
                                                       languageCode, supportDir);
    co_await activeProfileNotifier(scope).switchTo(id);
    // Pictures the boards name by web address follow in the background.
    ignoreFailure(fetchWebPictures(scope));
    co_return id;
}

QCoro::Task<bool> importBoardFromDialog(AppScope& scope, Profile profile) {
    FileDialogs& dialogs = required(scope.platform().fileDialogs, "file dialog");
    const std::optional<QString> path = co_await dialogs.openFile(obfFileTypes());
    if (!path)
        co_return false;
    co_await importBoardFile(scope, *path, profile.languageCode);
    co_return true;
}

QCoro::Task<void> runBoardExport(AppScope& scope, Profile profile, QPointer<QWidget> anchor) {
    return reported(scope, shareBoardPackage(scope, std::move(profile)), QByteArrayLiteral("obfExportDone"),
                    QByteArrayLiteral("syncFailed"), std::move(anchor));
}

QCoro::Task<void> runBoardImport(AppScope& scope, Profile profile, QPointer<QWidget> anchor) {
    return reported(scope, importBoardFromDialog(scope, std::move(profile)), QByteArrayLiteral("obfImportDone"),
                    QByteArrayLiteral("syncFailed"), std::move(anchor));
}

void connectBoardExchange(AppScope& scope, QPushButton* exportButton, QPushButton* importButton) {
    QObject::connect(exportButton, &QPushButton::clicked, exportButton, [&scope, exportButton] {
        if (const Profile* active = activeProfileProvider(scope).valueOrNull())
            ignoreFailure(runBoardExport(scope, *active, exportButton));
    });
    QObject::connect(importButton, &QPushButton::clicked, importButton, [&scope, importButton] {
        if (const Profile* active = activeProfileProvider(scope).valueOrNull())
            ignoreFailure(runBoardImport(scope, *active, importButton));
    });
}

namespace {

bool isProfileFile(const QString& path) {
    return importFileKind(path) == ImportFileKind::profileFile;
}

QCoro::Task<bool> importFileAsActiveProfile(AppScope& scope, QString path) {
    QString language;
    try {
        // Also keeps the start-up load of the active profile from overtaking the switch to the new one.
        language = (co_await activeProfileProvider(scope).future()).languageCode;
    } catch (...) {
        language = detectSystemLanguage();
    }
    co_await importBoardFile(scope, path, language); // any kind: the data layer tells them apart
    co_return true;
}

} // namespace

namespace {

// Profile files report like the profile import of the settings, board files like the board import.
QCoro::Task<void> importReported(AppScope& scope, QString path, QPointer<QWidget> anchor) {
    const bool profile = isProfileFile(path);
    return reported(scope, importFileAsActiveProfile(scope, std::move(path)),
                    profile ? QByteArrayLiteral("importDone") : QByteArrayLiteral("obfImportDone"),
                    profile ? QByteArrayLiteral("importFailed") : QByteArrayLiteral("syncFailed"), std::move(anchor));
}

} // namespace

QDialog* desktopImportQuestion(const AppLocalizations& texts, const QString& path) {
    auto* dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("DesktopImportQuestion"));
    const QString title = isProfileFile(path) ? texts.importProfile() : texts.obfImport();
    dialog->setAccessibleName(title);
    dialog->setMinimumWidth(320);
    dialog->setMaximumWidth(560);
    QVBoxLayout* column = dialogColumn(dialog, title);
    column->addWidget(dialogText(texts.importFileConfirm(QFileInfo(path).fileName()), 16, QFont::Normal, dialog));
    const std::vector<QPushButton*> answers = addDialogActions(column, {texts.cancel(), texts.ok()});
    QObject::connect(answers[0], &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(answers[1], &QPushButton::clicked, dialog, &QDialog::accept);
    answers[1]->setDefault(true);
    return dialog;
}

QCoro::Task<void> openFileFromDesktop(AppScope& scope, QString path, QPointer<QWidget> anchor) {
    // Nothing is written before the person has said yes: a file may arrive unasked, from another program.
    if (!anchor)
        co_return;
    QDialog* question = desktopImportQuestion(l10n(scope), path);
    const bool yes = co_await showDialog(anchor, question);
    if (!yes || !anchor)
        co_return;
    co_await importReported(scope, std::move(path), std::move(anchor));
}

} // namespace kalvo
