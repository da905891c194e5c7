/*
 * Draws a round button over each grid button in edit mode, which flips that button's hidden flag
 * through the button editor. setButton stores a copy of the button and redraws. The icon, tooltip
 * and accessible texts are rebuilt from that copy, and again whenever the language changes.
 */
#include "features/edit/hide_toggle.h"

#include "app/app_providers.h"
#include "core/fitzgerald.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/shared/icons.h"

#include <QEvent>

namespace kalvo {

HideToggle::HideToggle(AppScope& scope, QWidget* parent)
    : QToolButton(parent)
    , _scope(scope) {
    setIconSize(QSize(kIconSize, kIconSize));
    // Adds 12 px around the icon, giving a 30 px square; the radius of half the side (15 px) makes
    // it round.
    setFixedSize(kIconSize + 12, kIconSize + 12);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Readable on every word-class colour.
    // The keyboard focus (edit mode) is a ring in the primary colour.
    setStyleSheet(QStringLiteral("QToolButton { background-color: rgba(255, 255, 255, 190); border-radius: %1px;"
                                 " padding: 0; } QToolButton:hover { background-color: white; }"
                                 " QToolButton:focus { background-color: white; border: 2px solid %2; }")
                      .arg((kIconSize + 12) / 2)
                      .arg(themeProvider(scope).get().scheme.primary.name()));
    // Acts on the stored copy and writes the opposite of the copy's flag, so setButton has to
    // follow each change for the next click to flip it back.
    connect(this, &QToolButton::clicked, this,
            [this] { ignoreFailure(buttonEditorProvider(_scope).setHidden(_button, !_button.hidden)); });
}

void HideToggle::setButton(const BoardButton& button) {
    _button = button;
    _update();
}

void HideToggle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _update();
    QToolButton::changeEvent(event);
}

void HideToggle::_update() {
    const AppLocalizations texts = l10n(_scope);
    // A hidden button shows the open eye, which offers to show it; a visible button shows the
    // crossed-out eye.
    setIcon(themedIcon(_button.hidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off"),
                       QColor::fromRgba(kInkColor), kIconSize));
    const QString tip = _button.hidden ? texts.showButton() : texts.hideButton();
    setToolTip(tip);
    setAccessibleName(tip);
    // Which button it acts on, for a screen reader walking the grid.
    setAccessibleDescription(_button.label);
}

} // namespace kalvo
