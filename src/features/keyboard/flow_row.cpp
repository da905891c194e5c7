/*
 * A wrapping QLayout that owns its items, puts them in centred rows and reports the height it
 * needs for a given width. setGeometry and heightForWidth share one pass, _arrange, which either
 * places the items or only measures them, so the two always agree. The list of items is the
 * layout's only state besides the gap.
 */
#include "features/keyboard/flow_row.h"

#include <QWidget>

#include <algorithm>

namespace kalvo {

FlowRow::FlowRow(QWidget* parent, int spacing)
    : QLayout(parent)
    , _gap(spacing) {}

// The layout owns every item given to addItem; takeAt removes an item from the list before
// returning it, so the caller then owns it and it is not deleted here.
FlowRow::~FlowRow() {
    qDeleteAll(_items);
}

void FlowRow::addItem(QLayoutItem* item) {
    _items.append(item);
}

// An index out of range yields null, which QLayout relies on when it takes items until none are
// left.
QLayoutItem* FlowRow::takeAt(int index) {
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

// Any item may end up alone on a row, so the minimum is the largest single item plus the margins.
QSize FlowRow::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : _items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// The hint is one unwrapped row: visible widths with a gap between them, and the tallest height.
// Example: widths 40 and 60 with gap 8 give 108 plus the margins.
QSize FlowRow::sizeHint() const {
    int width = 0, height = 0;
    for (const QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        width += (width ? _gap : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

// Collects items into a row until the next one would overflow, then places that row and starts
// another. With apply false nothing moves, and only the total height, margins included, is
// returned.
int FlowRow::_arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int y = area.y();
    QList<QLayoutItem*> row;
    int rowWidth = 0, rowHeight = 0;
    const auto placeRow = [&] {
        if (apply) {
            // The row starts at half the free width, which centres it.
            int x = area.x() + (area.width() - rowWidth) / 2;
            for (QLayoutItem* item : row) {
                const QSize s = item->sizeHint();
                // Right to left, x is mirrored inside the area; area.right() is x + width - 1,
                // hence the + 1.
                const int left = rtl ? area.x() + area.right() - x - s.width() + 1 : x;
                item->setGeometry(QRect(QPoint(left, y + (rowHeight - s.height()) / 2), s));
                x += s.width() + _gap;
            }
        }
        // y advances in measuring mode as well, so heightForWidth returns the same height
        // setGeometry uses.
        y += rowHeight;
    };
    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        // The row must be non-empty, so an item wider than the area still gets a row of its own.
        // Example: width 100, gap 8, items 50 and 50: 50 + 8 + 50 = 108 > 100 wraps.
        if (!row.isEmpty() && rowWidth + _gap + s.width() > area.width()) {
            placeRow();
            // The gap goes between rows only, never after the last.
            y += _gap;
            row.clear();
            rowWidth = rowHeight = 0;
        }
        rowWidth += (row.isEmpty() ? 0 : _gap) + s.width();
        rowHeight = std::max(rowHeight, s.height());
        row.append(item);
    }
    if (!row.isEmpty())
        placeRow();
    return y - area.y() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace kalvo
