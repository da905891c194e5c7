/*
 * Builds the main talking screen as one column: a toolbar with home, logo, title and eight action
 * buttons, an edit-mode banner and countdown, the sentence bar, a stacked board area holding a
 * spinner, an error text or the grid, and an optional footer. State cells from the scope drive it:
 * changes to profile, board, page, grid size, edit mode or button lists call _refresh, which picks
 * the stack page and feeds the grid a fresh GridInputs. Theme and layout-direction changes go
 * through _applyTheme and language changes through _retranslate. Toolbar handlers arrive later
 * through setAction, and a button appears only once its handler is set.
 */
#include "features/talker/talker_screen.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "features/edit/edit_providers.h"
#include "features/edit/edit_timeout.h"
#include "features/shared/access_options.h"
#include "features/shared/busy_indicator.h"
#include "features/shared/icons.h"
#include "features/talker/board_grid.h"
#include "features/talker/board_state.h"
#include "features/talker/sentence_bar.h"
#include "features/talker/symbol_cache.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalvo {

namespace {

// The 48-pixel toolbar buttons fit inside this fixed height with 16 pixels to spare.
constexpr int kToolbarHeight = 64;

// Icon names indexed by Action, so the order must stay that of the enum, Undo first and Settings
// last, because _applyTheme looks a name up by the action's index; the lock icon of EditMode is
// set apart from this table.
const char* const kActionIcons[] = {"undo",         "redo",      "key",         "keyboard",
                                    "star_outline", "book_open", "lock_closed", "settings"};

} // namespace

// Members are built in declaration order, which lets _sentenceBar and _grid dereference _symbols,
// created just before them; _busy and _error start without a parent and are reparented when added
// to the stack below.
TalkerScreen::TalkerScreen(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _symbols(std::make_unique<SymbolCache>(*scope.platform().assets))
    , _toolbar(new QWidget(this))
    , _home(new QToolButton(_toolbar))
    , _logo(new QLabel(_toolbar))
    , _title(new QLabel(_toolbar))
    , _editBanner(new QLabel(this))
    , _countdown(new QWidget(this))
    , _countdownText(new QLabel(_countdown))
    , _stay(new QPushButton(_countdown))
    , _sentenceBar(new SentenceBar(scope, *_symbols, this))
    , _boardArea(new QStackedWidget(this))
    , _busy(new BusyIndicator)
    , _error(new QLabel)
    , _grid(new BoardGrid(scope, *_symbols))
    , _footerSlot(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Toolbar: home on sub-pages, logo and title on the home page, then the actions.
    _toolbar->setFixedHeight(kToolbarHeight);
    auto* bar = new QHBoxLayout(_toolbar);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->setSpacing(0);
    _home->setIconSize(QSize(24, 24));
    _home->setFixedSize(48, 48);
    _home->setFocusPolicy(Qt::NoFocus);
    // Clearing the page id goes home: onRootPage treats no page as the root page, and _refresh
    // falls back to the board's root page id.
    connect(_home, &QToolButton::clicked, this, [this] { currentPageIdProvider(_scope).set(std::nullopt); });
    bar->addWidget(_home);
    bar->addSpacing(8);
    _logo->setFixedSize(32, 32);
    bar->addWidget(_logo);
    bar->addSpacing(10);
    QFont titleFont = _title->font();
    titleFont.setPixelSize(22);
    _title->setFont(titleFont);
    bar->addWidget(_title);
    bar->addStretch(1);
    // Every action button starts hidden until _showActions finds its handler; the click reads
    // _handlers when it happens, so setAction can set or replace a handler after construction
    // without reconnecting.
    for (size_t i = 0; i < _actions.size(); ++i) {
        auto* b = new QToolButton(_toolbar);
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(48, 48);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (_handlers[i])
                _handlers[i]();
        });
        bar->addWidget(b);
        _actions[i] = b;
    }
    column->addWidget(_toolbar);

    _editBanner->setContentsMargins(12, 6, 12, 6);
    _editBanner->setAutoFillBackground(true);
    _editBanner->setWordWrap(true);
    column->addWidget(_editBanner);
    // The last seconds of edit mode, with a way to stay.
    _countdown->setAutoFillBackground(true);
    _countdown->setObjectName(QStringLiteral("editCountdown"));
    auto* countdownRow = new QHBoxLayout(_countdown);
    countdownRow->setContentsMargins(12, 4, 8, 4);
    _countdownText->setWordWrap(true);
    _countdownText->setAccessibleName(QString());
    countdownRow->addWidget(_countdownText, 1);
    _stay->setAutoDefault(false);
    countdownRow->addWidget(_stay);
    column->addWidget(_countdown);
    // Hidden until the timeout's countdown signal reports seconds left while edit mode is on, as
    // _showCountdown decides.
    _countdown->hide();
    EditModeTimeout& timeout = editTimeoutProvider(scope);
    connect(&timeout, &EditModeTimeout::countdown, this, &TalkerScreen::_showCountdown);
    connect(_stay, &QPushButton::clicked, this, [this] { editTimeoutProvider(_scope).stay(); });
    column->addWidget(_sentenceBar);

    _error->setAlignment(Qt::AlignCenter);
    _error->setWordWrap(true);
    _error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* busyPage = new QWidget;
    auto* busyLayout = new QVBoxLayout(busyPage);
    busyLayout->addWidget(_busy, 0, Qt::AlignCenter);
    // Stack order matters: index 0 is the spinner page, which boardLoading and the loading
    // branches of _refresh address by index; 1 is the error text and 2 the grid.
    _boardArea->addWidget(busyPage);
    _boardArea->addWidget(_error);
    _boardArea->addWidget(_grid);
    column->addWidget(_boardArea, 1);

    // The slot's layout holds only the footer that setFooter installs, and the slot stays hidden
    // while it is empty.
    new QVBoxLayout(_footerSlot);
    _footerSlot->layout()->setContentsMargins(0, 0, 0, 0);
    _footerSlot->hide();
    column->addWidget(_footerSlot);

    // The first painted grid sets homeContentDrawnProvider once; _firstFrameReported, shared with
    // _showError, stops every later report.
    connect(_grid, &BoardGrid::contentPainted, this, [this] {
        if (!_firstFrameReported) {
            _firstFrameReported = true;
            homeContentDrawnProvider(_scope).set(true);
        }
    });

    // Any of these cells changing reruns the whole _refresh; the button list cells are connected
    // apart from these because their values are copied first.
    for (Cell* cell : std::initializer_list<Cell*>{&activeProfileProvider(scope), &activeBoardProvider(scope),
                                                   &currentPageIdProvider(scope), &rootGridProvider(scope),
                                                   &editModeProvider(scope), &chosenGridProvider(scope)})
        connect(cell, &Cell::changed, this, &TalkerScreen::_refresh);
    connect(&currentButtonsProvider(scope), &Cell::changed, this, [this] {
        // Every emission is a new list, which the grid treats as new page content.
        auto& buttons = currentButtonsProvider(_scope);
        // A fresh shared pointer per emission, null when the cell has no value, which _refresh
        // then shows as the spinner.
        _buttons = buttons.hasValue() ? std::make_shared<const std::vector<BoardButton>>(buttons.value()) : nullptr;
        _refresh();
    });
    connect(&themeProvider(scope), &Cell::changed, this, &TalkerScreen::_applyTheme);
    // Scanning reaches the toolbar and the sentence bar's controls as two more groups after the board.
    std::vector<BoardGrid::OuterScanGroup> outer;
    // Evaluated when scanning reaches the group, so it lists only the toolbar buttons visible at
    // that moment: home on sub-pages and the actions that have a handler and suit the mode.
    outer.emplace_back([this] {
        QList<QWidget*> items;
        if (_home->isVisible())
            items << _home;
        for (QToolButton* b : _actions)
            if (b->isVisible())
                items << b;
        return items;
    });
    outer.emplace_back([this] {
        return QList<QWidget*>{_sentenceBar->sentenceArea(), _sentenceBar->backspaceButton(),
                               _sentenceBar->clearButton()};
    });
    _grid->setOuterScanGroups(std::move(outer));
    auto& access = accessOptionsProvider(scope);
    // access refers to a cell held by the scope and is read again on each change; the direct call
    // after the connect gives the grid the current options at once.
    connect(&access, &Cell::changed, this, [this, &access] { _grid->setAccessOptions(access.get()); });
    _grid->setAccessOptions(access.get());
    // Takes the list that is already present, since the changed signal above fires only on later
    // updates.
    if (currentButtonsProvider(scope).hasValue())
        _buttons = std::make_shared<const std::vector<BoardButton>>(currentButtonsProvider(scope).value());
    // With _shownEditMode starting false and the banner hidden, the first _refresh, reached
    // through _applyTheme, shows the banner and updates the actions if edit mode is already on.
    _editBanner->hide();
    _applyTheme();
    _retranslate();
}

TalkerScreen::~TalkerScreen() = default;

// The action's enum value indexes both arrays; an empty function hides the button again, since the
// visibility pass runs at once.
void TalkerScreen::setAction(Action action, std::function<void()> handler) {
    const size_t i = size_t(action);
    _handlers[i] = std::move(handler);
    _showActions();
}

void TalkerScreen::_showActions() {
    const bool editMode = editModeProvider(_scope).get();
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Example: Undo with a handler stays hidden outside edit mode, Keyboard with a handler
        // shows in both modes, and an action without a handler is hidden in either.
        const bool editOnly = Action(i) == Action::Undo || Action(i) == Action::Redo || Action(i) == Action::ChangePin;
        _actions[i]->setVisible(bool(_handlers[i]) && (editMode || !editOnly));
    }
}

void TalkerScreen::_showCountdown() {
    // Runs on each countdown signal and from _retranslate; at 0 seconds or outside edit mode the
    // banner hides and keeps its old text, otherwise the text is rebuilt in the current language.
    const int seconds = editTimeoutProvider(_scope).secondsLeft();
    const bool show = seconds > 0 && editModeProvider(_scope).get();
    if (show)
        _countdownText->setText(l10n(_scope).editEndsIn(seconds));
    _countdown->setVisible(show);
}

void TalkerScreen::setFooter(QWidget* footer) {
    // Removes and deletes whatever the slot held, its widget included, because the screen owns its
    // footer; a null footer just empties and hides the slot.
    while (QLayoutItem* item = _footerSlot->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (footer)
        _footerSlot->layout()->addWidget(footer);
    _footerSlot->setVisible(footer != nullptr);
}

bool TalkerScreen::onRootPage() const {
    const Board* board = activeBoardProvider(_scope).valueOrNull();
    const auto page = currentPageIdProvider(_scope).get();
    // True when no board is loaded, no page is chosen, or the chosen page is the board's root
    // page; _refresh shows the home button only when this is false.
    return !board || !page || *page == board->rootPageId;
}

QString TalkerScreen::boardError() const {
    // Reads the label only while the error page is current, so a message left in _error after the
    // board recovers is not reported.
    return _boardArea->currentWidget() == _error ? _error->text() : QString();
}
bool TalkerScreen::boardLoading() const {
    return _boardArea->currentIndex() == 0;
}

void TalkerScreen::_showError(const QString& text) {
    _error->setText(text);
    _boardArea->setCurrentWidget(_error);
    // The flag is set at once so a grid painted later does not report again, while the provider
    // itself is set from the event loop after this call returns.
    if (!_firstFrameReported) {
        // The home screen is complete also when what it shows is the error.
        _firstFrameReported = true;
        QMetaObject::invokeMethod(
            this, [this] { homeContentDrawnProvider(_scope).set(true); }, Qt::QueuedConnection);
    }
}

// Rebuilds the screen in a fixed order: toolbar for root or sub-page, then edit-mode changes, then
// the board, where profile loading or an error wins over any button list state.
void TalkerScreen::_refresh() {
    const bool rootPage = onRootPage();
    _home->setVisible(!rootPage);
    _logo->setVisible(rootPage);
    const bool editMode = editModeProvider(_scope).get();
    // Work tied to edit mode runs only when the mode differs from what is shown, so repeated
    // refreshes do not rebuild the actions, the lock icon and the texts.
    if (editMode != _shownEditMode) {
        _shownEditMode = editMode;
        _editBanner->setVisible(editMode);
        _showActions();
        _actions[size_t(Action::EditMode)]->setIcon(
            themedIcon(editMode ? QStringLiteral("lock_open") : QStringLiteral("lock_closed"),
                       themeProvider(_scope).get().scheme.onSurfaceVariant));
        _retranslate();
    }

    const auto& profile = activeProfileProvider(_scope);
    if (profile.isLoading())
        return _boardArea->setCurrentIndex(0);
    if (profile.hasError())
        return _showError(profile.errorText());
    // Edit mode shows every button of the page, hidden ones too.
    if (editMode && !_allButtonsWatched) {
        _allButtonsWatched = true;
        connect(&currentButtonsAllProvider(_scope), &Cell::changed, this, [this] {
            auto& all = currentButtonsAllProvider(_scope);
            _allButtons = all.hasValue() ? std::make_shared<const std::vector<BoardButton>>(all.value()) : nullptr;
            _refresh();
        });
        auto& all = currentButtonsAllProvider(_scope);
        if (all.hasValue())
            _allButtons = std::make_shared<const std::vector<BoardButton>>(all.value());
    }
    // Edit mode reads the list with hidden buttons and its copy, otherwise the visible list; a
    // cell error shows as text, and a missing value or copy shows as the spinner.
    const auto& buttons = editMode ? currentButtonsAllProvider(_scope) : currentButtonsProvider(_scope);
    const auto& shown = editMode ? _allButtons : _buttons;
    if (buttons.hasError())
        return _showError(buttons.errorText());
    if (!buttons.hasValue() || !shown) {
        if (editMode && _boardArea->currentWidget() == _grid)
            return; // the list with hidden buttons follows within a moment; no flash of the spinner
        return _boardArea->setCurrentIndex(0);
    }

    const auto& root = rootGridProvider(_scope);
    GridInputs inputs;
    inputs.buttons = shown;
    if (const Board* board = activeBoardProvider(_scope).valueOrNull())
        inputs.pageId = currentPageIdProvider(_scope).get().value_or(board->rootPageId);
    inputs.profile = profile.value();
    inputs.editMode = editMode;
    // Fallback extent of 8 rows by 12 columns while the root grid has no value.
    inputs.maxRows = root.hasValue() ? int(root.value().rows) : 8;
    inputs.maxCols = root.hasValue() ? int(root.value().cols) : 12;
    // A size the carer chose wins over the home page's extent.
    if (const auto* chosen = chosenGridProvider(_scope).valueOrNull(); chosen && *chosen) {
        // Example: a root page of 6 by 10 and a chosen size of 4 by 5 give the grid at most 4 rows
        // and 5 columns; an empty choice leaves 6 by 10.
        inputs.maxRows = int((*chosen)->rows);
        inputs.maxCols = int((*chosen)->cols);
    }
    // Inputs are handed over whole on each refresh, and the grid page becomes current only after
    // that.
    _grid->setInputs(std::move(inputs));
    _boardArea->setCurrentWidget(_grid);
}

void TalkerScreen::_retranslate() {
    // Texts are fetched on each call, so whatever language is in effect now applies.
    const AppLocalizations texts = l10n(_scope);
    _title->setText(texts.appTitle());
    _home->setToolTip(texts.goHome());
    _home->setAccessibleName(texts.goHome());
    const bool editMode = editModeProvider(_scope).get();
    // One text per Action in enum order, used as both tooltip and accessible name; the EditMode
    // text flips between entering and leaving, which is why _refresh calls this on a mode change.
    const QString tips[] = {texts.undo(),
                            texts.redo(),
                            texts.changePin(),
                            texts.keyboardTitle(),
                            texts.phrasesTitle(),
                            texts.documentation(),
                            editMode ? texts.exitEditMode() : texts.editMode(),
                            texts.settings()};
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->setToolTip(tips[i]);
        _actions[i]->setAccessibleName(tips[i]);
    }
    _editBanner->setText(texts.editMode() + QStringLiteral(" – ") + texts.hideHint());
    _stay->setText(texts.stayInEditMode());
    _stay->setAccessibleName(texts.stayInEditMode());
    // Refreshes the countdown text in the new language if the banner is showing.
    _showCountdown();
}

void TalkerScreen::_applyTheme() {
    const KalvoTheme& theme = themeProvider(_scope).get();
    const auto& s = theme.scheme;
    _home->setIcon(themedIcon(QStringLiteral("home_outline"), s.onSurfaceVariant));
    // Undo points against the reading direction.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (size_t i = 0; i < _actions.size(); ++i) {
        size_t icon = i;
        if (rtl && (Action(i) == Action::Undo || Action(i) == Action::Redo))
            icon = size_t(Action(i) == Action::Undo ? Action::Redo : Action::Undo);
        if (Action(i) != Action::EditMode)
            _actions[i]->setIcon(themedIcon(QString::fromLatin1(kActionIcons[icon]), s.onSurfaceVariant));
    }
    // Drawn at 32 pixels, the logo's fixed size, for the widget's device pixel ratio, with no
    // theme colour given.
    _logo->setPixmap(iconPixmap(QStringLiteral("logo_mark"), QColor(), 32, devicePixelRatioF()));
    QPalette banner = _editBanner->palette();
    banner.setColor(QPalette::Window, s.tertiaryContainer);
    banner.setColor(QPalette::WindowText, s.onTertiaryContainer);
    _editBanner->setPalette(banner);
    QPalette countdown = _countdown->palette();
    countdown.setColor(QPalette::Window, s.errorContainer);
    countdown.setColor(QPalette::WindowText, s.onErrorContainer);
    _countdown->setPalette(countdown);
    // The lock follows _shownEditMode, what _refresh last applied, rather than the live cell.
    _actions[size_t(Action::EditMode)]->setIcon(
        themedIcon(_shownEditMode ? QStringLiteral("lock_open") : QStringLiteral("lock_closed"), s.onSurfaceVariant));
    QFont small = _editBanner->font();
    small.setPixelSize(12);
    _editBanner->setFont(small);
    QPalette errorPalette = _error->palette();
    errorPalette.setColor(QPalette::WindowText, s.error);
    _error->setPalette(errorPalette);
    // Ends in a refresh, so a theme change also reruns toolbar and board state; during
    // construction this is the first refresh.
    _refresh();
}

void TalkerScreen::changeEvent(QEvent* event) {
    // A direction change reruns _applyTheme to swap the undo and redo icons, and the base class
    // still receives every event.
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    if (event->type() == QEvent::LayoutDirectionChange)
        _applyTheme();
    QWidget::changeEvent(event);
}

} // namespace kalvo
