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
// Hands the talker screen's toolbar its lock and documentation actions.
void installEditingActions(TalkerScreen& screen, AppScope& scope);

// Edit mode on the board. The add flow for the empty cell (row, col) of the shown page: asks for a word or a
// folder and its label, then creates it there. Nothing happens for a cancelled dialog or a blank label.
QCoro::Task<void> _addAt(QWidget* context, AppScope& scope, int row, int col);
// Opens the button editor for a button; does not wait for it.
void _openEditor(QWidget* context, AppScope& scope, const BoardButton& button);

} // namespace kalvo
