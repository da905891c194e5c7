#pragma once

#include <QLayout>
#include <QList>

namespace kalvo {

// Lays its items out in rows, each row centred, wrapping to a new row when the width runs out; items keep their
// size hints. Follows the layout direction.
class FlowRow : public QLayout {
public:
    explicit FlowRow(QWidget* parent, int spacing);
    ~FlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return _arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int _arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> _items;
    int _gap;
};

} // namespace kalvo
