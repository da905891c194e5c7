#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>

#include <optional>
#include <vector>

namespace kalvo {

class AppDatabase;
class DbSession;

// The rows one edit changed: each button and page as it was before and after (nullopt: absent).
struct EditStep {
    struct ButtonChange {
        std::optional<BoardButton> before;
        std::optional<BoardButton> after;
    };
    struct PageChange {
        std::optional<Page> before;
        std::optional<Page> after;
    };
    std::vector<ButtonChange> buttons;
    std::vector<PageChange> pages;

    bool empty() const { return buttons.empty() && pages.empty(); }
    // Writes the rows of one side (after when forward, else before) in the given session: rows absent on that side
    // are deleted, the others are put back exactly, edited-field bits included.
    void apply(DbSession& session, bool forward) const;
    // The rows of the given buttons and pages as they are now; pair with after() around a write.
    static EditStep before(DbSession& session, const QStringList& buttonIds, const QStringList& pageIds);
    // Completes a step made by before() with the rows as they are now; rows that did not change are dropped.
    void after(DbSession& session);
};

// Undo and redo of the edits made in this run, newest last. Each step is undone or redone in one transaction;
// when that fails, the store is as before and the step stays where it was. UI thread only.
class EditHistory : public QObject {
    Q_OBJECT
public:
    static constexpr size_t kMaxSteps = 500; // older steps are forgotten

    void record(EditStep step);
    bool canUndo() const { return !_undo.empty() && !_busy; }
    bool canRedo() const { return !_redo.empty() && !_busy; }
    // Each completes with false when there was nothing to do (or a step is still being written).
    QCoro::Task<bool> undo(AppDatabase& db);
    QCoro::Task<bool> redo(AppDatabase& db);
    void clear();

Q_SIGNALS:
    void changed();
    // An edit was recorded (not an undo or a redo).
    void edited();

private:
    QCoro::Task<bool> _move(AppDatabase& db, bool undo);

    std::vector<EditStep> _undo;
    std::vector<EditStep> _redo;
    bool _busy = false;
    bool _recordedWhileBusy = false;
};

} // namespace kalvo
