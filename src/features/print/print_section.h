#pragma once

#include <QWidget>

class QPushButton;

namespace kalvo {

class AppScope;

// The settings sheet's row of a carer's paper and usage tools: print the board (behind the grown-ups question) and
// the usage report (behind the PIN). Acts on the profile active at each click.
class PrintSection : public QWidget {
    Q_OBJECT
public:
    explicit PrintSection(AppScope& scope, QWidget* parent = nullptr);

    QPushButton* printButton() const { return _print; }
    QPushButton* reportButton() const { return _report; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    void _applyIcons();

    AppScope& _scope;
    QPushButton* _print;
    QPushButton* _report;
};

// Registers the section with the settings sheet.
void installPrintSection(AppScope& scope);

} // namespace kalvo
