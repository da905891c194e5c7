/*
 * Picks a tile's fill colour and judges whether it counts as dark.
 */
#include "features/talker/tile_colors.h"

#include "core/css_color.h"
#include "core/fitzgerald.h"

namespace kalvo {

QColor tileFill(const BoardButton& button) {
    if (!button.backgroundColor.isEmpty())
        if (const auto own = parseCssColor(button.backgroundColor))
            return *own;
    return FitzgeraldColors::background(FitzgeraldColors::fromKey(button.colorKey));
}

bool isDarkFill(const QColor& fill) {
    // Opaque black counts dark; a fill below half alpha never does.
    return fill.alpha() >= 128 && qGray(fill.rgb()) < 110;
}

} // namespace kalvo
