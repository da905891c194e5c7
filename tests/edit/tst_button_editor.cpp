/*
 * Exercises the button editor against a database seeded before each test with a one-page board,
 * covering word and folder creation, updates, deletes with optional page cleanup, folder
 * relinking, moves and swaps, pasting, position bounds, hiding, the undo/redo history and photo
 * import. Each test gets a fresh TestPlatform and AppScope from init, and cleanup drops them, the
 * scope first. The database and the editor both come from providers on that scope, so edits made
 * through the editor are visible when the tests read the tables back. Most tests snapshot the
 * store with storeState before an edit, then compare it again after an undo or a refused edit to
 * show the rows came back exactly.
 */
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_import.h"
#include "features/talker/board_state.h"
#include "support/fakes.h"
#include "support/one_page_board.h"
#include "support/test_util.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// The board of insertOnePageBoard.
const QString kBoard = QStringLiteral("b");
// Id of the board's single page, which the tests call home; before any folder is made it is the
// only page in the store.
const QString kRoot = QStringLiteral("r");

// Reads one button by its label, so each test keeps labels unique across all pages; it is a fresh
// read, which is how tests see what an edit actually wrote.
BoardButton onlyButton(AppDatabase& db, const QString& label) {
    return await(db.boardButtons.getSingle(Query().where(QStringLiteral("label"), label)));
}

// Every button and page of the store, in id order: what an undo must bring back exactly.
QString storeState(AppDatabase& db) {
    QStringList out;
    // Ordering both tables by id makes the snapshot independent of the order rows were written, so
    // two snapshots differ only when row contents differ.
    for (const auto& b : await(db.boardButtons.get(Query().orderBy(QStringLiteral("id")))))
        out << b.toString();
    for (const auto& p : await(db.pages.get(Query().orderBy(QStringLiteral("id")))))
        out << p.toString();
    return out.join(QLatin1Char('\n'));
}

// Gives an empty list while the stream has no value yet, so QTRY_COMPARE can keep polling the cell
// without reading a value that is not there.
QStringList labelsOf(StreamCell<std::vector<BoardButton>>& cell) {
    QStringList out;
    if (cell.hasValue())
        for (const auto& b : cell.value())
            out << b.label;
    return out;
}

} // namespace

// Each private slot is one test case; a slot with a matching _data slot runs once per row that the
// _data slot adds.
class TestButtonEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    // Built from _fakes' platform, so it must be destroyed before _fakes; cleanup resets it first
    // for that reason.
    std::unique_ptr<AppScope> _scope;

    // Both accessors look their object up on the current scope, so they always refer to the
    // database and editor of the running test.
    AppDatabase& db() { return databaseProvider(*_scope); }
    ButtonEditor& editor() { return buttonEditorProvider(*_scope); }

private Q_SLOTS:
    // Qt Test calls this before every test function, so each test starts from a freshly seeded
    // board with no edit history.
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
        // The seed runs as a single transaction; the two empty arguments add no extra buttons,
        // leaving only the home page.
        await(db().transaction([](DbSession& s) { test::insertOnePageBoard(s, {}, {}); }));
    }
    // Called after every test function, including failed ones, so one test's database and history
    // never carry over to the next.
    void cleanup() {
        _scope.reset();
        _fakes.reset();
    }

    // A new word takes its speak text from its label, gets the "noun" colour and the "added"
    // edited-field bit, and has no symbol and no target page.
    void createWord() {
        await(editor().createAt({.pageId = kRoot, .row = 2, .col = 3, .label = QStringLiteral("Apple")}));
        const BoardButton b = onlyButton(db(), QStringLiteral("Apple"));
        // The id must be a lower-case version 4 UUID: the version digit is 4 and the variant digit
        // is one of 8, 9, a or b.
        QVERIFY(
            QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                .match(b.id)
                .hasMatch());
        const BoardButton expected{.id = b.id,
                                   .pageId = kRoot,
                                   .row = 2,
                                   .col = 3,
                                   .label = QStringLiteral("Apple"),
                                   .speakText = QStringLiteral("Apple"),
                                   .symbolPath = QString(),
                                   .colorKey = QStringLiteral("noun"),
                                   .kind = QStringLiteral("word"),
                                   .targetPageId = std::nullopt,
                                   .hidden = false,
                                   .minLevel = 0,
                                   .editedFields = EditedField::added};
        QCOMPARE(b, expected);
        // A negative row is refused; failureOf yields an empty string on success and the failure
        // message otherwise.
        QVERIFY(!failureOf(editor().createAt({.pageId = kRoot, .row = -1, .col = 0, .label = QStringLiteral("x")}))
                     .isEmpty());
    }

    // A folder creates a new page named after its label on board kBoard, plus a button on the
    // parent page that opens it.
    void createFolder() {
        const QString pageId = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 5, .label = QStringLiteral("Food")}));
        const Page page = await(db().pages.getSingle(Query().where(QStringLiteral("id"), pageId)));
        // The returned id is the new page's id, and the page takes the folder's label as its name.
        QCOMPARE(page, (Page{pageId, kBoard, QStringLiteral("Food")}));
        const BoardButton b = onlyButton(db(), QStringLiteral("Food"));
        QCOMPARE(b.kind, QStringLiteral("folder"));
        QCOMPARE(b.colorKey, QStringLiteral("folder"));
        QCOMPARE(b.targetPageId, std::optional<QString>(pageId));
        QCOMPARE(b.speakText, QStringLiteral("Food"));
        QCOMPARE(b.symbolPath, QString());
        QCOMPARE(b.pageId, kRoot);
        QVERIFY(b.id != pageId);
        // The new page starts with no buttons of its own.
        QVERIFY(await(db().boardButtons.get(Query().where(QStringLiteral("page_id"), pageId))).empty());
    }

    void failedFolderLeavesNothing() {
        // The trigger aborts every insert into board_buttons, so the folder's button insert fails
        // after its page may already have been written.
        await(db().customStatement(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
        QVERIFY(!failureOf(editor().createFolderAt(
                               kBoard, {.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("Food")}))
                     .isEmpty());
        // The page insert is undone together with the failed button insert, so a failed folder
        // leaves no orphan page behind.
        QCOMPARE(await(db().pages.get()).size(), size_t(1)); // only the home page
    }

    // An update changes only the fields in its ButtonEdit and ORs a bit for each one into
    // editedFields; every other field comes from the stored row.
    void updateKeepsTheRest() {
        await(editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 1, .col = 2, .label = QStringLiteral("Food")}));
        BoardButton folder = onlyButton(db(), QStringLiteral("Food"));
        // Hiding adds no edited-field bit: the expected editedFields below hold "added" plus only
        // the four bits from the update.
        await(editor().setHidden(folder, true));
        await(editor().update(folder, {.colorKey = QStringLiteral("verb"),
                                       .label = QStringLiteral("Meals"),
                                       .speakText = QStringLiteral("meal time"),
                                       .symbolPath = QStringLiteral("assets/symbols/mulberry/apple.svg")}));
        BoardButton expected = folder;
        expected.label = QStringLiteral("Meals");
        expected.speakText = QStringLiteral("meal time");
        expected.symbolPath = QStringLiteral("assets/symbols/mulberry/apple.svg");
        expected.colorKey = QStringLiteral("verb");
        expected.hidden = true; // the stale record passed in does not undo the hide
        expected.editedFields =
            EditedField::added | EditedField::label | EditedField::speakText | EditedField::symbol | EditedField::color;
        QCOMPARE(onlyButton(db(), QStringLiteral("Meals")), expected);
    }

    // Home → Food (folder f1) → Fruit (folder f2, on Food); "link" adds a second folder to Food on the home page.
    void deleteFolder_data() {
        // Passed as the second argument to remove: whether the pages that only this folder reaches
        // are deleted with it.
        QTest::addColumn<bool>("withPages");
        // When true, a second folder "Meals" on home is inserted that also opens Food's page, so
        // that page stays reachable after "Food" goes.
        QTest::addColumn<bool>("secondLink");
        QTest::addColumn<QStringList>("pagesLeft");
        // Removing "Food" with its pages deletes the Food page and, through it, the Fruit page,
        // since nothing else leads to either.
        QTest::newRow("folder and the pages only it reaches") << true << false << QStringList{QStringLiteral("Home")};
        QTest::newRow("folder alone, its pages kept")
            << false << false << QStringList{QStringLiteral("Food"), QStringLiteral("Fruit"), QStringLiteral("Home")};
        // The extra link keeps Food reachable, and Fruit stays too because Food's Fruit folder
        // still leads to it.
        QTest::newRow("a page linked elsewhere stays")
            << true << true << QStringList{QStringLiteral("Food"), QStringLiteral("Fruit"), QStringLiteral("Home")};
    }
    // Builds home → Food → Fruit plus a word "bread" on Food, removes the Food folder, then checks
    // which pages survive and that a single undo restores every row.
    void deleteFolder() {
        QFETCH(bool, withPages);
        QFETCH(bool, secondLink);
        QFETCH(QStringList, pagesLeft);
        const QString food = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("Food")}));
        await(editor().createFolderAt(kBoard, {.pageId = food, .row = 0, .col = 0, .label = QStringLiteral("Fruit")}));
        await(editor().createAt({.pageId = food, .row = 0, .col = 1, .label = QStringLiteral("bread")}));
        // Inserted directly into the table, not through the editor, so this button is not part of
        // the undo history.
        if (secondLink)
            await(db().boardButtons.insert(BoardButtonsCompanion{.id = QStringLiteral("link"),
                                                                 .pageId = kRoot,
                                                                 .row = 0,
                                                                 .col = 1,
                                                                 .label = QStringLiteral("Meals"),
                                                                 .kind = QStringLiteral("folder"),
                                                                 .targetPageId = std::optional<QString>(food)}));
        const BoardButton folder = onlyButton(db(), QStringLiteral("Food"));
        // pageLeftBehind returns the page that removing the folder would leave unreachable, or
        // nothing when another folder still opens it.
        const auto behind = await(editor().pageLeftBehind(folder));
        QCOMPARE(behind.has_value(), !secondLink);
        if (behind)
            QCOMPARE(behind->name, QStringLiteral("Food"));
        // A word button opens no page, so it leaves nothing behind.
        QVERIFY(!await(editor().pageLeftBehind(onlyButton(db(), QStringLiteral("bread")))));

        const QString before = storeState(db());
        await(editor().remove(folder, withPages));
        QStringList pages;
        for (const Page& p : await(db().pages.get(Query().orderBy(QStringLiteral("name")))))
            pages << p.name;
        QCOMPARE(pages, pagesLeft);
        // No button is left on a page that went, and none leads to one.
        for (const BoardButton& b : await(db().boardButtons.get())) {
            // Every surviving button's page must still exist, and its name must be among the pages
            // left; the message names the button that failed.
            QVERIFY2(pages.contains(await(db().pages.getSingle(Query().where(QStringLiteral("id"), b.pageId))).name),
                     qPrintable(b.label));
            if (b.targetPageId)
                QCOMPARE(await(db().pages.get(Query().where(QStringLiteral("id"), *b.targetPageId))).size(), size_t(1));
        }
        // The record passed in now describes a deleted row, so removing it again has to fail
        // rather than succeed quietly.
        QVERIFY2(!failureOf(editor().remove(folder, withPages)).isEmpty(), "a deleted button cannot go twice");
        // Removing a folder together with its pages is a single history step, so one undo brings
        // back the folder, the pages and the buttons on them.
        QVERIFY(await(editor().undo()));
        QCOMPARE(storeState(db()), before);
    }

    // Word and folder, the page a folder opens and that page's name: one step of the history each, and no page left
    // behind unless the carer keeps it.
    void relink_data() {
        // Label of the button being edited; the board built in relink has a, Food, Drinks, Fruit
        // and bread.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kind");   // empty: unchanged
        QTest::addColumn<QString>("target"); // a page's name; empty: unchanged
        // Name of a page the edit should create and link to; empty means no new page.
        QTest::addColumn<QString>("newPage");
        // New name for the page the folder opens; empty means no rename.
        QTest::addColumn<QString>("pageName");
        // Sets FolderEdit::dropPagesLeftBehind: whether pages no longer reachable after the edit
        // are deleted.
        QTest::addColumn<bool>("drop");
        QTest::addColumn<int>("refused"); // -1: done; else FolderLinkRefused::Reason
        QTest::addColumn<QString>("kindAfter");
        QTest::addColumn<QString>("targetAfter"); // the page's name, empty for none
        QTest::addColumn<QStringList>("pagesAfter");
        const QString all = QStringLiteral("Drinks,Food,Fruit,Home");
        // Expected page lists are written comma-separated and split into a QStringList here.
        const auto pages = [](const QString& list) { return list.split(QLatin1Char(',')); };
        const int done = -1;
        const int own = int(FolderLinkRefused::Reason::OwnPage);
        const int gone = int(FolderLinkRefused::Reason::PageGone);
        QTest::newRow("word to folder of an existing page") << "a"
                                                            << "folder"
                                                            << "Drinks"
                                                            << ""
                                                            << "" << false << done << "folder"
                                                            << "Drinks" << pages(all);
        QTest::newRow("word to folder of a new page") << "a"
                                                      << "folder"
                                                      << ""
                                                      << "Toys"
                                                      << "" << false << done << "folder"
                                                      << "Toys" << pages(all + ",Toys");
        // With drop set, turning Food into a word removes the Food and Fruit pages, which only it
        // reached; Drinks and Home stay.
        QTest::newRow("folder to word, its pages go") << "Food"
                                                      << "word"
                                                      << ""
                                                      << ""
                                                      << "" << true << done << "word"
                                                      << "" << pages("Drinks,Home");
        QTest::newRow("folder to word, its pages kept") << "Food"
                                                        << "word"
                                                        << ""
                                                        << ""
                                                        << "" << false << done << "word"
                                                        << "" << pages(all);
        // Food now opens Drinks, so its old page and the Fruit page under it become unreachable
        // and are dropped.
        QTest::newRow("relinked folder, its old page goes") << "Food"
                                                            << ""
                                                            << "Drinks"
                                                            << ""
                                                            << "" << true << done << "folder"
                                                            << "Drinks" << pages("Drinks,Home");
        // Food now opens Fruit: the Food page goes, but Fruit stays because the relinked folder
        // still reaches it.
        QTest::newRow("relinked into what it reached, that part stays") << "Food"
                                                                        << ""
                                                                        << "Fruit"
                                                                        << ""
                                                                        << "" << true << done << "folder"
                                                                        << "Fruit" << pages("Drinks,Fruit,Home");
        // The page keeps its id and takes the new name, so Food's target now reads "Meals" and no
        // page named Food remains.
        QTest::newRow("page renamed") << "Food"
                                      << ""
                                      << ""
                                      << ""
                                      << "Meals" << false << done << "folder"
                                      << "Meals" << pages("Drinks,Fruit,Home,Meals");
        // Fruit sits on the Food page, so pointing it at Food would make a folder open its own
        // page; that is refused as OwnPage.
        QTest::newRow("a folder on its own page") << "Fruit"
                                                  << ""
                                                  << "Food"
                                                  << ""
                                                  << "" << false << own << ""
                                                  << "" << QStringList();
        // "nope" names no page, so the pageId lambda passes it through unchanged as an id that no
        // page has, and the link is refused as PageGone.
        QTest::newRow("a page that is gone") << "a"
                                             << "folder"
                                             << "nope"
                                             << ""
                                             << "" << false << gone << ""
                                             << "" << QStringList();
        // Asking for a folder with neither a target nor a new page name is also refused as
        // PageGone.
        QTest::newRow("a folder without a page") << "a"
                                                 << "folder"
                                                 << ""
                                                 << ""
                                                 << "" << false << gone << ""
                                                 << "" << QStringList();
    }
    // Builds the board described below, applies one folder edit to the chosen button with its
    // ButtonEdit unchanged, and checks the result, the surviving pages, and undo and redo.
    void relink() {
        QFETCH(QString, label);
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, newPage);
        QFETCH(QString, pageName);
        QFETCH(bool, drop);
        QFETCH(int, refused);
        QFETCH(QString, kindAfter);
        QFETCH(QString, targetAfter);
        QFETCH(QStringList, pagesAfter);
        // Home: "a", folders Food (to Food, which holds "bread" and the folder Fruit) and Drinks.
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        const QString food = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("Food")}));
        await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 2, .label = QStringLiteral("Drinks")}));
        await(editor().createFolderAt(kBoard, {.pageId = food, .row = 0, .col = 0, .label = QStringLiteral("Fruit")}));
        await(editor().createAt({.pageId = food, .row = 0, .col = 1, .label = QStringLiteral("bread")}));
        // Maps a page name to its id, falling back to the name itself when no page has it; that
        // fallback is how the "nope" row asks for a page that does not exist.
        const auto pageId = [this](const QString& name) {
            const auto found = await(db().pages.get(Query().where(QStringLiteral("name"), name)));
            return found.empty() ? name : found.front().id;
        };

        const BoardButton button = onlyButton(db(), label);
        // Only the fields a row sets are filled in; an empty column leaves that part of the folder
        // unchanged.
        FolderEdit folder;
        if (!kind.isEmpty())
            folder.kind = kind;
        if (!target.isEmpty())
            folder.targetPageId = pageId(target);
        if (!newPage.isEmpty())
            folder.newPageName = newPage;
        if (!pageName.isEmpty())
            folder.pageName = pageName;
        folder.dropPagesLeftBehind = drop;
        // Repeats the button's current visible fields, so only the folder part of the update makes
        // any change.
        const ButtonEdit same{.colorKey = button.colorKey,
                              .label = button.label,
                              .speakText = button.speakText,
                              .symbolPath = button.symbolPath};
        const QString before = storeState(db());
        // A refusal is reported by throwing FolderLinkRefused with a reason, and the store must be
        // untouched afterwards.
        if (refused >= 0) {
            try {
                await(editor().update(button, same, folder));
                QFAIL("The link was made");
            } catch (const FolderLinkRefused& e) {
                QCOMPARE(int(e.reason), refused);
            }
            QCOMPARE(storeState(db()), before);
            return;
        }
        // The three-argument update applies the button fields and the folder edit together.
        await(editor().update(button, same, folder));
        const BoardButton after = onlyButton(db(), label);
        QCOMPARE(after.kind, kindAfter);
        if (targetAfter.isEmpty()) {
            QVERIFY(!after.targetPageId);
        } else {
            QVERIFY(after.targetPageId);
            QCOMPARE(await(db().pages.getSingle(Query().where(QStringLiteral("id"), *after.targetPageId))).name,
                     targetAfter);
        }
        QStringList names;
        for (const Page& p : await(db().pages.get(Query().orderBy(QStringLiteral("name")))))
            names << p.name;
        QCOMPARE(names, pagesAfter);
        // Nothing stands on a page that went, and nothing leads to one.
        for (const BoardButton& b : await(db().boardButtons.get())) {
            QCOMPARE(await(db().pages.get(Query().where(QStringLiteral("id"), b.pageId))).size(), size_t(1));
            if (b.targetPageId)
                QCOMPARE(await(db().pages.get(Query().where(QStringLiteral("id"), *b.targetPageId))).size(), size_t(1));
        }
        // The whole relink is one history step: a single undo restores the snapshot, and a single
        // redo puts the new kind back.
        QVERIFY(await(editor().undo()));
        QCOMPARE(storeState(db()), before);
        QVERIFY(await(editor().redo()));
        QCOMPARE(onlyButton(db(), label).kind, kindAfter);
    }

    // Removing the only button on home with pages set still keeps the home page, which no folder
    // opens.
    void deletingTheLastHomeButtonKeepsTheHomePage() {
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        await(editor().remove(onlyButton(db(), QStringLiteral("a")), true));
        QVERIFY(await(db().boardButtons.get()).empty());
        QCOMPARE(await(db().pages.get()).size(), size_t(1));
    }

    // Every kind of edit, undone one by one back to the start and redone again: each step restores the exact rows.
    void undoAndRedoRestoreEachEdit() {
        QStringList states{storeState(db())};
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        states << storeState(db());
        const QString food = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("Food")}));
        states << storeState(db());
        await(editor().createAt({.pageId = food, .row = 0, .col = 0, .label = QStringLiteral("bread")}));
        states << storeState(db());
        await(editor().update(onlyButton(db(), QStringLiteral("a")), {.colorKey = QStringLiteral("verb"),
                                                                      .label = QStringLiteral("b"),
                                                                      .speakText = QStringLiteral("bee"),
                                                                      .symbolPath = QString()}));
        states << storeState(db());
        await(editor().setHidden(onlyButton(db(), QStringLiteral("b")), true));
        states << storeState(db());
        await(editor().remove(onlyButton(db(), QStringLiteral("Food")), true));
        states << storeState(db());

        // Undo runs from the last edit back to the first, and after each step the store must match
        // the snapshot taken before that edit.
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            QVERIFY(await(editor().undo()));
            QCOMPARE(storeState(db()), states[i]);
        }
        // With nothing left to undo, undo reports false instead of failing.
        QVERIFY(!await(editor().undo()));
        // Redo walks forward again through states[1] to states[6]; after the last step there is
        // nothing left to redo.
        for (qsizetype i = 1; i < states.size(); ++i) {
            QVERIFY(await(editor().redo()));
            QCOMPARE(storeState(db()), states[i]);
        }
        QVERIFY(!await(editor().redo()));
        // A new edit after an undo ends what could be redone.
        QVERIFY(await(editor().undo()));
        await(editor().createAt({.pageId = kRoot, .row = 3, .col = 3, .label = QStringLiteral("c")}));
        QVERIFY(!editor().history().canRedo());
    }

    // Undoing the removal of "a" has to insert its row again, so the trigger below makes that undo
    // fail partway.
    void failedUndoChangesNothing() {
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("b")}));
        await(editor().remove(onlyButton(db(), QStringLiteral("a")), false));
        const QString before = storeState(db());
        await(db().customStatement(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
        // The failed undo leaves the store as it was and keeps the step on the history, so it can
        // be retried.
        QVERIFY(!failureOf(editor().undo()).isEmpty());
        QCOMPARE(storeState(db()), before);
        QVERIFY(editor().history().canUndo());
        await(db().customStatement(QStringLiteral("DROP TRIGGER refuse;")));
        QVERIFY(await(editor().undo()));
        // Once the trigger is dropped the same undo succeeds and "a" is back in its old cell at
        // column 0.
        QCOMPARE(onlyButton(db(), QStringLiteral("a")).col, 0);
    }

    // Home: a (0,0), b (0,1, hidden), folder Food (1,0) to a page holding c (0,0).
    void moveAndSwap_data() {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("toPage"); // "home" or "food"
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // For example, "a@home:1,0" means button a stands on the home page at row 1, column 0.
        QTest::addColumn<QString>("expected"); // label@page:row,col for a, b, c and Food; empty: refused
        QTest::newRow("onto an empty cell") << "a"
                                            << "home" << 2 << 3 << "a@home:2,3 b@home:0,1 c@food:0,0 Food@home:1,0";
        // Moving a onto Food's cell (1,0) swaps them: Food takes a's old cell (0,0).
        QTest::newRow("onto a button: swap") << "a"
                                             << "home" << 1 << 0 << "a@home:1,0 b@home:0,1 c@food:0,0 Food@home:0,0";
        // A hidden button swaps like any other: b moves to a's old cell (0,0).
        QTest::newRow("onto a hidden button: swap")
            << "a"
            << "home" << 0 << 1 << "a@home:0,1 b@home:0,0 c@food:0,0 Food@home:1,0";
        // Moving a onto c's cell on the Food page sends c to a's old cell on home.
        QTest::newRow("to another page, swapping across")
            << "a"
            << "food" << 0 << 0 << "a@food:0,0 b@home:0,1 c@home:0,0 Food@home:1,0";
        QTest::newRow("onto itself") << "a"
                                     << "home" << 0 << 0 << "a@home:0,0 b@home:0,1 c@food:0,0 Food@home:1,0";
        // Row 10000 is past the largest accepted position, 9999 (see positionsStayInRange), so the
        // move is refused.
        QTest::newRow("beyond the positions") << "a"
                                              << "home" << 10000 << 0 << "";
        // A folder may not be moved onto the page it opens.
        QTest::newRow("a folder into its own page") << "Food"
                                                    << "food" << 1 << 1 << "";
    }
    void moveAndSwap() {
        QFETCH(QString, moved);
        QFETCH(QString, toPage);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("b")}));
        await(editor().setHidden(onlyButton(db(), QStringLiteral("b")), true));
        const QString food = await(
            editor().createFolderAt(kBoard, {.pageId = kRoot, .row = 1, .col = 0, .label = QStringLiteral("Food")}));
        await(editor().createAt({.pageId = food, .row = 0, .col = 0, .label = QStringLiteral("c")}));
        // Describes where the four buttons stand, naming the page home or food so it compares
        // against the readable expected strings.
        const auto where = [&] {
            QStringList out;
            for (const QString& label :
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("Food")}) {
                const BoardButton b = onlyButton(db(), label);
                out << QStringLiteral("%1@%2:%3,%4")
                           .arg(label, b.pageId == kRoot ? QStringLiteral("home") : QStringLiteral("food"))
                           .arg(b.row)
                           .arg(b.col);
            }
            return out.join(u' ');
        };
        const QString before = where();
        const QString state = storeState(db());
        const BoardButton button = onlyButton(db(), moved);
        // move places the button on the given page and cell, swapping with any button already
        // there.
        const QString failure = failureOf(editor().move(button, toPage == u"home" ? kRoot : food, row, col));
        // A refused move must leave every row as it was.
        if (expected.isEmpty()) {
            QVERIFY(!failure.isEmpty());
            QCOMPARE(storeState(db()), state);
            return;
        }
        QCOMPARE(failure, QString());
        QCOMPARE(where(), expected);
        // A move changes no edited-field bits, and undo puts everything back.
        QCOMPARE(onlyButton(db(), moved).editedFields, button.editedFields);
        // The "onto itself" row changes nothing, so there is nothing for undo to restore there.
        if (where() != before) {
            QVERIFY(await(editor().undo()));
            QCOMPARE(storeState(db()), state);
        }
    }

    // Pasting makes new rows from the given records at the listed cells, giving each copy a new id
    // and keeping its fields.
    void pasteCopies() {
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        BoardButton a = onlyButton(db(), QStringLiteral("a"));
        await(editor().update(a, {.colorKey = QStringLiteral("verb"),
                                  .label = QStringLiteral("a"),
                                  .speakText = QStringLiteral("ay"),
                                  .symbolPath = QString()}));
        a = onlyButton(db(), QStringLiteral("a"));
        // Records and cells pair up in order: the first copy goes to (0,1), the second to (0,2).
        await(editor().paste({a, a}, kRoot, {{0, 1}, {0, 2}}));
        const auto copies = await(db().boardButtons.get(
            Query().where(QStringLiteral("label"), QStringLiteral("a")).orderBy(QStringLiteral("col"))));
        // The original plus two copies, ordered by column, so copies[1] is at column 1 and
        // copies[2] at column 2.
        QCOMPARE(copies.size(), size_t(3));
        for (size_t i = 1; i < 3; ++i) {
            QVERIFY(copies[i].id != a.id);
            QCOMPARE(copies[i].speakText, QStringLiteral("ay"));
            QCOMPARE(copies[i].col, qint64(i));
            // A copy keeps its source's edited-field bits and adds "added", as a new button would.
            QCOMPARE(copies[i].editedFields, a.editedFields | EditedField::added);
        }
        // A taken cell refuses the whole paste.
        const QString state = storeState(db());
        // (0,0) is taken by "a", so the whole paste is refused and nothing lands at (1,1) either.
        QVERIFY(!failureOf(editor().paste({a, a}, kRoot, {{1, 1}, {0, 0}})).isEmpty());
        QCOMPARE(storeState(db()), state);
        // The earlier two-copy paste was one history step: a single undo removes both copies,
        // leaving only "a".
        QVERIFY(await(editor().undo()));
        QCOMPARE(await(db().boardButtons.get()).size(), size_t(1));
    }

    // Rows and columns are accepted from 0 through 9999 inclusive.
    void positionsStayInRange_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("largest") << 9999 << 9999 << true;
        QTest::newRow("row beyond") << 10000 << 0 << false;
        QTest::newRow("column beyond") << 0 << 10000 << false;
        QTest::newRow("negative") << -1 << 0 << false;
    }
    void positionsStayInRange() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, accepted);
        const NewButton button{.pageId = kRoot, .row = row, .col = col, .label = QStringLiteral("x")};
        QCOMPARE(failureOf(editor().createAt(button)).isEmpty(), accepted);
        // Folder creation applies the same bounds as word creation.
        QCOMPARE(failureOf(editor().createFolderAt(kBoard, button)).isEmpty(), accepted);
    }

    void hidingLeavesEditModeList() {
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 0, .label = QStringLiteral("a")}));
        await(editor().createAt({.pageId = kRoot, .row = 0, .col = 1, .label = QStringLiteral("b")}));
        // One stream lists only the visible buttons of the current page, the other all of them
        // including hidden ones.
        auto& visible = currentButtonsProvider(*_scope);
        auto& all = currentButtonsAllProvider(*_scope);
        // The streams update asynchronously, so QTRY_* polls until the expected list appears or
        // the timeout passes.
        QTRY_COMPARE(labelsOf(visible), (QStringList{"a", "b"}));
        QTRY_COMPARE(labelsOf(all), (QStringList{"a", "b"}));

        const BoardButton a = onlyButton(db(), QStringLiteral("a"));
        await(editor().setHidden(a, true));
        QTRY_COMPARE(labelsOf(visible), QStringList{"b"});
        // In the full list "a" stays in its place but is now flagged hidden.
        QTRY_VERIFY(all.value().front().hidden);
        QCOMPARE(labelsOf(all), (QStringList{"a", "b"}));

        await(editor().setHidden(a, false));
        QTRY_COMPARE(labelsOf(visible), (QStringList{"a", "b"}));
        // The button comes back equal to the record read before it was hidden, so hiding and
        // showing again left no trace in its fields.
        QCOMPARE(visible.value().front(), a); // back in its cell, unchanged
    }

    void photoNames_data() {
        // Name of the picked file, relative to the fakes' root folder.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("extension");
        // The extension is lower-cased.
        QTest::newRow("upper-case PNG") << QString("Holiday.PNG") << "png";
        // A name without an extension gets "jpg".
        QTest::newRow("no dot") << QString("photo") << "jpg";
        // Only the part after the last dot counts, so "beach.2024.JPeG" gives "jpeg".
        QTest::newRow("last dot counts") << QString("beach.2024.JPeG") << "jpeg";
        // A dot in a folder name does not count as the extension's dot.
        QTest::newRow("dot in the folder only") << QString("my.pictures/photo") << "jpg";
        QTest::newRow("trailing dot") << QString("photo.") << "jpg";
    }
    void photoNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        QCOMPARE(photoExtension(chosen), extension);

        // Writes the source file under the fakes' root, first creating any folder in the chosen
        // name, such as "my.pictures".
        const QString source = QDir(_fakes->root()).filePath(chosen);
        QDir().mkpath(QFileInfo(source).path());
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not really a picture");
        file.close();
        // importPhoto copies the file into the support folder and returns the path of the copy.
        const QString copy = await(importPhoto(source, _fakes->folders->supportDir()));
        const QFileInfo info(copy);
        // Copies land in the "symbole" folder inside the support folder.
        QCOMPARE(info.absolutePath(), QDir(_fakes->folders->supportDir()).filePath(QStringLiteral("symbole")));
        // The name is a 36-character stem, a dot and the extension; for "Holiday.PNG" that is 36 +
        // 1 + 3 = 40 characters.
        QCOMPARE(info.fileName().size(), 36 + 1 + extension.size());
        QVERIFY(info.fileName().endsWith(QLatin1Char('.') + extension));
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        // The bytes are copied unchanged; the content is never checked to be a real picture.
        QCOMPARE(copied.readAll(), QByteArray("not really a picture"));
    }

    // When the source file does not exist, the import fails with a message containing "Cannot
    // copy".
    void photoCopyFailure() {
        QVERIFY(failureOf(importPhoto(QDir(_fakes->root()).filePath(QStringLiteral("gone.png")),
                                      _fakes->folders->supportDir()))
                    .contains(QStringLiteral("Cannot copy")));
    }
};

// Runs the tests on a core application without a GUI.
QTEST_GUILESS_MAIN(TestButtonEditor)
#include "tst_button_editor.moc"
