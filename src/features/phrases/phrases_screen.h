#pragma once

#include "data/db/records.h"
#include "features/shared/full_page.h"

#include <QCoroTask>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QScrollArea;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace kalvo {

class AppScope;
class TalkerScreen;

// One saved phrase in the list: a speech bubble and the whole phrase, wrapped. A tap (click, Enter or Space) speaks
// it; a long press (or a right click or the menu key) offers its actions; Delete asks to delete it, F2 edits it,
// Ctrl+Up and Ctrl+Down move it. Pressing and dragging it drops it where the pointer is let go.
class PhraseRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int longPressMs = 500;

    PhraseRow(const Phrase& phrase, QColor ink, QColor icon, QColor hover, QWidget* parent = nullptr);

    const Phrase& phrase() const { return _phrase; }
    // The lines as drawn at the current width.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void tapped();
    void longPressed();
    void deleteRequested();
    void editRequested();
    void moveRequested(int by);
    // A drag ended at this point of the screen.
    void dropped(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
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
    QPoint _pressAt;
    mutable int _linesWidth = -1; // the width _lines were laid out for
    mutable QStringList _lines;
    bool _dragging = false;
    bool _pressed = false;
    bool _held = false;
    bool _hovered = false;
};

// The active profile's saved phrases: tap to speak, long press for edit, move and delete, drag to reorder, the
// floating button to add one. A spoken phrase joins the keyboard's recent messages. When any phrase has a category,
// tabs ("All" first, then each category) filter the list. A full page over the home.
class PhrasesScreen : public FullPage {
    Q_OBJECT
public:
    explicit PhrasesScreen(AppScope& scope, QWidget* parent = nullptr);
    ~PhrasesScreen() override;

    QToolButton* addButton() const { return _add; }
    // Hidden while no phrase has a category.
    QTabBar* categoryTabs() const { return _tabs; }
    QList<PhraseRow*> rows() const;
    // The actions of the last long-pressed row (objects editAction, moveUpAction, moveDownAction, deleteAction).
    QMenu* rowMenu() const { return _menu; }

    QCoro::Task<void> _addPhrase();
    QCoro::Task<void> _editPhrase(Phrase phrase);
    QCoro::Task<void> _confirmDelete(Phrase phrase);
    // Moves a phrase by places in the list (negative: up), within its ends.
    QCoro::Task<void> _move(QString id, int by);
    // Moves a phrase to the place of the row under globalPos.
    QCoro::Task<void> _dropAt(QString id, QPoint globalPos);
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
    void _openMenu(const Phrase& phrase);
    void _updateTabs(const std::vector<Phrase>& phrases);
    // The whole list's order after the shown phrases took the order of shownIds; the others keep their places.
    QStringList _mergedOrder(const QStringList& shownIds) const;
    QCoro::Task<void> _reorder(QStringList ids, QString focusId);

    AppScope& _scope;
    QScrollArea* _scroll;
    QWidget* _list;
    QVBoxLayout* _listLayout;
    QToolButton* _add;
    QTabBar* _tabs;
    QMenu* _menu = nullptr;
    QString _focusId; // the row that keeps the focus when the list is rebuilt
    QStringList _categories;          // the tabs after "All"
    std::optional<QString> _category; // the chosen tab; none: "All"
    std::vector<Phrase> _shown;       // all the profile's phrases
    std::vector<Phrase> _visible;     // those of the chosen tab, one row each
    bool _shownOnce = false;
};

// Puts the saved phrases action on the talker's toolbar: each use opens a new PhrasesScreen as a full page over the
// home, with a footer made by footer when one is given.
void installPhrasesAction(TalkerScreen& talker, AppScope& scope, std::function<QWidget*()> footer = {});

} // namespace kalvo
