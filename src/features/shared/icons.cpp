/*
 * Renders an SVG resource into a transparent image at device-pixel size and recolours it when
 * given a valid colour. The result is cached in QPixmapCache, keyed by name, colour, size and
 * ratio. themedIcon builds a normal pixmap and a disabled one from the same icon.
 */
#include "features/shared/icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace kalvo {

QPixmap iconPixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    // Every input is part of the key, so different colours, sizes or ratios never share a cached
    // pixmap.
    const QString key =
        QStringLiteral("kalvo-icon|%1|%2|%3|%4").arg(name, color.name(QColor::HexArgb)).arg(size).arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Example: size 24 at ratio 1.5 gives a 36 × 36 image.
    const int pixels = qRound(size * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/assets/icon/%1.svg").arg(name));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    if (color.isValid()) {
        // Every drawn pixel takes the colour, keeping its coverage.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // The ratio makes the pixmap draw at its logical size.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon themedIcon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    // Falls back to a ratio of 1 when no application object exists.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    icon.addPixmap(iconPixmap(name, color, size, dpr), QIcon::Normal);
    QColor disabled = color;
    // The disabled pixmap uses the same colour at 38% opacity and is cached separately under its
    // own key.
    disabled.setAlphaF(0.38f);
    icon.addPixmap(iconPixmap(name, disabled, size, dpr), QIcon::Disabled);
    return icon;
}

} // namespace kalvo
