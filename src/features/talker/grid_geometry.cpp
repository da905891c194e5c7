#include "features/talker/grid_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace kalvo {

namespace {

// Stored positions are 64-bit; one below the int maximum so that "largest + 1" cannot overflow.
int toPos(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1));
}

bool isFolder(const BoardButton& button) {
    return button.kind == u"folder";
}

// The columns [from, to), at most one window wide.
QList<int> columnRange(qint64 from, qint64 to) {
    QList<int> columns;
    for (qint64 col = from; col < to; ++col)
        columns.append(static_cast<int>(col));
    return columns;
}

} // namespace

void GridGeometry::setInputs(std::vector<BoardButton> buttons, bool editMode, int maxRows, int maxCols) {
    _buttons = std::move(buttons);
    _editMode = editMode;
    _maxRows = maxRows;
    _maxCols = maxCols;

    _index.clear();
    _index.reserve(static_cast<qsizetype>(_buttons.size()));
    int largestRow = -1;
    int largestCol = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(_buttons.size()); ++i) {
        const BoardButton& button = _buttons[static_cast<size_t>(i)];
        const GridPos pos{toPos(button.row), toPos(button.col)};
        _index.insert(pos, i); // a later button at the same position replaces the earlier one
        largestRow = std::max(largestRow, pos.first);
        largestCol = std::max(largestCol, pos.second);
    }

    // Columns first: in edit mode the extra empty row depends on the widened column count.
    _totalColsValue = largestCol + 1;
    _totalRowsValue = largestRow + 1;
    if (_editMode) {
        _totalColsValue = std::max(_totalColsValue, kEditModeMinCols);
        _totalRowsValue = std::max(_totalRowsValue, 4);
        if (static_cast<qint64>(_buttons.size()) >= qint64{_totalRowsValue} * _totalColsValue)
            ++_totalRowsValue;
    }

    // Per occupied column, whether any of its buttons is not a folder. Only occupied columns are visited, so the
    // cost follows the number of buttons, never the largest column number of a damaged or imported page.
    std::map<int, bool> mixed;
    for (const BoardButton& button : _buttons) {
        const int col = toPos(button.col);
        if (col < 0)
            continue; // never shown
        bool& m = mixed[col];
        m = m || !isFolder(button);
    }
    _occupiedColumns.clear();
    _occupiedColumns.reserve(mixed.size());
    for (const auto& [col, m] : mixed)
        _occupiedColumns.push_back(col);

    // The folder columns: from the last column leftwards while each holds only folders; an empty one ends them.
    _ordner.clear();
    int col = _totalColsValue - 1;
    for (auto it = mixed.rbegin(); it != mixed.rend() && col >= 0 && it->first == col && !it->second; ++it, --col)
        _ordner.prepend(col);
}

const BoardButton* GridGeometry::buttonAt(int row, int col) const {
    const auto it = _index.constFind(GridPos{row, col});
    return it == _index.cend() ? nullptr : &_buttons[static_cast<size_t>(it.value())];
}

QHash<GridPos, BoardButton> GridGeometry::_byPos() const {
    QHash<GridPos, BoardButton> map;
    map.reserve(_index.size());
    for (auto it = _index.cbegin(); it != _index.cend(); ++it)
        map.insert(it.key(), _buttons[static_cast<size_t>(it.value())]);
    return map;
}

QList<QList<int>> GridGeometry::_verteile(const QList<int>& columns, int n) {
    QList<QList<int>> chunks;
    if (columns.isEmpty() || n < 1)
        return chunks;
    for (qsizetype i = 0; i < columns.size(); i += n)
        chunks.append(columns.mid(i, n));
    return chunks;
}

QList<QList<int>> GridGeometry::_spaltenSeiten() const {
    if (_colsPerWindow < 1 || _totalColsValue <= 0)
        return {QList<int>{}};
    if (_colsPerWindow >= _totalColsValue)
        return {columnRange(0, _totalColsValue)};

    // The folder columns are the trailing block, so the others are the columns [0, others).
    const QList<int>& folders = _ordner;
    const qint64 others = _totalColsValue - folders.size();
    const qint64 n = _colsPerWindow;
    QList<QList<int>> pages;
    qint64 first = 0; // where the regular chunks of the others start
    if (!folders.isEmpty()) {
        first = std::min<qint64>(folders.size() < n ? n - folders.size() : 0, others);
        // With more folder columns than the window holds, the surplus appears on no column page.
        pages.append(columnRange(0, first) + folders.mid(0, _colsPerWindow));
    }
    // The chunks of n columns from `first` on. A chunk without any button is left out (a far column of a damaged
    // page would otherwise bring millions of empty pages), except, in edit mode, where it holds one of the columns
    // that edit mode always offers: every column of a page within the stored positions, so that an empty block
    // between buttons can be filled; only the first ones of a damaged page beyond them.
    std::vector<qint64> chunks;
    const qint64 offered = !_editMode                         ? 0
                           : others <= kMaxButtonPosition + 1 ? std::max<qint64>(others, kEditModeMinCols)
                                                              : kEditModeMinCols;
    for (qint64 chunk = 0; first + chunk * n < std::min(offered, others); ++chunk)
        chunks.push_back(chunk);
    for (auto it = std::lower_bound(_occupiedColumns.begin(), _occupiedColumns.end(), first);
         it != _occupiedColumns.end() && *it < others; ++it)
        chunks.push_back((*it - first) / n);
    std::sort(chunks.begin(), chunks.end());
    chunks.erase(std::unique(chunks.begin(), chunks.end()), chunks.end());
    for (const qint64 chunk : chunks) {
        const qint64 from = first + chunk * n;
        pages.append(columnRange(from, std::min(from + n, others)));
    }
    if (pages.isEmpty())
        pages.append(columnRange(0, std::min(n, others))); // a window always has its first page
    return pages;
}

int GridGeometry::_zeilenSeiten() const {
    if (_rowsPerWindow <= 0)
        return 1;
    const qint64 pages = (qint64{_totalRowsValue} + _rowsPerWindow - 1) / _rowsPerWindow;
    return static_cast<int>(std::clamp<qint64>(pages, 1, kMaxRowPages));
}

int GridGeometry::_pageCount() const {
    return _zeilenSeiten() * static_cast<int>(_spaltenSeiten().size());
}

GridGeometry::Window GridGeometry::_window() const {
    Window w;
    w.columnPages = _spaltenSeiten();
    w.rowPages = _zeilenSeiten();
    const auto columnPageCount = static_cast<int>(w.columnPages.size());
    w.columns = w.columnPages[_page % columnPageCount];
    w.rowOffset = static_cast<int>(
        std::min<qint64>(qint64{_page / columnPageCount} * _rowsPerWindow, std::numeric_limits<int>::max()));
    return w;
}

QList<int> GridGeometry::_fensterSpalten() const {
    return _window().columns;
}

int GridGeometry::_rowOffset() const {
    return _window().rowOffset;
}

QList<int> GridGeometry::_rowsFrom(int rowOffset) const {
    QList<int> rows;
    const qint64 end = std::min<qint64>(qint64{rowOffset} + _rowsPerWindow, _totalRowsValue);
    for (qint64 row = rowOffset; row < end; ++row)
        rows.append(static_cast<int>(row));
    return rows;
}

QList<int> GridGeometry::_windowRows() const {
    return _rowsFrom(_rowOffset());
}

QList<int> GridGeometry::_occupiedCols(int row) const {
    QList<int> cols;
    for (const int col : _fensterSpalten()) {
        if (_index.contains(GridPos{row, col}))
            cols.append(col);
    }
    return cols;
}

bool GridGeometry::_syncWindow(int rows, int cols) {
    if (rows == _rowsPerWindow && cols == _colsPerWindow)
        return false;
    _rowsPerWindow = rows;
    _colsPerWindow = cols;
    _page = 0;
    return true;
}

bool GridGeometry::_goToPage(int p) {
    const int count = _pageCount();
    if (count <= 1)
        return false;
    const int page = ((p % count) + count) % count;
    const bool changed = page != _page;
    _page = page;
    return changed;
}

GridLayout GridGeometry::layout(double width, double height) {
    GridLayout out;
    if ((_buttons.empty() && !_editMode) || _totalRowsValue <= 0 || _totalColsValue <= 0)
        return out;
    if (!std::isfinite(width) || !std::isfinite(height) || height < kMinCellHeight)
        return out;

    // The window size: as many rows as fit at the minimum height, then as many columns as keep cells from
    // getting too tall or too narrow, each capped by the home page's size.
    const int rowLimit = std::max(_maxRows, 1);
    const int colLimit = std::max(_maxCols, 1);
    out.rows = static_cast<int>(
        std::clamp(std::floor((height + kGap) / (kMinCellHeight + kGap)), 1.0, static_cast<double>(rowLimit)));
    out.rowHeight = (height - (out.rows - 1) * kGap) / out.rows;
    const double colsByShape = std::floor((width + kGap) / (out.rowHeight / kMaxHeightToWidth + kGap));
    const double colsByWidth = std::floor((width + kGap) / (kMinCellWidth + kGap));
    // Narrower than one minimum column: one squeezed column rather than none.
    const double cols = std::clamp(colsByShape, 1.0, std::max(colsByWidth, 1.0));
    out.cols = static_cast<int>(std::clamp(cols, 1.0, static_cast<double>(colLimit)));
    out.windowChanged = _syncWindow(out.rows, out.cols);
    if (_colsPerWindow <= 0 || _rowsPerWindow <= 0)
        return out;

    const Window w = _window();
    out.draw = true;
    out.pageCount = w.rowPages * static_cast<int>(w.columnPages.size());
    out.shownPage = std::clamp(_page, 0, out.pageCount - 1);
    out.pagerLabel = QStringLiteral("%1 / %2").arg(out.shownPage + 1).arg(out.pageCount);
    out.withPager = out.pageCount > 1 && height > kPagerThreshold;
    out.gridHeight = out.withPager ? height - kPagerHeight : height;
    // Sized for the full window even on a narrower column page, which is then left-aligned.
    out.cellWidth = (width - (_colsPerWindow - 1) * kGap) / _colsPerWindow;
    out.cellHeight = (out.gridHeight - (_rowsPerWindow - 1) * kGap) / _rowsPerWindow;

    out.rowsShown = _rowsFrom(w.rowOffset);
    out.cells.reserve(out.rowsShown.size() * w.columns.size());
    for (qsizetype i = 0; i < out.rowsShown.size(); ++i) {
        const int row = out.rowsShown[i];
        const double y = static_cast<double>(i) * (out.cellHeight + kGap);
        for (qsizetype j = 0; j < w.columns.size(); ++j) {
            const int col = w.columns[j];
            const double x = static_cast<double>(j) * (out.cellWidth + kGap);
            out.cells.append(GridCell{row, col, QRectF(x, y, out.cellWidth, out.cellHeight), buttonAt(row, col)});
        }
    }
    if (out.withPager) {
        out.pagerRect = QRectF(0, out.gridHeight, width, kPagerHeight);
        out.pagerContentRect = out.pagerRect.adjusted(0, kPagerTopMargin, 0, 0);
    }
    return out;
}

QRectF GridGeometry::contentRect(const QSizeF& widgetSize) {
    return QRectF(kPaddingHorizontal, kPaddingVertical, widgetSize.width() - 2 * kPaddingHorizontal,
                  widgetSize.height() - 2 * kPaddingVertical);
}

} // namespace kalvo
