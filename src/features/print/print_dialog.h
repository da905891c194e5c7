#pragma once

#include "features/print/board_print.h"

#include <QCoroTask>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace kalvo {

class AppLocalizations;
class AppScope;

// The choices of a print: all pages or the shown one, the paper, the cells per sheet and the labels. "ok" is the
// print button.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    PrintDialog(const AppLocalizations& texts, const PrintOptions& initial, QWidget* parent = nullptr);

    // The choices; shownPageId is left as given.
    PrintOptions options() const;

    QRadioButton* allPagesButton() const { return _allPages; }
    QRadioButton* shownPageButton() const { return _shownPage; }
    QComboBox* paperList() const { return _paper; }
    QRadioButton* fittedButton() const { return _fitted; }
    QCheckBox* labelsBox() const { return _labels; }

private:
    PrintOptions _initial;
    QRadioButton* _allPages;
    QRadioButton* _shownPage;
    QComboBox* _paper;
    QRadioButton* _asScreen;
    QRadioButton* _fitted;
    QCheckBox* _labels;
};

// Print board: the grown-ups question, the choices, then the PDF offered through the share service as
// "kalvo_<profile>_board.pdf"; a snackbar says whether it was saved. Acts on the profile active at the call.
QCoro::Task<void> printActiveBoard(QWidget* anchor, AppScope& scope);

} // namespace kalvo
