/*
 * Lays items out in lines that wrap when the width runs out. A single pass, _arrange, does both
 * jobs: heightForWidth runs it with apply false to measure the height, and setGeometry runs it
 * with apply true to place each item. minimumSize is the largest minimum size among the items plus
 * the margins, and sizeHint returns that same value.
 */
#include "features/shared/flow_layout.h"

#include <QStyle>
#include <QWidget>

namespace kalvo {

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, bool centred, QWidget* parent)
    : QLayout(parent)
    , _hSpacing(horizontalSpacing)
    , _vSpacing(verticalSpacing)
    , _centred(centred) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt returns nullptr once the list is empty, which ends the loop after every item has been
    // deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    _items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    // An index out of range gives nullptr instead of failing.
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : _items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // As narrow as the widest item, so that a flow never widens what holds it; heightForWidth gives the height.
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

// Returns the height the lines take for the given width, margins included, and places the items
// only when apply is true.
int FlowLayout::_arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    int y = area.y();
    // Hidden widgets take no place.
    QList<QLayoutItem*> items;
    for (QLayoutItem* item : _items)
        if (!item->isEmpty())
            items.append(item);
    int i = 0;
    while (i < items.size()) {
        // One line: as many items as fit (at least one).
        int lineWidth = 0, lineHeight = 0, end = i;
        // The first item always goes on a line, even one wider than the area. Example: width 100,
        // spacing 8, widths 40, 40, 30 give 40, then 88, then 126; 126 is over 100, so the line
        // holds two items and the 30 starts the next.
        while (end < items.size()) {
            const QSize hint = items[end]->sizeHint();
            const int next = lineWidth + (end > i ? _hSpacing : 0) + hint.width();
            if (end > i && next > area.width())
                break;
            lineWidth = next;
            lineHeight = std::max(lineHeight, hint.height());
            ++end;
        }
        if (apply) {
            // When centred, the line is offset by half the spare width: (100 − 88) / 2 = 6.
            int x = area.x() + (_centred ? std::max(0, (area.width() - lineWidth) / 2) : 0);
            for (int k = i; k < end; ++k) {
                const QSize hint = items[k]->sizeHint();
                // Each item is centred vertically in its line's height, and its width is capped at
                // the area width so that a lone oversized item stays inside.
                const QRect logical(QPoint(x, y + (lineHeight - hint.height()) / 2),
                                    QSize(std::min(hint.width(), area.width()), hint.height()));
                // visualRect mirrors the logical rectangle within the area for right-to-left
                // layouts.
                items[k]->setGeometry(QStyle::visualRect(direction, area, logical));
                x += hint.width() + _hSpacing;
            }
        }
        // Vertical spacing goes only between lines, never after the last one.
        y += lineHeight + (end < items.size() ? _vSpacing : 0);
        i = end;
    }
    const QMargins m = contentsMargins();
    // With no visible items the loop does not run, so the result is just the top and bottom
    // margins.
    return y - area.y() + m.top() + m.bottom();
}

} // namespace kalvo
