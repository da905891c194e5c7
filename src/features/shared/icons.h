#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kalvo {

// An interface icon from "assets/icon/<name>.svg" at the given logical size, drawn in one colour (or in its own
// colours when color is invalid).
QPixmap iconPixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
QIcon themedIcon(const QString& name, const QColor& color, int size = 24);

} // namespace kalvo
