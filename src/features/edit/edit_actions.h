#pragma once

#include "data/db/records.h"

#include <QCoroTask>

class QWidget;

namespace kalvo {

class AppScope;
class TalkerScreen;

// The lock button: leaves edit mode at once, or enters it after the PIN dialog succeeds.
QCoro::Task<void> toggleEditMode(QWidget* context, AppScope& scope);
// The documentation button: the grown-ups question, then the documentation in the profile's language.
QCoro::Task<void> openDocumentation(QWidget* context, AppScope& scope);
// Undo (or redo) the latest edit of this run, in edit mode only; a failed write shows a message and changes nothing.
QCoro::Task<void> stepEditHistory(QWidget* context, AppScope& scope, bool redo);
// Hands the talker screen's toolbar its lock, documentation, undo and redo actions, and the undo and redo keys
// (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y).
void installEditingActions(TalkerScreen& screen, AppScope& scope);

// Edit mode on the board. The add flow for the empty cell (row, col) of the shown page: asks for a word or a
// folder and its label, then creates it there. Nothing happens for a cancelled dialog or a blank label.
QCoro::Task<void> _addAt(QWidget* context, AppScope& scope, int row, int col);
// Moves a button to a cell of a page of its board (a swap when a button is there); a refused or failed move shows
// a message and changes nothing.
QCoro::Task<void> _moveButton(QWidget* context, AppScope& scope, BoardButton button, QString pageId, int row, int col);
// Pastes a copy of the button into an empty cell of a page; a failure shows a message and changes nothing.
QCoro::Task<void> _pasteButton(QWidget* context, AppScope& scope, BoardButton button, QString pageId, int row, int col);
// Opens the button editor for a button; does not wait for it.
void _openEditor(QWidget* context, AppScope& scope, const BoardButton& button);

} // namespace kalvo
