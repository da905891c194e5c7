#pragma once

#include "data/db/records.h"
#include "features/shared/full_page.h"

#include <QCoroTask>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace kalvo {

class AppScope;
class TalkerScreen;

// One saved phrase in the list: a speech bubble and the phrase, cut to a few lines. A tap (click, Enter or Space)
// speaks it; a long press (or a right click, the menu key or Delete) asks to delete it.
class PhraseRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxLines = 3;
    static constexpr int longPressMs = 500;

    PhraseRow(const Phrase& phrase, QColor ink, QColor icon, QColor hover, QWidget* parent = nullptr);

    const Phrase& phrase() const { return _phrase; }
    // The lines as drawn at the current width; the last one ends in an ellipsis when the phrase is cut.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();
    void longPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QStringList _linesFor(int textWidth) const;
    int _textWidth(int width) const;

    Phrase _phrase;
    QColor _ink;
    QColor _icon;
    QColor _hover;
    QTimer _hold;
    bool _pressed = false;
    bool _held = false;
    bool _hovered = false;
};

// The active profile's saved phrases: tap to speak, long press to delete, the floating button to add one. A full
// page over the home.
class PhrasesScreen : public FullPage {
    Q_OBJECT
public:
    explicit PhrasesScreen(AppScope& scope, QWidget* parent = nullptr);
    ~PhrasesScreen() override;

    QToolButton* addButton() const { return _add; }
    QList<PhraseRow*> rows() const;

    QCoro::Task<void> _addPhrase();
    QCoro::Task<void> _confirmDelete(Phrase phrase);
    QCoro::Task<void> _speak(Phrase phrase);

    // The text of the delete question: the word for delete, a colon, and the phrase in straight double quotes.
    static QString _deleteQuestion(const QString& deleteWord, const QString& phrase);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _refresh();
    void _retranslate();
    void _applyTheme();
    void _placeAddButton();

    AppScope& _scope;
    QScrollArea* _scroll;
    QWidget* _list;
    QVBoxLayout* _listLayout;
    QToolButton* _add;
    std::vector<Phrase> _shown;
    bool _shownOnce = false;
};

// Puts the saved phrases action on the talker's toolbar: each use opens a new PhrasesScreen as a full page over the
// home, with a footer made by footer when one is given.
void installPhrasesAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer = {});

} // namespace kalvo
