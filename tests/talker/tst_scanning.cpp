/*
 * Tests switch-access scanning on the board grid, where a timer or a key moves a highlight through
 * the rows and then through one row's buttons, and a selection adds a word to the sentence. `init`
 * builds a fresh set of fakes, an app scope and a symbol cache for each test. `showGrid` then
 * builds a `BoardGrid` whose height decides how many rows the visible window holds. Tests step the
 * grid directly with `_advance` or through key clicks, and read its state back through `_scanRow`,
 * `_scanCol` and `_buttonStage`. `cues()` recovers the spoken announcements from the fake speech
 * engine's call log. The last test drives a whole `TalkerScreen` over a seeded database.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/shared/scan_overlay.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/board_state.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/talker_screen.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;

namespace {

// The label also becomes the id, so every label used in one test must be unique. The colour key is
// always "noun"; kind and page default to a word on "root".
BoardButton button(const char* label, int row, int col, const char* kind = "word", const char* page = "root") {
    BoardButton b;
    b.id = QString::fromLatin1(label);
    b.pageId = QString::fromLatin1(page);
    b.row = row;
    b.col = col;
    b.label = QString::fromLatin1(label);
    b.colorKey = QStringLiteral("noun");
    b.kind = QString::fromLatin1(kind);
    return b;
}

// Three rows: "I want Food", a single "more" in the middle column, "yes no".
std::vector<BoardButton> rootButtons() {
    auto food = button("Food", 0, 2, "folder");
    food.targetPageId = QStringLiteral("sub");
    return {button("I", 0, 0), button("want", 0, 1), food, button("more", 1, 1), button("yes", 2, 0), button("no", 2, 1)};
}

// Grid heights (inside the padding) that give a window of 3, 2 and 1 rows.
constexpr int kThreeRows = 300, kTwoRows = 200, kOneRow = 100;

} // namespace

// Each slot gets its own grid, scope and fakes from `init`/`showGrid`, so no scanning state
// carries over between tests.
class TestScanning : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    // The scope is built from the fakes' platform, so it must die before `_fakes`; `cleanup` keeps
    // that order.
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<SymbolCache> _symbols;
    // The grid holds references to the scope and the symbol cache, so it is always destroyed
    // first.
    std::unique_ptr<BoardGrid> _grid;

    // The default interval of 100000 ms keeps the timer from firing during a test, so steps come
    // only from `_advance` or keys. Tests that need real timing pass a short interval. Auditory
    // cues are on so that each step speaks.
    Profile scanningProfile(qint64 intervalMs = 100000) {
        Profile p;
        p.id = QStringLiteral("p");
        p.languageCode = QStringLiteral("en");
        p.scanningEnabled = true;
        p.auditoryCues = true;
        p.scanIntervalMs = intervalMs;
        return p;
    }

    // Replaces any earlier grid. The window is 8 px taller than `gridHeight` for the padding, so
    // kThreeRows, kTwoRows and kOneRow give windows of 3, 2 and 1 rows of the 3 x 3 board.
    void showGrid(int gridHeight, Profile profile, std::vector<BoardButton> buttons = rootButtons(),
                  bool editMode = false) {
        _grid = std::make_unique<BoardGrid>(*_scope, *_symbols);
        _grid->resize(600, gridHeight + 8);
        GridInputs inputs;
        inputs.buttons = std::make_shared<const std::vector<BoardButton>>(std::move(buttons));
        inputs.profile = std::move(profile);
        inputs.editMode = editMode;
        inputs.maxRows = 3;
        inputs.maxCols = 3;
        _grid->setInputs(std::move(inputs));
        _grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(_grid.get()));
        // The first layout sets the window size, which restarts scanning once more; start counting after that.
        QTest::qWait(10);
        // Cues from the first layout and its restart are dropped here, so `cues()` starts empty at
        // the start of every test.
        _fakes->speech.calls.clear();
    }

    // A cue is the speak call that directly follows "setVolume 0.35" and "stop"; speech at any
    // other volume is not counted. `mid(6)` drops the "speak " prefix, so for example the calls
    // "setVolume 0.35", "stop", "speak more" give "more". The bound `i + 2 < size` keeps the third
    // look-up inside the list.
    QStringList cues() const {
        QStringList out;
        const QStringList& calls = _fakes->speech.calls;
        for (qsizetype i = 0; i + 2 < calls.size(); ++i)
            if (calls[i] == QLatin1String("setVolume 0.35") && calls[i + 1] == QLatin1String("stop"))
                out << calls[i + 2].mid(6);
        return out;
    }

    // Takes a plain int so that data-driven tests can pass a key stored as an int column.
    void key(int k) { QTest::keyClick(_grid.get(), Qt::Key(k)); }

private Q_SLOTS:
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
        _symbols = std::make_unique<SymbolCache>(_fakes->assets);
    }
    // Tears down in the reverse order of creation, for the ownership reasons given at the fields.
    void cleanup() {
        _grid.reset();
        _symbols.reset();
        _scope.reset();
        _fakes.reset();
    }

    // Row -1 stands for the pager stop. With three rows in the window there is no pager and the
    // scan wraps 0, 1, 2, 0. With two rows the pager follows row 1, and its cue is "2", the page
    // it would turn to. A row's cue is its first button's label: "more", "yes", "I". The cue of
    // row 0 at the start was already cleared.
    void rowCycle_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("one window page") << kThreeRows << QList<int>{0, 1, 2, 0} << QStringList{"more", "yes", "I"};
        QTest::newRow("the pager is a stop") << kTwoRows << QList<int>{0, 1, -1, 0} << QStringList{"more", "2", "I"};
    }
    // Three steps give four recorded rows, counting the starting row.
    void rowCycle() {
        QFETCH(int, height);
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, spoken);
        showGrid(height, scanningProfile());
        // Scanning starts by itself on show and takes keyboard focus, so later key clicks reach
        // the grid.
        QCOMPARE(_grid->_scanTimer().isActive(), true);
        QCOMPARE(_grid->hasFocus(), true);
        QList<int> seen{_grid->_scanRow()};
        for (int i = 0; i < 3; ++i) {
            _grid->_advance();
            seen << _grid->_scanRow();
        }
        QCOMPARE(seen, rows);
        QTRY_COMPARE(cues(), spoken);
    }

    // `startPage` is 0-based and the cue is the 1-based number of the page the pager turns to,
    // wrapping at the end. A one-row window splits the three rows into three pages, so page 3 of 3
    // (index 2) announces "1".
    void pagerCuesAndTurning_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("pagerCue");
        QTest::newRow("page 1 of 2") << kTwoRows << 0 << "2";
        QTest::newRow("page 2 of 2") << kTwoRows << 1 << "1";
        QTest::newRow("page 1 of 3") << kOneRow << 0 << "2";
        QTest::newRow("page 3 of 3") << kOneRow << 2 << "1";
    }
    // The test steps to the pager stop, checks its cue, then selects it. For example, with kOneRow
    // and start page 2 the page becomes (2 + 1) % 3 = 0.
    void pagerCuesAndTurning() {
        QFETCH(int, height);
        QFETCH(int, startPage);
        QFETCH(QString, pagerCue);
        showGrid(height, scanningProfile());
        _grid->_goToPage(startPage);
        while (_grid->_scanRow() != -1)
            _grid->_advance();
        QTRY_COMPARE(cues().last(), pagerCue);
        const int pages = _grid->geometry()._pageCount();
        key(Qt::Key_Return); // turns the page and starts at its first row
        QCOMPARE(_grid->geometry().page(), (startPage + 1) % pages);
        // After a page turn the scan resumes in row stage at the new page's first row, which is
        // `_rowOffset`, not 0.
        QCOMPARE(_grid->_scanRow(), _grid->geometry()._rowOffset());
        QCOMPARE(_grid->_buttonStage(), false);
        // Waits until a new cue for the new page's first row follows the pager cue.
        QTRY_VERIFY(cues().size() >= 2 && cues().last() != pagerCue);
    }

    // Return enters the button stage of row 0 at column 0, and Space steps 0, 1, 2, the back item,
    // then wraps to 0 and 1. Keypad Enter then selects "want". The cue list holds "I" from
    // entering the row and then one cue per Space.
    void selectRowThenButton() {
        showGrid(kThreeRows, scanningProfile());
        key(Qt::Key_Return);
        QCOMPARE(_grid->_buttonStage(), true);
        QCOMPARE(_grid->_scanCol(), 0);
        QVERIFY(_grid->tileAt(0, 0)->highlighted());
        key(Qt::Key_Space);
        QCOMPARE(_grid->_scanCol(), 1);
        key(Qt::Key_Space);
        key(Qt::Key_Space); // the back item ends the row
        QCOMPARE(_grid->_scanCol(), BoardGrid::kBackCol);
        key(Qt::Key_Space); // wraps from the back item to the first button
        QCOMPARE(_grid->_scanCol(), 0);
        key(Qt::Key_Space);
        key(Qt::Key_Enter); // the keypad's Enter
        QTRY_COMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        QCOMPARE(sentenceProvider(*_scope).items()[0].label, QStringLiteral("want"));
        QCOMPARE(_grid->_buttonStage(), false);
        // A selection ends the button stage and goes back to the first row, not to the row it was
        // made in.
        QCOMPARE(_grid->_scanRow(), 0);
        QTRY_COMPARE(cues(), (QStringList{"I", "want", "Food", "Back", "I", "want"}));
    }

    // Row 1's only button sits in column 1, so the button stage starts at column 1 rather than 0
    // and alternates between it and the back item. `Key_Select` enters a row just as Return does.
    void singleButtonRowAndEscape() {
        showGrid(kThreeRows, scanningProfile());
        _grid->_advance();
        key(Qt::Key_Select);
        QCOMPARE(_grid->_scanCol(), 1);
        key(Qt::Key_Space);
        QCOMPARE(_grid->_scanCol(), BoardGrid::kBackCol); // the only button, then the back item
        key(Qt::Key_Space);
        QCOMPARE(_grid->_scanCol(), 1);
        // Records the call count so the check after Escape can prove that no speech was added.
        const qsizetype calls = _fakes->speech.calls.size();
        key(Qt::Key_Escape);
        QCOMPARE(_grid->_buttonStage(), false);
        QCOMPARE(_grid->_scanRow(), 1);
        QTest::qWait(20);
        QCOMPARE(_fakes->speech.calls.size(), calls); // Escape announces nothing
    }

    // The interval is 400 ms and Space comes 250 ms in. If the key did not restart the timer,
    // about 150 ms would remain; the check for more than 300 shows a full interval starts at the
    // key. The timer then reaches row 2 on its own.
    void spaceRestartsTheInterval() {
        showGrid(kThreeRows, scanningProfile(400));
        QTest::qWait(250);
        key(Qt::Key_Space);
        QCOMPARE(_grid->_scanRow(), 1);
        QVERIFY2(_grid->_scanTimer().remainingTime() > 300, "the next step comes a full interval after the key");
        QTRY_COMPARE_WITH_TIMEOUT(_grid->_scanRow(), 2, 1000);
    }

    // None of these events may step: an auto-repeated Space press, keys that are not scanning
    // keys, and a Space release. The row stays 0.
    void onlyKeyDownOfTheScanningKeysCounts() {
        showGrid(kThreeRows, scanningProfile());
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(_grid.get(), &repeat);
        key(Qt::Key_A);
        key(Qt::Key_Tab);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(_grid.get(), &release);
        QCOMPARE(_grid->_scanRow(), 0);
    }

    // The profile's 500 ms accept delay does not hold back scanning selections: two Returns at
    // once choose row 0 and then "I".
    void holdTimeDoesNotApply() {
        Profile p = scanningProfile();
        p.acceptDelayMs = 500;
        showGrid(kThreeRows, p);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
    }

    // In edit mode the timer does not run, Return does not enter a row, and no tile is
    // highlighted.
    void noScanningInEditModeOrOnAnEmptyPage() {
        showGrid(kThreeRows, scanningProfile(), rootButtons(), true);
        QVERIFY(!_grid->_scanTimer().isActive());
        key(Qt::Key_Return);
        QCOMPARE(_grid->_buttonStage(), false);
        for (auto* t : _grid->visibleTiles())
            QVERIFY(!t->highlighted());

        // A fresh grid with no buttons replaces the edit-mode one.
        showGrid(kThreeRows, scanningProfile(), {});
        QVERIFY(!_grid->_scanTimer().isActive());
        // Keys are read while scanning is on, but Space starts no timer on a page without buttons.
        key(Qt::Key_Space);
        QVERIFY(!_grid->_scanTimer().isActive());
        QTest::qWait(20);
        QCOMPARE(cues(), QStringList{});
    }

    // The back item of a row returns to the row stage on the same row, without activating anything.
    void backItemLeavesTheRow() {
        // Three Spaces move through columns 0, 1 and 2 to the back item.
        showGrid(kThreeRows, scanningProfile());
        key(Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Space);
        QCOMPARE(_grid->_scanCol(), BoardGrid::kBackCol);
        key(Qt::Key_Return);
        QCOMPARE(_grid->_buttonStage(), false);
        QCOMPARE(_grid->_scanRow(), 0);
        QTest::qWait(20);
        // The back item added nothing to the sentence.
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(0));
    }

    // Groups outside the board follow the rows: each is entered like a row, its items end with a back item, and a
    // selection clicks the item. A group with nothing in it is no stop.
    void outerGroups() {
        // Both buttons are children of the grid, so they are destroyed with it. Only the first has
        // an accessible name, which becomes the group's cue "one". The second group's lambda
        // returns an empty list, so it adds no stop. The scan therefore wraps from `outerStop(0)`
        // straight back to row 0.
        showGrid(kThreeRows, scanningProfile());
        auto* first = new QPushButton(QStringLiteral("one"), _grid.get());
        auto* second = new QPushButton(QStringLiteral("two"), _grid.get());
        first->setAccessibleName(QStringLiteral("one"));
        QSignalSpy clicked(second, &QPushButton::clicked);
        _grid->setOuterScanGroups({[first, second] { return QList<QWidget*>{first, second}; },
                                   [] { return QList<QWidget*>{}; }});
        QList<int> seen{_grid->_scanRow()};
        for (int i = 0; i < 4; ++i) {
            _grid->_advance();
            seen << _grid->_scanRow();
        }
        QCOMPARE(seen, (QList<int>{0, 1, 2, BoardGrid::outerStop(0), 0}));
        while (_grid->_scanRow() != BoardGrid::outerStop(0))
            _grid->_advance();
        QTRY_COMPARE(cues().last(), QStringLiteral("one"));
        // Inside a group, columns index the group's widgets: "one" is 0, "two" is 1, and the back
        // item ends the list.
        key(Qt::Key_Return);
        QCOMPARE(_grid->_buttonStage(), true);
        QCOMPARE(_grid->_scanCol(), 0);
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        QCOMPARE(_grid->_scanCol(), BoardGrid::kBackCol);
        key(Qt::Key_Return);
        QCOMPARE(_grid->_buttonStage(), false);
        QCOMPARE(_grid->_scanRow(), BoardGrid::outerStop(0));
        // Enters the group again, steps to "two" and selects it. The selection emits `clicked`
        // once and returns to row stage.
        key(Qt::Key_Return);
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(_grid->_buttonStage(), false);
    }

    // Linear order: every button of the window in reading order, then the groups' items, with no row stage.
    void linearOrder() {
        // Linear order has no row stage. Each step is one (row, column) pair, the outer group's
        // single item appears as (`outerStop(0)`, 0), and the eighth step wraps to (0, 0).
        showGrid(kThreeRows, scanningProfile());
        auto* extra = new QPushButton(QStringLiteral("extra"), _grid.get());
        _grid->setOuterScanGroups({[extra] { return QList<QWidget*>{extra}; }});
        AccessOptions options;
        options.scanOrder = ScanOrder::linear;
        _grid->setAccessOptions(options);
        QList<std::pair<int, int>> seen;
        for (int i = 0; i < 8; ++i) {
            QVERIFY(_grid->_buttonStage());
            seen.append({_grid->_scanRow(), _grid->_scanCol()});
            _grid->_advance();
        }
        const QList<std::pair<int, int>> expected{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {2, 1},
                                                  {BoardGrid::outerStop(0), 0}, {0, 0}};
        QCOMPARE(seen, expected);
        // The loop advanced once more after recording the wrap to (0, 0), so the highlight is on
        // column 1, "want". Selecting it keeps the button stage.
        QCOMPARE(_grid->_scanCol(), 1); // "want"
        key(Qt::Key_Return);
        QTRY_COMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        QCOMPARE(sentenceProvider(*_scope).items()[0].label, QStringLiteral("want"));
        QVERIFY(_grid->_buttonStage());
    }

    // The pause after a selection: the highlight rests on the chosen button for one interval, a second selection
    // meanwhile does nothing, and the next step returns to its row.
    void pauseAfterSelection() {
        // The interval is 300 ms and the rest after a selection lasts a whole interval. Two
        // Returns select "I". The timer then has more than 200 ms left, and a third Return during
        // the rest adds nothing.
        showGrid(kThreeRows, scanningProfile(300));
        AccessOptions options;
        options.scanPause = true;
        _grid->setAccessOptions(options);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        QVERIFY(_grid->_resting());
        QVERIFY(_grid->tileAt(0, 0)->highlighted());
        QVERIFY2(_grid->_scanTimer().remainingTime() > 200, "the rest lasts a full interval");
        key(Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(!_grid->_resting(), 1000);
        QCOMPARE(_grid->_buttonStage(), false);
        // When the rest ends, the scan is back in row stage on row 0.
        QCOMPARE(_grid->_scanRow(), 0);
    }

    // Started on the first press: no timer, highlight or cue until a key. That key starts the scan at its first
    // item, highlighted and announced, without choosing it; the timer steps on from there. In linear order the
    // first item is the first button.
    void startOnFirstPress_data() {
        // Row-column mode is run with both Enter and Space to show that either key only starts the
        // scan and chooses nothing. Linear mode is run with Enter alone.
        QTest::addColumn<bool>("linear");
        QTest::addColumn<int>("pressed");
        QTest::newRow("row-column, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("row-column, Space") << false << int(Qt::Key_Space);
        QTest::newRow("linear, Enter") << true << int(Qt::Key_Return);
    }
    // Waiting 400 ms, longer than the 300 ms interval, shows that no timer runs before the first
    // press. A highlight on tile (0,0) appears only in linear order, because in row-column order
    // the first item is row 0 as a whole. In both orders the cue is "I" and the sentence stays
    // empty. After the press the timer steps the column in linear order and the row otherwise.
    void startOnFirstPress() {
        QFETCH(bool, linear);
        QFETCH(int, pressed);
        showGrid(kThreeRows, scanningProfile(300));
        AccessOptions options;
        options.scanStartOnPress = true;
        options.scanOrder = linear ? ScanOrder::linear : ScanOrder::rowColumn;
        _grid->setAccessOptions(options);
        QVERIFY(_grid->_waitingForPress());
        QVERIFY(!_grid->_scanTimer().isActive());
        QTest::qWait(400);
        QCOMPARE(_grid->_scanRow(), 0);
        QCOMPARE(ScanOverlay::of(_grid.get())->targetOwner(), nullptr);
        QVERIFY(!_grid->tileAt(0, 0)->highlighted());
        QCOMPARE(cues(), QStringList());
        key(pressed);
        QVERIFY(_grid->_scanTimer().isActive());
        QCOMPARE(_grid->_buttonStage(), linear);
        QCOMPARE(_grid->_scanRow(), 0);
        QCOMPARE(_grid->_scanCol(), 0);
        QCOMPARE(ScanOverlay::of(_grid.get())->targetOwner(), _grid.get());
        QCOMPARE(_grid->tileAt(0, 0)->highlighted(), linear);
        QTRY_COMPARE(cues(), QStringList{QStringLiteral("I")});
        QVERIFY(sentenceProvider(*_scope).items().empty());
        if (linear)
            QTRY_COMPARE_WITH_TIMEOUT(_grid->_scanCol(), 1, 1000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(_grid->_scanRow(), 1, 1000);
    }

    // A step takes the old row's border away entirely, also its rounded corners inside the end tiles: what the
    // window shows afterwards equals a full repaint.
    void stepLeavesNoTrace_data() {
        QTest::addColumn<int>("steps");
        QTest::newRow("first row to the second") << 1;
        QTest::newRow("last row to the first") << 3;
    }
    // One step moves row 0 to row 1, and three steps wrap row 2 back to row 0. After the waits for
    // painting, the screen grab is compared with a grab taken after a forced full repaint.
    void stepLeavesNoTrace() {
        QFETCH(int, steps);
        showGrid(kThreeRows, scanningProfile());
        QTest::qWait(50);
        for (int i = 0; i < steps; ++i) {
            _grid->_advance();
            QTest::qWait(30);
        }
        const QImage stepped = _grid->screen()->grabWindow(_grid->winId()).toImage();
        _grid->repaint();
        const QImage full = _grid->screen()->grabWindow(_grid->winId()).toImage();
        QVERIFY(!full.isNull());
        QVERIFY2(stepped == full, "a part of the old border was not repainted");
    }

    // The high-visibility highlight is drawn over the window by the overlay, for both stages, and not on the tiles.
    void highVisibilityHighlight() {
        // The overlay's row target must contain the first and last tiles of row 0, mapped into
        // grid coordinates. After Return the target is exactly the first tile's rectangle, and the
        // tile's own highlight stays off. Default options (`{}`) switch high visibility off again.
        showGrid(kThreeRows, scanningProfile());
        AccessOptions options;
        options.highVisibility = true;
        _grid->setAccessOptions(options);
        ScanOverlay* overlay = ScanOverlay::of(_grid.get());
        QVERIFY(overlay->highVisibility());
        const QRect row = overlay->target();
        BoardButtonTile* first = _grid->tileAt(0, 0);
        BoardButtonTile* last = _grid->tileAt(0, 2);
        QVERIFY(row.contains(QRect(first->mapTo(_grid.get(), QPoint()), first->size())));
        QVERIFY(row.contains(QRect(last->mapTo(_grid.get(), QPoint()), last->size())));
        key(Qt::Key_Return);
        QCOMPARE(overlay->target(), QRect(first->mapTo(_grid.get(), QPoint()), first->size()));
        QVERIFY(!first->highlighted());
        _grid->setAccessOptions({});
        QVERIFY(!overlay->highVisibility());
    }

    // Through the whole screen: a word chosen on a sub-page brings back the home page, scanned from its first row.
    void wordOnSubPageRestartsAtHome() {
        // Seeds profile "p" with scanning enabled at a 100000 ms interval, so the timer never
        // fires. Board "b" has root page "root" with the usual root buttons, plus "apple" at (0,0)
        // and "pear" at (1,0) on "sub".
        AppDatabase& db = databaseProvider(*_scope);
        await(db.transaction([](DbSession& s) {
            s.insert(ProfilesCompanion{.id = QStringLiteral("p"), .name = QStringLiteral("P"),
                                       .languageCode = QStringLiteral("en"), .scanningEnabled = true,
                                       .scanIntervalMs = qint64(100000)});
            s.insert(BoardsCompanion{.id = QStringLiteral("b"), .profileId = QStringLiteral("p"),
                                     .name = QStringLiteral("B"), .rootPageId = QStringLiteral("root")});
            for (const auto& b : rootButtons())
                s.insert(BoardButtonsCompanion::fromRecord(b));
            s.insert(BoardButtonsCompanion::fromRecord(button("apple", 0, 0, "word", "sub")));
            s.insert(BoardButtonsCompanion::fromRecord(button("pear", 1, 0, "word", "sub")));
        }));
        TalkerScreen screen(*_scope);
        screen.resize(800, 700);
        screen.show();
        QTRY_VERIFY(screen.grid()->tileAt(0, 0) != nullptr);
        BoardGrid* grid = screen.grid();
        // Return enters row 0, two Spaces reach column 2, and Return opens the Food folder.
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(grid, Qt::Key_Return); // the folder
        // Waits for the sub-page to load before checking that scanning restarted there at row 0.
        QTRY_VERIFY(grid->tileAt(1, 0) != nullptr && grid->tileAt(1, 0)->button().label == QLatin1String("pear"));
        QCOMPARE(grid->_scanRow(), 0);
        // Space moves to row 1, Return enters it, and Return selects "pear", its only button at
        // column 0.
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Return); // "pear"
        // A nullopt page id means the home page. There the scan must be back in row stage at row 0
        // with the timer running.
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
        QTRY_VERIFY(grid->tileAt(0, 0) != nullptr && grid->tileAt(0, 0)->button().label == QLatin1String("I"));
        QCOMPARE(grid->_scanRow(), 0);
        QCOMPARE(grid->_buttonStage(), false);
        QVERIFY(grid->_scanTimer().isActive());
    }
};

// Test mode is switched on before the application is created, so `QStandardPaths` returns test
// locations for anything the database or settings write.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestScanning test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scanning.moc"
