/*
 * Implements the button editor's writes. Each public method checks its input, builds the rows to
 * write and runs one database transaction through a file-local helper, then records the returned
 * EditStep in the history. Every helper takes the before snapshot of the affected button and page
 * rows inside the transaction, writes, and takes the after snapshot, so a step covers the rows
 * that can change. Reachability of pages from the board's home page along folder buttons drives
 * removing, moving and relinking. The history is touched only after the awaited transaction
 * returns, so a thrown error leaves it unchanged.
 */
#include "features/edit/button_editor.h"

#include "data/db/app_database.h"

#include <QSet>
#include <QUuid>

#include <functional>
#include <stdexcept>

namespace kalvo {

namespace {

using Write = std::function<void(DbSession&)>;

// A random UUID as text without braces; every new button and page gets a fresh one per call.
QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Runs before any transaction starts, so a cell outside 0 .. kMaxButtonPosition fails with nothing
// written.
void checkCell(const NewButton& b) {
    if (b.row < 0 || b.col < 0 || b.row > kMaxButtonPosition || b.col > kMaxButtonPosition)
        throw std::invalid_argument("A button's row and column lie within 0 .. 9999");
}

// Defaults for a new word button: spoken text equals the label, no symbol, colour key "noun", and
// editedFields marks it as added by hand so later refreshes or merges keep it.
BoardButtonsCompanion insertOf(const NewButton& b) {
    return BoardButtonsCompanion{.id = newId(),
                                 .pageId = b.pageId,
                                 .row = b.row,
                                 .col = b.col,
                                 .label = b.label,
                                 .speakText = b.label,
                                 .symbolPath = QString(),
                                 .colorKey = QStringLiteral("noun"),
                                 .editedFields = EditedField::added};
}

// Plain functions: GCC 12 mishandles lambdas built inside coroutines that capture their locals.

// Runs write in one transaction and returns the rows of the given buttons and pages before and after it.
QCoro::Task<EditStep> tracked(AppDatabase& db, QStringList buttonIds, QStringList pageIds, Write write) {
    // The lambda captures the lists and the write by value, so they stay valid while the coroutine
    // waits for the transaction.
    return db.transaction([buttonIds, pageIds, write](DbSession& s) {
        // Both snapshots are taken in the same transaction as the write; if write throws, no step
        // comes back and the history gets nothing.
        EditStep step = EditStep::before(s, buttonIds, pageIds);
        write(s);
        step.after(s);
        return step;
    });
}

// Pages go in before buttons, so a folder's target page exists by the time the folder row is
// inserted, as in createFolderAt.
Write inserting(std::vector<PagesCompanion> pages, std::vector<BoardButtonsCompanion> buttons) {
    return [pages, buttons](DbSession& s) {
        for (const auto& p : pages)
            s.insert(p);
        for (const auto& b : buttons)
            s.insert(b);
    };
}

// Any count other than one fails, so a button deleted meanwhile becomes an error inside the
// transaction instead of an empty step.
Write updating(QString id, BoardButtonsCompanion values) {
    return [id, values](DbSession& s) {
        if (s.update(Query().where(QStringLiteral("id"), id), values) != 1)
            throw std::runtime_error("The button is gone");
    };
}

// The pages of the board that a walk from its home page along folder buttons reaches; skip is left out of the walk.
QSet<QString> reachable(const QString& root, const std::vector<BoardButton>& folders, const QString& skip) {
    // Edges of the folder graph: page id to the pages its folder buttons open. Buttons without a
    // target, and the skipped button, add no edge.
    QHash<QString, QStringList> targets;
    for (const BoardButton& b : folders)
        if (b.id != skip && b.targetPageId)
            targets[b.pageId] << *b.targetPageId;
    // A page is marked seen before it is queued, so each page is expanded at most once and cycles
    // end; e.g. root R with folders R→A, A→B, B→A yields {R, A, B}. takeLast makes the walk
    // depth-first, but only the resulting set matters.
    QSet<QString> seen{root};
    QStringList queue{root};
    while (!queue.isEmpty()) {
        const QString page = queue.takeLast();
        for (const QString& next : targets.value(page))
            if (!seen.contains(next)) {
                seen.insert(next);
                queue << next;
            }
    }
    // The root is always in the result, even with no folders.
    return seen;
}

// The pages the button alone makes reachable, and all folder buttons of its board.
QStringList pagesOnlyThrough(DbSession& s, const BoardButton& button) {
    // A word button leads nowhere, so removing it cuts off no page.
    if (!button.targetPageId)
        return {};
    // A missing page or board gives an empty list, not an error, so callers go on with the button
    // alone.
    const auto page = s.selectSingleOrNull<Page>(Query().where(QStringLiteral("id"), button.pageId));
    if (!page)
        return {};
    const auto board = s.selectSingleOrNull<Board>(Query().where(QStringLiteral("id"), page->boardId));
    if (!board)
        return {};
    std::vector<QString> pageIds;
    for (const Page& p : s.select<Page>(Query().where(QStringLiteral("board_id"), board->id)))
        pageIds.push_back(p.id);
    const std::vector<BoardButton> folders = s.select<BoardButton>(
        Query().whereIn(QStringLiteral("page_id"), pageIds).where(QStringLiteral("kind"), QStringLiteral("folder")));
    // Two walks, with and without the button. E.g. home H has folders to A and B, and A has a
    // folder to C; skipping H→A leaves {H, B}, so the result is A and C. A page also reached
    // another way, or the home page, stays in after and is not listed.
    const QSet<QString> before = reachable(board->rootPageId, folders, QString());
    const QSet<QString> after = reachable(board->rootPageId, folders, button.id);
    // Iterating pageIds keeps the board's page order in the result; pages already unreachable
    // before are never listed.
    QStringList gone;
    for (const QString& id : pageIds)
        if (before.contains(id) && !after.contains(id))
            gone << id;
    return gone;
}

QCoro::Task<EditStep> removing(AppDatabase& db, QString buttonId, bool withPages) {
    return db.transaction([buttonId, withPages](DbSession& s) {
        // The button is read again by id inside the transaction, not taken from the caller's copy.
        const auto button = s.selectSingleOrNull<BoardButton>(Query().where(QStringLiteral("id"), buttonId));
        if (!button)
            throw std::runtime_error("The button is gone");
        // Without withPages only the button row goes.
        const QStringList pages = withPages ? pagesOnlyThrough(s, *button) : QStringList();
        // Every button on a page that goes is tracked too, so undo can restore the pages with
        // their contents.
        QStringList buttons{buttonId};
        if (!pages.isEmpty())
            for (const BoardButton& b : s.select<BoardButton>(
                     Query().whereIn(QStringLiteral("page_id"), std::vector<QString>(pages.begin(), pages.end()))))
                buttons << b.id;
        // The before snapshot covers every row about to vanish, so the step can bring them back.
        EditStep step = EditStep::before(s, buttons, pages);
        s.remove<BoardButton>(
            Query().whereIn(QStringLiteral("id"), std::vector<QString>(buttons.begin(), buttons.end())));
        // Pages are removed after the buttons that stood on them.
        if (!pages.isEmpty())
            s.remove<Page>(Query().whereIn(QStringLiteral("id"), std::vector<QString>(pages.begin(), pages.end())));
        step.after(s);
        return step;
    });
}

// The same range check as checkCell, for moves and pastes where the cell arrives as two numbers.
void checkPosition(qint64 row, qint64 col) {
    if (row < 0 || col < 0 || row > kMaxButtonPosition || col > kMaxButtonPosition)
        throw std::invalid_argument("A button's row and column lie within 0 .. 9999");
}

// The board a page belongs to; fails for a missing page.
Board boardOf(DbSession& s, const QString& pageId) {
    const auto page = s.selectSingleOrNull<Page>(Query().where(QStringLiteral("id"), pageId));
    if (!page)
        throw std::runtime_error("The page is gone");
    // The walk's start point is the board's rootPageId, read from this board row.
    return s.selectSingle<Board>(Query().where(QStringLiteral("id"), page->boardId));
}

// The pages of the board reachable from its home page now.
QSet<QString> reachableNow(DbSession& s, const Board& board) {
    // Read afresh each call, so it can be repeated after writes in the same transaction.
    std::vector<QString> pageIds;
    for (const Page& p : s.select<Page>(Query().where(QStringLiteral("board_id"), board.id)))
        pageIds.push_back(p.id);
    const std::vector<BoardButton> folders = s.select<BoardButton>(
        Query().whereIn(QStringLiteral("page_id"), pageIds).where(QStringLiteral("kind"), QStringLiteral("folder")));
    return reachable(board.rootPageId, folders, QString());
}

// The first cell of a page without a button, row by row over the page's width (at least six columns).
std::pair<qint64, qint64> freeCellOf(DbSession& s, const QString& pageId) {
    // Every button of the page counts, hidden ones included.
    QSet<std::pair<qint64, qint64>> taken;
    // The width grows to cover the rightmost button, capped at kMaxButtonPosition + 1; e.g.
    // buttons up to column 7 give width 8.
    qint64 width = 6;
    for (const BoardButton& b : s.select<BoardButton>(Query().where(QStringLiteral("page_id"), pageId))) {
        taken.insert({b.row, b.col});
        width = std::max(width, std::min(b.col + 1, kMaxButtonPosition + 1));
    }
    // taken.size() + 1 distinct cells are tried in row order, so at least one is free. E.g. width
    // 6 with (0,0), (0,1), (0,3) taken tries k = 0..3 and returns (0,2).
    for (qint64 k = 0; k <= qint64(taken.size()); ++k)
        if (!taken.contains({k / width, k % width}))
            return {k / width, k % width};
    return {kMaxButtonPosition + 1, 0}; // refused by the position check
}

QCoro::Task<EditStep> moving(AppDatabase& db, QString buttonId, QString pageId,
                             std::optional<std::pair<qint64, qint64>> cell) {
    return db.transaction([buttonId, pageId, cell](DbSession& s) {
        // Without a given cell, the target page's first free cell; the position check then covers
        // both cases.
        const auto [row, col] = cell ? *cell : freeCellOf(s, pageId);
        checkPosition(row, col);
        const auto button = s.selectSingleOrNull<BoardButton>(Query().where(QStringLiteral("id"), buttonId));
        if (!button)
            throw std::runtime_error("The button is gone");
        // boardOf throws for a missing target page, before any write.
        const Board board = boardOf(s, pageId);
        if (boardOf(s, button->pageId).id != board.id)
            throw std::invalid_argument("A button moves within its board");
        // Every button already in the destination cell, hidden or not.
        const std::vector<BoardButton> there = s.select<BoardButton>(Query()
                                                                         .where(QStringLiteral("page_id"), pageId)
                                                                         .where(QStringLiteral("row"), row)
                                                                         .where(QStringLiteral("col"), col));
        // The step tracks the moved button and whatever it displaces; no page rows change.
        QStringList ids{buttonId};
        for (const BoardButton& b : there)
            if (b.id != buttonId)
                ids << b.id;
        // Reachability before the writes, for the check after them.
        const QSet<QString> before = reachableNow(s, board);
        EditStep step = EditStep::before(s, ids, {});
        // Displaced buttons take the moved button's old page and cell: a swap. A move onto the
        // button's own cell skips it by the id check.
        for (const BoardButton& b : there)
            if (b.id != buttonId)
                s.update(Query().where(QStringLiteral("id"), b.id),
                         BoardButtonsCompanion{.pageId = button->pageId, .row = button->row, .col = button->col});
        s.update(Query().where(QStringLiteral("id"), buttonId),
                 BoardButtonsCompanion{.pageId = pageId, .row = row, .col = col});
        // QSet::contains(set) demands that every page reachable before is still reachable, e.g.
        // moving a folder onto a page only it leads to fails. The throw comes after the writes and
        // relies on the transaction to discard them.
        if (!reachableNow(s, board).contains(before))
            throw std::invalid_argument("The move would leave a page that nothing leads to"); // rolled back
        step.after(s);
        return step;
    });
}

QCoro::Task<EditStep> pasting(AppDatabase& db, std::vector<BoardButton> buttons, QString pageId,
                              std::vector<std::pair<qint64, qint64>> cells) {
    return db.transaction([buttons, pageId, cells](DbSession& s) {
        // Checked inside the transaction before anything else, so a mismatch writes nothing.
        if (cells.size() != buttons.size())
            throw std::invalid_argument("One cell per pasted button");
        // Called only to throw for a missing page; the board itself is not used.
        boardOf(s, pageId);
        QStringList ids;
        std::vector<BoardButtonsCompanion> rows;
        // Holds the page's occupied cells plus those claimed by earlier copies in this paste, so
        // two copies aimed at one cell are refused too.
        QSet<std::pair<qint64, qint64>> taken;
        for (const BoardButton& b : s.select<BoardButton>(Query().where(QStringLiteral("page_id"), pageId)))
            taken.insert({b.row, b.col});
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto [row, col] = cells[i];
            checkPosition(row, col);
            if (taken.contains({row, col}))
                throw std::invalid_argument("The cell is taken");
            taken.insert({row, col});
            // Starts from the source's values; targetPageId is kept, so a copied folder opens the
            // same page.
            BoardButtonsCompanion copy = BoardButtonsCompanion::fromRecord(buttons[i]);
            copy.id = newId();
            copy.pageId = pageId;
            copy.row = row;
            copy.col = col;
            // Earlier hand-edit marks are kept, with added set on top.
            copy.editedFields = buttons[i].editedFields | EditedField::added;
            ids << copy.id.get();
            rows.push_back(copy);
        }
        // The before snapshot comes after every check has passed and before any insert.
        EditStep step = EditStep::before(s, ids, {});
        for (const BoardButtonsCompanion& r : rows)
            s.insert(r);
        step.after(s);
        return step;
    });
}

// The button's values and where it leads, in one transaction; see ButtonEditor::update.
QCoro::Task<EditStep> relinking(AppDatabase& db, QString buttonId, BoardButtonsCompanion values, FolderEdit folder) {
    return db.transaction([buttonId, values, folder](DbSession& s) {
        const auto button = s.selectSingleOrNull<BoardButton>(Query().where(QStringLiteral("id"), buttonId));
        if (!button)
            throw std::runtime_error("The button is gone");
        // An absent folder.kind keeps the current kind.
        const QString kind = folder.kind.value_or(button->kind);
        if (kind != QLatin1String("word") && kind != QLatin1String("folder"))
            throw std::invalid_argument("A button is a word or a folder");
        const Board board = boardOf(s, button->pageId);
        // Stays empty for a word, so the row written below drops any earlier target page.
        std::optional<QString> target;
        std::optional<PagesCompanion> newPage;
        if (kind == QLatin1String("folder")) {
            // A new page wins over a chosen target. A blank name falls back to the label being
            // saved, e.g. "  " with label Food names the page Food.
            if (folder.newPageName) {
                const QString name = folder.newPageName->trimmed();
                newPage = PagesCompanion{
                    .id = newId(), .boardId = board.id, .name = name.isEmpty() ? values.label.get() : name};
                target = newPage->id.get();
            } else {
                // Without a new choice the current target is kept, but it must still exist on this
                // board.
                target = folder.targetPageId ? folder.targetPageId : button->targetPageId;
                const auto page =
                    target ? s.selectSingleOrNull<Page>(Query().where(QStringLiteral("id"), *target)) : std::nullopt;
                if (!page || page->boardId != board.id)
                    throw FolderLinkRefused(FolderLinkRefused::Reason::PageGone, "The page is gone");
            }
            // Checked for both branches; a fresh page id cannot equal the button's page, so this
            // only refuses an existing target.
            if (*target == button->pageId)
                throw FolderLinkRefused(FolderLinkRefused::Reason::OwnPage, "A folder cannot open its own page");
        }
        // Pages that may be cut off: at most those only this button leads to now.
        const QStringList mayGo = pagesOnlyThrough(s, *button);
        // Buttons on those pages are tracked because they may be deleted along with their pages.
        QStringList buttonIds{buttonId};
        if (!mayGo.isEmpty())
            for (const BoardButton& b : s.select<BoardButton>(
                     Query().whereIn(QStringLiteral("page_id"), std::vector<QString>(mayGo.begin(), mayGo.end()))))
                buttonIds << b.id;
        // The target joins the step since it may be inserted as a new page or renamed.
        QStringList pageIds = mayGo;
        if (target && !pageIds.contains(*target))
            pageIds << *target;
        // Taken before any write, to tell which pages of mayGo the change really cuts off.
        const QSet<QString> before = reachableNow(s, board);
        EditStep step = EditStep::before(s, buttonIds, pageIds);

        // The new page exists before the button row points at it.
        if (newPage)
            s.insert(*newPage);
        BoardButtonsCompanion row = values;
        row.kind = kind;
        row.targetPageId = target;
        if (s.update(Query().where(QStringLiteral("id"), buttonId), row) != 1)
            throw std::runtime_error("The button is gone");
        // A blank name leaves the target page's name as it is.
        if (target && folder.pageName && !folder.pageName->trimmed().isEmpty())
            s.update(Query().where(QStringLiteral("id"), *target), PagesCompanion{.name = folder.pageName->trimmed()});
        // Only pages from mayGo that were reachable before and are not now are deleted, with their
        // buttons; a page still reached through the new link stays.
        if (folder.dropPagesLeftBehind) {
            const QSet<QString> after = reachableNow(s, board);
            std::vector<QString> gone;
            for (const QString& id : mayGo)
                if (before.contains(id) && !after.contains(id))
                    gone.push_back(id);
            if (!gone.empty()) {
                s.remove<BoardButton>(Query().whereIn(QStringLiteral("page_id"), gone));
                s.remove<Page>(Query().whereIn(QStringLiteral("id"), gone));
            }
        }
        step.after(s);
        return step;
    });
}

// Reports only the folder's own target page, and only when that page is among those this button
// alone leads to; deeper pages cut off with it are not listed.
QCoro::Task<std::optional<Page>> leftBehind(AppDatabase& db, BoardButton button) {
    return db.transaction([button](DbSession& s) -> std::optional<Page> {
        if (!button.targetPageId || !pagesOnlyThrough(s, button).contains(*button.targetPageId))
            return std::nullopt;
        return s.selectSingleOrNull<Page>(Query().where(QStringLiteral("id"), *button.targetPageId));
    });
}

} // namespace

QCoro::Task<void> ButtonEditor::createAt(NewButton button) {
    // A bad cell throws before any transaction starts.
    checkCell(button);
    const BoardButtonsCompanion row = insertOf(button);
    const QStringList ids{row.id.get()};
    Write write = inserting({}, {row});
    const QStringList noPages;
    EditStep step = co_await tracked(_db, ids, noPages, write);
    _history.record(std::move(step));
}

// The page and its folder go in one write, page first, and the step tracks both, so undo removes
// them together.
QCoro::Task<QString> ButtonEditor::createFolderAt(QString boardId, NewButton button) {
    checkCell(button);
    const QString pageId = newId();
    const PagesCompanion page{.id = pageId, .boardId = boardId, .name = button.label};
    BoardButtonsCompanion folder = insertOf(button);
    // Folder colour, kind and target replace insertOf's word defaults; label and spoken text stay
    // as for a word.
    folder.colorKey = QStringLiteral("folder");
    folder.kind = QStringLiteral("folder");
    folder.targetPageId = std::optional<QString>(pageId);
    const QStringList ids{folder.id.get()};
    const QStringList pageIds{pageId};
    Write write = inserting({page}, {folder});
    EditStep step = co_await tracked(_db, ids, pageIds, write);
    _history.record(std::move(step));
    co_return pageId;
}

QCoro::Task<void> ButtonEditor::update(BoardButton button, ButtonEdit edit, FolderEdit folder) {
    // What the person changed is remembered, so that no refresh or merge overwrites it later.
    qint64 edited = button.editedFields;
    // Each field is compared with the button as the caller last saw it; e.g. changing only the
    // label adds just the label bit to those already set.
    if (edit.label != button.label)
        edited |= EditedField::label;
    if (edit.speakText != button.speakText)
        edited |= EditedField::speakText;
    if (edit.symbolPath != button.symbolPath)
        edited |= EditedField::symbol;
    if (edit.colorKey != button.colorKey)
        edited |= EditedField::color;
    BoardButtonsCompanion values{.label = edit.label,
                                 .speakText = edit.speakText,
                                 .symbolPath = edit.symbolPath,
                                 .colorKey = edit.colorKey,
                                 .editedFields = edited};
    // A word class chosen by hand shows: an own colour that came with an imported board gives way to it.
    if (edit.colorKey != button.colorKey)
        values.backgroundColor = QString();
    // Any folder field set sends the whole save through relinking, so values and links share one
    // transaction and one step; dropPagesLeftBehind alone does not count.
    const bool linksChange = folder.kind || folder.targetPageId || folder.newPageName || folder.pageName;
    if (linksChange) {
        EditStep step = co_await relinking(_db, button.id, values, folder);
        _history.record(std::move(step));
        co_return;
    }
    // Plain edit: only this button's row is written and tracked.
    const QStringList ids{button.id};
    Write write = updating(button.id, values);
    const QStringList noPages;
    EditStep step = co_await tracked(_db, ids, noPages, write);
    _history.record(std::move(step));
}

QCoro::Task<void> ButtonEditor::setHidden(BoardButton button, bool hidden) {
    // The step records the button before and after, so undo restores its earlier visibility.
    const BoardButtonsCompanion values{.hidden = hidden};
    const QStringList ids{button.id};
    Write write = updating(button.id, values);
    const QStringList noPages;
    EditStep step = co_await tracked(_db, ids, noPages, write);
    _history.record(std::move(step));
}

QCoro::Task<void> ButtonEditor::remove(BoardButton button, bool withPages) {
    // removing reads the button again by id; the passed record supplies only the id.
    EditStep step = co_await removing(_db, button.id, withPages);
    _history.record(std::move(step));
}

QCoro::Task<void> ButtonEditor::move(BoardButton button, QString pageId, qint64 row, qint64 col) {
    // A given cell skips the free-cell search.
    const std::optional<std::pair<qint64, qint64>> cell{{row, col}};
    EditStep step = co_await moving(_db, button.id, pageId, cell);
    _history.record(std::move(step));
}

QCoro::Task<void> ButtonEditor::moveToPage(BoardButton button, QString pageId) {
    // An empty cell makes moving pick the page's first free cell.
    const std::optional<std::pair<qint64, qint64>> cell;
    EditStep step = co_await moving(_db, button.id, pageId, cell);
    _history.record(std::move(step));
}

QCoro::Task<void> ButtonEditor::paste(std::vector<BoardButton> buttons, QString pageId,
                                      std::vector<std::pair<qint64, qint64>> cells) {
    // Buttons and cells are moved into the helper, whose transaction lambda captures its own
    // copies.
    EditStep step = co_await pasting(_db, std::move(buttons), pageId, std::move(cells));
    _history.record(std::move(step));
}

QCoro::Task<std::optional<Page>> ButtonEditor::pageLeftBehind(BoardButton button) {
    co_return co_await leftBehind(_db, button);
}

} // namespace kalvo
