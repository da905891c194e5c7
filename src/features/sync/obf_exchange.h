#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

class QDialog;
class QPushButton;

namespace kalvo {

class AppLocalizations;
class AppScope;

// The board exchange of the settings and the opening of board files handed to the program. Every import creates
// a new profile and makes it active; a failed one leaves everything as it was.

// The profile's board as "kalvo_<name>.obz" (application/zip) through the share sheet. False when the user
// cancelled the share; fails when the export fails.
QCoro::Task<bool> shareBoardPackage(AppScope& scope, Profile profile);

// Asks for an .obf or .obz file and imports it in the profile's language. False when the user cancelled the file
// dialog.
QCoro::Task<bool> importBoardFromDialog(AppScope& scope, Profile profile);

// Imports the file at path as a new profile (a profile file, or a board: .obf, .obz, or a package by its content,
// in languageCode unless it names its own) and makes the new profile active; returns its id.
QCoro::Task<QString> importBoardFile(AppScope& scope, QString path, QString languageCode);

// The two buttons of the section, with their messages in a snackbar over anchor's window: the success text, or
// "syncFailed" for any failure (the error itself is not shown); nothing when the user cancels.
QCoro::Task<void> runBoardExport(AppScope& scope, Profile profile, QPointer<QWidget> anchor);
QCoro::Task<void> runBoardImport(AppScope& scope, Profile profile, QPointer<QWidget> anchor);

// Connects the two board exchange buttons of the sync and exchange section ("obfExport", "obfImport") to their
// actions on the profile active at each click; nothing happens while none is loaded. Buttons stay enabled while an
// action runs; each run reports its own result.
void connectBoardExchange(AppScope& scope, QPushButton* exportButton, QPushButton* importButton);

// The question asked before a file from the desktop is imported: "Import “{name}” as a new profile?" with the
// file's name, cancel and OK. The caller owns the dialog.
QDialog* desktopImportQuestion(const AppLocalizations& texts, const QString& path);

// A file handed to the program by the desktop (the file manager, the command line or a second start), imported as
// a new profile that becomes active once the person has said yes to desktopImportQuestion: a profile file (*.kalvo.json) with the messages of the settings' profile
// import, any other file as a board in the active profile's language with the messages of the board import. A file
// that fails to import shows the failure and changes nothing.
QCoro::Task<void> openFileFromDesktop(AppScope& scope, QString path, QPointer<QWidget> anchor);

} // namespace kalvo
