#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QString>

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

// Every write to the buttons of a board. Each operation completes once its write has been committed; the watched
// queries then refresh whatever shows the buttons. The database is not owned.
class ButtonEditor {
public:
    explicit ButtonEditor(AppDatabase& db)
        : _db(db) {}

    // A word button: spoken text = label, no picture, colour "noun", marked as added by hand. Fails on a negative
    // row or column.
    QCoro::Task<void> createAt(NewButton button);
    // A new empty page named after the label on the board, and a folder button leading to it, in one transaction.
    // Returns the new page's id.
    QCoro::Task<QString> createFolderAt(QString boardId, NewButton button);
    // Rewrites label, spoken text, picture and colour, and marks those that differ from button as edited by hand;
    // everything else (kind, target, position, hidden) stays.
    QCoro::Task<void> update(BoardButton button, ButtonEdit edit);
    QCoro::Task<void> setHidden(BoardButton button, bool hidden);

private:
    AppDatabase& _db;
};

} // namespace kalvo
