#pragma once

#include "core/tonal_scheme.h"

#include <QFont>
#include <QPalette>
#include <QString>

namespace kalvo {

inline constexpr QRgb kSeedColor = 0xFF3F8CFF;

// The application's look for one brightness: the tonal scheme from the seed colour, the palette and style sheet
// built from it, and the interface font (Roboto, then Segoe UI, then Arial; other scripts fall back per glyph).
struct KalvoTheme {
    bool dark = false;
    ColorScheme scheme;
    QPalette palette;
    QString styleSheet;
    QFont font;
};

KalvoTheme kalvoTheme(bool dark);

} // namespace kalvo
