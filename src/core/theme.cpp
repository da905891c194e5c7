/*
 * Builds the application's theme for light or dark mode. kalvoTheme derives a tonal colour scheme
 * from the fixed seed colour, then turns that one scheme into both a Qt palette and a Qt style
 * sheet, so widgets styled either way use the same colours. It also sets the interface font. The
 * palette gives the Active and Inactive groups the same colours and gives the Disabled group its
 * own, mostly dimmer set. The style sheet fills numbered placeholders from scheme roles, some made
 * translucent for hover, pressed and disabled states.
 */
#include "core/theme.h"

namespace kalvo {

namespace {

// Takes the colour by value, so the caller's colour is unchanged. alpha is a fraction from 0 to 1,
// so 0.38 keeps 38% opacity.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

QPalette paletteFor(const ColorScheme& s) {
    QPalette p;
    // Inactive gets the active colour, so an unfocused window looks the same as a focused one;
    // only Disabled differs.
    auto set = [&](QPalette::ColorRole role, const QColor& active, const QColor& disabled) {
        p.setColor(QPalette::Active, role, active);
        p.setColor(QPalette::Inactive, role, active);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    // Disabled text is the on-surface colour at 38% opacity, shared by every text-like role below.
    const QColor dimText = withAlpha(s.onSurface, 0.38);
    set(QPalette::Window, s.surface, s.surface);
    set(QPalette::WindowText, s.onSurface, dimText);
    set(QPalette::Base, s.surfaceContainerLowest, s.surfaceContainerLow);
    set(QPalette::AlternateBase, s.surfaceContainerLow, s.surfaceContainerLow);
    set(QPalette::Text, s.onSurface, dimText);
    set(QPalette::PlaceholderText, s.onSurfaceVariant, dimText);
    set(QPalette::Button, s.surfaceContainerHigh, s.surfaceContainer);
    set(QPalette::ButtonText, s.onSurface, dimText);
    set(QPalette::BrightText, s.error, s.error);
    set(QPalette::Highlight, s.primary, s.outlineVariant);
    set(QPalette::HighlightedText, s.onPrimary, s.onSurfaceVariant);
    set(QPalette::ToolTipBase, s.inverseSurface, s.inverseSurface);
    set(QPalette::ToolTipText, s.onInverseSurface, s.onInverseSurface);
    set(QPalette::Link, s.primary, dimText);
    set(QPalette::LinkVisited, s.tertiary, dimText);
    set(QPalette::Light, s.surfaceContainerLowest, s.surfaceContainerLowest);
    set(QPalette::Midlight, s.surfaceContainerHigh, s.surfaceContainerHigh);
    set(QPalette::Mid, s.outlineVariant, s.outlineVariant);
    set(QPalette::Dark, s.outline, s.outline);
    set(QPalette::Shadow, s.shadow, s.shadow);
    return p;
}

QString styleSheetFor(const ColorScheme& s) {
    // HexArgb keeps the alpha channel as #AARRGGBB, which the translucent colours filled in below
    // need.
    const auto c = [](const QColor& color) { return color.name(QColor::HexArgb); };
    // The first arg() call fills %1 to %9 in order; the second fills %10, %11 and %12, which are
    // then the lowest placeholders left. %3 (primary) is reused for button fill, flat button text,
    // selection and the focus border.
    return QStringLiteral(R"(
QToolTip { color: %1; background-color: %2; border: none; padding: 6px 8px; border-radius: 4px; }
QPushButton { background-color: %3; color: %4; border: none; border-radius: 20px; padding: 9px 20px; }
QPushButton:hover { background-color: %5; }
QPushButton:disabled { background-color: %6; color: %7; }
QPushButton[flat="true"] { background-color: transparent; color: %3; }
QPushButton[flat="true"]:hover { background-color: %8; }
QToolButton { border: none; border-radius: 20px; padding: 8px; background: transparent; }
QToolButton:hover { background-color: %8; }
QToolButton:pressed { background-color: %9; }
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QComboBox {
    border: 1px solid %10; border-radius: 4px; padding: 8px; background-color: %11; color: %12;
    selection-background-color: %3; selection-color: %4; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QComboBox:focus { border: 2px solid %3; }
QScrollBar:vertical, QScrollBar:horizontal { background: transparent; width: 10px; height: 10px; }
QScrollBar::handle { background: %10; border-radius: 5px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
)")
        .arg(c(s.onInverseSurface), c(s.inverseSurface), c(s.primary), c(s.onPrimary),
             c(s.primary.lighter(112)), c(withAlpha(s.onSurface, 0.12)), c(withAlpha(s.onSurface, 0.38)),
             c(withAlpha(s.primary, 0.08)), c(withAlpha(s.primary, 0.16)))
        .arg(c(s.outline), c(s.surfaceContainerLowest), c(s.onSurface));
}

} // namespace

// Each call recomputes everything from the constant seed, so only the dark flag changes the
// result. The palette and style sheet both read t.scheme, so they must be built after it.
KalvoTheme kalvoTheme(bool dark) {
    KalvoTheme t;
    t.dark = dark;
    // Only the seed's hue is read by tonalSpotScheme, so its alpha byte has no effect on the
    // colours.
    t.scheme = tonalSpotScheme(QColor::fromRgba(kSeedColor), dark);
    t.palette = paletteFor(t.scheme);
    t.styleSheet = styleSheetFor(t.scheme);
    t.font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Segoe UI"), QStringLiteral("Arial")});
    t.font.setPointSizeF(11);
    return t;
}

} // namespace kalvo
