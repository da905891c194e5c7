#include "features/edit/edit_actions.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/edit/add_button_dialog.h"
#include "features/edit/button_editor.h"
#include "features/edit/button_editor_dialog.h"
#include "features/edit/edit_providers.h"
#include "features/edit/pin_dialog.h"
#include "features/shared/docs_link.h"
#include "features/shared/modal.h"
#include "features/shared/parent_gate.h"
#include "features/talker/board_state.h"
#include "features/talker/talker_screen.h"

#include <QPointer>

namespace kalvo {

QCoro::Task<void> toggleEditMode(QWidget* context, AppScope& scope) {
    auto& editMode = editModeProvider(scope);
    if (editMode.get()) {
        editMode.set(false);
        co_return;
    }
    if (co_await showPinDialog(context, scope))
        editModeProvider(scope).set(true);
}

QCoro::Task<void> openDocumentation(QWidget* context, AppScope& scope) {
    if (!co_await showParentGate(context, scope))
        co_return;
    const Profile* profile = activeProfileProvider(scope).valueOrNull();
    const QUrl address = docsUri(profile ? std::optional<QString>(profile->languageCode) : std::nullopt);
    if (UrlLauncher* urls = scope.platform().urls)
        co_await urls->openUrl(address); // a refused opening is not reported
}

void installEditingActions(TalkerScreen& screen, AppScope& scope) {
    QPointer<TalkerScreen> s(&screen);
    AppScope* sc = &scope;
    screen.setAction(TalkerScreen::Action::EditMode, [s, sc] { ignoreFailure(toggleEditMode(s, *sc)); });
    screen.setAction(TalkerScreen::Action::Documentation, [s, sc] { ignoreFailure(openDocumentation(s, *sc)); });
}

QCoro::Task<void> _addAt(QWidget* context, AppScope& scope, int row, int col) {
    if (row < 0 || col < 0)
        co_return;
    auto* dialog = new AddButtonDialog(scope);
    // Read before the dialog goes; it is deleted once it has finished.
    QPointer<AddButtonDialog> guard(dialog);
    auto type = std::make_shared<AddButtonDialog::Type>(AddButtonDialog::Type::Word);
    auto label = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, type, label] {
        *type = dialog->type();
        *label = dialog->label();
    });
    const bool created = co_await showDialog(context, dialog);
    if (!created || label->isEmpty())
        co_return;
    const Board* board = activeBoardProvider(scope).valueOrNull();
    if (!board)
        co_return;
    const NewButton button{.pageId = currentPageIdProvider(scope).get().value_or(board->rootPageId),
                           .row = row,
                           .col = col,
                           .label = *label};
    ButtonEditor& editor = buttonEditorProvider(scope);
    if (*type == AddButtonDialog::Type::Folder)
        co_await editor.createFolderAt(board->id, button);
    else
        co_await editor.createAt(button);
}

namespace {

QCoro::Task<void> showWithoutResult(QWidget* context, QDialog* dialog) {
    co_await showDialog(context, dialog);
}

} // namespace

void _openEditor(QWidget* context, AppScope& scope, const BoardButton& button) {
    ignoreFailure(showWithoutResult(context, new ButtonEditorDialog(scope, button)));
}

} // namespace kalvo
