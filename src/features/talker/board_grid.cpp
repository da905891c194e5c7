#include "features/talker/board_grid.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/edit/edit_actions.h"
#include "features/edit/hide_toggle.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/shared/scan_overlay.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_state.h"
#include "features/talker/edit_cells.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <tuple>

namespace kalvo {

namespace {

const QColor& primaryOf(AppScope& scope) {
    return themeProvider(scope).get().scheme.primary;
}

} // namespace

// --- pager ---

GridPager::GridPager(QWidget* parent)
    : QWidget(parent)
    , _previous(new QToolButton(this))
    , _next(new QToolButton(this))
    , _label(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, int(GridGeometry::kPagerTopMargin), 0, 0);
    row->setSpacing(0);
    for (QToolButton* b : {_previous, _next}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setIconSize(QSize(28, 28));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
    }
    QFont f = _label->font();
    f.setPixelSize(16);
    f.setWeight(QFont::Medium);
    _label->setFont(f);
    _label->setContentsMargins(16, 0, 16, 0);
    _label->setAlignment(Qt::AlignCenter);
    row->addWidget(_previous, 1);
    row->addWidget(_label, 0);
    row->addWidget(_next, 1);
    connect(_previous, &QToolButton::clicked, this, &GridPager::previousClicked);
    connect(_next, &QToolButton::clicked, this, &GridPager::nextClicked);
}

void GridPager::setLabel(const QString& text) {
    _label->setText(text);
}
QString GridPager::label() const {
    return _label->text();
}

void GridPager::setScanHighlighted(bool highlighted) {
    if (_scanHighlighted != highlighted) {
        _scanHighlighted = highlighted;
        update();
    }
}

void GridPager::setColors(const QColor& primary, const QColor& tonal, const QColor& onTonal) {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString key = primary.name() + tonal.name() + onTonal.name() + (rtl ? QLatin1Char('r') : QLatin1Char('l'));
    if (key == _colorKey)
        return; // restyling is costly and the page turns often
    _colorKey = key;
    _primary = primary;
    // The chevrons point along the reading direction.
    _previous->setIcon(themedIcon(rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"), onTonal, 28));
    _next->setIcon(themedIcon(rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"), onTonal, 28));
    const QString style = QStringLiteral("QToolButton { background-color: %1; border-radius: 20px; margin: 2px 4px; }"
                                         "QToolButton:hover { background-color: %2; }")
                              .arg(tonal.name(), tonal.darker(106).name());
    _previous->setStyleSheet(style);
    _next->setStyleSheet(style);
}

void GridPager::retranslate(const QString& previous, const QString& next) {
    _previous->setToolTip(previous);
    _previous->setAccessibleName(previous);
    _next->setToolTip(next);
    _next->setAccessibleName(next);
}

void GridPager::paintEvent(QPaintEvent*) {
    if (!_scanHighlighted)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_primary, 3));
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, GridGeometry::kPagerTopMargin - 1.5, -1.5, -1.5), 12, 12);
}

// --- grid ---

BoardGrid::BoardGrid(AppScope& scope, SymbolCache& symbols, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _symbols(symbols)
    , _pager(new GridPager(this))
    , _editCells(std::make_unique<GridEditCells>(scope, this)) {
    setFocusPolicy(Qt::NoFocus);
    _pager->hide();
    connect(_pager, &GridPager::previousClicked, this, [this] { _goToPage(_layout.shownPage - 1); });
    connect(_pager, &GridPager::nextClicked, this, [this] { _goToPage(_layout.shownPage + 1); });
    connect(&_timer, &QTimer::timeout, this, &BoardGrid::_advance);
    _dwellTimer.setInterval(kDwellMs);
    connect(&_dwellTimer, &QTimer::timeout, this, &BoardGrid::_dwell);
    _retranslate();
}

BoardGrid::~BoardGrid() = default;

void BoardGrid::setInputs(GridInputs inputs) {
    const bool otherPage = !_hasInputs || inputs.pageId != _inputs.pageId || !(inputs.profile == _inputs.profile) ||
                           inputs.editMode != _inputs.editMode;
    const bool fresh = otherPage || inputs.buttons != _inputs.buttons;
    if (!fresh && inputs.maxRows == _inputs.maxRows && inputs.maxCols == _inputs.maxCols)
        return; // nothing that the grid shows has changed
    _inputs = std::move(inputs);
    _hasInputs = true;
    static const std::vector<BoardButton> kNone;
    const auto& buttons = _inputs.buttons ? *_inputs.buttons : kNone;
    _geometry.setInputs(buttons, _inputs.editMode, _inputs.maxRows, _inputs.maxCols);
    // New content of the same page (an edit) keeps the window page the carer is on, or the last one when it went.
    const int pages = _geometry._pageCount();
    if (otherPage || pages <= 1)
        _geometry.resetPage();
    else if (_geometry.page() >= pages)
        _geometry._goToPage(pages - 1);
    _relayout();
    if (fresh)
        _restartScan();
}

QRectF BoardGrid::_cellRect(const QRectF& layoutRect) const {
    const QRectF content = GridGeometry::contentRect(size());
    QRectF r = layoutRect.translated(content.topLeft());
    if (layoutDirection() == Qt::RightToLeft)
        r.moveLeft(width() - r.right());
    return r;
}

void BoardGrid::_relayout() {
    const QRectF content = GridGeometry::contentRect(size());
    _layout = _geometry.layout(content.width(), content.height());
    if (_layout.windowChanged && _scanning()) {
        // Restart once the new window is on screen, if the grid is still shown then.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                _restartScan();
        });
    }

    const bool outsideEdit = !_inputs.editMode;
    const qint64 hold = outsideEdit ? _inputs.profile.acceptDelayMs : 0;
    size_t used = 0;
    if (_layout.draw) {
        for (const GridCell& cell : _layout.cells) {
            if (!cell.button)
                continue; // an empty cell stays blank
            if (used == _tiles.size()) {
                auto* tile = new BoardButtonTile(_symbols, *_scope.platform().clock, this);
                connect(tile, &BoardButtonTile::activated, this, &BoardGrid::_activate);
                connect(tile, &BoardButtonTile::dragMoved, this, &BoardGrid::_dragTo);
                connect(tile, &BoardButtonTile::dropped, this, &BoardGrid::_drop);
                tile->installEventFilter(this);
                _tiles.push_back(tile);
            }
            BoardButtonTile* tile = _tiles[used++];
            tile->setButton(*cell.button, _inputs.profile.showLabels, hold);
            // Edit mode: tiles are dragged, and reached and pressed with the keyboard.
            tile->setDraggable(_inputs.editMode);
            tile->setFocusPolicy(_inputs.editMode ? Qt::TabFocus : Qt::NoFocus);
            // Assistive technology hears that a folder opens a page.
            tile->setAccessibleDescription(cell.button->kind == QLatin1String("folder") ? _folderHint : QString());
            tile->setGeometry(_cellRect(cell.rect).toAlignedRect());
            tile->show();
        }
    }
    for (size_t i = used; i < _tiles.size(); ++i)
        _tiles[i]->hide();
    _editCells->place(_layout, _inputs.editMode, std::vector<BoardButtonTile*>(_tiles.begin(), _tiles.begin() + used),
                      [this](const QRectF& r) { return _cellRect(r).toAlignedRect(); });
    for (AddTile* add : _editCells->addTiles())
        add->installEventFilter(this); // once: installing again only moves the filter to the front
    if (_inputs.editMode)
        _orderEditFocus(used);

    if (_layout.draw && _layout.withPager) {
        _pager->setGeometry(_cellRect(_layout.pagerRect).toAlignedRect());
        _pager->setLabel(_layout.pagerLabel);
        const auto& scheme = themeProvider(_scope).get().scheme;
        _pager->setColors(scheme.primary, scheme.secondaryContainer, scheme.onSecondaryContainer);
        _pager->show();
    } else {
        _pager->hide();
    }
    _applyHighlights();
    update();
}

QList<BoardButtonTile*> BoardGrid::visibleTiles() const {
    QList<BoardButtonTile*> out;
    for (auto* t : _tiles)
        if (!t->isHidden()) // the tiles in use; the rest of the pool is hidden
            out << t;
    return out;
}

BoardButtonTile* BoardGrid::tileAt(int row, int col) const {
    for (auto* t : visibleTiles())
        if (t->button().row == row && t->button().col == col)
            return t;
    return nullptr;
}

void BoardGrid::_applyHighlights() {
    const QColor& primary = primaryOf(_scope);
    const bool scanning = _scanning() && !_waitingValue; // nothing shows before the first press
    // The high-visibility style is drawn by the overlay alone.
    const bool plain = !_access.highVisibility;
    for (auto* t : _tiles) {
        const bool on = plain && scanning && _buttonStageValue && t->button().row == _scanRowValue &&
                        t->button().col == _scanColValue;
        if (on || on != t->highlighted())
            t->setHighlighted(on, primary);
    }
    _pager->setScanHighlighted(plain && scanning && _scanRowValue == -1);
    if (_paintedRow != (plain && scanning && !_buttonStageValue ? _scanRowValue : -100)) {
        // Only the row border changes, in the gaps around the cells: repaint those strips and no tile.
        const int row = plain && scanning && !_buttonStageValue ? _scanRowValue : -100;
        auto ring = [this](int r) {
            const QRect outer = _rowRect(r);
            if (outer.isNull())
                return QRegion();
            QRegion strips = QRegion(outer).subtracted(QRegion(outer.adjusted(6, 6, -6, -6)));
            // The rounded corners bend into the end cells, where the tiles' own rounded corners let them show.
            const QSize corner(6 + 12 + 2, 6 + 12 + 2); // margin, radius, antialiasing
            for (const QPoint& at : {outer.topLeft(), QPoint(outer.right() - corner.width() + 1, outer.top()),
                                     QPoint(outer.left(), outer.bottom() - corner.height() + 1),
                                     QPoint(outer.right() - corner.width() + 1, outer.bottom() - corner.height() + 1)})
                strips |= QRect(at, corner);
            return strips;
        };
        update(ring(_paintedRow) | ring(row));
        _paintedRow = row;
    }
    _showOverlay();
}

QRect BoardGrid::_rowRect(int row) const {
    if (row < 0)
        return {};
    QRectF r;
    for (const GridCell& cell : _layout.cells)
        if (cell.row == row)
            r = r.isNull() ? _cellRect(cell.rect) : r.united(_cellRect(cell.rect));
    return r.toAlignedRect().adjusted(-6, -6, 6, 6);
}

void BoardGrid::_showOverlay() {
    // Only a shown grid knows its real window; hiding took its highlight away.
    ScanOverlay* overlay = isVisible() ? ScanOverlay::of(this) : nullptr;
    if (!overlay)
        return;
    if (!_scanning() || !isVisible() || (!_timer.isActive() && !_restingValue)) {
        overlay->clearTarget(this);
        return;
    }
    QRect target;
    const bool item = _buttonStageValue;
    bool board = true;
    if (_scanRowValue <= -2) {
        board = false;
        const QList<QWidget*> items = _outerItems(_scanRowValue);
        QWidget* root = window();
        auto rectOf = [root](QWidget* w) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); };
        if (item && _scanColValue == kBackCol) {
            // The back item: the group's own area, outlined as an item.
            for (QWidget* w : items)
                target |= rectOf(w);
        } else if (item) {
            if (_scanColValue >= 0 && _scanColValue < items.size())
                target = rectOf(items[_scanColValue]);
        } else {
            for (QWidget* w : items)
                target |= rectOf(w);
        }
    } else if (_scanRowValue == -1) {
        target = QRect(_pager->mapTo(window(), QPoint(0, 0)), _pager->size());
    } else if (item && _scanColValue == kBackCol) {
        target = _rowRect(_scanRowValue).adjusted(6, 6, -6, -6).translated(mapTo(window(), QPoint(0, 0)));
        board = false; // the plain back item is drawn by the overlay around the whole row
    } else if (item) {
        if (BoardButtonTile* t = tileAt(_scanRowValue, _scanColValue))
            target = QRect(t->mapTo(window(), QPoint(0, 0)), t->size());
    } else {
        target = _rowRect(_scanRowValue).adjusted(6, 6, -6, -6).translated(mapTo(window(), QPoint(0, 0)));
    }
    if (target.isNull()) {
        overlay->clearTarget(this);
        return;
    }
    overlay->showTarget(this, target, item ? ScanOverlay::Stage::item : ScanOverlay::Stage::group,
                        _access.highVisibility, primaryOf(_scope), board);
}

void BoardGrid::paintEvent(QPaintEvent*) {
    // An empty page (no buttons, or all of them hidden) is drawn content as much as a full one.
    if (_hasInputs)
        Q_EMIT contentPainted();
    if (!_layout.draw)
        return;
    if (_scanning() && !_waitingValue && !_buttonStageValue && _scanRowValue >= 0 && !_access.highVisibility) {
        // The highlighted row: a border around its cells, in the gaps between them.
        QRectF row;
        for (const GridCell& cell : _layout.cells)
            if (cell.row == _scanRowValue)
                row = row.isNull() ? _cellRect(cell.rect) : row.united(_cellRect(cell.rect));
        if (!row.isNull()) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(primaryOf(_scope), 3));
            p.drawRoundedRect(row.adjusted(-3, -3, 3, 3), 12, 12);
        }
    }
}

void BoardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _relayout();
}

void BoardGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    if (event->type() == QEvent::LayoutDirectionChange)
        _relayout();
    QWidget::changeEvent(event);
}

void BoardGrid::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _pager->retranslate(texts.pagePrevious(), texts.pageNext());
    _folderHint = texts.openFolder();
    for (auto* t : _tiles)
        if (t->button().kind == QLatin1String("folder"))
            t->setAccessibleDescription(_folderHint);
}

void BoardGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A closed dialog or sheet leaves the window as a removed child; the grid then takes the keyboard back.
    window()->installEventFilter(this);
    if (_scanning() && !_timer.isActive())
        _restartScan();
}

bool BoardGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::ChildRemoved)
        QTimer::singleShot(0, this, &BoardGrid::_takeKeyboard);
    if (event->type() == QEvent::KeyPress && _inputs.editMode && watched != window()) {
        auto* cell = qobject_cast<QWidget*>(watched);
        // A cell of the grid, or a control on one of its tiles.
        const bool inGrid = cell && (cell->parentWidget() == this ||
                                     (cell->parentWidget() && cell->parentWidget()->parentWidget() == this));
        if (inGrid && _editKey(cell, static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- edit mode: keys, drag and drop, clipboard ---

void BoardGrid::_orderEditFocus(size_t usedTiles) {
    // Tab walks the cells in the order they are drawn, each tile followed by its hide and open-folder controls.
    QHash<std::pair<int, int>, BoardButtonTile*> tiles;
    for (size_t i = 0; i < usedTiles; ++i)
        tiles.insert({int(_tiles[i]->button().row), int(_tiles[i]->button().col)}, _tiles[i]);
    QHash<std::pair<int, int>, AddTile*> adds;
    for (AddTile* add : _editCells->addTiles())
        adds.insert({add->row(), add->col()}, add);
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (!next)
            return;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const GridCell& cell : _layout.cells) {
        if (BoardButtonTile* tile = tiles.value({cell.row, cell.col})) {
            chain(tile);
            for (QWidget* control : {static_cast<QWidget*>(_editCells->hideToggleOf(tile)),
                                     static_cast<QWidget*>(_editCells->openFolderOf(tile))}) {
                if (control)
                    control->installEventFilter(this);
                chain(control);
            }
        } else {
            chain(adds.value({cell.row, cell.col}));
        }
    }
}

bool BoardGrid::_editKey(QWidget* cellWidget, QKeyEvent* event) {
    int row = 0;
    int col = 0;
    // A tile's hide or open-folder control stands for its tile's cell; Enter presses it as Space does.
    QAbstractButton* control = nullptr;
    if (auto* owner = qobject_cast<BoardButtonTile*>(cellWidget->parentWidget())) {
        control = qobject_cast<QAbstractButton*>(cellWidget);
        if (!control)
            return false;
        if (!(event->modifiers() & ~Qt::KeypadModifier) &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            control->click();
            return true;
        }
        cellWidget = owner;
    }
    auto* tile = qobject_cast<BoardButtonTile*>(cellWidget);
    auto* add = qobject_cast<AddTile*>(cellWidget);
    if (tile) {
        row = int(tile->button().row);
        col = int(tile->button().col);
    } else if (add) {
        row = add->row();
        col = add->col();
    } else {
        return false;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        if (tile)
            _clip = Clip{tile->button(), event->matches(QKeySequence::Cut)};
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Onto an empty cell: there; onto a button: the first free cell of the page.
        _paste(add ? std::optional<GridPos>(GridPos{row, col}) : std::nullopt);
        return true;
    }
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (add && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        add->click();
        return true;
    }
    int dr = 0;
    int dc = 0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Left:
        dc = rtl ? 1 : -1;
        break;
    case Qt::Key_Right:
        dc = rtl ? -1 : 1;
        break;
    default:
        return false;
    }
    // Along the window's rows and columns, which need not be consecutive page positions.
    QList<int> cols;
    for (const GridCell& c : _layout.cells)
        if (c.row == _layout.cells.constFirst().row)
            cols << c.col;
    const qsizetype i = _layout.rowsShown.indexOf(row) + dr;
    const qsizetype j = cols.indexOf(col) + dc;
    if (i >= 0 && i < _layout.rowsShown.size() && j >= 0 && j < cols.size())
        _focusCell(_layout.rowsShown[i], cols[j]);
    return true;
}

void BoardGrid::_focusCell(int row, int col) {
    if (BoardButtonTile* tile = tileAt(row, col)) {
        tile->setFocus(Qt::TabFocusReason);
        return;
    }
    for (AddTile* add : _editCells->addTiles())
        if (add->row() == row && add->col() == col)
            add->setFocus(Qt::TabFocusReason);
}

std::optional<GridPos> BoardGrid::_freeCell() const {
    // Row by row across the edit extent; among (number of buttons + 1) cells one is free, so the walk is short.
    const qint64 width = std::clamp<qint64>(_geometry._totalCols(), 1, kMaxButtonPosition + 1);
    const qint64 cells = qint64(_geometry.buttons().size()) + 1;
    for (qint64 k = 0; k <= cells; ++k) {
        const qint64 row = k / width;
        const qint64 col = k % width;
        if (row > kMaxButtonPosition)
            break;
        if (!_geometry.buttonAt(int(row), int(col)))
            return GridPos{int(row), int(col)};
    }
    return std::nullopt;
}

void BoardGrid::_paste(std::optional<GridPos> cell) {
    if (!_clip || _inputs.pageId.isEmpty())
        return;
    if (!cell)
        cell = _freeCell();
    if (!cell) {
        showSnackbar(this, l10n(_scope).pageFull());
        return;
    }
    const Clip clip = *_clip;
    if (clip.cut) {
        _clip.reset(); // a cut button is moved once
        ignoreFailure(_moveButton(this, _scope, clip.button, _inputs.pageId, cell->first, cell->second));
    } else {
        ignoreFailure(_pasteButton(this, _scope, clip.button, _inputs.pageId, cell->first, cell->second));
    }
}

const GridCell* BoardGrid::_cellAt(QPoint gridPos) const {
    for (const GridCell& cell : _layout.cells)
        if (_cellRect(cell.rect).contains(gridPos))
            return &cell;
    return nullptr;
}

void BoardGrid::_dragTo(QPoint globalPos) {
    auto* tile = qobject_cast<BoardButtonTile*>(sender());
    if (!tile || !_inputs.editMode)
        return;
    if (!_dragged) {
        _dragged = tile;
        _draggedButton = tile->button();
        if (!_ghost) {
            _ghost = new QLabel(this);
            _ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
            auto* fade = new QGraphicsOpacityEffect(_ghost);
            fade->setOpacity(0.75);
            _ghost->setGraphicsEffect(fade);
        }
        _ghost->setPixmap(tile->grab());
        _ghost->resize(tile->size());
        _ghost->show();
        // Out of the pool and out of sight, but still shown: it keeps the pointer until the release.
        _tiles.erase(std::find(_tiles.begin(), _tiles.end(), tile));
        tile->move(-10 * tile->width(), -10 * tile->height());
        _relayout();
    }
    _dragPos = mapFromGlobal(globalPos);
    _ghost->move(_dragPos - QPoint(_ghost->width() / 2, _ghost->height() / 2));
    _ghost->raise();
    const auto over = [this](QWidget* w) {
        return _pager->isVisible() && w->isVisible() && QRect(w->mapTo(this, QPoint()), w->size()).contains(_dragPos);
    };
    if (over(_pager->previousButton()) || over(_pager->nextButton())) {
        if (!_dwellTimer.isActive())
            _dwellTimer.start();
    } else {
        _dwellTimer.stop();
    }
}

void BoardGrid::_dwell() {
    const auto over = [this](QWidget* w) {
        return _pager->isVisible() && QRect(w->mapTo(this, QPoint()), w->size()).contains(_dragPos);
    };
    if (_dragged && over(_pager->previousButton()))
        _goToPage(_layout.shownPage - 1);
    else if (_dragged && over(_pager->nextButton()))
        _goToPage(_layout.shownPage + 1);
    else
        _dwellTimer.stop();
}

void BoardGrid::_endDrag() {
    _dwellTimer.stop();
    if (_ghost)
        _ghost->hide();
    if (_dragged) {
        _tiles.push_back(std::exchange(_dragged, nullptr));
        _relayout();
    }
}

void BoardGrid::_drop(const BoardButton&, QPoint globalPos) {
    const bool dragging = _dragged != nullptr;
    const BoardButton button = _draggedButton;
    _dragPos = mapFromGlobal(globalPos);
    const GridCell* cell = _inputs.editMode ? _cellAt(_dragPos) : nullptr;
    const std::optional<GridPos> target = cell ? std::optional<GridPos>(GridPos{cell->row, cell->col}) : std::nullopt;
    _endDrag();
    // Outside the cells (the pager, the padding) or back onto its own cell nothing moves.
    if (!dragging || !target || (target->first == button.row && target->second == button.col))
        return;
    ignoreFailure(_moveButton(this, _scope, button, _inputs.pageId, target->first, target->second));
}

void BoardGrid::_takeKeyboard() {
    if (_timer.isActive() && isVisible() && !isModalOpen(this))
        setFocus(Qt::OtherFocusReason);
}

void BoardGrid::hideEvent(QHideEvent* event) {
    _timer.stop();
    if (ScanOverlay* overlay = ScanOverlay::of(this, false))
        overlay->clearTarget(this);
    _dwellTimer.stop();
    QWidget::hideEvent(event);
}

// --- activation ---

void BoardGrid::_press(const BoardButton& button) {
    ignoreFailure(_onPressed(button));
}

namespace {
// The insert as a task of its own, so that its failure can be contained like the speech steps'.
QCoro::Task<void> insertLog(AppScope& scope, UsageLogsCompanion log) {
    co_await databaseProvider(scope).usageLogs.insert(log);
}

// A button with a sound of its own plays it instead of speaking; speech takes over when there is no player or the
// sound cannot be played.
// The newest press wins, as between two spoken words.
QCoro::Task<void> voice(AppScope& scope, QString soundPath, QString text) {
    SoundPlayer* player = scope.platform().sounds;
    if (player && !soundPath.isEmpty()) {
        bool played = true;
        try {
            if (SpeechEngine* speech = scope.platform().speech)
                co_await ignoreFailure(speech->stop());
            co_await player->play(soundPath);
        } catch (...) {
            played = false;
        }
        if (played)
            co_return;
    }
    if (player)
        player->stop();
    co_await ttsProvider(scope).speak(text);
}
} // namespace

QCoro::Task<void> BoardGrid::_onPressed(BoardButton button) {
    // Only the scope is used after the first await: the grid may be gone by then.
    AppScope& scope = _scope;
    const Profile profile = _inputs.profile;
    if (button.kind == QLatin1String("folder")) {
        if (button.targetPageId)
            currentPageIdProvider(scope).set(*button.targetPageId);
        co_return;
    }
    const QString text = button.speakText.isEmpty() ? button.label : button.speakText;
    std::optional<QString> previous;
    if (const auto& items = sentenceProvider(scope).items(); !items.empty())
        previous = items.back().speakText;
    sentenceProvider(scope).add(SentenceItem{button.label, text, button.symbolPath});
    // The words a person says from the board (their own forms, such as a speaker's feminine ones) count at once,
    // as they will from the log on the next load.
    if (!profile.incognito) {
        PredictionService& prediction = predictionServiceProvider(scope);
        if (prediction.loadedProfileId() == profile.id)
            prediction.learn(previous, text);
    }
    // Each step contains its own failure, silently: broken speech must not keep the word out of the log (and so
    // out of prediction) or strand the user on a sub-page.
    TtsService& tts = ttsProvider(scope);
    co_await ignoreFailure(tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate));
    if (profile.speakEachWord)
        co_await ignoreFailure(voice(scope, button.soundPath, text));
    if (!profile.incognito) {
        // A named companion: GCC 12 destroys braced temporaries inside a co_await expression twice.
        const UsageLogsCompanion log{.profileId = profile.id, .word = text};
        co_await ignoreFailure(insertLog(scope, log));
    }
    const Board* board = activeBoardProvider(scope).valueOrNull();
    const auto page = currentPageIdProvider(scope).get();
    if (board && page && *page != board->rootPageId)
        currentPageIdProvider(scope).set(std::nullopt);
}

// In edit mode a tap opens the button editor; nothing reaches the sentence, the speech or the log.
void BoardGrid::_activate(const BoardButton& button) {
    if (_inputs.editMode)
        _openEditor(this, _scope, button);
    else
        _press(button);
}

void BoardGrid::_goToPage(int page) {
    if (_geometry._pageCount() <= 1)
        return;
    _geometry._goToPage(page);
    _buttonStageValue = false;
    _restingValue = false;
    _scanRowValue = _geometry._rowOffset();
    const QList<int> columns = _geometry._fensterSpalten();
    _scanColValue = columns.isEmpty() ? 0 : columns.first();
    if (_access.scanOrder == ScanOrder::linear && _scanning()) {
        const auto stops = _linearStops();
        _buttonStageValue = !stops.isEmpty();
        if (!stops.isEmpty())
            std::tie(_scanRowValue, _scanColValue) = stops.first();
    }
    _relayout();
    _announceCurrent();
}

// --- switch scanning ---

bool BoardGrid::_scanning() const {
    return _hasInputs && _inputs.profile.scanningEnabled && !_inputs.editMode;
}

void BoardGrid::setAccessOptions(const AccessOptions& options) {
    if (options == _access)
        return;
    _access = options;
    if (_hasInputs)
        _restartScan();
}

QString BoardGrid::_backText() const {
    return l10n(_scope).scanBack();
}

QList<QWidget*> BoardGrid::_outerItems(int stop) const {
    const int i = -2 - stop;
    if (i < 0 || i >= int(_outer.size()) || !_outer[size_t(i)])
        return {};
    return _outer[size_t(i)]();
}

QList<int> BoardGrid::_rowStops() const {
    QList<int> stops = _geometry._windowRows();
    if (_geometry._pageCount() > 1)
        stops << -1; // the pager
    for (int i = 0; i < int(_outer.size()); ++i)
        if (!_outerItems(outerStop(i)).isEmpty())
            stops << outerStop(i);
    return stops;
}

QList<int> BoardGrid::_stageItems() const {
    QList<int> items;
    if (_scanRowValue >= 0) {
        items = _geometry._occupiedCols(_scanRowValue);
    } else if (_scanRowValue <= -2) {
        const qsizetype n = _outerItems(_scanRowValue).size();
        for (int i = 0; i < int(n); ++i)
            items << i;
    }
    if (!items.isEmpty())
        items << kBackCol;
    return items;
}

QList<std::pair<int, int>> BoardGrid::_linearStops() const {
    QList<std::pair<int, int>> stops;
    for (int row : _geometry._windowRows())
        for (int col : _geometry._occupiedCols(row))
            stops.append({row, col});
    if (_geometry._pageCount() > 1)
        stops.append({-1, 0});
    for (int i = 0; i < int(_outer.size()); ++i) {
        const qsizetype n = _outerItems(outerStop(i)).size();
        for (int k = 0; k < int(n); ++k)
            stops.append({outerStop(i), k});
    }
    return stops;
}

void BoardGrid::_startTimer() {
    _waitingValue = false;
    _timer.start(int(std::max<qint64>(1, _inputs.profile.scanIntervalMs)));
}

void BoardGrid::_restartScan() {
    _timer.stop();
    _restingValue = false;
    _waitingValue = false;
    _buttonStageValue = false;
    _scanRowValue = _geometry._rowOffset();
    const QList<int> columns = _geometry._fensterSpalten();
    _scanColValue = columns.isEmpty() ? 0 : columns.first();
    const bool active = _scanning() && _inputs.buttons && !_inputs.buttons->empty();
    if (active && _access.scanOrder == ScanOrder::linear) {
        const auto stops = _linearStops();
        _buttonStageValue = !stops.isEmpty();
        if (!stops.isEmpty())
            std::tie(_scanRowValue, _scanColValue) = stops.first();
    }
    setFocusPolicy(_scanning() ? Qt::StrongFocus : Qt::NoFocus);
    _waitingValue = active && _access.scanStartOnPress; // idle, with nothing highlighted, until the first press
    _applyHighlights();
    if (!active)
        return;
    _takeKeyboard();
    if (_waitingValue)
        return;
    _startTimer();
    _showOverlay();
    _announceCurrent();
}

void BoardGrid::_advance() {
    const QList<int> rows = _geometry._windowRows();
    if (!_scanning() || rows.isEmpty())
        return;
    if (isVisible() && isModalOpen(this))
        return; // a dialog over the board is scanned by itself
    if (_restingValue) {
        // The pause after a selection is over: back to the row the selection was made in.
        _restingValue = false;
        if (_access.scanOrder == ScanOrder::rowColumn)
            _buttonStageValue = false;
    } else if (_access.scanOrder == ScanOrder::linear) {
        const auto stops = _linearStops();
        if (stops.isEmpty())
            return;
        const qsizetype i = stops.indexOf(std::pair<int, int>{_scanRowValue, _scanColValue});
        std::tie(_scanRowValue, _scanColValue) = (i < 0 || i + 1 >= stops.size()) ? stops.first() : stops[i + 1];
        _buttonStageValue = true;
    } else if (_buttonStageValue) {
        const QList<int> items = _stageItems();
        if (items.isEmpty()) {
            _buttonStageValue = false;
        } else {
            const qsizetype i = items.indexOf(_scanColValue);
            _scanColValue = (i < 0 || i + 1 >= items.size()) ? items.first() : items[i + 1];
        }
    } else {
        const QList<int> stops = _rowStops();
        const qsizetype i = stops.indexOf(_scanRowValue);
        _scanRowValue = (i < 0 || i + 1 >= stops.size()) ? stops.first() : stops[i + 1];
    }
    _applyHighlights();
    _announceCurrent();
}

void BoardGrid::_rest() {
    // The highlight stays on the chosen item for a full interval before scanning goes on.
    _restingValue = true;
    if (_timer.isActive())
        _timer.start();
    _applyHighlights();
}

void BoardGrid::_selectItem() {
    const int stop = _scanRowValue;
    const int item = _scanColValue;
    const bool pause = _access.scanPause;
    if (_access.scanOrder == ScanOrder::rowColumn && !pause)
        _buttonStageValue = false;
    if (stop <= -2) {
        const QList<QWidget*> items = _outerItems(stop);
        QWidget* target = item >= 0 && item < items.size() ? items[item] : nullptr;
        if (pause)
            _rest();
        else
            _applyHighlights();
        if (auto* b = qobject_cast<QAbstractButton*>(target))
            b->click();
        else if (target)
            QMetaObject::invokeMethod(target, "accessiblePress");
        return;
    }
    const BoardButton* button = _geometry.buttonAt(stop, item);
    const std::optional<BoardButton> chosen = button ? std::optional<BoardButton>(*button) : std::nullopt;
    if (pause && chosen)
        _rest();
    else {
        if (_access.scanOrder == ScanOrder::rowColumn)
            _buttonStageValue = false;
        _applyHighlights();
    }
    if (chosen)
        _press(*chosen); // the hold time does not apply to scanning
}

void BoardGrid::_select() {
    if (!_scanning())
        return;
    if (_restingValue)
        return; // the pause after a selection takes no second selection
    if (_scanRowValue == -1) {
        _goToPage(_geometry.page() + 1);
        return;
    }
    if (_scanRowValue >= 0 && _geometry._windowRows().isEmpty())
        return;
    if (_access.scanOrder == ScanOrder::linear || _buttonStageValue) {
        if (_scanColValue == kBackCol) {
            _buttonStageValue = false;
            _applyHighlights();
            _announceCurrent();
            return;
        }
        _selectItem();
        return;
    }
    const QList<int> items = _stageItems();
    if (items.isEmpty())
        return;
    _buttonStageValue = true;
    _scanColValue = items.first();
    _applyHighlights();
    _announceCurrent();
}

void BoardGrid::_announceCurrent() {
    if (!_inputs.profile.auditoryCues)
        return;
    QString cue;
    auto outerName = [this](int stop, int index) {
        const QList<QWidget*> items = _outerItems(stop);
        return index >= 0 && index < items.size() ? items[index]->accessibleName() : QString();
    };
    if (_scanRowValue == -1) {
        const int count = _geometry._pageCount();
        cue = QString::number((_geometry.page() + 1) % count + 1);
    } else if (_buttonStageValue && _scanColValue == kBackCol) {
        cue = _backText();
    } else if (_buttonStageValue) {
        if (_scanRowValue <= -2)
            cue = outerName(_scanRowValue, _scanColValue);
        else if (const BoardButton* b = _geometry.buttonAt(_scanRowValue, _scanColValue))
            cue = b->label;
    } else if (_scanRowValue <= -2) {
        cue = outerName(_scanRowValue, 0);
    } else {
        const QList<int> cols = _geometry._occupiedCols(_scanRowValue);
        if (!cols.isEmpty())
            if (const BoardButton* b = _geometry.buttonAt(_scanRowValue, cols.first()))
                cue = b->label;
    }
    if (!cue.isEmpty())
        ignoreFailure(ttsProvider(_scope).cue(cue));
}

void BoardGrid::keyPressEvent(QKeyEvent* event) {
    if (!_scanning()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat()) {
        event->accept(); // held keys do not repeat
        return;
    }
    const int key = event->key();
    const bool scanKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                         key == Qt::Key_Select;
    if (scanKey && _waitingValue) {
        // The first press starts the scan at its first item: highlighted, announced, and the timer running.
        _startTimer();
        _applyHighlights();
        _announceCurrent();
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Space:
        // The next automatic step comes a full interval after the key. Only a running scan is restarted: a
        // timer that _restartScan did not start would run with no interval at all.
        if (_timer.isActive())
            _timer.start();
        _advance();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        _select();
        break;
    case Qt::Key_Escape:
        if (_access.scanOrder == ScanOrder::rowColumn) {
            _buttonStageValue = false;
            _restingValue = false;
        }
        _applyHighlights();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace kalvo
