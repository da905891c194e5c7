#pragma once

#include <QTextEdit>

namespace kalvo {

// A plain-text field for several lines (Enter inserts a line break) that grows with its text from minLines to
// maxLines visible lines and scrolls beyond that. Where its layout lacks the room, it gives way down to one line
// and scrolls, so that the widgets beside it keep theirs.
class GrowingTextEdit : public QTextEdit {
    Q_OBJECT
public:
    GrowingTextEdit(int minLines, int maxLines, QWidget* parent = nullptr);

    // Lines of text the field shows at its current height.
    int visibleLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _fit();

    int _minLines;
    int _maxLines;
    int _target = 0; // the height for the text, within minLines and maxLines
};

} // namespace kalvo
