/*
 * Provides the dialogs and coroutine flows that rename, delete, restore and import the active
 * profile. Each flow copies the ids, names and texts it needs before its first co_await, and uses
 * QPointer guards afterwards, because awaiting lets the anchor, the sheet or a dialog be deleted.
 * Dialogs are created without a parent and passed to showDialog. keepName and keepChoice read
 * their answers, since the dialogs may be gone by the time the flow resumes. Outcomes are shown as
 * a snackbar over the anchor's window, which stays after the sheet closes.
 */
#include "features/settings/profile_manage.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "app/profile_actions.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/profile_store.h"
#include "features/settings/settings_controls.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"
#include "features/shared/parent_gate.h"
#include "platform/file_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kalvo {

namespace {

// The one file type the profile import offers.
std::vector<FileTypeGroup> kalvoFiles() {
    return {FileTypeGroup{QStringLiteral("Kalvo"), {QStringLiteral("json")}}};
}

// The window, which outlives the sheet and its dialogs; null when there is none.
QPointer<QWidget> windowOf(QWidget* anchor) {
    // A null anchor gives a null pointer. The QPointer also turns null once the window is
    // destroyed, and report checks for that.
    return anchor ? anchor->window() : nullptr;
}

// Drops the message when the window is gone, because a snackbar needs a widget to appear over.
void report(const QPointer<QWidget>& window, const QString& text) {
    if (window)
        showSnackbar(window, text);
}

// The name a profile is shown by: the stored one, else the name the document carries.
QString profileNameOf(AppScope& scope, const QString& id, const nlohmann::ordered_json& document) {
    // valueOrNull is null while the list is not loaded; the document's own name is then used. An
    // id missing from a loaded list also falls through to the document. The result is an empty
    // string when neither source has a name.
    if (const auto* profiles = profilesListProvider(scope).valueOrNull()) {
        for (const Profile& p : *profiles)
            if (p.id == id)
                return p.name;
    }
    // Each test guards the next access. contains is checked before indexing because the const
    // operator[] used here requires the key to exist.
    const auto profile = document.find("profile");
    if (profile != document.end() && profile->is_object() && profile->contains("name") &&
        (*profile)["name"].is_string())
        return QString::fromStdString((*profile)["name"].get<std::string>());
    return {};
}

// The values are answer indices in ChoiceDialog: the import question lists cancel, as new and
// replace in this order. Cancel is 0, which is also what Escape gives.
enum ImportChoice { Cancel = 0, AsNew = 1, Replace = 2 };

// This is the lower bound for the scroll's minimum height in _show; kListMaxHeight caps its size
// hint.
constexpr int kListMinHeight = 160;
constexpr int kListMaxHeight = 420;

// A list as tall as its entries up to kListMaxHeight: the dialog is sized from it once, when it opens.
class SnapshotScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        // Example: 30 rows at 60 px give a content height of 1800, so the hint is 420 and the rest
        // scrolls; 2 rows at 60 px give 120. The width is never below 360, the dialog's minimum
        // width.
        return {std::max(content.width(), 360), std::min(content.height(), kListMaxHeight)};
    }
};

// The dialogs are deleted once they have finished: what they hold is kept when they finish. Plain functions:
// lambdas that capture by value inside coroutines are a GCC 12 hazard.
std::shared_ptr<QString> keepName(RenameProfileDialog* dialog) {
    // The shared pointer outlives the dialog. The lambda is tied to the dialog, so it goes away
    // with it. Only an accept writes the name, so any other close leaves it empty, and the rename
    // flow treats an empty name as cancel.
    auto entered = std::make_shared<QString>();
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, entered] { *entered = dialog->name(); });
    return entered;
}
std::shared_ptr<int> keepChoice(ChoiceDialog* dialog) {
    // It starts at 0 (cancel), so a dialog that closes without a reading still counts as
    // cancelled. finished fires for accept and for reject.
    auto chosen = std::make_shared<int>(0);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen] { *chosen = dialog->choice(); });
    return chosen;
}

} // namespace

// --- choice ---

ChoiceDialog::ChoiceDialog(const QString& title, const QString& text, const QStringList& answers, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ChoiceDialog"));
    setAccessibleName(title);
    setMinimumWidth(320);
    setMaximumWidth(560);
    QVBoxLayout* column = dialogColumn(this, title);
    QLabel* body = dialogText(text, 16, QFont::Normal, this);
    body->setObjectName(QStringLiteral("choiceText"));
    column->addWidget(body);
    // The position of each button in this vector becomes the index the dialog closes with.
    const std::vector<QPushButton*> buttons = addDialogActions(column, answers);
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = buttons[i];
        b->setAccessibleName(b->text());
        _answers.append(b);
        const int index = int(i);
        connect(b, &QPushButton::clicked, this, [this, index] {
            _choice = index;
            // Answer 0 rejects and every other answer accepts, so callers can test the dialog's
            // result as well as choice() to detect a cancel.
            if (index == 0)
                reject();
            else
                accept();
        });
    }
    // Covers rejects that come without a click, such as Escape, so that choice() then reads 0.
    connect(this, &QDialog::rejected, this, [this] { _choice = 0; });
}

// --- rename ---

RenameProfileDialog::RenameProfileDialog(const AppLocalizations& texts, const QString& current, QWidget* parent)
    : QDialog(parent)
    , _name(new QLineEdit(current, this)) {
    setObjectName(QStringLiteral("RenameProfileDialog"));
    setAccessibleName(texts.renameProfile());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(0);
    auto* title = new QLabel(texts.renameProfile(), this);
    title->setFont(titleLargeFont(title->font()));
    column->addWidget(title);
    column->addSpacing(16);
    auto* nameLabel = new QLabel(texts.profileName(), this);
    nameLabel->setFont(bodySmallFont(nameLabel->font()));
    nameLabel->setBuddy(_name);
    column->addWidget(nameLabel);
    column->addSpacing(4);
    _name->setAccessibleName(texts.profileName());
    _name->setMinimumWidth(320);
    _name->selectAll();
    column->addWidget(_name);
    column->addSpacing(16);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(texts.cancel(), this);
    cancel->setFlat(true);
    _save = new QPushButton(texts.save(), this);
    _save->setDefault(true);
    actions->addWidget(cancel);
    actions->addWidget(_save);
    column->addLayout(actions);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The click is checked as well, because only the trimmed name counts; for example, "   "
    // counts as blank.
    connect(_save, &QPushButton::clicked, this, [this] {
        if (!name().isEmpty())
            accept();
    });
    // Enter presses Save, the default button, which is off while the name is blank.
    connect(_name, &QLineEdit::textChanged, this, [this] { _save->setEnabled(!name().isEmpty()); });
    // Sets the starting state, so a profile whose current name is blank opens with Save off.
    _save->setEnabled(!this->name().isEmpty());
}

QString RenameProfileDialog::name() const {
    // "  Ana " saves as "Ana", and a name of only spaces is empty.
    return _name->text().trimmed();
}

void RenameProfileDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    _name->setFocus(); // typing replaces the selected name at once
    _name->selectAll();
}

// --- snapshots ---

SnapshotsDialog::SnapshotsDialog(AppScope& scope, QString profileId, QString profileName, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _profileId(std::move(profileId))
    , _profileName(std::move(profileName))
    , _scroll(new SnapshotScroll(this)) {
    const AppLocalizations texts = l10n(scope);
    setObjectName(QStringLiteral("SnapshotsDialog"));
    setAccessibleName(texts.snapshots());
    setMinimumWidth(360);
    QVBoxLayout* column = dialogColumn(this, texts.snapshots());
    // dialogColumn puts the title first. If that item is not a QLabel, qobject_cast gives null,
    // and changeEvent checks for that.
    _title = qobject_cast<QLabel*>(column->itemAt(0)->widget());

    // The content widget has no parent until setWidget, which takes ownership of it.
    auto* content = new QWidget;
    _rows = new QVBoxLayout(content);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(4);
    // _empty is a child of the content widget. _show keeps it through rebuilds and adds it again
    // after the rows.
    _empty = dialogText(texts.snapshotsEmpty(), 14, QFont::Normal, content);
    _empty->hide();
    _scroll->setWidget(content);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setAccessibleName(texts.snapshots());
    _scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    column->addWidget(_scroll, 1);

    const std::vector<QPushButton*> close = addDialogActions(column, {texts.ok()});
    // The only action, OK, closes the dialog.
    _ok = close[0];
    connect(_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void SnapshotsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const AppLocalizations texts = l10n(_scope);
    setWindowTitle(texts.snapshots());
    setAccessibleName(texts.snapshots());
    if (_title)
        _title->setText(texts.snapshots());
    _ok->setText(texts.ok());
    _empty->setText(texts.snapshotsEmpty());
    _scroll->setAccessibleName(texts.snapshots());
    // Rebuilds the rows so that dates, counts and Restore labels follow the new locale. A copy is
    // passed because _show assigns _entries from its argument.
    _show(std::vector<SnapshotEntry>(_entries));
}

QStringList SnapshotsDialog::entryTimes() const {
    QStringList times;
    for (const QLabel* time : _times)
        times << time->text();
    return times;
}

QCoro::Task<void> SnapshotsDialog::reload() {
    // The dialog may be deleted while the list is being read, so self is checked before it is
    // touched again, and the id is copied beforehand.
    QPointer<SnapshotsDialog> self(this);
    AutoBackup& backups = autoBackupProvider(_scope);
    const QString id = _profileId;
    std::vector<SnapshotEntry> entries;
    try {
        entries = co_await backups.list(id);
    } catch (...) {
        // An unreadable folder lists nothing.
    }
    if (self)
        self->_show(entries);
}

void SnapshotsDialog::_show(const std::vector<SnapshotEntry>& entries) {
    // takeAt(0) is called until it returns null, which empties the layout, including the old
    // stretch item. Row widgets are deleted along with their buttons and labels, which is why
    // _restores and _times are cleared next. _empty survives.
    while (QLayoutItem* item = _rows->takeAt(0)) {
        if (item->widget() != _empty)
            delete item->widget();
        delete item;
    }
    _restores.clear();
    _times.clear();
    _entries = entries;
    const AppLocalizations texts = l10n(_scope);
    const QLocale locale(texts.localeCode());
    // Snapshots come seconds apart; the seconds tell them apart.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Example: "h:mm AP" becomes "h:mm:ss AP". Formats that already show seconds are left as they
    // are.
    if (!timeFormat.contains(QLatin1Char('s')))
        timeFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    const QString dateTimeFormat = locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + timeFormat;
    QWidget* content = _scroll->widget();
    for (const SnapshotEntry& entry : entries) {
        auto* row = new QWidget(content);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(16);
        auto* labels = new QVBoxLayout;
        labels->setSpacing(2);
        const QString time = locale.toString(entry.takenAt, dateTimeFormat);
        QLabel* timeLabel = dialogText(time, 16, QFont::Normal, row);
        QLabel* count = dialogText(texts.snapshotButtons(entry.buttonCount), 14, QFont::Normal, row);
        count->setFont(bodySmallFont(count->font()));
        labels->addWidget(timeLabel);
        labels->addWidget(count);
        line->addLayout(labels, 1);
        auto* restore = new QPushButton(texts.restore(), row);
        restore->setFlat(true);
        restore->setAutoDefault(false);
        // Several entries share the text: the name says which one.
        restore->setAccessibleName(texts.restore() + QStringLiteral(" ") + time);
        line->addWidget(restore, 0, Qt::AlignVCenter);
        _rows->addWidget(row);
        _restores.append(restore);
        _times.append(timeLabel);
        const QString path = entry.path;
        // path and time are captured by value. The connection ends when the next rebuild deletes
        // the row's button.
        connect(restore, &QPushButton::clicked, this, [this, path, time] { _restore(path, time); });
    }
    // The empty text is shown only when there are no entries. The stretch added last keeps the
    // rows at the top.
    _empty->setVisible(entries.empty());
    _rows->addWidget(_empty);
    _rows->addStretch(1);
    content->adjustSize();
    // Some entries stay in sight in a small window; the rest scroll.
    _scroll->setMinimumHeight(std::min(content->sizeHint().height(), kListMinHeight));
    _scroll->updateGeometry();
}

QCoro::Task<void> SnapshotsDialog::_restore(QString path, QString time) {
    // Everything used after an await is copied first, because the dialog may be deleted while a
    // confirmation or the restore is running.
    QPointer<SnapshotsDialog> self(this);
    AppScope& scope = _scope;
    const QPointer<QWidget> window = windowOf(this);
    const QString id = _profileId;
    const AppLocalizations texts = l10n(scope);
    const QStringList answers{texts.cancel(), texts.restore()};
    auto* confirm = new ChoiceDialog(texts.restore(), texts.restoreConfirm(_profileName, time), answers);
    // Stops on cancel, and also when the dialog was deleted while the question was open.
    if (!co_await showDialog(this, confirm) || !self)
        co_return;
    // Prevents a second restore while this one runs. reload rebuilds the buttons enabled.
    for (QPushButton* b : self->_restores)
        b->setEnabled(false);
    bool restored = true;
    try {
        co_await restoreProfileFromFile(scope, id, path);
    } catch (...) {
        restored = false;
    }
    // In the language the profile has now.
    const AppLocalizations now = l10n(scope);
    // The message goes to the window rather than this dialog, which may be gone by now.
    report(window, restored ? now.restoreDone() : now.restoreFailed());
    if (self)
        co_await self->reload();
}

// --- flows ---

QCoro::Task<void> renameActiveProfile(QWidget* anchor, AppScope& scope) {
    const Profile* active = activeProfileProvider(scope).valueOrNull();
    if (!active || !anchor)
        co_return;
    // The id and name are copied because the active profile pointer is not used after the dialog
    // is awaited.
    const QString id = active->id;
    const QString current = active->name;
    const AppLocalizations texts = l10n(scope);
    auto* dialog = new RenameProfileDialog(texts, current);
    const std::shared_ptr<QString> entered = keepName(dialog);
    // Stops on cancel, on a blank name, and on an unchanged name.
    if (!co_await showDialog(anchor, dialog) || entered->isEmpty() || *entered == current)
        co_return;
    try {
        const QString name = *entered;
        co_await renameProfile(scope, id, name);
    } catch (...) {
        // The row keeps its stored name.
    }
}

QCoro::Task<void> deleteActiveProfile(QWidget* anchor, AppScope& scope) {
    const Profile* active = activeProfileProvider(scope).valueOrNull();
    if (!active || !anchor)
        co_return;
    const QString id = active->id;
    const QString name = active->name;
    // from tracks the anchor for the confirmation; the window is kept separately for the final
    // report.
    QPointer<QWidget> from(anchor);
    const QPointer<QWidget> window = windowOf(anchor);
    // The parent gate comes before the confirmation. Failing the gate, or losing the anchor
    // meanwhile, ends the flow silently.
    if (!co_await showParentGate(anchor, scope) || !from)
        co_return;
    const AppLocalizations texts = l10n(scope);
    const QStringList answers{texts.cancel(), texts.delete_()};
    auto* confirm = new ChoiceDialog(texts.deleteProfile(), texts.deleteProfileConfirm(name), answers);
    if (!co_await showDialog(from, confirm))
        co_return;
    QString message = texts.profileDeleted();
    try {
        // ProfileRefused means the profile was not deleted because it is the last one; the user is
        // told it was kept.
        co_await deleteProfileKeepingSnapshot(scope, id);
    } catch (const ProfileRefused&) {
        message = texts.lastProfileKept();
    } catch (...) {
        message.clear(); // nothing was deleted, and there is no text for other failures
    }
    if (!message.isEmpty())
        report(window, message);
}

QCoro::Task<void> showActiveProfileSnapshots(QWidget* anchor, AppScope& scope) {
    const Profile* active = activeProfileProvider(scope).valueOrNull();
    if (!active || !anchor)
        co_return;
    QPointer<QWidget> from(anchor);
    auto* dialog = new SnapshotsDialog(scope, active->id, active->name);
    // Filled before it opens: its size follows the list it shows then.
    co_await dialog->reload();
    // If the anchor died while the list was loading, the dialog is never shown. It has no parent,
    // so it is deleted here.
    if (!from) {
        delete dialog;
        co_return;
    }
    co_await showDialog(from, dialog);
}

QCoro::Task<void> importProfileWithChoice(QWidget* anchor, AppScope& scope) {
    QPointer<QWidget> from(anchor);
    const QPointer<QWidget> window = windowOf(anchor);
    FileDialogs* dialogs = scope.platform().fileDialogs;
    BackupService& backup = backupServiceProvider(scope);
    const AppLocalizations texts = l10n(scope);
    bool imported = false;
    try {
        // A missing file dialog is thrown into the catch below, so it is reported as a failed
        // import.
        if (!dialogs)
            throw std::runtime_error("no file dialog");
        const std::vector<FileTypeGroup> types = kalvoFiles();
        const std::optional<QString> file = co_await dialogs->openFile(types);
        // Dismissing the file dialog ends the flow with no message. Every co_return in this block
        // skips the report.
        if (!file)
            co_return;
        const QString path = *file;
        const nlohmann::ordered_json document = co_await backup.readProfileFile(path);
        const std::optional<QString> existing = co_await backup.existingProfileOf(document);
        // With no existing profile, the question is skipped and the file is added as a new
        // profile.
        int choice = AsNew;
        if (existing) {
            // The anchor is preferred, with the window as fallback. If neither is left, the import
            // stops silently.
            QWidget* over = from ? from.data() : window.data();
            if (!over)
                co_return;
            const QStringList answers{texts.cancel(), texts.importAsNew(), texts.importReplace()};
            const QString text = texts.importExistingText(profileNameOf(scope, *existing, document));
            auto* ask = new ChoiceDialog(texts.importExistingTitle(), text, answers);
            const std::shared_ptr<int> chosen = keepChoice(ask);
            co_await showDialog(over, ask);
            // The choice is read from the shared value, since the dialog has finished and may be
            // deleted.
            choice = *chosen;
            if (choice == Cancel)
                co_return;
        }
        QString id;
        if (choice == Replace) {
            // existing is set here, because Replace can only be chosen inside the branch above.
            id = *existing;
            co_await replaceProfileWith(scope, id, document);
        } else {
            id = co_await backup.importFromMap(document);
        }
        // The imported profile becomes the active one. Only reaching this point counts as success.
        co_await activeProfileNotifier(scope).switchTo(id);
        imported = true;
    } catch (...) {
    }
    // Any exception from reading, asking, importing or switching lands here as importFailed.
    report(window, imported ? texts.importDone() : texts.importFailed());
}

} // namespace kalvo
