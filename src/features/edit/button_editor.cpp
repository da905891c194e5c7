#include "features/edit/button_editor.h"

#include "data/db/app_database.h"

#include <QUuid>

#include <stdexcept>

namespace kalvo {

namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void checkCell(const NewButton& b) {
    if (b.row < 0 || b.col < 0)
        throw std::invalid_argument("A button's row and column count from 0");
}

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

// A plain function: GCC 12 mishandles lambdas built inside coroutines that capture their locals.
QCoro::Task<void> insertPageAndFolder(AppDatabase& db, PagesCompanion page, BoardButtonsCompanion folder) {
    return db.transaction([page, folder](DbSession& s) {
        s.insert(page);
        s.insert(folder);
    });
}

} // namespace

QCoro::Task<void> ButtonEditor::createAt(NewButton button) {
    checkCell(button);
    const BoardButtonsCompanion row = insertOf(button);
    co_await _db.boardButtons.insert(row);
}

QCoro::Task<QString> ButtonEditor::createFolderAt(QString boardId, NewButton button) {
    checkCell(button);
    const QString pageId = newId();
    const PagesCompanion page{.id = pageId, .boardId = boardId, .name = button.label};
    BoardButtonsCompanion folder = insertOf(button);
    folder.colorKey = QStringLiteral("folder");
    folder.kind = QStringLiteral("folder");
    folder.targetPageId = std::optional<QString>(pageId);
    co_await insertPageAndFolder(_db, page, folder);
    co_return pageId;
}

QCoro::Task<void> ButtonEditor::update(BoardButton button, ButtonEdit edit) {
    // What the person changed is remembered, so that no refresh or merge overwrites it later.
    qint64 edited = button.editedFields;
    if (edit.label != button.label)
        edited |= EditedField::label;
    if (edit.speakText != button.speakText)
        edited |= EditedField::speakText;
    if (edit.symbolPath != button.symbolPath)
        edited |= EditedField::symbol;
    if (edit.colorKey != button.colorKey)
        edited |= EditedField::color;
    const BoardButtonsCompanion values{.label = edit.label,
                                       .speakText = edit.speakText,
                                       .symbolPath = edit.symbolPath,
                                       .colorKey = edit.colorKey,
                                       .editedFields = edited};
    co_await _db.boardButtons.update(Query().where(QStringLiteral("id"), button.id), values);
}

QCoro::Task<void> ButtonEditor::setHidden(BoardButton button, bool hidden) {
    const BoardButtonsCompanion values{.hidden = hidden};
    co_await _db.boardButtons.update(Query().where(QStringLiteral("id"), button.id), values);
}

} // namespace kalvo
