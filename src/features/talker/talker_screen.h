#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace kalvo {

class AppScope;
class BoardGrid;
class BusyIndicator;
class SentenceBar;
class SymbolCache;
struct BoardButton;

// The main screen: toolbar, sentence bar, the board of the shown page, and a footer slot.
class TalkerScreen : public QWidget {
    Q_OBJECT
public:
    // The toolbar's actions, in their order; each appears once a feature provides its handler. Undo, redo and the
    // PIN change show only in edit mode.
    enum class Action { Undo, Redo, ChangePin, Keyboard, Phrases, Documentation, EditMode, Settings };
    static constexpr size_t kActionCount = 8;

    explicit TalkerScreen(AppScope& scope, QWidget* parent = nullptr);
    ~TalkerScreen() override;

    void setAction(Action action, std::function<void()> handler);
    // A widget under the board (the donation footer); the screen owns it.
    void setFooter(QWidget* footer);

    BoardGrid* grid() const { return _grid; }
    SentenceBar* sentenceBar() const { return _sentenceBar; }
    QToolButton* homeButton() const { return _home; }
    QLabel* logo() const { return _logo; }
    QLabel* title() const { return _title; }
    // The banner counting down the last seconds of edit mode, and its button that keeps edit mode on.
    QWidget* editCountdown() const { return _countdown; }
    QLabel* editCountdownText() const { return _countdownText; }
    QPushButton* stayButton() const { return _stay; }
    QToolButton* actionButton(Action action) const { return _actions[size_t(action)]; }
    // The text shown in place of the board when loading failed; empty otherwise.
    QString boardError() const;
    bool boardLoading() const;
    bool onRootPage() const;
    SymbolCache& symbols() { return *_symbols; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _retranslate();
    void _applyTheme();
    void _showError(const QString& text);
    void _showActions();
    void _showCountdown();

    AppScope& _scope;
    std::unique_ptr<SymbolCache> _symbols;
    QWidget* _toolbar;
    QToolButton* _home;
    QLabel* _logo;
    QLabel* _title;
    std::array<QToolButton*, kActionCount> _actions{};
    std::array<std::function<void()>, kActionCount> _handlers;
    QLabel* _editBanner;
    QWidget* _countdown;
    QLabel* _countdownText;
    QPushButton* _stay;
    SentenceBar* _sentenceBar;
    QStackedWidget* _boardArea;
    BusyIndicator* _busy;
    QLabel* _error;
    BoardGrid* _grid;
    QWidget* _footerSlot;
    std::shared_ptr<const std::vector<BoardButton>> _buttons;
    std::shared_ptr<const std::vector<BoardButton>> _allButtons; // in edit mode
    bool _allButtonsWatched = false;
    bool _firstFrameReported = false;
    bool _shownEditMode = false;
};

} // namespace kalvo
