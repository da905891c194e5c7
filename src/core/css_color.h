#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace kalvo {

// A colour as CSS writes it and board files use it: "rgb(255, 0, 0)", "rgba(255,0,0,0.5)", "rgb(100% 0% 0% / 50%)",
// "#f00", "#f00c", "#ff0000", "#ff0000cc", or a colour name ("red", "transparent"). Nothing for any other text.
std::optional<QColor> parseCssColor(const QString& text);

// How the store keeps a colour: "#rrggbb", or "#rrggbbaa" when it is not opaque; parseCssColor reads both back.
QString storedColorText(const QColor& color);

// A colour written for other programs: "rgb(r,g,b)", or "rgba(r,g,b,a)" when it is not opaque.
QString cssColorText(const QColor& color);

} // namespace kalvo
