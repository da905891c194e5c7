/*
 * Draws one board button by hand and turns mouse, keyboard and assistive presses into activated
 * signals. setButton stores the button and sets the fill to the button's colour, fading only when
 * the same button changes colour. paintEvent draws the fill, at most one outline, and either a
 * symbol with a short label or a large label fitted to the tile, reusing text measurements in
 * _text until the label, size or font changes. The hold time picks one of two press rules, timed
 * with the injected clock. In edit mode a press that moves far enough becomes a drag, reported by
 * dragMoved and dropped instead.
 */
#include "features/talker/board_button_tile.h"

#include "core/css_color.h"
#include "data/repositories/remote_pictures.h"
#include "features/shared/icons.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/talker_accessibility.h"
#include "features/talker/tile_colors.h"
#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kalvo {

namespace {
// Corner radius shared by the fill and every outline, so they line up.
constexpr double kRadius = 10;
constexpr double kPadding = 4;
constexpr double kLabelGap = 2;
// Label sizes: 12 px under a symbol, and 26 px as the largest a symbol-less label is drawn at
// before fittedLabelSize shrinks it.
constexpr double kSmallLabelPx = 12;
constexpr double kLargeLabelPx = 26;

// Text and outline colour: white on dark fills, kInk otherwise, at the given opacity.
QColor ink(double alpha = 1.0, bool onDark = false) {
    QColor c = onDark ? QColor(Qt::white) : QColor::fromRgba(BoardButtonTile::kInk);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

BoardButtonTile::BoardButtonTile(SymbolCache& symbols, const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , _symbols(symbols)
    , _clock(clock) {
    // Tiles take no focus by default; BoardGrid gives them tab focus in edit mode.
    setFocusPolicy(Qt::NoFocus);
    // Not opaque: the rounded corners leave pixels unpainted, so the parent must be drawn beneath
    // them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    markAsAccessibleButton(this);
    _colorAnimation.setDuration(200);
    // Each animation frame becomes the fill and triggers a repaint, so paintEvent always draws
    // _color rather than the target.
    connect(&_colorAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _color = v.value<QColor>();
        update();
    });
    // A symbol that was still loading is drawn on the first paint after the cache reports it
    // ready.
    connect(&symbols, &SymbolCache::ready, this, qOverload<>(&QWidget::update));
}

void BoardButtonTile::setButton(const BoardButton& button, bool showLabels, qint64 acceptDelayMs) {
    const QColor target = tileFill(button);
    // Comparing ids tells a colour change of the same button apart from a pooled tile being handed
    // another button.
    const bool sameButton = button.id == _button.id;
    _button = button;
    _showLabels = showLabels;
    _acceptDelayMs = acceptDelayMs;
    setAccessibleName(button.label);
    // First assignment or another button: jump straight to the colour, with no fade from whatever
    // the tile showed before.
    if (!_color.isValid() || !sameButton) {
        _colorAnimation.stop();
        _color = target;
    } else if (target != _color) {
        // Same button, new colour: fade over 200 ms from the current colour, which may be
        // mid-fade; stopping first drops any fade still running.
        _colorAnimation.stop();
        _colorAnimation.setStartValue(_color);
        _colorAnimation.setEndValue(target);
        _colorAnimation.start();
    }
    update();
}

void BoardButtonTile::setHighlighted(bool highlighted, const QColor& color) {
    // Unchanged state skips the repaint.
    if (highlighted == _highlighted && color == _highlightColor)
        return;
    _highlighted = highlighted;
    _highlightColor = color;
    update();
}

// Measures the label once at 26 px bold in the base font's family, then scales down by the tighter
// of the width and height ratios, never up. For example, a label 130 px wide at 26 px in a space
// 65 px wide gives scale 0.5 and 13 px. The zero checks keep an empty label at 26 px, and the
// result is never below 1.
double BoardButtonTile::fittedLabelSize(const QString& label, const QSizeF& space, const QFont& base) {
    QFont f = base;
    f.setPixelSize(int(kLargeLabelPx));
    f.setWeight(QFont::Bold);
    const QFontMetricsF m(f);
    const double width = m.horizontalAdvance(label);
    const double height = m.height();
    double scale = 1.0;
    if (width > space.width() && width > 0)
        scale = std::min(scale, space.width() / width);
    if (height > space.height() && height > 0)
        scale = std::min(scale, space.height() / height);
    return std::max(1.0, kLargeLabelPx * scale);
}

void BoardButtonTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r = QRectF(rect());

    QColor fill = _color;
    if (_pressed)
        fill = fill.darker(112); // tap feedback
    QPainterPath shape;
    // Inset by half a pixel so the antialiased edge stays inside the widget.
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.fillPath(shape, fill);
    // The ink colour follows the fill as drawn, pressed darkening included.
    const bool dark = isDarkFill(fill);
    const std::optional<QColor> border =
        _button.borderColor.isEmpty() ? std::nullopt : parseCssColor(_button.borderColor);
    // At most one outline, in order of precedence: the scanning highlight or focus, then the
    // button's own border colour when it parses, then the folder outline.
    if (_highlighted || hasFocus()) {
        // The keyboard focus in edit mode looks like the scanning highlight.
        p.setPen(QPen(_highlighted ? _highlightColor : palette().color(QPalette::Highlight), 4));
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), kRadius - 1, kRadius - 1);
    } else if (border) {
        p.setPen(QPen(*border, 3));
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), kRadius, kRadius);
    } else if (_button.kind == QLatin1String("folder")) {
        p.setPen(QPen(ink(0.35, dark), 2));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), kRadius, kRadius);
    }

    const QRectF inner = r.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    QFont labelFont = font();
    labelFont.setPixelSize(int(kSmallLabelPx));
    labelFont.setWeight(QFont::DemiBold);
    const QFontMetricsF m(labelFont);
    // The cache is keyed by label, widget size and font. Any change drops both measurements, and
    // each is redone only by the branch that draws with it.
    if (_text.label != _button.label || _text.size != size() || _text.font != font()) {
        _text.label = _button.label;
        _text.size = size();
        _text.font = font();
        _text.largePixels.reset();
        _text.elided.reset();
    }
    p.setPen(ink(1.0, dark));
    // A web picture not fetched yet: the tile is a label tile until the picture arrives.
    if (!_button.symbolPath.isEmpty() && !isWebPictureAddress(_button.symbolPath)) {
        // With labels shown, the symbol gets the inner area minus one label line and the gap at
        // the bottom.
        const double labelHeight = _showLabels ? m.height() + kLabelGap : 0;
        QRectF space = inner.adjusted(0, 0, 0, -labelHeight);
        _paintSymbol(p, space);
        if (_showLabels) {
            p.setFont(labelFont);
            const QRectF labelRect(inner.left(), space.bottom() + kLabelGap, inner.width(), m.height());
            if (!_text.elided)
                _text.elided = m.elidedText(_button.label, Qt::ElideRight, inner.width());
            p.drawText(labelRect, Qt::AlignCenter, *_text.elided);
        }
    } else {
        QFont large = font();
        large.setWeight(QFont::Bold);
        if (!_text.largePixels)
            _text.largePixels = std::max(1, int(std::floor(fittedLabelSize(_button.label, inner.size(), font()))));
        large.setPixelSize(*_text.largePixels);
        p.setFont(large);
        p.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, _button.label);
    }
}

void BoardButtonTile::_paintSymbol(QPainter& p, const QRectF& space) {
    // A space under 2 px in either direction draws nothing.
    if (space.width() < 2 || space.height() < 2)
        return;
    const qreal dpr = devicePixelRatioF();
    // The cache is asked for physical pixels: an 80 by 60 space at ratio 1.5 requests 120 by 90.
    const QSize pixels(int(std::floor(space.width() * dpr)), int(std::floor(space.height() * dpr)));
    QPixmap pixmap;
    switch (_symbols.lookup(_button.symbolPath, pixels, &pixmap)) {
    case SymbolCache::State::Ready: {
        // Setting the ratio makes the pixmap draw at its logical size, and whatever size the cache
        // returned is centred in the space.
        pixmap.setDevicePixelRatio(dpr);
        const QSizeF shown = QSizeF(pixmap.size()) / dpr;
        const QPointF at(space.left() + (space.width() - shown.width()) / 2,
                         space.top() + (space.height() - shown.height()) / 2);
        p.drawPixmap(at, pixmap);
        break;
    }
    case SymbolCache::State::Missing: {
        // The placeholder is square, no larger than the space or 48 px, and centred.
        const int side = int(std::min({space.width(), space.height(), 48.0}));
        const QPixmap icon = iconPixmap(QStringLiteral("image_not_available"), ink(0.6), side, dpr);
        p.drawPixmap(QPointF(space.center().x() - side / 2.0, space.center().y() - side / 2.0), icon);
        break;
    }
    case SymbolCache::State::Loading:
        break; // drawn when it is ready
    }
}

void BoardButtonTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The start point is kept only for draggable tiles, so mouseMoveEvent ignores moves on the
    // others.
    _pressPos = _draggable ? std::optional<QPoint>(event->position().toPoint()) : std::nullopt;
    // Hold rule: only the press time is noted, and no pressed shading is shown. Click rule: the
    // tile shades at once.
    if (_acceptDelayMs > 0) {
        _pressedAt = _clock.monotonicMs();
    } else {
        _pressed = true;
        update();
    }
}

void BoardButtonTile::mouseMoveEvent(QMouseEvent* event) {
    if (!_pressPos) // without mouse tracking, moves arrive only while a button is held
        return;
    // Below the platform's drag distance, measured as the Manhattan length from the press point,
    // the press stays a tap.
    if (!_dragging && (event->position().toPoint() - *_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Crossing the distance the first time cancels both the tap and any pending hold, so the
    // release cannot activate.
    if (!_dragging) {
        _dragging = true;
        _pressed = false;
        _pressedAt.reset();
        update();
    }
    Q_EMIT dragMoved(event->globalPosition().toPoint());
}

void BoardButtonTile::keyPressEvent(QKeyEvent* event) {
    // A focused tile (edit mode) acts on Enter and Space like a tap.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Auto-repeats cause no second activation, and the key is accepted either way so it does
        // not reach the parent.
        if (!event->isAutoRepeat())
            Q_EMIT activated(_button);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void BoardButtonTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    _pressPos.reset();
    // A release that ends a drag reports the drop and never activates.
    if (std::exchange(_dragging, false)) {
        Q_EMIT dropped(_button, event->globalPosition().toPoint());
        return;
    }
    if (_acceptDelayMs > 0) {
        // The release counts wherever it happens.
        const auto pressedAt = std::exchange(_pressedAt, std::nullopt);
        // Example: with a 500 ms hold time and the press at 1000 ms, a release at 1600 ms
        // activates but one at 1400 ms does not. Clearing the press first means one press
        // activates at most once.
        if (pressedAt && _clock.monotonicMs() - *pressedAt >= _acceptDelayMs)
            Q_EMIT activated(_button);
        return;
    }
    const bool wasPressed = std::exchange(_pressed, false);
    update();
    // Click rule: the press must have shown feedback, and the release must land inside the tile.
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT activated(_button);
}

// The focus ring is drawn in paintEvent, so gaining or losing focus needs a repaint.
void BoardButtonTile::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void BoardButtonTile::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void BoardButtonTile::changeEvent(QEvent* event) {
    // A font change reaches the text cache through its font comparison on this repaint.
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace kalvo
