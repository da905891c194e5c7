#pragma once

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace kalvo {

class AppScope;
class SymbolCache;

// The sentence strip above the board: the collected words with their symbols; a tap speaks the whole sentence
// with the voice last configured; backspace and clear buttons.
class SentenceBar : public QWidget {
    Q_OBJECT
public:
    SentenceBar(AppScope& scope, SymbolCache& symbols, QWidget* parent = nullptr);

    QWidget* sentenceArea() const;
    QToolButton* backspaceButton() const { return _backspace; }
    QToolButton* clearButton() const { return _clear; }
    // Labels of the shown items, in order.
    QStringList shownLabels() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _rebuild();
    void _retranslate();
    void _speakSentence();

    AppScope& _scope;
    SymbolCache& _symbols;
    QScrollArea* _scroll;
    QWidget* _items;
    QHBoxLayout* _itemsLayout;
    QToolButton* _backspace;
    QToolButton* _clear;
    bool _pressed = false;
};

} // namespace kalvo
