#pragma once

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QComboBox;

namespace kalvo {

class AppScope;

// The settings sheet's section for the board's grid size of the active profile: rows 1 to 10, columns 1 to 12.
// Shows the size in force (the chosen one, else the home page's extent); a change is written at once and marks the
// size as chosen, and the board redraws with it.
class GridSizeSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 10;
    static constexpr int kMaxCols = 12;

    explicit GridSizeSection(AppScope& scope, QWidget* parent = nullptr);

    QLabel* title() const { return _title; }
    // Drop-down lists of the counts 1 .. kMaxRows and 1 .. kMaxCols; each item's data is its count.
    QComboBox* rowsBox() const { return _rows; }
    QComboBox* colsBox() const { return _cols; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _retranslate();
    void _fill();
    QCoro::Task<void> _write();

    AppScope& _scope;
    QLabel* _title;
    QLabel* _rowsTitle;
    QLabel* _colsTitle;
    QComboBox* _rows;
    QComboBox* _cols;
    bool _writing = false;
    bool _again = false;
};

// Registers the section with every settings sheet opened afterwards.
void installGridSizeSection(AppScope& scope);

} // namespace kalvo
