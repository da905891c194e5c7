/*
 * Draws the switch-scanning highlight and the dwell ring on a transparent child widget that covers
 * its whole top-level window. of() finds the window's one overlay by its object name, or makes it.
 * showTarget, clearTarget and showDwell change the stored state, take the union of the old and new
 * painted areas, and repaint only that region; paintEvent then redraws everything from the state.
 * An event filter on the window keeps the overlay's geometry equal to the window's. After each
 * child is added to the window, it raises the overlay from the event loop if a visible child now
 * sits above it.
 */
#include "features/shared/scan_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kalvo {

namespace {

constexpr int kHighVisibilityWidth = 8;
// The black ring is drawn 4 px outside the target with an 8 px pen, so it reaches 8 px out; 10
// leaves 2 px to spare, and every repaint region around a target uses this margin.
constexpr int kMargin = kHighVisibilityWidth + 2; // the outline lies outside the target
constexpr qreal kRadius = 12;

} // namespace

ScanOverlay::ScanOverlay(QWidget* window)
    : QWidget(window) {
    setObjectName(QStringLiteral("kalvoScanOverlay"));
    // Pointer events go to the widgets beneath; the two background attributes let every pixel that
    // paintEvent leaves untouched show the window below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString());
    setGeometry(window->rect());
    // The filter on the window is how its Resize and ChildAdded events reach eventFilter.
    window->installEventFilter(this);
    // Starts hidden; showTarget, or showDwell with a progress of zero or more, shows it.
    hide();
}

ScanOverlay* ScanOverlay::of(QWidget* anyInWindow, bool create) {
    QWidget* window = anyInWindow ? anyInWindow->window() : nullptr;
    if (!window)
        return nullptr;
    // The lookup uses direct children and the fixed name set in the constructor, so each window
    // keeps a single overlay however many callers ask.
    if (auto* found = window->findChild<ScanOverlay*>(QStringLiteral("kalvoScanOverlay"), Qt::FindDirectChildrenOnly))
        return found;
    return create ? new ScanOverlay(window) : nullptr;
}

bool ScanOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded)
            // A dialog's scrim opened later would cover the highlight.
            QMetaObject::invokeMethod(this, &ScanOverlay::_raiseIfCovered, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void ScanOverlay::_raiseIfCovered() {
    const QObjectList& siblings = parentWidget()->children();
    // Children are walked from last to first, which is top to bottom in stacking order. Reaching
    // this widget first means nothing covers it. Separate windows such as top-level dialogs are
    // skipped because they do not stack inside this window.
    for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
        auto* w = qobject_cast<QWidget*>(siblings[i]);
        if (w == this)
            return;
        if (w && w->isVisible() && !w->isWindow()) {
            raise();
            return;
        }
    }
}

QRect ScanOverlay::_paintedArea() const {
    QRect area;
    // The target adds nothing when there is no owner, or when the owner paints the plain outline
    // itself. High visibility dims the whole widget, so its area is rect().
    if (_owner && !(_plainElsewhere && !_highVisibility))
        area = _highVisibility ? rect() : _target.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    if (_dwellProgress >= 0)
        area |= _dwellArea.adjusted(-4, -4, 4, 4);
    return area;
}

void ScanOverlay::showTarget(const QObject* owner, QRect target, Stage stage, bool highVisibility,
                             const QColor& primary, bool plainDrawnElsewhere) {
    // A repeated call with identical values does not repaint.
    if (_owner == owner && _target == target && _stage == stage && _highVisibility == highVisibility &&
        _plainElsewhere == plainDrawnElsewhere && _primary == primary && isVisible())
        return;
    const QRect before = _paintedArea();
    // Read before the fields change, because the choice of repaint region depends on the old
    // style.
    const bool wasDimmed = _owner && _highVisibility;
    const QRect oldTarget = _target;
    _owner = owner;
    _target = target;
    _stage = stage;
    _highVisibility = highVisibility;
    _plainElsewhere = plainDrawnElsewhere;
    _primary = primary;
    _raiseIfCovered();
    if (!isVisible())
        show();
    // Example: plain to high visibility has rect() as its new area, so the whole widget repaints.
    if (highVisibility && wasDimmed) {
        // Only the old and the new target change: the dimming moves with them.
        update(QRegion(oldTarget.adjusted(-kMargin, -kMargin, kMargin, kMargin)) |
               QRegion(target.adjusted(-kMargin, -kMargin, kMargin, kMargin)));
    } else {
        update(QRegion(before) | QRegion(_paintedArea()));
    }
}

void ScanOverlay::clearTarget(const QObject* owner) {
    // A destroyed owner leaves _owner null through QPointer; paintEvent already treats that as no
    // target, and no later caller can clear it.
    if (!_owner || _owner != owner)
        return;
    const QRect before = _paintedArea();
    _owner = nullptr;
    // The widget stays shown with nothing drawn; it passes pointer events through either way.
    update(before);
}

void ScanOverlay::showDwell(QRect area, double progress, const QColor& color) {
    const QRect before = _paintedArea();
    _dwellArea = area;
    _dwellProgress = progress;
    _dwellColor = color;
    // A negative progress only repaints the old ring's area; it does not hide the widget.
    if (progress >= 0) {
        _raiseIfCovered();
        if (!isVisible())
            show();
    }
    update(QRegion(before) | QRegion(_paintedArea()));
}

void ScanOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (_owner) {
        const QRectF target = QRectF(_target);
        if (_highVisibility) {
            QPainterPath dim;
            dim.addRect(QRectF(rect()));
            QPainterPath hole;
            hole.addRoundedRect(target.adjusted(-kMargin, -kMargin, kMargin, kMargin), kRadius, kRadius);
            // The window outside the rounded hole is covered with black at 150 of 255 opacity.
            p.fillPath(dim.subtracted(hole), QColor(0, 0, 0, 150));
            // 8 px in all: black outside, yellow inside, readable on any tile colour and in both themes.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, kHighVisibilityWidth));
            p.drawRoundedRect(target.adjusted(-4, -4, 4, 4), kRadius, kRadius);
            p.setPen(QPen(QColor(0xFF, 0xD6, 0x00), kHighVisibilityWidth / 2.0));
            p.drawRoundedRect(target.adjusted(-2, -2, 2, 2), kRadius, kRadius);
        } else if (!_plainElsewhere) {
            const qreal width = _stage == Stage::item ? 4 : 3;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(_primary, width));
            // The rectangle grows by half the pen, so the whole stroke lies outside the target: a
            // 4 px item outline spans 0 to 4 px beyond its edge.
            p.drawRoundedRect(target.adjusted(-width / 2, -width / 2, width / 2, width / 2), kRadius, kRadius);
        }
    }
    if (_dwellProgress >= 0) {
        // Example: a 100 × 60 area gives min(100, 60, 72) − 8 = 52 px; large areas are capped at
        // 64 px.
        const int side = std::min({_dwellArea.width(), _dwellArea.height(), 72}) - 8;
        QRectF ring(0, 0, side, side);
        ring.moveCenter(QRectF(_dwellArea).center());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 110), 10));
        p.drawEllipse(ring);
        p.setPen(QPen(_dwellColor, 8, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: the arc starts at twelve o'clock and a negative
        // span runs clockwise, so progress 0.25 draws −1440, a quarter turn.
        p.drawArc(ring, 90 * 16, -int(std::clamp(_dwellProgress, 0.0, 1.0) * 360 * 16));
    }
}

} // namespace kalvo
