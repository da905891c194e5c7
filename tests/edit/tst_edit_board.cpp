/*
 * Runs the board's edit mode end to end as a Qt Test suite. Each test calls start(), which builds
 * a fresh EditFixture, turns edit mode on through its provider and waits until the hidden "secret"
 * tile is drawn. Tests then work through real widgets with clicks, key presses and drags sent to
 * the window handle. They check the outcome in the fixture's database by awaiting queries, in
 * provider state, and in the fake speech and file-dialog services. cleanup() drops the fixture
 * after every test function, so nothing carries over between tests.
 */
#include "edit_fixture.h"
#include "features/edit/add_button_dialog.h"
#include "features/edit/button_editor.h"
#include "features/edit/button_editor_dialog.h"
#include "features/edit/edit_providers.h"
#include "features/edit/hide_toggle.h"
#include "features/edit/symbol_picker.h"
#include "features/talker/board_state.h"
#include "features/talker/edit_cells.h"
#include "features/talker/sentence_bar.h"
#include "features/talker/symbol_cache.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

using namespace kalvo;
using namespace kalvo::test;

// Test class. Every test starts from the same home page, whose cells read row 0: "I", "me", empty;
// row 1: "secret" (hidden), empty, "Food" (a folder opening the sub-page, which holds "apple").
class TestEditBoard : public QObject {
    Q_OBJECT

    std::unique_ptr<EditFixture> _f;

    // Builds a new fixture and enters edit mode. Every test calls this before touching `_f`. Any
    // fixture left from a previous test is already gone by then, because cleanup() reset it.
    void start(ProfilesCompanion profile = {}, AssetBundle* assets = nullptr) {
        _f = std::make_unique<EditFixture>(profile, assets);
        // Edit mode is switched on before waiting, because the wait below depends on it.
        editModeProvider(*_f->scope).set(true);
        // Hidden buttons are drawn only in edit mode, so the "secret" tile appearing shows that
        // the edit layout has been built.
        QTRY_VERIFY(_f->tile(QStringLiteral("secret")) != nullptr);
    }

    // Read through the screen's grid on every call instead of being cached. Tests look up hide
    // toggles again after each change rather than keeping the pointers they had before.
    const GridEditCells& cells() { return _f->screen->grid()->editCells(); }

    // Linear search over the add tiles currently laid out. It returns nullptr when the cell holds
    // a button or lies outside the window page shown. For example, addTile(3, 5) is null on the
    // first window page and exists only after the pager turns to the last one.
    AddTile* addTile(int row, int col) {
        for (AddTile* t : cells().addTiles())
            if (t->row() == row && t->col() == col)
                return t;
        return nullptr;
    }

    // In edit mode a tap opens the editor instead of speaking. The QTRY wait sits inside a lambda
    // because the QTRY macros `return;` from the enclosing function on failure, and this function
    // returns a value. If the wait fails, the failure is recorded and nullptr is returned.
    ButtonEditorDialog* openEditor(const QString& label) {
        QTest::mouseClick(_f->tile(label), Qt::LeftButton);
        ButtonEditorDialog* editor = nullptr;
        // Assigns inside the condition so the loop keeps polling until the dialog exists, and
        // leaves the pointer set for the return.
        [&] { QTRY_VERIFY((editor = _f->dialog<ButtonEditorDialog>()) != nullptr); }();
        return editor;
    }

    // Searches the whole app for a picker. The result turns null again once the picker is
    // destroyed, which is how the tests detect that it has closed.
    SymbolPicker* picker() { return _f->app->findChild<SymbolPicker*>(); }

    // Waits for the picker to be both created and visible before it is used.
    SymbolPicker* openPicker(ButtonEditorDialog* editor) {
        QTest::mouseClick(editor->chooseSymbolButton(), Qt::LeftButton);
        SymbolPicker* p = nullptr;
        // Same lambda pattern as openEditor, for the same reason.
        [&] { QTRY_VERIFY((p = picker()) != nullptr && p->isVisible()); }();
        return p;
    }

    // Writes the given bytes into the fakes' root folder and returns the full path. The path is
    // returned even when the file could not be opened, in which case no file exists there.
    QString writePhoto(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(_f->fakes.root()).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row. Resetting destroys the
    // fixture with its window, dialogs and database.
    void cleanup() { _f.reset(); }

    // Builds the profile with a 500 ms accept delay. Opening the editor right away shows that the
    // hold time is ignored in edit mode.
    void tapOpensTheEditor() {
        // The hold time of the profile does not apply in edit mode.
        start(ProfilesCompanion{.acceptDelayMs = 500});
        openEditor(QStringLiteral("me"));
        // Gives any stray tap handling time to run before checking that nothing was added to the
        // sentence, spoken or logged as usage.
        QTest::qWait(50);
        QVERIFY(sentenceProvider(*_f->scope).items().empty());
        QVERIFY(_f->fakes.speech.calls.isEmpty());
        QVERIFY(await(_f->db().usageLogs.get()).empty());

        // Hidden buttons show dimmed, only in edit mode.
        auto* dim = qobject_cast<QGraphicsOpacityEffect*>(_f->tile(QStringLiteral("secret"))->graphicsEffect());
        QVERIFY(dim);
        // 0.35 is the dim opacity expected on hidden tiles, and visible tiles carry no effect at
        // all.
        QCOMPARE(dim->opacity(), 0.35);
        QVERIFY(!_f->tile(QStringLiteral("me"))->graphicsEffect());
        // Closes the editor before leaving edit mode, so the checks that follow see the plain
        // board.
        clickOutside(_f->screen);
        editModeProvider(*_f->scope).set(false);
        // Leaving edit mode removes the hidden tile, every add tile and the hide toggles.
        QTRY_VERIFY(_f->tile(QStringLiteral("secret")) == nullptr);
        QVERIFY(cells().addTiles().isEmpty());
        QVERIFY(!cells().hideToggleOf(_f->tile(QStringLiteral("me"))));
    }

    void addTilesFillTheEditExtent() {
        // Home page 2 × 3 becomes 4 × 6 when edited, seen through a 2 × 3 window. That gives 2 row
        // bands × 2 column bands = 4 window pages. The first window shows the 4 home buttons in 6
        // cells, so exactly 2 add tiles, at (0, 2) and (1, 1).
        start();
        // The 2 x 3 home page is raised to 4 x 6 in edit mode, seen through a window of the home page's size.
        QCOMPARE(cells().addTiles().size(), 2);
        QVERIFY(addTile(0, 2) && addTile(1, 1));
        GridPager* pager = _f->screen->grid()->pager();
        QCOMPARE(pager->label(), QStringLiteral("1 / 4"));
        // Going back from page 1 lands on page 4. That window covers 12 edit cells with no
        // buttons, so all 6 of its cells are add tiles.
        QTest::mouseClick(pager->previousButton(), Qt::LeftButton); // the last window: rows 2-3, columns 3-5
        QCOMPARE(cells().addTiles().size(), 6);
        QVERIFY(addTile(3, 5));
    }

    void anEditKeepsTheWindowPage() {
        // On the sub-page: an edit there does not change the home page's size, which sets the window.
        start();
        currentPageIdProvider(*_f->scope).set(_f->sub);
        QTRY_VERIFY(_f->tile(QStringLiteral("apple")) != nullptr);
        GridPager* pager = _f->screen->grid()->pager();
        // Going back from the first window page wraps to "4 / 4", the window holding cell (3, 5).
        QTest::mouseClick(pager->previousButton(), Qt::LeftButton);
        QCOMPARE(pager->label(), QStringLiteral("4 / 4"));
        QTest::mouseClick(addTile(3, 5), Qt::LeftButton);
        AddButtonDialog* add = nullptr;
        QTRY_VERIFY((add = _f->dialog<AddButtonDialog>()) != nullptr);
        QTest::keyClicks(add->field(), QStringLiteral("Zebra"));
        QTest::mouseClick(add->createButton(), Qt::LeftButton);
        QTRY_VERIFY(_f->tile(QStringLiteral("Zebra")) != nullptr);
        // Adding a button on the sub-page must neither hide the pager nor move the window back to
        // page 1.
        QVERIFY(pager->isVisible());
        QCOMPARE(pager->label(), QStringLiteral("4 / 4"));
        // Another page starts at its first window page.
        currentPageIdProvider(*_f->scope).set(std::nullopt);
        QTRY_VERIFY(_f->tile(QStringLiteral("me")) != nullptr);
        QCOMPARE(pager->label(), QStringLiteral("1 / 4"));
    }

    // The second click of a double click lands on the dialog's backdrop, which must not close the dialog.
    void doubleClickKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("tile") << "tile";
        QTest::newRow("add tile") << "add";
        QTest::newRow("lock button") << "lock";
    }
    // A double click on each target must open a dialog that survives the second click, while a
    // later single click beside it still closes it.
    void doubleClickKeepsTheDialogOpen() {
        QFETCH(QString, target);
        start();
        QWidget* widget = nullptr;
        if (target == QLatin1String("tile")) {
            widget = _f->tile(QStringLiteral("me"));
        } else if (target == QLatin1String("add")) {
            widget = addTile(1, 1);
        } else {
            // The lock button is exercised outside edit mode, where clicking it is expected to
            // open a dialog.
            editModeProvider(*_f->scope).set(false);
            widget = _f->lockButton();
        }
        QVERIFY(widget);
        // Through the window, as the windowing system delivers it: the second press reaches whatever is on top.
        QWidget* window = _f->app.get();
        // Sent to the window handle rather than the widget, so Qt routes each press to whatever
        // widget is on top at that moment. After the first click, that is the dialog's backdrop.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
        QTRY_VERIFY(openDialog(_f->screen) != nullptr);
        // Waits 50 ms so a late close caused by the second click would have time to happen before
        // the recheck.
        QTest::qWait(50);
        QVERIFY(openDialog(_f->screen) != nullptr);
        clickOutside(_f->screen); // a single click beside it still closes it
        QTRY_VERIFY(!openDialog(_f->screen));
    }

    // Columns: whether the folder chip is chosen, the text typed, whether Create or Cancel is
    // pressed, and the label expected in the database. "  Apple " is expected to be stored trimmed
    // as "Apple". Blank text and Cancel both add nothing.
    void addWordAndFolder_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("stored"); // the new button's label; empty when nothing is added
        QTest::newRow("word") << false << "  Apple " << true << "Apple";
        QTest::newRow("folder") << true << "Food 2" << true << "Food 2";
        QTest::newRow("blank label") << false << "   " << true << "";
        QTest::newRow("cancel") << true << "Drinks" << false << "";
    }
    // Adds a button through the add tile at (1, 1). It checks the dialog's focus, its label buddy,
    // the default Word chip, and that Enter does not submit.
    void addWordAndFolder() {
        QFETCH(bool, folder);
        QFETCH(QString, typed);
        QFETCH(bool, create);
        QFETCH(QString, stored);
        start();
        QTest::mouseClick(addTile(1, 1), Qt::LeftButton);
        AddButtonDialog* add = nullptr;
        QTRY_VERIFY((add = _f->dialog<AddButtonDialog>()) != nullptr);
        QVERIFY(add->field()->hasFocus());
        QCOMPARE(add->fieldLabel()->buddy(), add->field());
        QCOMPARE(add->fieldLabel()->text(), l10n(*_f->scope).buttonLabel());
        QVERIFY(add->wordChip()->isChecked() && !add->folderChip()->isChecked());
        if (folder) {
            QTest::mouseClick(add->folderChip(), Qt::LeftButton);
            // Clicking the already checked chip again must not uncheck it, so one kind is always
            // chosen.
            QTest::mouseClick(add->folderChip(), Qt::LeftButton); // the selected chip stays selected
            QVERIFY(add->folderChip()->isChecked() && !add->wordChip()->isChecked());
        }
        QTest::keyClicks(add->field(), typed);
        QVERIFY(add->fieldLabel()->isVisible()); // the label stays while typing
        // Return in the field is checked to close nothing; only the Create button submits.
        QTest::keyClick(add->field(), Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(_f->dialog<AddButtonDialog>(), add); // Enter closes nothing
        QTest::mouseClick(create ? add->createButton() : add->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));

        // Counts buttons on the home page. It starts at 4 ("I", "me", "secret", "Food").
        const auto rootButtons = [this] {
            return await(_f->db().boardButtons.get(Query().where(QStringLiteral("page_id"), _f->root))).size();
        };
        if (stored.isEmpty()) {
            // When nothing should be stored, there is no change to poll for. The test waits a
            // fixed 100 ms and then checks that the counts are still 4 buttons and 2 pages.
            QTest::qWait(100);
            QCOMPARE(rootButtons(), size_t(4));
            QCOMPARE(await(_f->db().pages.get()).size(), size_t(2));
            return;
        }
        // A successful add makes 5 home buttons. A folder also creates its own page, so pages go
        // from 2 to 3; a word leaves them at 2.
        QTRY_COMPARE(rootButtons(), size_t(5));
        QCOMPARE(await(_f->db().pages.get()).size(), size_t(folder ? 3 : 2));
        const BoardButton b = _f->button(stored);
        // The new button takes the cell of the add tile that was clicked, (1, 1).
        QCOMPARE(b.row, 1);
        QCOMPARE(b.col, 1);
        QCOMPARE(b.kind, folder ? QStringLiteral("folder") : QStringLiteral("word"));
        QCOMPARE(b.targetPageId.has_value(), folder);
        QCOMPARE(currentPageIdProvider(*_f->scope).get(), std::nullopt); // a new folder is not opened
        QTRY_VERIFY(_f->tile(stored) != nullptr);
    }

    // The hide toggle flips the stored hidden flag and its tooltip. The open-folder control exists
    // only on folders and changes page without opening the editor.
    void hideToggleAndOpenFolder() {
        start();
        HideToggle* toggle = cells().hideToggleOf(_f->tile(QStringLiteral("me")));
        QVERIFY(toggle && toggle->isVisible());
        QCOMPARE(toggle->toolTip(), l10n(*_f->scope).hideButton());
        QVERIFY(!cells().openFolderOf(_f->tile(QStringLiteral("me"))));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        // The toggle is looked up again after the change, since a fresh lookup is what the tooltip
        // check needs.
        QTRY_COMPARE(cells().hideToggleOf(_f->tile(QStringLiteral("me")))->toolTip(), l10n(*_f->scope).showButton());
        QTest::mouseClick(cells().hideToggleOf(_f->tile(QStringLiteral("me"))), Qt::LeftButton);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        QVERIFY(!openDialog(_f->screen)); // the toggle is not a tap on the button

        // "Food" is a folder, so it gets an open-folder control; "me" is a word and got none.
        QToolButton* open = cells().openFolderOf(_f->tile(QStringLiteral("Food")));
        QVERIFY(open && open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
        QTRY_COMPARE(currentPageIdProvider(*_f->scope).get(), std::optional<QString>(_f->sub));
        QVERIFY(!openDialog(_f->screen));
        QTRY_VERIFY(_f->tile(QStringLiteral("apple")) != nullptr);
    }

    // Columns: button label, whether the delete is confirmed, the state of the "deletePages" box,
    // and the page count expected afterwards. -1 means no box is expected. 1 leaves it ticked so
    // the folder's page goes too (2 pages become 1). 0 unticks it and keeps 2.
    void deleteFromTheEditor_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("pageBox"); // -1: no question about the page; else whether it is left ticked
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("word") << "me" << true << -1 << 2;
        QTest::newRow("cancelled") << "me" << false << -1 << 2;
        QTest::newRow("folder with its page") << "Food" << true << 1 << 1;
        QTest::newRow("folder, its page kept") << "Food" << true << 0 << 2;
    }
    // Deletes through the editor's confirmation dialog, then checks that Ctrl+Z restores the
    // button, its page and the totals exactly.
    void deleteFromTheEditor() {
        QFETCH(QString, label);
        QFETCH(bool, confirmed);
        QFETCH(int, pageBox);
        QFETCH(int, pagesLeft);
        start();
        // Waits for an active window, because Qt's keyboard shortcuts such as the later Ctrl+Z act
        // only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        const BoardButton before = _f->button(label);
        ButtonEditorDialog* editor = openEditor(label);
        QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
        QDialog* confirm = nullptr;
        QTRY_VERIFY((confirm = openDialog(_f->screen)) != nullptr && confirm != editor);
        bool named = false;
        for (QLabel* text : confirm->findChildren<QLabel*>())
            named = named || text->text().contains(QStringLiteral("“%1”").arg(label));
        QVERIFY2(named, "the confirmation names the button");
        auto* box = confirm->findChild<QCheckBox*>(QStringLiteral("deletePages"));
        QCOMPARE(box != nullptr, pageBox >= 0);
        if (box) {
            QVERIFY(box->isChecked());
            // The box names the folder's page, "Test food", and starts ticked.
            QVERIFY(box->text().contains(QStringLiteral("Test food")));
            if (pageBox == 0)
                QTest::mouseClick(box, Qt::LeftButton);
        }
        if (!confirmed) {
            // Clicking beside the confirmation cancels only it: the editor underneath stays open
            // and the button is unchanged.
            clickOutside(_f->screen);
            QTRY_COMPARE(openDialog(_f->screen), editor);
            QCOMPARE(_f->button(label), before);
            return;
        }
        QTest::mouseClick(confirm->findChild<QPushButton*>(QStringLiteral("confirmDelete")), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_VERIFY(_f->tile(label) == nullptr);
        // Only a folder delete with its box ticked removes a page.
        QCOMPARE(await(_f->db().pages.get()).size(), size_t(pagesLeft));

        // Ctrl+Z brings back exactly what went.
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(_f->tile(label) != nullptr);
        QCOMPARE(_f->button(label), before);
        // After undo the board is whole again: 2 pages, and 5 buttons in all (4 on the home page
        // plus "apple").
        QCOMPARE(await(_f->db().pages.get()).size(), size_t(2));
        QCOMPARE(await(_f->db().boardButtons.get()).size(), size_t(5));
    }

    // The toolbar's Undo and Redo are shown in edit mode and start disabled because nothing has
    // been done yet. They and the keys Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y step through one hide
    // toggle.
    void undoAndRedoInTheToolbar() {
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        QToolButton* undo = _f->screen->actionButton(TalkerScreen::Action::Undo);
        QToolButton* redo = _f->screen->actionButton(TalkerScreen::Action::Redo);
        QVERIFY(undo->isVisible() && redo->isVisible());
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        QVERIFY(!undo->accessibleName().isEmpty() && !redo->accessibleName().isEmpty());
        QTest::mouseClick(cells().hideToggleOf(_f->tile(QStringLiteral("me"))), Qt::LeftButton);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        QTRY_VERIFY(undo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        QTRY_VERIFY(redo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        // The keys: Ctrl+Z, then both redo keys in turn.
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        QTest::keyClick(_f->app.get(), Qt::Key_Y, Qt::ControlModifier);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);

        // Outside edit mode neither the buttons nor the keys are there.
        QTest::mouseClick(_f->lockButton(), Qt::LeftButton);
        QTRY_VERIFY(!_f->editMode());
        QVERIFY(!undo->isVisible() && !redo->isVisible());
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier);
        // There is no change to wait for, so a fixed wait lets a wrongly handled Ctrl+Z show up
        // before the check.
        QTest::qWait(100);
        QVERIFY(_f->button(QStringLiteral("me")).hidden);
    }

    // A drag through the window with the left button held: press on the tile, moves, release at the target.
    void drag(QWidget* from, QWidget* to) {
        // All events go through the window handle, so Qt's own hit testing decides which widget
        // receives each press, move and release.
        QWidget* window = _f->app.get();
        QWindow* handle = window->windowHandle();
        const QPoint start = from->mapTo(window, from->rect().center());
        const QPoint end = to->mapTo(window, to->rect().center());
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // Eight equal steps give the grid a run of moves, as a real drag would, instead of one
        // jump. At i = 8 the point is exactly `end`.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(handle, start + (end - start) * i / 8);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
    }
    // Returns (column, row) as (x, y), which is why the data below gives positions as
    // QPoint(column, row).
    static QPoint cellOf(const BoardButton& b) { return QPoint(int(b.col), int(b.row)); }

    // "me" starts at (1, 0), "I" at (0, 0) and "secret" at (0, 1). A drop on an empty cell moves
    // "me". A drop on any tile, hidden or not, swaps the two. Drops on the pager or the sentence
    // bar change nothing.
    void dragAndDrop_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("meAt"); // (column, row)
        QTest::addColumn<QString>("other");
        QTest::addColumn<QPoint>("otherAt");
        QTest::newRow("onto an empty cell: move") << "add" << QPoint(1, 1) << "I" << QPoint(0, 0);
        QTest::newRow("onto a tile: swap") << "I" << QPoint(0, 0) << "I" << QPoint(1, 0);
        QTest::newRow("onto a hidden tile: swap") << "secret" << QPoint(0, 1) << "secret" << QPoint(1, 0);
        QTest::newRow("onto the pager: nothing") << "pager" << QPoint(1, 0) << "I" << QPoint(0, 0);
        QTest::newRow("outside the grid: nothing") << "sentence" << QPoint(1, 0) << "I" << QPoint(0, 0);
    }
    void dragAndDrop() {
        QFETCH(QString, target);
        QFETCH(QPoint, meAt);
        QFETCH(QString, other);
        QFETCH(QPoint, otherAt);
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        const BoardButton me = _f->button(QStringLiteral("me"));
        const BoardButton otherBefore = _f->button(other);
        // Picks the drop target by name: add tile (1, 1), the pager, the sentence bar, or the tile
        // with that label.
        QWidget* to = target == u"add"        ? static_cast<QWidget*>(addTile(1, 1))
                      : target == u"pager"    ? static_cast<QWidget*>(_f->screen->grid()->pager())
                      : target == u"sentence" ? static_cast<QWidget*>(_f->screen->sentenceBar())
                                              : static_cast<QWidget*>(_f->tile(target));
        QVERIFY(to);
        drag(_f->tile(QStringLiteral("me")), to);
        QTRY_COMPARE(cellOf(_f->button(QStringLiteral("me"))), meAt);
        QTRY_COMPARE(cellOf(_f->button(other)), otherAt);
        QVERIFY(!openDialog(_f->screen)); // a drag is no tap
        // A drag changes only the position, so the set of hand-edited fields must stay as it was.
        QCOMPARE(_f->button(QStringLiteral("me")).editedFields, me.editedFields);
        // Ctrl+Z puts both back exactly.
        QTest::keyClick(_f->app.get(), Qt::Key_Z, Qt::ControlModifier);
        // One Ctrl+Z restores both buttons of a swap to their exact earlier state.
        QTRY_COMPARE(_f->button(QStringLiteral("me")), me);
        QCOMPARE(_f->button(other), otherBefore);
    }

    // Drags "apple" across window pages on the sub-page. Resting on the pager's next button turns
    // the page once, and the drop then lands on a cell of the new window page.
    void dragAcrossWindowPages() {
        // On the sub-page, whose buttons do not set the window's size.
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        currentPageIdProvider(*_f->scope).set(_f->sub);
        QTRY_VERIFY(_f->tile(QStringLiteral("apple")) != nullptr);
        GridPager* pager = _f->screen->grid()->pager();
        QWidget* root = _f->app.get();
        QWindow* window = root->windowHandle();
        QWidget* from = _f->tile(QStringLiteral("apple"));
        const QPoint start = from->mapTo(root, from->rect().center());
        // Target of the first half of the drag: the centre of the pager's next button.
        const QPoint next = pager->nextButton()->mapTo(root, pager->nextButton()->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(window, start + (next - start) * i / 8);
        // Resting on the pager's next button turns the window page.
        QTRY_COMPARE_WITH_TIMEOUT(pager->label(), QStringLiteral("2 / 4"), 3 * BoardGrid::kDwellMs);
        // Moving off the button stops further turns; the label must still read "2 / 4" after a
        // full dwell elsewhere.
        QTest::mouseMove(window, next + QPoint(0, -5)); // leave it: no further turn
        QTest::mouseMove(window, next + QPoint(-200, -5));
        // Add tile (0, 3) exists only because the window now shows columns 3-5.
        AddTile* add = addTile(0, 3);
        QVERIFY(add);
        const QPoint end = add->mapTo(root, add->rect().center());
        QTest::mouseMove(window, end);
        // Rests over the add tile longer than one dwell to show that resting there does not turn
        // the page.
        QTest::qWait(BoardGrid::kDwellMs + 100);
        QCOMPARE(pager->label(), QStringLiteral("2 / 4"));
        QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        // The drop puts "apple" at column 3, row 0, the cell of that add tile.
        QTRY_COMPARE(cellOf(_f->button(QStringLiteral("apple"))), QPoint(3, 0));
        QCOMPARE(pager->label(), QStringLiteral("2 / 4")); // the board stays on the window page of the drop
    }

    // Copy puts a second "me" on the board with a new id. Cut and paste moves "I" instead. A cut
    // can be pasted only once, so the board ends with 6 buttons: the original 5 plus one copy.
    void cutCopyPasteKeys() {
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        const BoardButton me = _f->button(QStringLiteral("me"));
        // The shortcuts act on the focused cell, so focus is set before each key and the key is
        // sent to the focus widget.
        _f->tile(QStringLiteral("me"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        addTile(1, 1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(
            await(_f->db().boardButtons.get(Query().where(QStringLiteral("label"), QStringLiteral("me")))).size(),
            size_t(2));
        const BoardButton copy =
            await(_f->db().boardButtons.getSingle(Query()
                                                      .where(QStringLiteral("label"), QStringLiteral("me"))
                                                      .where(QStringLiteral("col"), 1)
                                                      .where(QStringLiteral("row"), 1)));
        QVERIFY(copy.id != me.id);
        QCOMPARE(copy.speakText, QStringLiteral("I am"));
        // The copy keeps the source's hand-edited fields and is also marked as added.
        QCOMPARE(copy.editedFields, me.editedFields | EditedField::added);

        // Cut "I" and paste it onto an empty cell: it moves there.
        QTRY_VERIFY(_f->tile(QStringLiteral("I")) != nullptr);
        _f->tile(QStringLiteral("I"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        // Pasting the cut "I" onto (0, 2) moves it there, leaving one "I" and freeing (0, 0).
        addTile(0, 2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(cellOf(_f->button(QStringLiteral("I"))), QPoint(2, 0));
        QCOMPARE(await(_f->db().boardButtons.get(Query().where(QStringLiteral("label"), QStringLiteral("I")))).size(),
                 size_t(1));
        // A cut is pasted once.
        QTRY_VERIFY(addTile(0, 0) != nullptr);
        addTile(0, 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // The second paste must add nothing; a fixed wait lets a stray insert land before the
        // count is checked.
        QTest::qWait(100);
        QCOMPARE(await(_f->db().boardButtons.get()).size(), size_t(6));
    }

    // Arrow keys walk the window's cells (tiles and add tiles alike); Enter and Space act on the focused one.
    void keysWalkTheCells() {
        // Walks I (0, 0) → me (0, 1) → add tile (0, 2) → down to Food (1, 2) → up to the add tile
        // again. Return on the add tile opens the add dialog; Space on "me" opens the editor.
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        _f->tile(QStringLiteral("I"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), _f->tile(QStringLiteral("me")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), addTile(0, 2));
        QVERIFY(!addTile(0, 2)->accessibleName().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), _f->tile(QStringLiteral("Food")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(_f->dialog<AddButtonDialog>() != nullptr);
        clickOutside(_f->screen);
        QTRY_VERIFY(!openDialog(_f->screen));
        _f->tile(QStringLiteral("me"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(_f->dialog<ButtonEditorDialog>() != nullptr);
    }

    // Tab walks the cells as drawn, each tile followed by its hide and open-folder controls; arrows leave a control
    // for the next cell; Enter and Space press the controls.
    void tabReachesEveryControl() {
        start();
        QVERIFY(QTest::qWaitForWindowActive(_f->app.get()));
        BoardButtonTile* food = _f->tile(QStringLiteral("Food"));
        HideToggle* hideFood = cells().hideToggleOf(food);
        QToolButton* openFood = cells().openFolderOf(food);
        QList<QWidget*> expected{_f->tile(QStringLiteral("I")),
                                 cells().hideToggleOf(_f->tile(QStringLiteral("I"))),
                                 _f->tile(QStringLiteral("me")),
                                 cells().hideToggleOf(_f->tile(QStringLiteral("me"))),
                                 addTile(0, 2),
                                 _f->tile(QStringLiteral("secret")),
                                 cells().hideToggleOf(_f->tile(QStringLiteral("secret"))),
                                 addTile(1, 1),
                                 food,
                                 hideFood,
                                 openFood};
        // Tab focus reason so the first widget gets focus the same way a Tab press would give it.
        expected.first()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> walked{QApplication::focusWidget()};
        // One Tab per remaining entry, so `walked` ends with as many entries as `expected`.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        QCOMPARE(walked, expected);
        // Every stop must have an accessible name; the class name is the failure message.
        for (QWidget* w : std::as_const(walked))
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        // The toggle's description names the tile it belongs to.
        QCOMPARE(hideFood->accessibleDescription(), QStringLiteral("Food"));

        // From a control, the arrows go on to the neighbouring cell.
        hideFood->setFocus(Qt::TabFocusReason);
        // Up from Food's toggle goes to the cell above Food, (0, 2), which is an add tile.
        QTest::keyClick(hideFood, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), addTile(0, 2));
        // Enter and Space press a hide toggle.
        HideToggle* hideMe = cells().hideToggleOf(_f->tile(QStringLiteral("me")));
        hideMe->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hideMe, Qt::Key_Return);
        QTRY_VERIFY(_f->button(QStringLiteral("me")).hidden);
        // Looked up again after hiding before the second press.
        hideMe = cells().hideToggleOf(_f->tile(QStringLiteral("me")));
        hideMe->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hideMe, Qt::Key_Space);
        QTRY_VERIFY(!_f->button(QStringLiteral("me")).hidden);
        // Pressing toggles by key must not open the editor.
        QVERIFY(!openDialog(_f->screen));
        // Enter on the open-folder control opens the folder's page.
        openFood = cells().openFolderOf(_f->tile(QStringLiteral("Food")));
        openFood->setFocus(Qt::TabFocusReason);
        // Key_Enter is the keypad key, tested alongside Return and Space.
        QTest::keyClick(openFood, Qt::Key_Enter);
        QTRY_COMPARE(currentPageIdProvider(*_f->scope).get(), std::optional<QString>(_f->sub));
    }

    // A word becomes a folder of an existing page, which a press then opens; a folder becomes a word after asking
    // what happens to the page only it led to.
    void editorKindAndPage() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        QVERIFY(editor->wordChip()->isChecked());
        QVERIFY(!editor->pageChoice()->isVisible());
        // The preview shows the tile in its colour, and follows the chips.
        QCOMPARE(editor->preview()->tileColor(), FitzgeraldColors::background(FitzgeraldCategory::verb));
        QTest::mouseClick(editor->colorChip(FitzgeraldCategory::social), Qt::LeftButton);
        QCOMPARE(editor->preview()->tileColor(), FitzgeraldColors::background(FitzgeraldCategory::social));

        QTest::mouseClick(editor->folderChip(), Qt::LeftButton);
        QVERIFY(editor->folderChip()->isChecked() && !editor->wordChip()->isChecked());
        // The page choice appears only for the folder kind.
        QVERIFY(editor->pageChoice()->isVisible());
        // "New page", then the board's pages but the one the button stands on.
        QTRY_COMPARE(editor->pageChoice()->count(), 2);
        QCOMPARE(editor->pageChoice()->itemText(0), l10n(*_f->scope).newPage());
        QCOMPARE(editor->pageChoice()->itemData(1).toString(), _f->sub);
        editor->pageChoice()->setCurrentIndex(1);
        // Choosing an existing page fills the name field with that page's name; editing it renames
        // the page on save.
        QCOMPARE(editor->pageNameField()->text(), QStringLiteral("Test food"));
        editor->pageNameField()->setText(QStringLiteral("Snacks"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        BoardButton me = _f->button(QStringLiteral("me"));
        QCOMPARE(me.kind, QStringLiteral("folder"));
        QCOMPARE(me.targetPageId, std::optional<QString>(_f->sub));
        QCOMPARE(await(_f->db().pages.getSingle(Query().where(QStringLiteral("id"), _f->sub))).name,
                 QStringLiteral("Snacks"));
        // Outside edit mode a tap on the new folder opens its page and speaks nothing.
        editModeProvider(*_f->scope).set(false);
        QTRY_VERIFY(_f->tile(QStringLiteral("me")) != nullptr);
        QTest::mouseClick(_f->tile(QStringLiteral("me")), Qt::LeftButton);
        QTRY_COMPARE(currentPageIdProvider(*_f->scope).get(), std::optional<QString>(_f->sub));
        QVERIFY(_f->fakes.speech.spoken().isEmpty());

        // "Food" no longer alone leads to the page: made a word, nothing is asked.
        currentPageIdProvider(*_f->scope).set(std::nullopt);
        editModeProvider(*_f->scope).set(true);
        QTRY_VERIFY(_f->tile(QStringLiteral("Food")) != nullptr);
        editor = openEditor(QStringLiteral("Food"));
        QTest::mouseClick(editor->wordChip(), Qt::LeftButton);
        // Leaving the folder kind drops the folder colour; "noun" is expected here.
        QCOMPARE(editor->colorKey(), QStringLiteral("noun")); // the folder colour follows the kind
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("Food")).kind, QStringLiteral("word"));

        // "me" is now the only way there: the carer is asked, and cancelling keeps the editor open and the folder.
        editor = openEditor(QStringLiteral("me"));
        QTest::mouseClick(editor->wordChip(), Qt::LeftButton);
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QDialog* ask = nullptr;
        QTRY_VERIFY((ask = openDialog(_f->screen)) != nullptr && ask != editor);
        auto* dropPages = ask->findChild<QCheckBox*>(QStringLiteral("deletePages"));
        QVERIFY(dropPages && dropPages->isChecked());
        bool named = false;
        for (QLabel* text : ask->findChildren<QLabel*>())
            named = named || text->text() == l10n(*_f->scope).wordLeavesPage(QStringLiteral("Snacks"));
        QVERIFY2(named, "the question names the page");
        // Guarded pointer so the test can see the question dialog destroyed, not just hidden.
        const QPointer<QDialog> firstAsk(ask);
        // Dismissing the question returns to the editor and saves nothing.
        clickOutside(_f->screen);
        QTRY_VERIFY(!firstAsk); // gone, with its scrim
        QCOMPARE(openDialog(_f->screen), editor);
        QCOMPARE(_f->button(QStringLiteral("me")).kind, QStringLiteral("folder"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY((ask = openDialog(_f->screen)) != nullptr && ask != editor);
        // Confirming with the box left ticked saves "me" as a word and deletes the sub-page.
        QTest::mouseClick(ask->findChild<QPushButton*>(QStringLiteral("confirmSave")), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).kind, QStringLiteral("word"));
        QCOMPARE(await(_f->db().pages.get(Query().where(QStringLiteral("id"), _f->sub))).size(), size_t(0));
        // One undo brings the folder and its page back.
        QVERIFY(await(buttonEditorProvider(*_f->scope).undo()));
        QCOMPARE(_f->button(QStringLiteral("me")).targetPageId, std::optional<QString>(_f->sub));
        QCOMPARE(_f->button(QStringLiteral("apple")).pageId, _f->sub);
    }

    // The speaker says the spoken text as typed, with the profile's voice settings first.
    void editorSpeaks() {
        // Profile language "de". The speaker must set the language before speaking, trim the text,
        // fall back to the label when the text is blank, and save nothing.
        start(ProfilesCompanion{.languageCode = QStringLiteral("de")});
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        QVERIFY(!editor->speakButton()->accessibleName().isEmpty());
        editor->speakField()->setText(QStringLiteral(" ich bin "));
        QTest::mouseClick(editor->speakButton(), Qt::LeftButton);
        QTRY_COMPARE(_f->fakes.speech.spoken(), QStringList{QStringLiteral("ich bin")});
        const QStringList& calls = _f->fakes.speech.calls;
        // Finds the first recorded setLanguage call for "de" so its position can be compared with
        // the speak call; the whole call list is the failure message.
        const qsizetype language = calls.indexOf(QRegularExpression(QStringLiteral("^setLanguage de.*")));
        QVERIFY2(language >= 0 && language < calls.indexOf(QStringLiteral("speak ich bin")),
                 qPrintable(calls.join(", ")));
        // With the field empty, the button speaks the label "me".
        editor->speakField()->clear();
        QTest::mouseClick(editor->speakButton(), Qt::LeftButton);
        QTRY_COMPARE(_f->fakes.speech.spoken().size(), 2);
        QCOMPARE(_f->fakes.speech.spoken().last(), QStringLiteral("me")); // a blank spoken text says the label
        // Listening writes nothing.
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).speakText, QStringLiteral("I am"));
    }

    // The move dialog lists only pages other than the one shown. The moved button takes the first
    // free cell on the target page. A folder cannot be moved onto the page it opens.
    void moveToAnotherPage() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        QTest::mouseClick(editor->moveButton(), Qt::LeftButton);
        QDialog* chooser = nullptr;
        QTRY_VERIFY((chooser = openDialog(_f->screen)) != nullptr && chooser != editor);
        auto* list = chooser->findChild<QListWidget*>(QStringLiteral("pages"));
        QVERIFY(list);
        QCOMPARE(list->count(), 1); // the page shown is not offered
        QCOMPARE(list->item(0)->text(), QStringLiteral("Test food"));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!openDialog(_f->screen));
        QTRY_COMPARE(_f->button(QStringLiteral("me")).pageId, _f->sub);
        // "apple" holds (0, 0) on the sub-page, so "me" lands at column 1, row 0.
        QCOMPARE(cellOf(_f->button(QStringLiteral("me"))), QPoint(1, 0)); // apple holds (0, 0)
        // A folder cannot be moved onto the page it opens, which would cut that page off.
        editor = openEditor(QStringLiteral("Food"));
        QTest::mouseClick(editor->moveButton(), Qt::LeftButton);
        QTRY_VERIFY((chooser = openDialog(_f->screen)) != nullptr && chooser != editor);
        // The only other page is the one "Food" opens, so the list is empty.
        QCOMPARE(chooser->findChild<QListWidget*>(QStringLiteral("pages"))->count(), 0);
    }

    // Edits "I", whose spoken text is empty, and checks the full stored row after save.
    void editorSavesTrimmedValues() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("I"));
        // An empty spoken text starts as the label; no picture, so nothing to remove.
        QCOMPARE(editor->labelField()->text(), QStringLiteral("I"));
        QCOMPARE(editor->speakField()->text(), QStringLiteral("I"));
        QVERIFY(editor->removeSymbolButton()->isHidden());
        QCOMPARE(editor->preview()->shown(), SymbolPreview::Shown::Placeholder);
        // Reads the chip captions in kFitzgeraldCategories order; they must match the localized
        // colour names in the same order, nine in all.
        QStringList chips;
        for (FitzgeraldCategory c : kFitzgeraldCategories)
            chips << editor->colorChip(c)->text();
        const AppLocalizations texts = l10n(*_f->scope);
        QCOMPARE(chips, (QStringList{texts.colorPeople(), texts.colorVerb(), texts.colorDescriptor(), texts.colorNoun(),
                                     texts.colorSocial(), texts.colorQuestion(), texts.colorPreposition(),
                                     texts.colorNegation(), texts.colorFolder()}));
        QVERIFY(editor->colorChip(FitzgeraldCategory::verb)->isChecked());

        // The label and spoken text get leading and trailing spaces, a tab and a newline; saving
        // must trim them.
        editor->labelField()->setText(QStringLiteral("  I \n"));
        editor->speakField()->setText(QStringLiteral("\tme myself "));
        QTest::mouseClick(editor->colorChip(FitzgeraldCategory::people), Qt::LeftButton);
        QVERIFY(!editor->colorChip(FitzgeraldCategory::verb)->isChecked());
        const BoardButton before = _f->button(QStringLiteral("I"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        // Starts from the stored row so any field not set here must be unchanged.
        BoardButton expected = before;
        expected.speakText = QStringLiteral("me myself");
        expected.colorKey = QStringLiteral("people");
        // The trimmed label is unchanged, so only the spoken text and the colour count as edited by hand.
        expected.editedFields = EditedField::speakText | EditedField::color;
        QCOMPARE(_f->button(QStringLiteral("I")), expected); // the editor closes once the write is done
    }

    // A trigger makes every update of board_buttons abort. The failed save must leave the editor
    // open with the typed text, and Cancel must still close it.
    void editorFailedSaveStaysOpen() {
        start();
        // The trigger stays for the rest of this test only, since cleanup() discards the fixture's
        // database.
        await(_f->db().customStatement(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        editor->labelField()->setText(QStringLiteral("you"));
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(_f->dialog<ButtonEditorDialog>(), editor);
        QCOMPARE(editor->labelField()->text(), QStringLiteral("you"));
        // Cancel writes nothing.
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).label, QStringLiteral("me"));
    }

    // Covers a photo from disk, an empty file choice, the symbol picker with search, and removing
    // the picture.
    void editorPictures() {
        start();
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));

        // A photo from disk is copied at once; an unreadable one shows the missing-picture icon.
        _f->fakes.fileDialogs.nextImage = writePhoto(QStringLiteral("Holiday.PNG"), "not a picture");
        QTest::mouseClick(editor->galleryButton(), Qt::LeftButton);
        // The copy gets a lower-case ".png" ending and lands in the "symbole" folder under the
        // support directory, even though the image cannot be decoded.
        QTRY_VERIFY(editor->symbolPath().endsWith(QLatin1String(".png")));
        const QFileInfo copy(editor->symbolPath());
        QCOMPARE(copy.absolutePath(), QDir(_f->fakes.folders->supportDir()).filePath(QStringLiteral("symbole")));
        QVERIFY(copy.exists());
        QVERIFY(editor->removeSymbolButton()->isVisible());
        QTRY_COMPARE(editor->preview()->shown(), SymbolPreview::Shown::Missing);

        // Choosing nothing keeps the picture.
        _f->fakes.fileDialogs.nextImage.reset();
        QTest::mouseClick(editor->galleryButton(), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(editor->symbolPath(), copy.absoluteFilePath());

        // The picker: leaving it keeps the picture, tapping a symbol takes it.
        SymbolPicker* p = openPicker(editor);
        QVERIFY(p->searchField()->hasFocus());
        // With an empty search the picker is expected to show 300 paths.
        QCOMPARE(p->shownPaths().size(), 300);
        QTest::mouseClick(p->backButton(), Qt::LeftButton);
        QTRY_VERIFY(picker() == nullptr);
        QCOMPARE(editor->symbolPath(), copy.absoluteFilePath());

        p = openPicker(editor);
        // The search is given in capitals with a trailing space, and still puts apple.svg first in
        // a shorter list.
        QTest::keyClicks(p->searchField(), QStringLiteral("APPLE "));
        const QStringList shown = p->shownPaths();
        QVERIFY(!shown.isEmpty() && shown.size() < 300);
        QCOMPARE(shown.first(), QStringLiteral("assets/symbols/mulberry/apple.svg"));
        QListView* grid = p->grid();
        // Clicks the centre of the first cell of the picker's grid, which takes that symbol and
        // closes the picker.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        QTRY_VERIFY(picker() == nullptr);
        QCOMPARE(editor->symbolPath(), QStringLiteral("assets/symbols/mulberry/apple.svg"));
        QTRY_COMPARE(editor->preview()->shown(), SymbolPreview::Shown::Picture);

        // Removing the picture brings back the placeholder and saves an empty path.
        QTest::mouseClick(editor->removeSymbolButton(), Qt::LeftButton);
        QCOMPARE(editor->preview()->shown(), SymbolPreview::Shown::Placeholder);
        QVERIFY(editor->removeSymbolButton()->isHidden());
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!openDialog(_f->screen));
        QCOMPARE(_f->button(QStringLiteral("me")).symbolPath, QString());
        QCOMPARE(_f->button(QStringLiteral("me")).speakText, QStringLiteral("I am"));
    }

    // Points button "w2" ("me", as the tile check shows) at an unreadable file. The tile takes the
    // new path and the symbol cache reports it as Missing.
    void photoOnTheBoard() {
        // A picture file that cannot be read leaves the tile with its missing-picture icon; nothing breaks.
        start();
        // Sixty-four bytes that are not an image.
        const QString photo = writePhoto(QStringLiteral("broken.jpg"), QByteArray(64, '\xff'));
        await(_f->db().boardButtons.update(Query().where(QStringLiteral("id"), QStringLiteral("w2")),
                                           BoardButtonsCompanion{.symbolPath = photo}));
        QTRY_COMPARE(_f->tile(QStringLiteral("me"))->button().symbolPath, photo);
        // Receives the pixmap from lookup(); only the returned state is checked.
        QPixmap unused;
        QTRY_COMPARE(_f->screen->symbols().lookup(photo, QSize(64, 64), &unused), SymbolCache::State::Missing);
    }

    // Runs with real assets but replaces the symbol index with one entry that has no file name.
    // The picker shows an error, lists no paths, and still closes on Escape.
    void brokenSymbolIndex() {
        FakeAssets assets;
        assets.realAssets = true;
        assets.files[QStringLiteral("assets/symbols/symbol_index.json")] = QByteArray(R"([{"n":"no file"}])");
        start({}, &assets);
        ButtonEditorDialog* editor = openEditor(QStringLiteral("me"));
        SymbolPicker* p = openPicker(editor);
        QVERIFY(p->errorText().contains(QStringLiteral("has no file name")));
        QVERIFY(p->shownPaths().isEmpty());
        QTest::keyClick(p->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(picker() == nullptr);
    }
};

// Creates the application object Qt Test needs for widgets and runs every private slot as a test.
QTEST_MAIN(TestEditBoard)
#include "tst_edit_board.moc"
