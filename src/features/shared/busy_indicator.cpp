/*
 * Draws a spinning 270-degree arc in the palette's highlight colour. A timer advances it, and the
 * timer runs only while the widget is shown.
 */
#include "features/shared/busy_indicator.h"

#include <QPainter>

namespace kalvo {

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // About 60 frames a second. Each tick turns the arc 8 degrees, which makes one full turn every
    // 45 ticks, about 0.72 s.
    _timer.setInterval(16);
    connect(&_timer, &QTimer::timeout, this, [this] {
        _angle = (_angle + 8) % 360;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height()) - 8;
    const QRectF r((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, and the negative start makes the arc turn
    // clockwise.
    p.drawArc(r, -_angle * 16, 270 * 16);
}

void BusyIndicator::showEvent(QShowEvent* event) {
    _timer.start();
    QWidget::showEvent(event);
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    _timer.stop();
    QWidget::hideEvent(event);
}

} // namespace kalvo
