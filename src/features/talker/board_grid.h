#pragma once

#include "data/db/records.h"
#include "features/shared/access_options.h"
#include "features/talker/grid_geometry.h"

#include <QCoroTask>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QToolButton;

namespace kalvo {

class AppScope;
class BoardButtonTile;
class GridEditCells;
class SymbolCache;

// The strip under the rows that steps through the window pages.
class GridPager : public QWidget {
    Q_OBJECT
public:
    explicit GridPager(QWidget* parent = nullptr);
    void setLabel(const QString& text);
    void setScanHighlighted(bool highlighted);
    void setColors(const QColor& primary, const QColor& tonal, const QColor& onTonal);
    void retranslate(const QString& previous, const QString& next);
    QToolButton* previousButton() const { return _previous; }
    QToolButton* nextButton() const { return _next; }
    QString label() const;

Q_SIGNALS:
    void previousClicked();
    void nextClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* _previous;
    QToolButton* _next;
    QLabel* _label;
    bool _scanHighlighted = false;
    QColor _primary;
    QString _colorKey;
};

// What the talker screen hands the grid on every rebuild.
struct GridInputs {
    std::shared_ptr<const std::vector<BoardButton>> buttons; // a new list object means new page content
    QString pageId; // the page shown; the window page is kept while it stays the same (an edit on it)
    Profile profile;
    bool editMode = false;
    int maxRows = 8;
    int maxCols = 12;
};

// The board grid: lays out the shown page's window of tiles and the pager, activates buttons, and runs switch
// scanning (rows, then the buttons of the selected row, with the pager as one more stop).
class BoardGrid : public QWidget {
    Q_OBJECT
public:
    BoardGrid(AppScope& scope, SymbolCache& symbols, QWidget* parent = nullptr);
    ~BoardGrid() override;

    void setInputs(GridInputs inputs);
    const GridInputs& inputs() const { return _inputs; }
    GridGeometry& geometry() { return _geometry; }
    GridPager* pager() const { return _pager; }
    // The tiles of the shown cells that hold a button, in layout order.
    QList<BoardButtonTile*> visibleTiles() const;
    BoardButtonTile* tileAt(int row, int col) const;
    const GridLayout& currentLayout() const { return _layout; }
    // The edit-mode parts of the cells (add tiles, hide toggles, open-folder controls).
    const GridEditCells& editCells() const { return *_editCells; }

    // What a press does: folders open their page; words join the sentence, are spoken and logged, and a word on a
    // sub-page returns to the home page, in this order. A failure of speech or of the log is contained at its step
    // and the later steps still run.
    QCoro::Task<void> _onPressed(BoardButton button);
    void _goToPage(int page);

    // Switch scanning. The system's names, public so that tests reach them.
    bool _scanning() const;
    void _restartScan();
    void _advance();
    void _select();
    void _announceCurrent();
    bool _buttonStage() const { return _buttonStageValue; }
    int _scanRow() const { return _scanRowValue; }
    int _scanCol() const { return _scanColValue; }
    const QTimer& _scanTimer() const { return _timer; }
    // The back item that ends every group of the button stage (a row, or a group outside the board).
    static constexpr int kBackCol = -100;
    // The stop of the i-th scan group outside the board in the row stage.
    static constexpr int outerStop(int i) { return -2 - i; }
    // A selection rests on its item for one interval (the pause after a selection).
    bool _resting() const { return _restingValue; }
    // Before the first switch press (when the profile starts scanning on a press), no timer runs.
    bool _waitingForPress() const { return _waitingValue; }

    // Scan groups outside the board (the toolbar, the sentence bar): stops after the rows and the pager, each
    // giving its items in reading order when asked. Groups without items are passed over.
    using OuterScanGroup = std::function<QList<QWidget*>()>;
    void setOuterScanGroups(std::vector<OuterScanGroup> groups) { _outer = std::move(groups); }
    // Scanning order, pause, start on a press and the highlight style; a change restarts scanning.
    void setAccessOptions(const AccessOptions& options);
    const AccessOptions& accessOptions() const { return _access; }

    // Edit mode: the cell under a point of the grid, if any (the pager and the padding are none).
    const GridCell* _cellAt(QPoint gridPos) const;
    // Edit mode: the first cell of the page without a button, row by row within the edit extent; nullopt when
    // there is none.
    std::optional<GridPos> _freeCell() const;
    // Edit mode: the button copied or cut with Ctrl+C / Ctrl+X, pasted with Ctrl+V.
    struct Clip {
        BoardButton button;
        bool cut = false;
    };
    const std::optional<Clip>& clip() const { return _clip; }
    static constexpr int kDwellMs = 700; // resting a dragged tile on a pager button turns the window page

Q_SIGNALS:
    // The grid drew itself for the current inputs (also when the page has nothing to show).
    void contentPainted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<int> _rowStops() const;
    // The items of the button stage at the current stop: columns or outer item indexes, then kBackCol.
    QList<int> _stageItems() const;
    // Linear order: every item as (stop, item), board cells first.
    QList<std::pair<int, int>> _linearStops() const;
    QList<QWidget*> _outerItems(int stop) const;
    void _selectItem();
    void _rest();
    void _showOverlay();
    QRect _rowRect(int row) const; // the border strip of a window row; empty for the pager and outer stops
    void _startTimer();
    QString _backText() const;

    // While scanning, the keyboard belongs to the grid, except while a dialog or sheet is open over it.
    void _takeKeyboard();
    void _relayout();
    void _applyHighlights();
    void _press(const BoardButton& button);
    void _activate(const BoardButton& button);
    void _retranslate();
    QRectF _cellRect(const QRectF& layoutRect) const;
    void _dragTo(QPoint globalPos);
    void _drop(const BoardButton& button, QPoint globalPos);
    void _endDrag();
    void _dwell();
    // Tab order of edit mode: the cells as drawn, each tile followed by its controls.
    void _orderEditFocus(size_t usedTiles);
    bool _editKey(QWidget* cellWidget, QKeyEvent* event);
    void _focusCell(int row, int col);
    void _paste(std::optional<GridPos> cell);

    AppScope& _scope;
    SymbolCache& _symbols;
    GridInputs _inputs;
    bool _hasInputs = false;
    GridGeometry _geometry;
    GridLayout _layout;
    std::vector<BoardButtonTile*> _tiles; // pool; only the first ones are shown
    GridPager* _pager;
    QString _folderHint; // what assistive technology adds to a folder tile
    std::unique_ptr<GridEditCells> _editCells;

    QLabel* _ghost = nullptr; // the picture of a dragged tile under the pointer
    QTimer _dwellTimer;
    QPoint _dragPos; // the latest drag position, in grid coordinates
    std::optional<Clip> _clip;
    BoardButtonTile* _dragged = nullptr; // taken out of the pool while dragged, so no relayout reuses or hides it
    BoardButton _draggedButton;

    QTimer _timer;
    std::vector<OuterScanGroup> _outer;
    AccessOptions _access;
    bool _restingValue = false;
    int _paintedRow = -100; // the row whose border is drawn
    bool _waitingValue = false;
    bool _buttonStageValue = false;
    int _scanRowValue = 0;
    int _scanColValue = 0;
};

} // namespace kalvo
