#pragma once

#include "data/db/records.h"

#include <QToolButton>

namespace kalvo {

class AppScope;

// The small control on each button in edit mode that hides or shows it again: an open eye for a hidden button,
// a crossed-out eye for a visible one.
class HideToggle : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kIconSize = 18;

    HideToggle(AppScope& scope, QWidget* parent = nullptr);
    void setButton(const BoardButton& button);
    const BoardButton& button() const { return _button; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _update();

    AppScope& _scope;
    BoardButton _button;
};

} // namespace kalvo
