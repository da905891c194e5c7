#pragma once

#include <QTextEdit>

namespace kalvo {

// A plain-text field for several lines (Enter inserts a line break) that grows with its text from minLines to
// maxLines visible lines and scrolls beyond that.
class GrowingTextEdit : public QTextEdit {
    Q_OBJECT
public:
    GrowingTextEdit(int minLines, int maxLines, QWidget* parent = nullptr);

    // Lines of text the field shows at its current height.
    int visibleLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _fit();

    int _minLines;
    int _maxLines;
};

} // namespace kalvo
