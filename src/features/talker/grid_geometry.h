#pragma once

#include "data/db/records.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <utility>
#include <vector>

namespace kalvo {

// A cell position on a board page: (row, col).
using GridPos = std::pair<int, int>;

// One shown cell of the current window.
struct GridCell {
    int row = 0;
    int col = 0;
    QRectF rect;                         // relative to the grid's content origin (inside the padding)
    const BoardButton* button = nullptr; // nullptr: an empty cell. Owned by the GridGeometry; valid until setInputs
};

// What the grid draws for one available size; see GridGeometry::layout.
struct GridLayout {
    bool draw = false;          // false: the grid draws nothing at all (no cells, no pager)
    bool windowChanged = false; // the window size changed and the page went back to 0; scanning should restart
    int rows = 0;               // window size computed for this size, 0 when nothing was computed
    int cols = 0;
    double rowHeight = 0; // the row height that decided the column count (before the pager takes its strip)
    double cellWidth = 0;
    double cellHeight = 0;
    double gridHeight = 0; // height of the box holding the rows
    bool withPager = false;
    int shownPage = 0; // the page the pager shows, always within 0 .. pageCount - 1
    int pageCount = 1;
    QString pagerLabel;      // "shownPage + 1 / pageCount"
    QList<int> rowsShown;    // page rows of the window, top to bottom
    QList<GridCell> cells;   // row by row, each row in window column order
    QRectF pagerRect;        // the whole pager strip below the rows, when withPager
    QRectF pagerContentRect; // the strip without its top margin: where the buttons and the label go
};

// The geometry of the board grid: which part of a page the window shows, how the page is cut into window pages,
// and where each cell goes. Plain value logic without widgets; the grid widget draws what it decides and switch
// scanning walks its window.
//
// Window pages are numbered row page × (number of column pages) + column page, so stepping forward walks the
// column pages of one band of rows before moving down. Trailing columns that hold only folders join the first
// column page.
//
// The values that depend only on the inputs (positions, extent, folder columns) are computed once in setInputs;
// the window values are computed on each call from the current state. Every cost follows the number of buttons
// and the window's size, never the largest stored row or column.
class GridGeometry {
public:
    // Layout constants, in logical pixels.
    static constexpr double kMinCellHeight = 92;
    static constexpr double kGap = 6; // between cells and between rows
    static constexpr double kMinCellWidth = 78;
    static constexpr double kMaxHeightToWidth = 1.15; // a cell is at most this many times as high as it is wide
    static constexpr double kPagerHeight = 48;
    static constexpr double kPagerTopMargin = 6;   // inside the pager strip
    static constexpr double kPagerThreshold = 144; // the pager is shown only when the grid is higher than this
    static constexpr double kPaddingHorizontal = 8;
    static constexpr double kPaddingVertical = 4;
    static constexpr int kMaxRowPages = 999;
    static constexpr int kEditModeMinCols = 6; // edit mode offers at least this many columns (and 4 rows)

    // buttons: the shown page's buttons (the visible ones, or all of them in edit mode); maxRows/maxCols: the size
    // of the board's home page. Keeps the window page; the caller calls resetPage() when the list is a new one, the
    // profile changed or the edit flag changed.
    void setInputs(std::vector<BoardButton> buttons, bool editMode, int maxRows, int maxCols);
    void resetPage() { _page = 0; }

    const std::vector<BoardButton>& buttons() const { return _buttons; }
    bool editMode() const { return _editMode; }
    int maxRows() const { return _maxRows; }
    int maxCols() const { return _maxCols; }

    int page() const { return _page; }
    int rowsPerWindow() const { return _rowsPerWindow; }
    int colsPerWindow() const { return _colsPerWindow; }

    // The button at a position, nullptr when there is none; of two buttons at one position the later in the list.
    const BoardButton* buttonAt(int row, int col) const;
    // Every button under its position, copied. For lookups in loops use buttonAt.
    QHash<GridPos, BoardButton> _byPos() const;

    int _totalRows() const { return _totalRowsValue; }
    int _totalCols() const { return _totalColsValue; }
    // Trailing columns holding only folders, ascending; an empty column ends them.
    const QList<int>& _ordnerSpalten() const { return _ordner; }
    // Consecutive chunks of n columns; the last holds the rest. Empty for an empty list or n < 1.
    static QList<QList<int>> _verteile(const QList<int>& columns, int n);
    // The column pages; always at least one (with no columns before the first layout). A page whose columns hold
    // no button is left out, apart from the columns that edit mode always offers.
    QList<QList<int>> _spaltenSeiten() const;
    int _zeilenSeiten() const;
    int _pageCount() const;
    QList<int> _fensterSpalten() const;
    int _rowOffset() const;
    QList<int> _windowRows() const;
    // The columns of the window in which the row has a button, ascending.
    QList<int> _occupiedCols(int row) const;

    // Takes the window size; returns whether it changed (then the page is back at 0).
    bool _syncWindow(int rows, int cols);
    // Shows window page p modulo the page count (p = -1: the last page); nothing with a single page. Returns
    // whether the page changed.
    bool _goToPage(int p);

    // The layout for a size inside the padding. Takes the window size it computes (see _syncWindow), so the result
    // reflects the new window at once.
    GridLayout layout(double width, double height);
    // The area inside the padding of a grid widget of the given size.
    static QRectF contentRect(const QSizeF& widgetSize);

private:
    struct Window {
        QList<QList<int>> columnPages;
        int rowPages = 1;
        QList<int> columns; // the current column page
        int rowOffset = 0;
    };
    Window _window() const;
    QList<int> _rowsFrom(int rowOffset) const;

    std::vector<BoardButton> _buttons;
    bool _editMode = false;
    int _maxRows = 8;
    int _maxCols = 12;

    QHash<GridPos, qsizetype> _index; // position → index into _buttons (indices keep copies of this object valid)
    int _totalRowsValue = 0;
    int _totalColsValue = 0;
    QList<int> _ordner;
    std::vector<int> _occupiedColumns; // ascending, each once; the cost of every window value follows its size

    int _page = 0;
    int _rowsPerWindow = 0;
    int _colsPerWindow = 0;
};

} // namespace kalvo
