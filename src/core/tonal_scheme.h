#pragma once

#include <QColor>

namespace kalvo {

// The colour roles of the theme, each an opaque colour.
struct ColorScheme {
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface, onSurfaceVariant, surfaceDim, surfaceBright;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest;
    QColor outline, outlineVariant, inverseSurface, onInverseSurface, inversePrimary, shadow, scrim;
};

// The Material 3 "tonal spot" scheme for a seed colour, at standard contrast: the same colours as
// Material's dynamic scheme (material-color-utilities 0.11, as used by Flutter's ColorScheme.fromSeed).
ColorScheme tonalSpotScheme(QColor seed, bool dark);

namespace detail {

// HCT: CAM16 hue (degrees) and chroma under Material's default viewing conditions, plus CIE L* as tone.
struct Hct {
    double hue = 0.0;
    double chroma = 0.0;
    double tone = 0.0;
};

Hct toHct(QColor color);

// The sRGB colour with the given hue and tone whose chroma comes closest to the requested one:
// when the chroma is out of gamut, tone is kept and chroma reduced.
QColor fromHct(double hue, double chroma, double tone);

} // namespace detail
} // namespace kalvo
