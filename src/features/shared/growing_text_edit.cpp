/*
 * A plain-text field whose height follows its text. _fit clamps the document height between
 * minLines and maxLines, adds the frame, and stores the result as _target and as the maximum
 * height. sizeHint reports _target, and minimumSizeHint allows shrinking to one line. Resizes and
 * font or style changes rerun _fit on the next event loop pass.
 */
#include "features/shared/growing_text_edit.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kalvo {

GrowingTextEdit::GrowingTextEdit(int minLines, int maxLines, QWidget* parent)
    : QTextEdit(parent)
    , _minLines(minLines)
    , _maxLines(maxLines) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    connect(this, &QTextEdit::textChanged, this, &GrowingTextEdit::_fit);
    _fit();
}

int GrowingTextEdit::visibleLines() const {
    // Example: viewport 100, margin 4, line spacing 18 gives 92 / 18 ≈ 5.1, rounded to 5 lines.
    const qreal content = viewport()->height() - 2 * document()->documentMargin();
    return int(std::lround(content / QFontMetricsF(font()).lineSpacing()));
}

void GrowingTextEdit::_fit() {
    const qreal margin = document()->documentMargin();
    const qreal line = QFontMetricsF(font()).lineSpacing();
    // Example: 2 to 5 lines at spacing 18 with margin 4 bound the height to 40..94, so a document
    // 130 high gets 94 and scrolls.
    const qreal content =
        std::clamp(document()->size().height(), _minLines * line + 2 * margin, _maxLines * line + 2 * margin);
    // The frame and padding around the text, as the style lays them out (none known before the first layout).
    const int frame = std::max(0, height() - viewport()->height());
    const int target = int(std::ceil(content)) + frame;
    // Geometry is updated only when the target height changes, not on every keystroke that leaves
    // it the same.
    if (target != _target) {
        _target = target;
        setMaximumHeight(target);
        updateGeometry();
    }
}

QSize GrowingTextEdit::sizeHint() const {
    return {QTextEdit::sizeHint().width(), _target};
}

QSize GrowingTextEdit::minimumSizeHint() const {
    const qreal oneLine = QFontMetricsF(font()).lineSpacing() + 2 * document()->documentMargin();
    const int frame = std::max(0, height() - viewport()->height());
    // The minimum is one line plus the frame, never more than _target, so a field holding less
    // than a line does not claim extra room.
    return {QTextEdit::minimumSizeHint().width(), std::min(_target, int(std::ceil(oneLine)) + frame)};
}

void GrowingTextEdit::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // The text reflows for the new width before its height is known.
    QTimer::singleShot(0, this, &GrowingTextEdit::_fit);
}

void GrowingTextEdit::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // Deferred like the resize, because the new metrics only reach the layout afterwards.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, &GrowingTextEdit::_fit);
}

} // namespace kalvo
