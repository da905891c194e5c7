/*
 * Wires the talker screen's toolbar and keyboard to editing. Edit mode is entered behind the PIN
 * dialog and the documentation behind the parent gate. Undo, redo and the board's add, move and
 * paste flows go through the shared ButtonEditor. Each action starts a coroutine handed to
 * ignoreFailure, so no caller waits on it. Coroutines hold the context in a QPointer because the
 * widget can be destroyed while they wait, and a failed edit shows a snackbar only if it survives.
 */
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
#include <QShortcut>
#include <QToolButton>

namespace kalvo {

QCoro::Task<void> toggleEditMode(QWidget* context, AppScope& scope) {
    auto& editMode = editModeProvider(scope);
    // Leaving edit mode needs no PIN; only entering asks for one.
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
    const std::optional<QString> language =
        profile ? std::optional<QString>(profile->languageCode) : std::nullopt;
    QUrl address;
    const Platform& platform = scope.platform();
    // A configured documentation root wins. Otherwise a local guide is written from the platform's
    // assets when both assets and folders exist. With neither, the address stays invalid and
    // nothing is opened.
    if (!docsRoot().isEmpty())
        address = docsUri(language);
    else if (platform.assets && platform.folders)
        address = writeLocalGuide(*platform.assets, *platform.folders, language);
    if (UrlLauncher* urls = platform.urls; urls && address.isValid())
        co_await urls->openUrl(address); // a refused opening is not reported
}

QCoro::Task<void> stepEditHistory(QWidget* context, AppScope& scope, bool redo) {
    // Outside edit mode the undo and redo keys and buttons do nothing.
    if (!editModeProvider(scope).get())
        co_return;
    QPointer<QWidget> guard(context);
    ButtonEditor& editor = buttonEditorProvider(scope);
    try {
        if (redo)
            co_await editor.redo();
        else
            co_await editor.undo();
    } catch (...) {
        // Rolled back: the board is as it was, and the step can be tried again.
        if (guard)
            showSnackbar(guard, l10n(scope).editFailed());
    }
}

void installEditingActions(TalkerScreen& screen, AppScope& scope) {
    QPointer<TalkerScreen> s(&screen);
    AppScope* sc = &scope;
    // Each action only starts its task; ignoreFailure drops the task's outcome, so the toolbar
    // never blocks.
    screen.setAction(TalkerScreen::Action::EditMode, [s, sc] { ignoreFailure(toggleEditMode(s, *sc)); });
    screen.setAction(TalkerScreen::Action::Documentation, [s, sc] { ignoreFailure(openDocumentation(s, *sc)); });
    screen.setAction(TalkerScreen::Action::Undo, [s, sc] { ignoreFailure(stepEditHistory(s, *sc, false)); });
    screen.setAction(TalkerScreen::Action::Redo, [s, sc] { ignoreFailure(stepEditHistory(s, *sc, true)); });
    screen.setAction(TalkerScreen::Action::ChangePin, [s, sc] {
        // Changing the PIN is allowed only while edit mode is on.
        if (editModeProvider(*sc).get())
            ignoreFailure(changePin(s, *sc));
    });

    // Keys of the whole window; a dialog over the board keeps them (its text fields undo their own typing).
    const std::pair<const char*, bool> keys[] = {{"Ctrl+Z", false}, {"Ctrl+Shift+Z", true}, {"Ctrl+Y", true}};
    // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y both redo. Each shortcut is parented to the screen.
    for (const auto& [key, redo] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), &screen);
        // The structured binding is copied in by an init-capture, so each shortcut keeps its own
        // redo flag.
        QObject::connect(shortcut, &QShortcut::activated, &screen, [s, sc, redo = redo] {
            if (s && !isModalOpen(s))
                ignoreFailure(stepEditHistory(s, *sc, redo));
        });
    }

    EditHistory& history = buttonEditorProvider(scope).history();
    // Rechecks the guard because the history can outlive the screen.
    const auto enable = [s, &history] {
        if (!s)
            return;
        s->actionButton(TalkerScreen::Action::Undo)->setEnabled(history.canUndo());
        s->actionButton(TalkerScreen::Action::Redo)->setEnabled(history.canRedo());
    };
    QObject::connect(&history, &EditHistory::changed, &screen, enable);
    // Runs once at install, so the buttons match the history before its first change.
    enable();
    // The steps belong to the profile they were made on; another profile starts with none.
    auto lastProfile = std::make_shared<QString>();
    QObject::connect(&activeProfileProvider(scope), &Cell::changed, &screen, [sc, lastProfile, &history] {
        const Profile* profile = activeProfileProvider(*sc).valueOrNull();
        // The first profile seen is only recorded, because lastProfile starts empty. Switching
        // from A to B clears the history, and A reloaded as A keeps it. A null profile is skipped,
        // so A, then none, then A keeps the steps.
        if (!profile || profile->id == *lastProfile)
            return;
        if (!lastProfile->isEmpty())
            history.clear();
        *lastProfile = profile->id;
    });
}

QCoro::Task<void> _addAt(QWidget* context, AppScope& scope, int row, int col) {
    if (row < 0 || col < 0)
        co_return;
    auto* dialog = new AddButtonDialog(scope);
    // Read before the dialog goes; it is deleted once it has finished.
    QPointer<AddButtonDialog> guard(dialog);
    auto type = std::make_shared<AddButtonDialog::Type>(AddButtonDialog::Type::Word);
    auto label = std::make_shared<QString>();
    // Copies the choice into shared values that outlive the dialog, so they can still be read
    // after showDialog returns.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, type, label] {
        *type = dialog->type();
        *label = dialog->label();
    });
    const bool created = co_await showDialog(context, dialog);
    // A cancelled dialog or a blank label creates nothing.
    if (!created || label->isEmpty())
        co_return;
    const Board* board = activeBoardProvider(scope).valueOrNull();
    if (!board)
        co_return;
    // With no current page recorded, the button goes on the board's root page.
    const NewButton button{.pageId = currentPageIdProvider(scope).get().value_or(board->rootPageId),
                           .row = row,
                           .col = col,
                           .label = *label};
    ButtonEditor& editor = buttonEditorProvider(scope);
    // A folder also needs the board id, presumably for the page it opens.
    if (*type == AddButtonDialog::Type::Folder)
        co_await editor.createFolderAt(board->id, button);
    else
        co_await editor.createAt(button);
}

QCoro::Task<void> _moveButton(QWidget* context, AppScope& scope, BoardButton button, QString pageId, int row, int col) {
    QPointer<QWidget> guard(context);
    try {
        co_await buttonEditorProvider(scope).move(button, pageId, row, col);
    } catch (...) {
        if (guard)
            showSnackbar(guard, l10n(scope).editFailed());
    }
}

QCoro::Task<void> _pasteButton(QWidget* context, AppScope& scope, BoardButton button, QString pageId, int row,
                               int col) {
    QPointer<QWidget> guard(context);
    const std::vector<BoardButton> buttons{button};
    // One cell for the one button, given as a (row, col) pair.
    const std::vector<std::pair<qint64, qint64>> cells{{row, col}};
    try {
        co_await buttonEditorProvider(scope).paste(buttons, pageId, cells);
    } catch (...) {
        if (guard)
            showSnackbar(guard, l10n(scope).editFailed());
    }
}

namespace {

// Awaits the dialog and discards its result, so _openEditor returns at once and the dialog runs on
// its own.
QCoro::Task<void> showWithoutResult(QWidget* context, QDialog* dialog) {
    co_await showDialog(context, dialog);
}

} // namespace

void _openEditor(QWidget* context, AppScope& scope, const BoardButton& button) {
    ignoreFailure(showWithoutResult(context, new ButtonEditorDialog(scope, button)));
}

} // namespace kalvo
