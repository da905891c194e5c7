#pragma once

#include "data/db/records.h"
#include "features/edit/edit_history.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kalvo {

class AppDatabase;

// Where a new button goes and what it says.
struct NewButton {
    QString pageId;
    qint64 row = 0; // counted from 0
    qint64 col = 0;
    QString label;
};

// The four values the button editor writes back.
struct ButtonEdit {
    QString colorKey;
    QString label;
    QString speakText;
    QString symbolPath;
};

// What the editor changes about where a button leads; every field absent leaves that part as it is.
struct FolderEdit {
    std::optional<QString> kind;         // "word" or "folder"
    std::optional<QString> targetPageId; // a folder opens this page of its board
    std::optional<QString> newPageName;  // a folder opens a new empty page of this name (wins over targetPageId)
    std::optional<QString> pageName;     // renames the page the folder opens
    // Pages that nothing leads to any more once the change is made are deleted with their buttons; otherwise they
    // stay.
    bool dropPagesLeftBehind = false;
};

// A folder link that cannot be made; nothing was written.
class FolderLinkRefused : public std::runtime_error {
public:
    enum class Reason { OwnPage, PageGone };
    FolderLinkRefused(Reason reason, const char* what)
        : std::runtime_error(what)
        , reason(reason) {}
    Reason reason;
};

// Every write to the buttons of a board. Each operation completes once its write has been committed; the watched
// queries then refresh whatever shows the buttons. Each one is recorded as one step of the history, which undoes and
// redoes it in one transaction. The database is not owned.
class ButtonEditor {
public:
    explicit ButtonEditor(AppDatabase& db)
        : _db(db) {}

    // A word button: spoken text = label, no picture, colour "noun", marked as added by hand. Fails on a row or
    // column outside 0 .. kMaxButtonPosition.
    QCoro::Task<void> createAt(NewButton button);
    // A new empty page named after the label on the board, and a folder button leading to it, in one transaction.
    // Returns the new page's id.
    QCoro::Task<QString> createFolderAt(QString boardId, NewButton button);
    // Rewrites label, spoken text, picture and colour, and marks those that differ from button as edited by hand;
    // everything else (kind, target, position, hidden) stays.
    // With a folder edit, also the kind, the page a folder opens and that page's name, in the same transaction and
    // the same step of the history. Fails with FolderLinkRefused for a folder that would open its own page or a
    // page that is gone (or on another board); a word keeps no target page.
    QCoro::Task<void> update(BoardButton button, ButtonEdit edit, FolderEdit folder = {});
    QCoro::Task<void> setHidden(BoardButton button, bool hidden);
    // Deletes the button. With withPages, also every page that no longer can be reached from the board's home page
    // once the button is gone, with the buttons on them; the home page itself always stays. Fails when the button
    // is gone already.
    QCoro::Task<void> remove(BoardButton button, bool withPages);
    // For a folder: its page when deleting the folder would leave that page unreachable, else nothing.
    QCoro::Task<std::optional<Page>> pageLeftBehind(BoardButton button);

    // Moves the button to a cell of a page. A button already there (hidden or not) takes the moved button's old
    // cell: the two swap. Fails, writing nothing, for a cell outside 0 .. kMaxButtonPosition, a page of another
    // board, a gone button, or a move that would leave a page that nothing leads to any more.
    QCoro::Task<void> move(BoardButton button, QString pageId, qint64 row, qint64 col);
    // Moves the button to the first free cell of another page, row by row; fails like move.
    QCoro::Task<void> moveToPage(BoardButton button, QString pageId);
    // Copies of the buttons into the cells of a page (one cell each, in order), with new ids and marked as added by
    // hand; a copied folder leads to the same page. Fails, writing nothing, when a cell is taken or out of range.
    QCoro::Task<void> paste(std::vector<BoardButton> buttons, QString pageId,
                            std::vector<std::pair<qint64, qint64>> cells);

    EditHistory& history() { return _history; }
    // Undo or redo the latest step; false when there was none. A failed write leaves store and history unchanged.
    QCoro::Task<bool> undo() { return _history.undo(_db); }
    QCoro::Task<bool> redo() { return _history.redo(_db); }

private:
    AppDatabase& _db;
    EditHistory _history;
};

} // namespace kalvo
