/*
 * Checks GridGeometry, which takes a page's buttons, an edit-mode flag and the home page's rows
 * and columns through setInputs, then splits the board into windows of rows and columns that a
 * pager steps through. The helpers build pages from one letter per column, so every row shares the
 * same column pattern, and label each button "row,col" so that a cell can be matched to its
 * button. The tests first pin the separate steps: extent, folder columns, chunking, and column and
 * row pages. They then test layout(), which sizes the window from a pixel size and returns the
 * cells and the pager geometry. Paging is driven by _goToPage and resetPage, and _syncWindow sets
 * a window size directly without a pixel layout.
 */
#include "features/talker/grid_geometry.h"

#include <QTest>

using namespace kalvo;

namespace {

using Pages = QList<QList<int>>;

// The "row,col" label lets tests check which button a lookup or cell returned; the id is built the
// same way, so two buttons at one position share an id.
BoardButton button(int row, int col, const QString& kind) {
    BoardButton b;
    b.id = QStringLiteral("b%1_%2").arg(row).arg(col);
    b.row = row;
    b.col = col;
    b.kind = kind;
    b.label = QStringLiteral("%1,%2").arg(row).arg(col);
    return b;
}

// A page of `rows` rows whose columns hold, by the letter of `columns`: 'w' words, 'f' folders, 'm' a folder in
// row 0 and words below, '.' nothing. Ordered by row, then column, like the store delivers them.
std::vector<BoardButton> page(int rows, const QString& columns) {
    std::vector<BoardButton> buttons;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns.size(); ++col) {
            const QChar kind = columns[col];
            // 'm' gives a folder only in row 0 and words below it, so that column holds both
            // kinds.
            if (kind == u'w' || (kind == u'm' && row > 0))
                buttons.push_back(button(row, col, QStringLiteral("word")));
            else if (kind == u'f' || kind == u'm')
                buttons.push_back(button(row, col, QStringLiteral("folder")));
        }
    }
    return buttons;
}

// Both ends are included: range(0, 5) gives the six values 0 to 5.
QList<int> range(int from, int to) {
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values.append(v);
    return values;
}

} // namespace

// Each _data slot feeds rows to the slot of the same name through QTest's data-driven mechanism,
// and QFETCH and QTEST read the columns by name.
class TestGridGeometry : public QObject {
    Q_OBJECT

private slots:
    void extent_data();
    void extent();
    void laterButtonWinsItsPosition();
    void folderColumns_data();
    void folderColumns();
    void verteile_data();
    void verteile();
    void columnPages_data();
    void columnPages();
    void rowPages_data();
    void rowPages();
    void windowSize_data();
    void windowSize();
    void windowPages_data();
    void windowPages();
    void occupiedColumnsFollowTheWindow();
    void goToPage_data();
    void goToPage();
    void windowChangeResetsPage();
    void pagerShowsAClampedPage();
    void cells_data();
    void cells();
    void largePage();
    void farColumnCostsOnlyItsButton();
};

void TestGridGeometry::extent_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("dropLast");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<int>("totalRows");
    QTest::addColumn<int>("totalCols");

    QTest::newRow("empty page") << 0 << QString() << 0 << false << 0 << 0;
    // Edit mode widens any page to at least the home page's size, 4 x 6 here, even with no
    // buttons.
    QTest::newRow("empty page in edit mode") << 0 << QString() << 0 << true << 4 << 6;
    QTest::newRow("three words in row 0") << 1 << QStringLiteral("www") << 0 << false << 1 << 3;
    QTest::newRow("edit mode widens three words") << 1 << QStringLiteral("www") << 0 << true << 4 << 6;
    QTest::newRow("edit mode, 23 of 24 cells") << 4 << QStringLiteral("wwwwww") << 1 << true << 4 << 6;
    // A full page in edit mode gets one more row: 24 of 24 cells gives 5 x 6, while 23 of 24 stays
    // 4 x 6.
    QTest::newRow("edit mode, 24 of 24 cells adds a row") << 4 << QStringLiteral("wwwwww") << 0 << true << 5 << 6;
    QTest::newRow("edit mode, full 4 x 7 adds a row") << 4 << QStringLiteral("wwwwwww") << 0 << true << 5 << 7;
    // Six rows of two columns exceed the home rows, so only the columns are widened to 6; 12 of 36
    // cells is not full, so no row is added.
    QTest::newRow("edit mode, 6 rows stay") << 6 << QStringLiteral("ww") << 0 << true << 6 << 6;
    // Only column 2 holds buttons, yet the extent is 3 x 3, taken from the largest row and column
    // index plus one.
    QTest::newRow("gaps count by largest position") << 3 << QStringLiteral("..w") << 0 << false << 3 << 3;
}

void TestGridGeometry::extent() {
    QFETCH(int, rows);
    QFETCH(QString, columns);
    QFETCH(int, dropLast);
    QFETCH(bool, editMode);

    std::vector<BoardButton> buttons = page(rows, columns);
    // Buttons come in row-then-column order, so dropLast removes cells from the end of the bottom
    // row; with 1, cell (3,5) is left empty. dropLast must not exceed the button count.
    buttons.resize(buttons.size() - static_cast<size_t>(dropLast));
    GridGeometry geometry;
    // The last two arguments are the home page's rows and columns.
    geometry.setInputs(std::move(buttons), editMode, 4, 6);
    QTEST(geometry._totalRows(), "totalRows");
    QTEST(geometry._totalCols(), "totalCols");
}

void TestGridGeometry::laterButtonWinsItsPosition() {
    // The largest position comes first, so the extent cannot be read off the last button.
    std::vector<BoardButton> buttons{button(3, 7, QStringLiteral("word")), button(0, 0, QStringLiteral("word")),
                                     button(0, 0, QStringLiteral("folder"))};
    buttons[1].label = QStringLiteral("first");
    buttons[2].label = QStringLiteral("second");
    GridGeometry geometry;
    geometry.setInputs(std::move(buttons), false, 4, 6);

    QCOMPARE(geometry._totalRows(), 4);
    QCOMPARE(geometry._totalCols(), 8);
    // Two buttons share (0,0). The later one in input order is the one found, and _byPos keeps one
    // entry per position, hence a size of 2.
    QVERIFY(geometry.buttonAt(0, 0));
    QCOMPARE(geometry.buttonAt(0, 0)->label, QStringLiteral("second"));
    QCOMPARE(geometry.buttonAt(3, 7)->label, QStringLiteral("3,7"));
    QCOMPARE(geometry.buttonAt(1, 1), nullptr);
    const QHash<GridPos, BoardButton> byPos = geometry._byPos();
    QCOMPARE(byPos.size(), 2);
    QCOMPARE(byPos.value(GridPos{0, 0}).label, QStringLiteral("second"));

    // Copies look up their own buttons.
    const GridGeometry copy = geometry;
    // Emptying the original after the copy shows that buttonAt on the copy reads the copy's own
    // buttons.
    geometry.setInputs({}, false, 4, 6);
    QVERIFY(copy.buttonAt(0, 0));
    QCOMPARE(copy.buttonAt(0, 0)->label, QStringLiteral("second"));
}

void TestGridGeometry::folderColumns_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QList<int>>("folders");

    // The walk runs from the last column leftward over columns that hold only folders and stops at
    // the first column that is empty or holds a word, so in "wwwwwwwf.f" column 7 is never
    // reached.
    QTest::newRow("columns 8 and 9 hold folders") << 4 << QStringLiteral("wwwwwwwwff") << false << QList<int>{8, 9};
    QTest::newRow("no folders") << 4 << QStringLiteral("wwwwwwwwww") << false << QList<int>{};
    // The word under the folder in column 9 stops the walk at once, so no column counts.
    QTest::newRow("last column has a folder and a word") << 4 << QStringLiteral("wwwwwwwwfm") << false << QList<int>{};
    QTest::newRow("an empty column ends the walk") << 4 << QStringLiteral("wwwwwwwf.f") << false << QList<int>{9};
    QTest::newRow("every column holds folders") << 2 << QStringLiteral("fff") << false << QList<int>{0, 1, 2};
    // Edit mode widens "wwff" to six columns, so the empty columns 4 and 5 end the page and the
    // walk stops before it reaches the folders.
    QTest::newRow("edit mode adds empty columns after them") << 2 << QStringLiteral("wwff") << true << QList<int>{};
}

void TestGridGeometry::folderColumns() {
    QFETCH(int, rows);
    QFETCH(QString, columns);
    QFETCH(bool, editMode);

    GridGeometry geometry;
    geometry.setInputs(page(rows, columns), editMode, 4, 6);
    QTEST(geometry._ordnerSpalten(), "folders");
}

void TestGridGeometry::verteile_data() {
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("n");
    QTest::addColumn<Pages>("chunks");

    // _verteile cuts the list into chunks of n with the remainder last; a chunk size of 0 gives no
    // chunks at all.
    QTest::newRow("empty list") << QList<int>{} << 3 << Pages{};
    QTest::newRow("chunk size 0") << range(0, 4) << 0 << Pages{};
    QTest::newRow("rest in the last chunk") << QList<int>{2, 4, 6, 8, 10} << 2 << Pages{{2, 4}, {6, 8}, {10}};
    QTest::newRow("chunk larger than the list") << range(0, 2) << 5 << Pages{{0, 1, 2}};
}

void TestGridGeometry::verteile() {
    QFETCH(QList<int>, columns);
    QFETCH(int, n);
    QTEST(GridGeometry::_verteile(columns, n), "chunks");
}

void TestGridGeometry::columnPages_data() {
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("windowCols");
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<bool>("editMode");

    // Folder columns take their slots on the first column page, and its remaining 6 - 2 = 4 slots
    // take the first other columns; later pages take full windows from the rest.
    QTest::newRow("folders 8 and 9 join the first page")
        << QStringLiteral("wwwwwwwwff") << 6 << Pages{{0, 1, 2, 3, 8, 9}, {4, 5, 6, 7}} << false;
    QTest::newRow("no folder columns") << QStringLiteral("wwwwwwwwww") << 6 << Pages{range(0, 5), range(6, 9)} << false;
    QTest::newRow("mixed last column is no folder column")
        << QStringLiteral("wwwwwwwwwm") << 6 << Pages{range(0, 5), range(6, 9)} << false;
    QTest::newRow("window holds every column") << QStringLiteral("wwwwwwwwff") << 10 << Pages{range(0, 9)} << false;
    // A window of 0 columns still yields one empty page, so _pageCount is 1.
    QTest::newRow("no window yet") << QStringLiteral("wwwwwwwwff") << 0 << Pages{{}} << false;
    // When the folder columns fill the window, the first page holds only them, and columns 0 to 3
    // follow in pairs.
    QTest::newRow("folders fill the window") << QStringLiteral("wwwwff") << 2 << Pages{{4, 5}, {0, 1}, {2, 3}} << false;
    // Columns 3 to 5 hold no button, so that chunk gives no page and the count drops to 2.
    QTest::newRow("a column page without buttons is left out")
        << QStringLiteral("www...www") << 3 << Pages{{0, 1, 2}, {6, 7, 8}} << false;
    // Folders 6 and 7 leave one slot, giving {0,6,7}. The remaining columns 1 to 5 split into
    // {1,2,3} and {4,5}, and {4,5} is empty and dropped.
    QTest::newRow("also behind folder columns")
        << QStringLiteral("ww....ff") << 3 << Pages{{0, 6, 7}, {1, 2, 3}} << false;
    // The surplus folder columns 8 and 9 appear on no page.
    QTest::newRow("more folders than the window holds")
        << QStringLiteral("wwwwwfffff") << 3 << Pages{{5, 6, 7}, {0, 1, 2}, {3, 4}} << false;
    // Edit mode: an empty block between buttons, also beyond the sixth column, can be filled.
    QTest::newRow("edit mode offers every block up to the last button")
        << QStringLiteral("www......www") << 3 << Pages{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}} << true;
    // Edit mode widens "ww" to six columns, which a window of 4 splits into {0..3} and {4,5}.
    QTest::newRow("edit mode offers six columns of a narrow page")
        << QStringLiteral("ww") << 4 << Pages{{0, 1, 2, 3}, {4, 5}} << true;
}

void TestGridGeometry::columnPages() {
    QFETCH(QString, columns);
    QFETCH(int, windowCols);
    QFETCH(Pages, pages);
    QFETCH(bool, editMode);

    GridGeometry geometry;
    geometry.setInputs(page(4, columns), editMode, 4, 6);
    // This sets a window of 4 rows and windowCols columns without a pixel layout.
    geometry._syncWindow(4, windowCols);
    QCOMPARE(geometry._spaltenSeiten(), pages);
    QCOMPARE(geometry._pageCount(), static_cast<int>(pages.size()));
}

void TestGridGeometry::rowPages_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("windowRows");
    QTest::addColumn<int>("rowPages");

    // A window of 0 rows counts as a single row page.
    QTest::newRow("no window yet") << 5 << 0 << 1;
    QTest::newRow("exact fit") << 6 << 3 << 2;
    // 7 rows in 3-row windows round up to 3 pages.
    QTest::newRow("rounded up") << 7 << 3 << 3;
    QTest::newRow("window taller than the page") << 2 << 5 << 1;
    // 1500 one-row windows would give 1500 pages; the count is capped at 999.
    QTest::newRow("1500 rows in a 1-row window") << 1500 << 1 << 999;
}

void TestGridGeometry::rowPages() {
    QFETCH(int, rows);
    QFETCH(int, windowRows);
    QFETCH(int, rowPages);

    GridGeometry geometry;
    geometry.setInputs(page(rows, QStringLiteral("w")), false, 4, 6);
    // The page is one column wide, so a one-column window makes the row pages the only pages.
    geometry._syncWindow(windowRows, 1);
    QCOMPARE(geometry._zeilenSeiten(), rowPages);
    QCOMPARE(geometry._pageCount(), rowPages);
}

void TestGridGeometry::windowSize_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("maxCols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("editMode");
    // expected
    QTest::addColumn<bool>("draw");
    QTest::addColumn<int>("windowRows");
    QTest::addColumn<double>("rowHeight");
    QTest::addColumn<int>("windowCols");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("withPager");
    QTest::addColumn<double>("cellHeight");
    QTest::addColumn<QString>("label");

    const QString six = QStringLiteral("wwwwww");
    // 3 rows of 96; 906 / (96 / 1.15 + 6) = 10 columns, limited to the home page's 6; the pager takes 48.
    QTest::newRow("300 x 900, 4 x 6 home and page") << 900.0 << 300.0 << 4 << 6 << 4 << six << false << true << 3
                                                    << 96.0 << 6 << 2 << true << 80.0 << QStringLiteral("1 / 2");
    // 91 pixels fit no row, so nothing is drawn and pageCount stays 1. 92 fits one row of 92, so
    // the four rows need four pages.
    QTest::newRow("height 91 draws nothing")
        << 900.0 << 91.0 << 4 << 6 << 4 << six << false << false << 0 << 0.0 << 0 << 1 << false << 0.0 << QString();
    QTest::newRow("height 92 gives one row") << 900.0 << 92.0 << 4 << 6 << 4 << six << false << true << 1 << 92.0 << 6
                                             << 4 << false << 92.0 << QStringLiteral("1 / 4");
    // At 144 one row fits and there are 2 pages, yet no pager is added. At 145 the pager takes 48
    // and leaves cells 97 high.
    QTest::newRow("height 144 with 2 pages has no pager")
        << 900.0 << 144.0 << 4 << 6 << 2 << six << false << true << 1 << 144.0 << 6 << 2 << false << 144.0
        << QStringLiteral("1 / 2");
    QTest::newRow("height 145 with 2 pages has a pager") << 900.0 << 145.0 << 4 << 6 << 2 << six << false << true << 1
                                                         << 145.0 << 6 << 2 << true << 97.0 << QStringLiteral("1 / 2");
    // Three rows fit in 300, so a page of three rows needs one page and no pager, and cell height
    // equals row height.
    QTest::newRow("single page, no pager") << 900.0 << 300.0 << 4 << 6 << 3 << six << false << true << 3 << 96.0 << 6
                                           << 1 << false << 96.0 << QStringLiteral("1 / 1");
    // (1000 - 18) / 4 = 245.5 high rows would allow 9 columns.
    QTest::newRow("home page limits rows and columns") << 2000.0 << 1000.0 << 4 << 6 << 4 << six << false << true << 4
                                                       << 245.5 << 6 << 1 << false << 245.5 << QStringLiteral("1 / 1");
    // A 600 high row keeps cells from getting taller than 1.15 times their width: 906 / 527.7 = 1 column.
    QTest::newRow("tall row is limited by the cell shape")
        << 900.0 << 600.0 << 1 << 6 << 1 << six << false << true << 1 << 600.0 << 1 << 6 << true << 552.0
        << QStringLiteral("1 / 6");
    // maxRows 0 and maxCols -3 act as a 1 x 1 home page. That gives one column and one row 300
    // high, two column pages, and a pager that leaves cells 252 high.
    QTest::newRow("home page size below 1 counts as 1")
        << 900.0 << 300.0 << 0 << -3 << 1 << QStringLiteral("ww") << false << true << 1 << 300.0 << 1 << 2 << true
        << 252.0 << QStringLiteral("1 / 2");
    // At width 50 not even one column fits by shape, but one is kept with cells 50 wide; 92 high
    // leaves no room for a pager.
    QTest::newRow("narrower than one column keeps one")
        << 50.0 << 92.0 << 4 << 6 << 1 << QStringLiteral("ww") << false << true << 1 << 92.0 << 1 << 2 << false << 92.0
        << QStringLiteral("1 / 2");
    // With no buttons and no edit mode there is nothing to lay out.
    QTest::newRow("empty page draws nothing") << 900.0 << 300.0 << 4 << 6 << 0 << QString() << false << false << 0
                                              << 0.0 << 0 << 1 << false << 0.0 << QString();
    // In edit mode the empty page is widened to 4 x 6, so it lays out like the first 300 x 900
    // row.
    QTest::newRow("empty page in edit mode shows 4 x 6")
        << 900.0 << 300.0 << 4 << 6 << 0 << QString() << true << true << 3 << 96.0 << 6 << 2 << true << 80.0
        << QStringLiteral("1 / 2");
}

void TestGridGeometry::windowSize() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, maxRows);
    QFETCH(int, maxCols);
    QFETCH(int, rows);
    QFETCH(QString, columns);
    QFETCH(bool, editMode);
    QFETCH(bool, draw);
    QFETCH(int, windowRows);
    QFETCH(int, windowCols);
    QFETCH(bool, withPager);
    QFETCH(double, cellHeight);

    GridGeometry geometry;
    geometry.setInputs(page(rows, columns), editMode, maxRows, maxCols);
    const GridLayout layout = geometry.layout(width, height);

    QCOMPARE(layout.draw, draw);
    QCOMPARE(layout.rows, windowRows);
    QTEST(layout.rowHeight, "rowHeight");
    QCOMPARE(layout.cols, windowCols);
    QCOMPARE(geometry.rowsPerWindow(), windowRows);
    QCOMPARE(geometry.colsPerWindow(), windowCols);
    QTEST(layout.pageCount, "pageCount");
    QCOMPARE(layout.withPager, withPager);
    QTEST(layout.pagerLabel, "label");
    if (!draw) {
        QVERIFY(layout.cells.isEmpty());
        return;
    }
    QCOMPARE(layout.gridHeight, withPager ? height - GridGeometry::kPagerHeight : height);
    QCOMPARE(layout.cellHeight, cellHeight);
    // Cells share the width with kGap between each pair, for example (900 - 5 × 6) / 6 = 145.
    QCOMPARE(layout.cellWidth, (width - (windowCols - 1) * GridGeometry::kGap) / windowCols);
    // pagerRect is a null rectangle exactly when there is no pager.
    QCOMPARE(layout.pagerRect.isNull(), !withPager);
}

void TestGridGeometry::windowPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rowOffset");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("columns");

    // 5 rows in 2-row windows: 3 row pages; 10 columns with folder columns 8 and 9 in 6-column windows: 2 column
    // pages. The column pages of one band come before the next band.
    const QList<int> first{0, 1, 2, 3, 8, 9};
    const QList<int> second{4, 5, 6, 7};
    // The page index is band × 2 column pages + column page, so page 3 is band 1 on its second
    // column page.
    QTest::newRow("page 0") << 0 << 0 << QList<int>{0, 1} << first;
    QTest::newRow("page 1: same rows, next columns") << 1 << 0 << QList<int>{0, 1} << second;
    QTest::newRow("page 2: next rows, first columns") << 2 << 2 << QList<int>{2, 3} << first;
    QTest::newRow("page 3") << 3 << 2 << QList<int>{2, 3} << second;
    // Five rows in 2-row bands: the third band starts at offset 4 and holds only row 4.
    QTest::newRow("page 4: last band is cut at the page end") << 4 << 4 << QList<int>{4} << first;
    QTest::newRow("page 5") << 5 << 4 << QList<int>{4} << second;
}

void TestGridGeometry::windowPages() {
    QFETCH(int, page);

    GridGeometry geometry;
    // The local page from QFETCH hides the helper, hence ::page.
    geometry.setInputs(::page(5, QStringLiteral("wwwwwwwwff")), false, 2, 6);
    geometry._syncWindow(2, 6);
    // 3 row bands times 2 column pages.
    QCOMPARE(geometry._pageCount(), 6);
    geometry._goToPage(page);
    QCOMPARE(geometry.page(), page);
    QTEST(geometry._rowOffset(), "rowOffset");
    QTEST(geometry._windowRows(), "rows");
    QTEST(geometry._fensterSpalten(), "columns");
}

void TestGridGeometry::occupiedColumnsFollowTheWindow() {
    // Rows 0 and 1 full; row 2 only in columns 5, 7 and 9; row 3 empty; 10 columns, the last holds folders.
    std::vector<BoardButton> buttons = page(2, QStringLiteral("wwwwwwwwwf"));
    for (const int col : {5, 7})
        buttons.push_back(button(2, col, QStringLiteral("word")));
    buttons.push_back(button(2, 9, QStringLiteral("folder")));
    buttons.push_back(button(4, 0, QStringLiteral("word")));
    GridGeometry geometry;
    geometry.setInputs(std::move(buttons), false, 2, 6);
    geometry._syncWindow(2, 6);
    // Column 9 holds folders in rows 0 to 2 and nothing else, so it is the only folder column. The
    // word at (4,0) makes five rows and so three 2-row bands.
    QCOMPARE(geometry._ordnerSpalten(), QList<int>{9});

    geometry._goToPage(2); // second row band, first column page: columns 0-4 and 9
    QCOMPARE(geometry._windowRows(), (QList<int>{2, 3}));
    // _occupiedCols lists only the window's columns that have a button in that row. Row 2 has
    // buttons at 5, 7 and 9, but only 9 is on this column page.
    QCOMPARE(geometry._occupiedCols(2), (QList<int>{9}));
    QCOMPARE(geometry._occupiedCols(3), QList<int>{});

    geometry._goToPage(3); // second row band, columns 5-8
    QCOMPARE(geometry._fensterSpalten(), (QList<int>{5, 6, 7, 8}));
    QCOMPARE(geometry._occupiedCols(2), (QList<int>{5, 7}));
}

void TestGridGeometry::goToPage_data() {
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("changed");

    QTest::newRow("next") << 3 << 0 << 1 << 1 << true;
    QTest::newRow("previous on the first goes to the last") << 3 << 0 << -1 << 2 << true;
    QTest::newRow("next on the last goes to the first") << 3 << 2 << 3 << 0 << true;
    // -7 wraps to 2, since -7 = -3 × 3 + 2, so the result is never negative.
    QTest::newRow("far below wraps non-negative") << 3 << 1 << -7 << 2 << true;
    // 4 modulo 3 is the current page 1, so _goToPage reports no change.
    QTest::newRow("same page modulo the count") << 3 << 1 << 4 << 1 << false;
    // With one page every target lands on page 0, so nothing changes.
    QTest::newRow("single page ignores paging") << 1 << 0 << 1 << 0 << false;
}

void TestGridGeometry::goToPage() {
    QFETCH(int, pageCount);
    QFETCH(int, start);
    QFETCH(int, target);

    GridGeometry geometry;
    // pageCount rows of one word in a 1 x 1 window give exactly pageCount row pages.
    geometry.setInputs(page(pageCount, QStringLiteral("w")), false, 1, 1);
    geometry._syncWindow(1, 1);
    QCOMPARE(geometry._pageCount(), pageCount);
    geometry._goToPage(start);
    QCOMPARE(geometry.page(), start);

    QTEST(geometry._goToPage(target), "changed");
    QTEST(geometry.page(), "page");
}

void TestGridGeometry::windowChangeResetsPage() {
    GridGeometry geometry;
    geometry.setInputs(page(4, QStringLiteral("wwwwww")), false, 4, 6);
    // Before any layout or _syncWindow there is no window, so there are no window columns.
    QVERIFY(geometry._fensterSpalten().isEmpty());

    QVERIFY(geometry.layout(900, 300).windowChanged);
    QVERIFY(geometry._goToPage(1));
    // At 320 a fourth row would need 4 × 92 + 3 × 6 = 386, so the window stays 3 x 6 and page 1
    // stays selected.
    const GridLayout same = geometry.layout(900, 320); // still 3 x 6
    QVERIFY(!same.windowChanged);
    QCOMPARE(geometry.page(), 1);
    QCOMPARE(same.rowsShown, QList<int>{3});
    QCOMPARE(same.pagerLabel, QStringLiteral("2 / 2"));

    // 400 leaves room for 386, so all four rows fit, the window changes and the page goes back to
    // 0.
    const GridLayout taller = geometry.layout(900, 400); // 4 x 6
    QVERIFY2(taller.windowChanged, "a new window size must be reported so that scanning restarts");
    QCOMPARE(geometry.page(), 0);
    QCOMPARE(taller.rowsShown, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(taller.pageCount, 1);

    // _syncWindow reports a change only when the rows or columns differ from the current window.
    QVERIFY(!geometry._syncWindow(4, 6));
    QVERIFY(geometry._syncWindow(4, 5));
    QCOMPARE(geometry.colsPerWindow(), 5);
}

void TestGridGeometry::pagerShowsAClampedPage() {
    GridGeometry geometry;
    geometry.setInputs(page(4, QStringLiteral("wwwwww")), false, 4, 6);
    geometry.layout(900, 300);
    geometry._goToPage(1);

    // New inputs keep the page until the caller resets it; the pager never names a page beyond the last.
    geometry.setInputs(page(7, QStringLiteral("wwwwww")), false, 4, 6);
    // 7 rows in 3-row windows give 3 pages, and page 1 is still shown.
    QCOMPARE(geometry.layout(900, 300).pagerLabel, QStringLiteral("2 / 3"));
    geometry.setInputs(page(2, QStringLiteral("wwwwww")), false, 4, 6);
    // With 2 rows there is a single page, so the stale page 1 is shown as page 0 and labelled 1 /
    // 1.
    const GridLayout stale = geometry.layout(900, 300);
    QCOMPARE(stale.shownPage, 0);
    QCOMPARE(stale.pagerLabel, QStringLiteral("1 / 1"));
    // resetPage sets page() to 0, and both rows of the smaller page are then shown.
    geometry.resetPage();
    QCOMPARE(geometry.page(), 0);
    QCOMPARE(geometry.layout(900, 300).rowsShown, (QList<int>{0, 1}));
}

void TestGridGeometry::cells_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("label");

    // 4 x 10 with folder columns 8 and 9 at 900 x 300 under a 4 x 6 home page: 3 x 6 windows, 4 window pages.
    QTest::newRow("first page with the folder columns")
        << 0 << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3, 8, 9} << QStringLiteral("1 / 4");
    // The second column page has only four columns, yet they start at x 0 and keep the six-column
    // cell width.
    QTest::newRow("second column page is left-aligned")
        << 1 << QList<int>{0, 1, 2} << QList<int>{4, 5, 6, 7} << QStringLiteral("2 / 4");
    QTest::newRow("second row band") << 2 << QList<int>{3} << QList<int>{0, 1, 2, 3, 8, 9} << QStringLiteral("3 / 4");
}

void TestGridGeometry::cells() {
    QFETCH(int, page);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);

    GridGeometry geometry;
    geometry.setInputs(::page(4, QStringLiteral("wwwwwwwwff")), false, 4, 6);
    geometry.layout(900, 300);
    geometry._goToPage(page);
    const GridLayout layout = geometry.layout(900, 300);

    QVERIFY(layout.draw);
    QTEST(layout.pagerLabel, "label");
    QCOMPARE(layout.rowsShown, rows);
    QCOMPARE(layout.cellWidth, 145.0); // (900 - 5 × 6) / 6, also on the 4-column page
    QCOMPARE(layout.cellHeight, 80.0); // (300 - 48 - 2 × 6) / 3
    QCOMPARE(layout.cells.size(), rows.size() * columns.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (qsizetype j = 0; j < columns.size(); ++j) {
            const GridCell& cell = layout.cells[i * columns.size() + j];
            QCOMPARE(cell.row, rows[i]);
            QCOMPARE(cell.col, columns[j]);
            // Cells run left to right and top to bottom from the origin, stepping by cell size
            // plus 6: 151 across and 86 down.
            QCOMPARE(cell.rect, QRectF(j * 151.0, i * 86.0, 145.0, 80.0));
            QVERIFY(cell.button);
            QCOMPARE(cell.button->label, QStringLiteral("%1,%2").arg(rows[i]).arg(columns[j]));
        }
    }
    // The pager fills the bottom 48 pixels; its content area starts 6 lower and is 42 high.
    QCOMPARE(layout.pagerRect, QRectF(0, 252, 900, 48));
    QCOMPARE(layout.pagerContentRect, QRectF(0, 258, 900, 42));
}

void TestGridGeometry::largePage() {
    // 1,000 buttons in 40 x 25, with a window showing all of them: every cell finds its button.
    GridGeometry geometry;
    geometry.setInputs(page(40, QString(25, u'w')), false, 40, 25);
    // Room for 40 rows of 92.5 and 25 columns of 86.4 (92.5 / 1.15 + 6), with a little to spare.
    const GridLayout layout = geometry.layout(2184, 3934);
    QCOMPARE(layout.rows, 40);
    QCOMPARE(layout.cols, 25);
    QCOMPARE(layout.pageCount, 1);
    QCOMPARE(layout.cells.size(), 1000);
    for (const GridCell& cell : layout.cells) {
        QVERIFY(cell.button);
        QCOMPARE(cell.button->label, QStringLiteral("%1,%2").arg(cell.row).arg(cell.col));
    }
    // contentRect insets a size by 8 on the left and right and by 4 at the top and bottom.
    QCOMPARE(GridGeometry::contentRect(QSizeF(900, 300)), QRectF(8, 4, 884, 292));
}

// A damaged or imported page with a button at column 2,000,000,000: the work follows the buttons, not the column
// number (per-column tables of that size would take seconds or abort), and the far button stays reachable.
void TestGridGeometry::farColumnCostsOnlyItsButton() {
    constexpr int far = 2'000'000'000;
    std::vector<BoardButton> buttons = page(1, QStringLiteral("www"));
    buttons.push_back(button(0, far, QStringLiteral("word")));
    GridGeometry geometry;
    geometry.setInputs(buttons, false, 4, 6);
    // The extent follows the largest column index.
    QCOMPARE(geometry._totalCols(), far + 1);
    GridLayout layout = geometry.layout(900, 300);
    QCOMPARE(layout.cols, 6);
    QCOMPARE(layout.pageCount, 2);
    // The far page is the 6-column chunk holding the far column, cut at the last column.
    // 2,000,000,000 mod 6 = 2, so it starts at far - 2 and ends at far. Columns 3 to 5 stay on the
    // first page because that page has buttons.
    QCOMPARE(geometry._spaltenSeiten(), (Pages{range(0, 5), range(far - 2, far)}));
    QVERIFY(geometry._goToPage(1));
    QCOMPARE(geometry._occupiedCols(0), QList<int>{far});
    layout = geometry.layout(900, 300);
    // One row by three columns, with the far button in the third cell.
    QCOMPARE(layout.cells.size(), 3);
    QVERIFY(layout.cells[2].button);
    QCOMPARE(layout.cells[2].col, far);

    // Edit mode keeps the empty columns it always offers, and adds only the far button's page.
    geometry.setInputs(buttons, true, 4, 4);
    geometry.resetPage();
    geometry.layout(900, 300);
    // far is a multiple of 4, so its chunk starts at far and, cut at the last column, holds only
    // that column. The empty columns 4 to 7 are offered, but no blocks between 8 and far - 1.
    QCOMPARE(geometry._spaltenSeiten(), (Pages{range(0, 3), range(4, 7), {far}}));
}

// Runs the test class with a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestGridGeometry)
#include "tst_grid_geometry.moc"
