#pragma once

#include "data/db/records.h"

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace kalvo {

class Clock;
class SymbolCache;

// One button of the board, painted by hand: word-class colour, folder outline, symbol or photo, label. Assistive
// technology sees a button named by the label.
// Activation: with a hold time of 0 an ordinary click; otherwise the time between press and release (anywhere)
// must reach the hold time.
class BoardButtonTile : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kInk = 0xFF1F2430;

    BoardButtonTile(SymbolCache& symbols, const Clock& clock, QWidget* parent = nullptr);

    void setButton(const BoardButton& button, bool showLabels, qint64 acceptDelayMs);
    // The scanning highlight, drawn in the given colour.
    void setHighlighted(bool highlighted, const QColor& color);
    const BoardButton& button() const { return _button; }
    bool highlighted() const { return _highlighted; }

    // In edit mode a tile can be dragged: past the drag distance the press no longer activates, and the tile
    // reports the pointer until the release instead.
    void setDraggable(bool draggable) { _draggable = draggable; }
    bool dragging() const { return _dragging; }

    // A press from assistive technology: activates at once, like a scanning selection.
    Q_INVOKABLE void accessiblePress() { Q_EMIT activated(_button); }

    // The font size at which a label without a symbol fits the tile, at most 26 px.
    static double fittedLabelSize(const QString& label, const QSizeF& space, const QFont& base);

Q_SIGNALS:
    void activated(const kalvo::BoardButton& button);
    // Global pointer positions of a drag; dropped ends it.
    void dragMoved(QPoint globalPos);
    void dropped(const kalvo::BoardButton& button, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _paintSymbol(QPainter& p, const QRectF& space);

    SymbolCache& _symbols;
    const Clock& _clock;
    BoardButton _button;
    bool _showLabels = true;
    qint64 _acceptDelayMs = 0;
    bool _highlighted = false;
    QColor _highlightColor;
    QColor _color;
    QVariantAnimation _colorAnimation;
    std::optional<qint64> _pressedAt; // the hold-time rule's pending press
    // Text layout, kept while the label and the size stay the same (measuring text is the costly part of a paint).
    struct TextCache {
        QString label;
        QSize size;
        QFont font;
        // Each measured only when drawn: a tile with a symbol never needs the large size, one without never
        // needs the short label.
        std::optional<int> largePixels;
        std::optional<QString> elided;
    } _text;
    bool _pressed = false;            // tap feedback
    bool _draggable = false;
    bool _dragging = false;
    std::optional<QPoint> _pressPos; // where a press that may become a drag began
};

} // namespace kalvo
