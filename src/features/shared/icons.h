#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kalvo {

// An interface icon from "assets/icon/<name>.svg", drawn in one colour at the given logical size.
QPixmap iconPixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
QIcon themedIcon(const QString& name, const QColor& color, int size = 24);

} // namespace kalvo
