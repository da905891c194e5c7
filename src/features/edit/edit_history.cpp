/*
 * Records edits as before-and-after copies of button and page rows, and writes either side back to
 * undo or redo them. EditStep::before reads the rows an edit will touch, and after the edit
 * writes, after() rereads them and keeps only the rows that differ. EditHistory::record pushes
 * that step onto the undo list and clears the redo list. undo and redo pop a step, write it inside
 * one database transaction and move it to the other list. _busy allows one such move at a time,
 * and _recordedWhileBusy notes an edit recorded during that write so the lists keep the order the
 * store saw.
 */
#include "features/edit/edit_history.h"

#include "data/db/app_database.h"

#include <QSet>

namespace kalvo {

namespace {

// An empty id list gives no rows without issuing a query.
template <class R> std::vector<R> rowsOf(DbSession& s, const QStringList& ids) {
    if (ids.isEmpty())
        return {};
    return s.select<R>(Query().whereIn(QStringLiteral("id"), std::vector<QString>(ids.begin(), ids.end())));
}

// Fills each change's after side from the rows present now, matched by id; a row missing from now
// counts as deleted (nullopt). Changes whose two sides are equal are dropped, including a row that
// was absent before and is still absent.
template <class Change, class R> void complete(std::vector<Change>& changes, const std::vector<R>& now) {
    QHash<QString, const R*> byId;
    for (const R& r : now)
        byId.insert(r.id, &r);
    std::vector<Change> kept;
    for (Change& c : changes) {
        const QString id = c.before ? c.before->id : c.after->id;
        const auto it = byId.constFind(id);
        c.after = it == byId.cend() ? std::nullopt : std::optional<R>(**it);
        if (c.before != c.after)
            kept.push_back(std::move(c));
    }
    changes = std::move(kept);
}

// A plain function: GCC 12 mishandles lambdas built inside coroutines that capture their locals.
QCoro::Task<void> applyStep(AppDatabase& db, EditStep step, bool forward) {
    // The step is captured by value, so the transaction's lambda holds its own copy while the
    // write runs.
    return db.transaction([step, forward](DbSession& s) { step.apply(s, forward); });
}

} // namespace

void EditStep::apply(DbSession& s, bool forward) const {
    for (const ButtonChange& c : buttons) {
        const std::optional<BoardButton>& target = forward ? c.after : c.before;
        // before() and after() leave at least one side set, so the id comes from whichever side
        // exists.
        const QString id = c.before ? c.before->id : c.after->id;
        // Deleting and then inserting restores the target row exactly, or leaves it deleted when
        // the target side is empty.
        s.remove<BoardButton>(Query().where(QStringLiteral("id"), id));
        if (target)
            s.insert(BoardButtonsCompanion::fromRecord(*target));
    }
    for (const PageChange& c : pages) {
        const std::optional<Page>& target = forward ? c.after : c.before;
        const QString id = c.before ? c.before->id : c.after->id;
        s.remove<Page>(Query().where(QStringLiteral("id"), id));
        if (target)
            s.insert(PagesCompanion::fromRecord(*target));
    }
}

EditStep EditStep::before(DbSession& s, const QStringList& buttonIds, const QStringList& pageIds) {
    EditStep step;
    const std::vector<BoardButton> buttonRows = rowsOf<BoardButton>(s, buttonIds);
    // The set drops duplicate ids, so each id gives one change, in the set's order rather than the
    // list's.
    for (const QString& id : QSet<QString>(buttonIds.begin(), buttonIds.end())) {
        ButtonChange c;
        for (const BoardButton& b : buttonRows)
            if (b.id == id)
                c.before = b;
        if (!c.before) {
            c.after = BoardButton(); // a placeholder carrying the id until after()
            c.after->id = id;
        }
        step.buttons.push_back(std::move(c));
    }
    const std::vector<Page> pageRows = rowsOf<Page>(s, pageIds);
    for (const QString& id : QSet<QString>(pageIds.begin(), pageIds.end())) {
        PageChange c;
        for (const Page& p : pageRows)
            if (p.id == id)
                c.before = p;
        if (!c.before) {
            c.after = Page();
            c.after->id = id;
        }
        step.pages.push_back(std::move(c));
    }
    return step;
}

void EditStep::after(DbSession& s) {
    QStringList buttonIds;
    for (const ButtonChange& c : buttons)
        buttonIds << (c.before ? c.before->id : c.after->id);
    QStringList pageIds;
    for (const PageChange& c : pages)
        pageIds << (c.before ? c.before->id : c.after->id);
    complete(buttons, rowsOf<BoardButton>(s, buttonIds));
    complete(pages, rowsOf<Page>(s, pageIds));
}

void EditHistory::record(EditStep step) {
    if (step.empty())
        return;
    // True only when this edit lands while _move is writing a step; _move reads it after its
    // await.
    _recordedWhileBusy = _busy;
    _undo.push_back(std::move(step));
    // Beyond kMaxSteps the oldest step is dropped: the 501st step recorded removes the first.
    if (_undo.size() > kMaxSteps)
        _undo.erase(_undo.begin());
    // A new edit ends what could be redone.
    _redo.clear();
    Q_EMIT changed();
    Q_EMIT edited();
}

void EditHistory::clear() {
    _undo.clear();
    _redo.clear();
    Q_EMIT changed();
}

QCoro::Task<bool> EditHistory::undo(AppDatabase& db) {
    return _move(db, true);
}

QCoro::Task<bool> EditHistory::redo(AppDatabase& db) {
    return _move(db, false);
}

QCoro::Task<bool> EditHistory::_move(AppDatabase& db, bool undo) {
    std::vector<EditStep>& from = undo ? _undo : _redo;
    if (_busy || from.empty())
        co_return false;
    // One step at a time: a second press while a step is written would apply the same step twice.
    _busy = true;
    _recordedWhileBusy = false;
    EditStep step = std::move(from.back());
    from.pop_back();
    // Where the undo list ended before the write; a redone step goes back in at this position.
    const size_t undoAt = _undo.size();
    Q_EMIT changed();
    try {
        co_await applyStep(db, step, !undo);
    } catch (...) {
        _busy = false;
        if (!_recordedWhileBusy) // rolled back: the store and both lists are as before
            (undo ? _undo : _redo).push_back(std::move(step));
        Q_EMIT changed();
        throw;
    }
    _busy = false;
    // Example: three undo steps and a redo starts (undoAt 3), then an edit is recorded meanwhile
    // (size 4). The redone step goes to index 3, before that edit. min keeps the index in range if
    // the list shrank meanwhile.
    if (!undo) {
        // Before any edit recorded meanwhile, which the store took after this step.
        _undo.insert(_undo.begin() + qsizetype(std::min(undoAt, _undo.size())), std::move(step));
    } else if (!_recordedWhileBusy) {
        _redo.push_back(std::move(step)); // an edit recorded meanwhile ended what could be redone
    }
    Q_EMIT changed();
    co_return true;
}

} // namespace kalvo
