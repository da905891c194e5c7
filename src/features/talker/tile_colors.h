#pragma once

#include "data/db/records.h"

#include <QColor>

namespace kalvo {

// The tile's fill: the button's own colour, else its word-class colour.
QColor tileFill(const BoardButton& button);

// Buttons from other programs may bring dark colours of their own; their labels are then written in white.
bool isDarkFill(const QColor& fill);

} // namespace kalvo
