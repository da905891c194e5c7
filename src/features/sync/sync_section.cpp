/*
 * Builds the settings section for cloud sync: signing in or up, pushing and pulling profile
 * snapshots, opening one by share code, choosing the backend server, and the board exchange
 * buttons. SyncSection shows one set of rows for the sync service's state and updates them
 * whenever the service signals a change. Each action is a coroutine that guards the section and
 * its dialogs with QPointer, because they may be destroyed while it waits; failures end up as
 * snackbars on the window. The snapshot list paints its own two-line entries, with per-entry renew
 * and delete buttons laid over the space its delegate leaves free.
 */
#include "features/sync/sync_section.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/settings/settings_controls.h"
#include "features/settings/profile_manage.h"
#include "features/settings/settings_sheet.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/flow_layout.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/shared/parent_gate.h"
#include "data/repositories/backup_service.h"
#include "features/sync/obf_exchange.h"
#include "features/sync/sync_provider.h"
#include "features/sync/sync_service.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTimeZone>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kalvo {

namespace {

// One icon size for the section's buttons, the snapshot entry buttons and the themed icons drawn
// for them.
constexpr int kIconSize = 20;
// Texts start where the settings rows start their texts; the flat buttons' own padding lines their icons up with
// the texts.
constexpr int kTextInset = 8;

// A row of buttons from the leading edge that wraps when the section is narrow.
QWidget* buttonRow(QWidget* parent, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QWidget(parent);
    // Buttons are added in the order given, so the first sits at the leading edge and later ones
    // wrap onto new lines.
    auto* flow = new FlowLayout(8, 8, false, row);
    for (QPushButton* b : buttons)
        flow->addWidget(b);
    return row;
}

// Only the frame is set here; _retranslate gives the text and _applyIcons the icon, so both can
// follow language and theme changes.
QPushButton* actionButton(QWidget* parent, const char* objectName) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    button->setIconSize(QSize(kIconSize, kIconSize));
    return button;
}

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setFont(titleMediumFont(label->font()));
    return label;
}

// Title and details live in roles of their own, apart from the combined display text that the
// delegate clears before it draws.
constexpr int kTitleRole = Qt::UserRole + 1;
constexpr int kDetailsRole = Qt::UserRole + 2;

// A snapshot entry: the profile name on the first line, the details in a quieter colour below.
class SnapshotEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // With the text cleared, the style draws only the entry's background, selection and focus;
        // the combined two-line text would otherwise be drawn under the custom one.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The trailing end holds the entry's buttons (mirrored right to left).
        QRect area = opt.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        // Room for the entry buttons is cut from the trailing side. For a 300-pixel entry, 300 −
        // 2·8 padding − 88 leaves 196 pixels for the text.
        if (opt.direction == Qt::RightToLeft)
            area.setLeft(area.left() + kButtonsWidth);
        else
            area.setRight(area.right() - kButtonsWidth);
        const bool selected = opt.state & QStyle::State_Selected;
        QFont titleFont = opt.font;
        titleFont.setBold(true);
        const int titleHeight = QFontMetrics(titleFont).height();
        painter->save();
        painter->setFont(titleFont);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Long profile names end in an ellipsis within the text width instead of running under the
        // buttons.
        const QString title =
            QFontMetrics(titleFont).elidedText(index.data(kTitleRole).toString(), Qt::ElideRight, area.width());
        style->drawItemText(painter, QRect(area.left(), area.top(), area.width(), titleHeight),
                            Qt::AlignLeading | Qt::AlignVCenter, opt.palette, true, title);
        painter->setFont(opt.font);
        // Details use the title's colour at 70 % opacity; selected entries take the highlighted
        // text colour, so the text stays readable on the selection.
        QColor quiet = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        quiet.setAlphaF(0.7f);
        painter->setPen(quiet);
        // The details box starts below the title and a 2-pixel gap. visualAlignment turns the
        // leading edge into the right edge for right-to-left text, because Qt::AlignLeading alone
        // means left to a painter.
        painter->drawText(QRect(area.left(), area.top() + titleHeight + kLineGap, area.width(),
                                area.height() - titleHeight - kLineGap),
                          int(QStyle::visualAlignment(opt.direction, Qt::AlignLeading | Qt::AlignTop)),
                          isolatedTimestamp(index.data(kDetailsRole).toString()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        QFont titleFont = option.font;
        titleFont.setBold(true);
        // One bold title line, the gap, and two lines of details (time and share code). With a
        // 17-pixel title and 17-pixel line spacing: 17 + 2 + 34 = 53, plus 16 of padding gives 69.
        const int height = QFontMetrics(titleFont).height() + kLineGap + 2 * QFontMetrics(option.font).lineSpacing();
        return QSize(240, height + 2 * kPadding);
    }

private:
    // The time stamp keeps its own order ("3/1/25 14:05", or the right-to-left one of its locale) inside text of
    // the other direction.
    static QString isolatedTimestamp(QString details) {
        // The isolate closes first, at `end`, so that adding the opening mark at 0 afterwards does
        // not shift that index. "3/1/25 14:05\nCode: ABCD" becomes FSI + "3/1/25 14:05" + PDI +
        // "\nCode: ABCD". Details with no time start with the newline (end is 0) and stay as they
        // are.
        const qsizetype end = details.indexOf(QLatin1Char('\n'));
        if (end > 0) {
            details.insert(end, QChar(0x2069)); // pop directional isolate
            details.insert(0, QChar(0x2068));   // first-strong isolate: the locale's own order
        }
        return details;
    }

    static constexpr int kPadding = 8;
    static constexpr int kLineGap = 2;

public:
    // Two 40-pixel buttons plus the 8-pixel trailing margin of their row (88 in all); this must
    // match the fixed sizes and margins set in SnapshotChoiceDialog.
    static constexpr int kButtonsWidth = 2 * 40 + 8;
};

// Passes clicks on its empty parts on to the list below, so that they choose the entry.
class EntryButtons : public QWidget {
public:
    using QWidget::QWidget;
};

// The profile becomes active only after the pull has produced it; a failed pull throws before any
// switch.
QCoro::Task<void> pullAndSwitch(AppScope& scope, SyncService& sync, QString snapshotId) {
    const QString profileId = co_await sync.pullSnapshot(snapshotId);
    co_await activeProfileNotifier(scope).switchTo(profileId);
}

// Like pullAndSwitch, but the snapshot is found by its share code.
QCoro::Task<void> openAndSwitch(AppScope& scope, SyncService& sync, QString code) {
    const QString profileId = co_await sync.openByCode(code);
    co_await activeProfileNotifier(scope).switchTo(profileId);
}

// Room for a message of up to `lines` lines is kept from the start: the dialog is placed once, at its first size.
QLabel* errorLine(QWidget* parent, int lines) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Three lines at a 17-pixel line spacing keep 51 pixels free, so a message that appears later
    // does not resize the dialog.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB3, 0x26, 0x1E)); // the scheme's error tone
    label->setPalette(palette);
    return label;
}

void showError(QLabel* label, const QString& text) {
    label->setText(text);
}

// A dialog's title: its button's text without the ellipsis that says a dialog follows.
QString dialogTitle(QString buttonText) {
    // "Cloud server…" becomes "Cloud server"; a text without the trailing ellipsis is only
    // trimmed.
    if (buttonText.endsWith(QChar(0x2026)))
        buttonText.chop(1);
    return buttonText.trimmed();
}

// The operations are made here, outside the coroutines that run them: GCC 12 miscompiles lambdas that capture
// by value inside a coroutine.
std::function<QCoro::Task<void>()> accountOperation(SyncService& sync, bool signUp, QString email, QString password) {
    // Email and password are copied into the closure, so the operation still has them after the
    // dialog's password field has been cleared.
    return [&sync, signUp, email, password] {
        return signUp ? sync.signUp(email, password) : sync.signIn(email, password);
    };
}

std::function<QCoro::Task<void>()> pullOperation(AppScope& scope, SyncService& sync, QString snapshotId) {
    // The snapshot id is copied into the closure for the same reason; scope and service are held
    // by reference.
    return [&scope, &sync, snapshotId] { return pullAndSwitch(scope, sync, snapshotId); };
}

QCoro::Task<void> changeBackendTask(AppScope& scope, QUrl url, QString key) {
    // The settings are built inside the coroutine from its by-value parameters, which it owns, so
    // the dialog's text may change while the check runs.
    BackendSettings settings{std::move(url), std::move(key)};
    co_await changeBackend(scope, std::move(settings));
}

} // namespace

void installSyncSection(AppScope& scope) {
    addSettingsSection(scope, [](AppScope& s) -> QWidget* {
        // No sync section is built while no profile is active; the factory then gives no widget.
        if (!activeProfileProvider(s).valueOrNull())
            return nullptr;
        return new SyncSection(s);
    });
}

QDateTime parseBackendTimestamp(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|[+-]\d{2}(?::?\d{2})?)?$)"));
    // Accepts "2025-03-01T14:05", an optional seconds part with a fraction after "." or ",", and a
    // zone of "Z", "±hh", "±hhmm" or "±hh:mm"; any other text gives an invalid QDateTime.
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The fraction is padded and cut to milliseconds: "5" → "500" → 500, "12" → "1200" → 120,
    // "123456" → 123.
    const int ms = m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    // When seconds are absent, the empty capture reads as 0.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    // The pattern lets impossible dates such as 2025-02-30 through; QDate and QTime reject them
    // here.
    if (!date.isValid() || !time.isValid())
        return {};
    int offset = 0;
    const QString zone = m.captured(8);
    // "Z" (size 1) and no zone at all both keep offset 0. "+05:30" gives digits "0530" and 5·3600
    // + 30·60 = 19800; "-08" gives −28800, since the empty minutes read as 0.
    if (zone.size() > 1) {
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        offset = (digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60) * (zone.startsWith('-') ? -1 : 1);
    }
    // In its own zone, so that formatting shows the clock time as written (and no local daylight-saving gap
    // can move it).
    return QDateTime(date, time, QTimeZone(offset));
}

// --- account dialog ---

AccountDialog::AccountDialog(const QString& title, AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _email(new QLineEdit(this))
    , _password(new QLineEdit(this)) {
    // Both fields are children of the dialog, so they are destroyed with it; the caller reads them
    // through emailField and passwordField after it closes.
    const AppLocalizations t = l10n(scope);
    setMinimumWidth(360);
    QVBoxLayout* layout = dialogColumn(this, title);

    auto* form = new QFormLayout;
    form->setVerticalSpacing(8);
    _email->setObjectName(QStringLiteral("syncEmail"));
    _email->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    _email->setAccessibleName(t.syncEmail());
    _password->setObjectName(QStringLiteral("syncPassword"));
    _password->setEchoMode(QLineEdit::Password);
    // Typed exactly: no prediction, no automatic capitals, nothing kept by an input method.
    _password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                   Qt::ImhNoPredictiveText);
    _password->setStyleSheet(QStringLiteral("lineedit-password-character: 8226;")); // "•"
    _password->setAccessibleName(t.syncPassword());
    form->addRow(t.syncEmail(), _email);
    form->addRow(t.syncPassword(), _password);
    layout->addLayout(form);

    // The buttons are taken by the position of their labels: cancel first, then ok.
    const std::vector<QPushButton*> actions = addDialogActions(layout, {t.cancel(), t.ok()});
    _cancel = actions[0];
    _ok = actions[1];
    _ok->setDefault(true); // Enter in either field signs in
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Focus set before the dialog is shown may not take; showEvent sets it again.
    _email->setFocus();
}

void AccountDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus only takes once the dialog is in its window: typing starts in the address.
    _email->setFocus(Qt::OtherFocusReason);
}

// --- snapshot choice ---

QString SnapshotChoiceDialog::entryDetails(const SnapshotRow& row, const QString& shareCodeLabel,
                                          const QLocale& locale) {
    // A missing updatedAt parses as invalid, so `when` stays empty and the details begin with the
    // newline.
    const QDateTime time = parseBackendTimestamp(row.updatedAt.value_or(QString()));
    // The carer reads the time on their own clock, written the way their language writes it.
    const QDateTime local = time.toLocalTime();
    const QString when = time.isValid() ? locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                                              locale.toString(local.time(), QLocale::ShortFormat)
                                        : QString();
    // A missing or empty share code shows as a dash.
    const QString code = row.shareCode && !row.shareCode->isEmpty() ? *row.shareCode : QStringLiteral("–");
    // Two lines, for example "3/1/25 14:05\nShare code: ABCD"; the delegate draws them under the
    // title.
    return when + QLatin1Char('\n') + shareCodeLabel + QStringLiteral(": ") + code;
}

// The rows are copied so that setShareCode can rebuild an entry's details later with the same
// label and locale.
SnapshotChoiceDialog::SnapshotChoiceDialog(const std::vector<SnapshotRow>& rows, AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _list(new QListWidget(this))
    , _rows(rows)
    , _locale(l10n(scope).localeCode()) {
    const AppLocalizations t = l10n(scope);
    _shareCodeLabel = t.shareCode();
    const QColor iconColor = themeProvider(scope).get().scheme.primary;
    setMinimumWidth(360);
    QVBoxLayout* layout = dialogColumn(this, t.syncPull());
    _list->setObjectName(QStringLiteral("snapshotList"));
    _list->setAccessibleName(t.syncPull());
    _list->setSpacing(4);
    _list->setItemDelegate(new SnapshotEntryDelegate(_list));
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const SnapshotRow& row : rows) {
        const QString name = row.profileName.value_or(QString());
        const QString details = entryDetails(row, _shareCodeLabel, _locale);
        // The item text holds both lines, while the delegate draws from the two roles;
        // setShareCode keeps all three in step.
        auto* item = new QListWidgetItem(name + QLatin1Char('\n') + details, _list);
        // The snapshot id in Qt::UserRole is what _item searches for and what choosing an entry
        // returns.
        item->setData(Qt::UserRole, row.id);
        item->setData(kTitleRole, name);
        item->setData(kDetailsRole, details);
        item->setData(Qt::AccessibleTextRole, name);

        // The buttons are a widget of the viewport, placed over the item by setItemWidget; paint
        // leaves kButtonsWidth free for them.
        auto* buttons = new EntryButtons(_list->viewport());
        auto* rowLayout = new QHBoxLayout(buttons);
        rowLayout->setContentsMargins(0, 0, 8, 0);
        rowLayout->addStretch(1);
        const QString id = row.id;
        // Captures the loop's locals by reference, so it is used only within this iteration. The
        // object name is the prefix plus the snapshot id, which _entryButton relies on to find the
        // button again.
        const auto entryButton = [&](const QString& objectName, const QString& icon, const QString& tip) {
            auto* b = new QToolButton(buttons);
            b->setObjectName(objectName + id);
            b->setIcon(themedIcon(icon, iconColor, kIconSize));
            b->setIconSize(QSize(kIconSize, kIconSize));
            b->setToolTip(tip);
            b->setAccessibleName(tip + QStringLiteral(": ") + name);
            b->setAutoRaise(true);
            // 40 by 40, as kButtonsWidth assumes.
            b->setFixedSize(40, 40);
            rowLayout->addWidget(b);
            return b;
        };
        QToolButton* renew = entryButton(QStringLiteral("renew_"), QStringLiteral("redo"), t.renewShareCode());
        // In right-to-left layouts the redo icon is mirrored horizontally from a pixmap at the
        // screen's pixel ratio.
        if (layoutDirection() == Qt::RightToLeft) {
            // The arrow turns the way the text reads.
            const QPixmap arrow = iconPixmap(QStringLiteral("redo"), iconColor, kIconSize, devicePixelRatioF());
            renew->setIcon(QIcon(QPixmap::fromImage(arrow.toImage().mirrored(true, false))));
        }
        QToolButton* remove = entryButton(QStringLiteral("delete_"), QStringLiteral("delete"), t.delete_());
        // The dialog only reports the id (and the name, for the delete confirmation); SyncSection
        // runs the renew or delete and then updates the dialog.
        connect(renew, &QToolButton::clicked, this, [this, id] { Q_EMIT renewRequested(id); });
        connect(remove, &QToolButton::clicked, this, [this, id, name] { Q_EMIT deleteRequested(id, name); });
        _list->setItemWidget(item, buttons);
    }
    // Tall enough for every entry up to about six; more scroll.
    const int entries = std::min<int>(_list->count(), 6);
    const int entryHeight = _list->count() ? _list->sizeHintForRow(0) + 2 * _list->spacing() : 0;
    _list->setMinimumHeight(entries * entryHeight + 2 * _list->frameWidth() + 2 * _list->spacing());
    layout->addWidget(_list);
    // A click or Enter on an entry chooses it.
    const auto choose = [this](QListWidgetItem* item) {
        // The id is kept before accept so that the caller can read chosenId once the dialog has
        // closed.
        _chosen = item->data(Qt::UserRole).toString();
        accept();
    };
    connect(_list, &QListWidget::itemClicked, this, choose);
    connect(_list, &QListWidget::itemActivated, this, choose);
}

// A linear search by snapshot id; null once the entry has been removed or for an unknown id.
QListWidgetItem* SnapshotChoiceDialog::_item(const QString& snapshotId) const {
    for (int i = 0; i < _list->count(); ++i) {
        if (_list->item(i)->data(Qt::UserRole).toString() == snapshotId)
            return _list->item(i);
    }
    return nullptr;
}

QToolButton* SnapshotChoiceDialog::_entryButton(const QString& prefix, const QString& snapshotId) const {
    QListWidgetItem* item = _item(snapshotId);
    QWidget* buttons = item ? _list->itemWidget(item) : nullptr;
    // Null when the entry or its button widget is gone.
    return buttons ? buttons->findChild<QToolButton*>(prefix + snapshotId) : nullptr;
}

QToolButton* SnapshotChoiceDialog::renewButton(const QString& snapshotId) const {
    return _entryButton(QStringLiteral("renew_"), snapshotId);
}

QToolButton* SnapshotChoiceDialog::deleteButton(const QString& snapshotId) const {
    return _entryButton(QStringLiteral("delete_"), snapshotId);
}

void SnapshotChoiceDialog::setShareCode(const QString& snapshotId, const QString& code) {
    QListWidgetItem* item = _item(snapshotId);
    const auto row = std::find_if(_rows.begin(), _rows.end(), [&](const SnapshotRow& r) { return r.id == snapshotId; });
    // An unknown id changes nothing; otherwise the stored row, the item text and the details role
    // are updated together.
    if (!item || row == _rows.end())
        return;
    row->shareCode = code;
    const QString details = entryDetails(*row, _shareCodeLabel, _locale);
    item->setText(item->data(kTitleRole).toString() + QLatin1Char('\n') + details);
    item->setData(kDetailsRole, details);
}

void SnapshotChoiceDialog::removeEntry(const QString& snapshotId) {
    // Deleting the item takes it out of the list, and deleting null for an unknown id does
    // nothing. When the last entry goes, the dialog is rejected, so no choice comes back.
    delete _item(snapshotId);
    if (_list->count() == 0)
        reject();
}

// --- cloud server ---

CloudServerDialog::CloudServerDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _address(new QLineEdit(this))
    , _key(new QLineEdit(this))
    , _message(errorLine(this, 3)) {
    const AppLocalizations t = l10n(scope);
    setMinimumWidth(420);
    QVBoxLayout* layout = dialogColumn(this, dialogTitle(t.cloudServer()));
    auto* form = new QFormLayout;
    form->setVerticalSpacing(8);
    form->setHorizontalSpacing(12);
    // Both fields start with the settings the client uses now.
    const BackendSettings current = supabaseClientProvider(scope).settings();
    _address->setObjectName(QStringLiteral("cloudServerAddress"));
    _address->setPlaceholderText(QStringLiteral("https://"));
    _address->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    _address->setAccessibleName(t.cloudServerAddress());
    _address->setText(current.projectUrl.toString());
    // Addresses and keys read left to right whatever the interface language is.
    _address->setLayoutDirection(Qt::LeftToRight);
    _key->setObjectName(QStringLiteral("cloudServerKey"));
    _key->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    _key->setAccessibleName(t.cloudServerKey());
    _key->setText(current.apiKey);
    _key->setLayoutDirection(Qt::LeftToRight);
    form->addRow(t.cloudServerAddress(), _address);
    form->addRow(t.cloudServerKey(), _key);
    layout->addLayout(form);
    layout->addWidget(_message);
    const std::vector<QPushButton*> actions = addDialogActions(layout, {t.cancel(), t.ok()});
    _cancel = actions[0];
    _ok = actions[1];
    _ok->setDefault(true);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ok, &QPushButton::clicked, this, [this] { _apply(); });
    _address->setFocus();
}

void CloudServerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus only takes once the dialog is in its window.
    _address->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<void> CloudServerDialog::_apply() {
    // Ignores OK or Enter while a check is still running, so only one change runs at a time.
    if (_checking)
        co_return;
    // The dialog may be closed and destroyed during the check; self tells the code after the await
    // whether its members still exist.
    QPointer<CloudServerDialog> self(this);
    AppScope& scope = _scope;
    const AppLocalizations t = l10n(scope);
    const QString key = _key->text().trimmed();
    const QUrl given(_address->text().trimmed());
    BackendSettings candidate{given, key};
    // Any pair that isConfigured refuses, whether a value is missing or plain http goes to a
    // remote host, gets the insecure message without a request.
    if (!candidate.isConfigured()) {
        showError(_message, t.cloudServerInsecure());
        co_return;
    }
    _checking = true;
    _ok->setEnabled(false);
    QString failure;
    try {
        co_await changeBackendTask(scope, given, key);
    } catch (const BackendError& e) {
        // Network and Timeout mean nothing answered; any other backend error, and any other
        // exception, means something answered that is not a usable backend. In both cases
        // changeBackend has stored nothing.
        failure = e.kind() == BackendError::Kind::Network || e.kind() == BackendError::Kind::Timeout
                      ? t.cloudServerUnreachable()
                      : t.cloudServerWrong();
    } catch (...) {
        failure = t.cloudServerWrong();
    }
    if (!self)
        co_return;
    _checking = false;
    _ok->setEnabled(true);
    // Accepting only on success lets _onServer report the change.
    if (failure.isEmpty())
        accept();
    else
        showError(_message, failure);
}

// --- open by code ---

void OpenByCodeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    _code->setFocus(Qt::OtherFocusReason);
}

OpenByCodeDialog::OpenByCodeDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _code(new QLineEdit(this))
    , _message(errorLine(this, 2)) {
    const AppLocalizations t = l10n(scope);
    setMinimumWidth(360);
    QVBoxLayout* layout = dialogColumn(this, dialogTitle(t.openByCode()));
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    _code->setObjectName(QStringLiteral("shareCode"));
    _code->setAccessibleName(t.shareCode());
    _code->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
    _code->setLayoutDirection(Qt::LeftToRight);
    // Longer input is cut off at 32 characters while typing.
    _code->setMaxLength(32);
    form->addRow(t.shareCode(), _code);
    layout->addLayout(form);
    layout->addWidget(_message);
    const std::vector<QPushButton*> actions = addDialogActions(layout, {t.cancel(), t.ok()});
    _cancel = actions[0];
    _ok = actions[1];
    _ok->setDefault(true);
    // The message is copied before connecting, so the handler needs no access to the scope.
    const QString invalid = t.shareCodeInvalid();
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ok, &QPushButton::clicked, this, [this, invalid] {
        // Input that does not normalise shows the message and keeps the dialog open; a valid code
        // is kept in _accepted and closes it with accept.
        const std::optional<QString> code = SyncService::normalizedShareCode(_code->text());
        if (!code) {
            showError(_message, invalid);
            return;
        }
        _accepted = *code;
        accept();
    });
    _code->setFocus();
}

// --- section ---

SyncSection::SyncSection(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope) {
    setObjectName(QStringLiteral("syncSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    _title = heading(this);
    _signedInLine = new QLabel(this);
    _signedInLine->setWordWrap(true);
    _signedInLine->setObjectName(QStringLiteral("syncSignedInAs"));
    _signedInLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _push = actionButton(this, "syncPush");
    _pull = actionButton(this, "syncPull");
    _signOut = actionButton(this, "syncSignOut");
    _signIn = actionButton(this, "syncSignIn");
    _signUp = actionButton(this, "syncSignUp");
    _openByCode = actionButton(this, "openByCode");
    // Signed-in and signed-out actions are separate rows; _refresh shows at most one of them.
    _signedInRow = buttonRow(this, {_push, _pull, _openByCode, _signOut});
    _signedOutRow = buttonRow(this, {_signIn, _signUp});
    _noServerLine = new QLabel(this);
    _noServerLine->setObjectName(QStringLiteral("cloudNoServer"));
    _noServerLine->setWordWrap(true);
    _server = actionButton(this, "cloudServer");
    _serverRow = buttonRow(this, {_server});

    _exchangeTitle = heading(this);
    _exportBoard = actionButton(this, "obfExport");
    _importBoard = actionButton(this, "obfImport");
    _exchangeRow = buttonRow(this, {_exportBoard, _importBoard});

    // The labels get the same inset as the settings rows' texts; the buttons rely on their own
    // padding instead.
    for (QLabel* text : {_title, _signedInLine, _noServerLine, _exchangeTitle})
        text->setContentsMargins(kTextInset, 0, kTextInset, 0);
    layout->setSpacing(0);
    layout->addWidget(_title);
    layout->addSpacing(8);
    layout->addWidget(_signedInLine);
    layout->addSpacing(4);
    layout->addWidget(_signedInRow);
    layout->addWidget(_signedOutRow);
    layout->addWidget(_noServerLine);
    layout->addWidget(_serverRow);
    layout->addSpacing(8);
    layout->addWidget(makeDivider(this));
    layout->addSpacing(16);
    layout->addWidget(_exchangeTitle);
    layout->addSpacing(8);
    layout->addWidget(_exchangeRow);

    // The service is a scope cell captured by reference in the handlers below.
    SyncService& sync = syncServiceProvider(_scope);
    connect(_push, &QPushButton::clicked, this, [this, &sync] {
        const Profile* active = profile();
        if (!active)
            return;
        // Id and name are copied when the button is clicked, so a profile switch during the push
        // does not change what is pushed.
        const QString id = active->id;
        const QString name = active->name;
        runReported([&sync, id, name] { return sync.pushProfile(id, name); }, "syncDone");
    });
    connect(_signOut, &QPushButton::clicked, this,
            [this, &sync] { runReported([&sync] { return sync.signOut(); }, "ok"); });
    connect(_pull, &QPushButton::clicked, this, [this] { _onPull(); });
    connect(_signIn, &QPushButton::clicked, this, [this] { _onAccount(AccountMode::SignIn); });
    connect(_signUp, &QPushButton::clicked, this, [this] { _onAccount(AccountMode::SignUp); });
    connect(_openByCode, &QPushButton::clicked, this, [this] { _onOpenByCode(); });
    connect(_server, &QPushButton::clicked, this, [this] { _onServer(); });
    // Every change of the service's state redraws which rows are visible.
    connect(&sync, &SyncService::changed, this, &SyncSection::_refresh);
    connect(&themeProvider(_scope), &Cell::changed, this, &SyncSection::_applyIcons);
    connectBoardExchange(_scope, _exportBoard, _importBoard);

    // _retranslate ends with _refresh, so texts and visibility are set before the icons are added.
    _retranslate();
    _applyIcons();
    _refresh();
}

const Profile* SyncSection::profile() const {
    return activeProfileProvider(_scope).valueOrNull();
}

QCoro::Task<void> SyncSection::runReported(std::function<QCoro::Task<void>()> operation, const char* successKey) {
    // The snackbar goes to the window, which outlives the settings sheet if that is closed meanwhile.
    QPointer<QWidget> window = this->window();
    AppScope& scope = _scope;
    bool ok = true;
    try {
        // The operation starts inside the try, so a throw from creating the task and a failure
        // while it runs both end up as syncFailed.
        co_await operation();
    } catch (...) {
        ok = false;
    }
    if (window)
        showSnackbar(window, ok ? l10n(scope).text(successKey) : l10n(scope).syncFailed());
}

void SyncSection::_refresh() {
    const SyncService& sync = syncServiceProvider(_scope);
    // Without a server: only the no-server line. With a server but signed out: the sign-in row.
    // Signed in: the email line and the signed-in row. The server row is always shown.
    const bool server = sync.hasServer();
    const bool in = server && sync.signedIn();
    // Without a known email the line is formatted with an empty string; it is shown only while
    // signed in.
    _signedInLine->setText(l10n(_scope).syncSignedInAs(sync.userEmail().value_or(QString())));
    _signedInLine->setVisible(in);
    _signedInRow->setVisible(in);
    // Without a server a sign-in could only fail: only the set-up is offered.
    _signedOutRow->setVisible(server && !in);
    _noServerLine->setVisible(!server);
}

void SyncSection::_retranslate() {
    const AppLocalizations t = l10n(_scope);
    _title->setText(t.syncTitle());
    _push->setText(t.syncPush());
    _pull->setText(t.syncPull());
    _signOut->setText(t.syncSignOut());
    _signIn->setText(t.syncSignIn());
    _signUp->setText(t.syncSignUp());
    _openByCode->setText(t.openByCode());
    _noServerLine->setText(t.cloudNoServer());
    _server->setText(t.cloudServer());
    _exchangeTitle->setText(t.boardExchange());
    _exportBoard->setText(t.obfExport());
    _importBoard->setText(t.obfImport());
    _refresh();
}

void SyncSection::_applyIcons() {
    const QColor color = themeProvider(_scope).get().scheme.primary;
    _push->setIcon(themedIcon(QStringLiteral("cloud_upload"), color, kIconSize));
    _pull->setIcon(themedIcon(QStringLiteral("cloud_download"), color, kIconSize));
    _signOut->setIcon(themedIcon(QStringLiteral("logout"), color, kIconSize));
    _signIn->setIcon(themedIcon(QStringLiteral("login"), color, kIconSize));
    _signUp->setIcon(themedIcon(QStringLiteral("person_add"), color, kIconSize));
    _openByCode->setIcon(themedIcon(QStringLiteral("key"), color, kIconSize));
    _server->setIcon(themedIcon(QStringLiteral("settings"), color, kIconSize));
    _exportBoard->setIcon(themedIcon(QStringLiteral("file_upload"), color, kIconSize));
    _importBoard->setIcon(themedIcon(QStringLiteral("file_download"), color, kIconSize));
}

void SyncSection::changeEvent(QEvent* event) {
    // Texts follow a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

QCoro::Task<void> SyncSection::_onAccount(AccountMode mode) {
    QPointer<SyncSection> self(this);
    AppScope& scope = _scope;
    // The parent gate comes before any account dialog; a refusal or a destroyed section stops
    // here.
    if (!co_await showParentGate(this, scope) || !self)
        co_return;
    const AppLocalizations t = l10n(scope);
    // The dialog gets no parent here; showDialog receives the section as the widget to show it
    // from.
    auto* dialog = new AccountDialog(mode == AccountMode::SignUp ? t.syncSignUp() : t.syncSignIn(), scope);
    QPointer<AccountDialog> alive(dialog);
    const bool confirmed = co_await showDialog(this, dialog);
    if (!confirmed || !alive || !self)
        co_return;
    const QString email = dialog->emailField()->text().trimmed();
    const QString password = dialog->passwordField()->text();
    // The password is cleared from the field as soon as it has been read; only the operation's
    // closure keeps a copy.
    dialog->passwordField()->clear();
    co_await self->runReported(
        accountOperation(syncServiceProvider(scope), mode == AccountMode::SignUp, email, password), "syncDone");
}

QCoro::Task<void> SyncSection::_onPull() {
    QPointer<SyncSection> self(this);
    AppScope& scope = _scope;
    SyncService& sync = syncServiceProvider(scope);
    std::vector<SnapshotRow> rows;
    try {
        // A failed listing shows a snackbar and leaves rows empty; an empty list without failure
        // returns quietly as well.
        rows = co_await sync.listSnapshots();
    } catch (...) {
        if (self)
            showSnackbar(self->window(), l10n(scope).syncFailed());
    }
    if (rows.empty() || !self)
        co_return;
    auto* dialog = new SnapshotChoiceDialog(rows, scope);
    QPointer<SnapshotChoiceDialog> alive(dialog);
    // Renew and delete are connected before the dialog is shown, so their buttons work while it is
    // open.
    _connectEntries(dialog);
    const bool chosen = co_await showDialog(this, dialog);
    // Closing without choosing, or closing by deleting the last entry, leaves chosenId empty or
    // the dialog rejected, and nothing is pulled.
    if (!chosen || !alive || !self || !dialog->chosenId())
        co_return;
    co_await self->runReported(pullOperation(scope, sync, *dialog->chosenId()), "importDone");
}

void SyncSection::_connectEntries(SnapshotChoiceDialog* dialog) {
    // The handlers get a guarded pointer, because the dialog may close while a renew or delete is
    // still waiting for the backend.
    QPointer<SnapshotChoiceDialog> guarded(dialog);
    connect(dialog, &SnapshotChoiceDialog::renewRequested, this,
            [this, guarded](const QString& id) { _onRenew(guarded, id); });
    connect(dialog, &SnapshotChoiceDialog::deleteRequested, this,
            [this, guarded](const QString& id, const QString& name) { _onDelete(guarded, id, name); });
}

QCoro::Task<void> SyncSection::_onRenew(QPointer<SnapshotChoiceDialog> dialog, QString snapshotId) {
    QPointer<QWidget> window = this->window();
    AppScope& scope = _scope;
    try {
        const QString code = co_await syncServiceProvider(scope).renewShareCode(snapshotId);
        // The new code shows only if the dialog is still open; otherwise it is just stored on the
        // backend.
        if (dialog)
            dialog->setShareCode(snapshotId, code);
    } catch (...) {
        if (window)
            showSnackbar(window, l10n(scope).syncFailed());
    }
}

QCoro::Task<void> SyncSection::_onDelete(QPointer<SnapshotChoiceDialog> dialog, QString snapshotId, QString name) {
    QPointer<QWidget> window = this->window();
    AppScope& scope = _scope;
    if (!dialog)
        co_return;
    const AppLocalizations t = l10n(scope);
    const QStringList answers{t.cancel(), t.delete_()};
    // The confirmation is shown from the snapshot dialog, above it.
    auto* confirm = new ChoiceDialog(t.delete_(), t.deleteSnapshotConfirm(name), answers);
    // Accepted only through the delete answer.
    if (!co_await showDialog(dialog, confirm))
        co_return;
    try {
        co_await syncServiceProvider(scope).deleteSnapshot(snapshotId);
        // A successful delete removes the entry, which closes the dialog when it was the last.
        if (dialog)
            dialog->removeEntry(snapshotId);
    } catch (...) {
        if (window)
            showSnackbar(window, l10n(scope).syncFailed());
    }
}

QCoro::Task<void> SyncSection::_onServer() {
    QPointer<SyncSection> self(this);
    AppScope& scope = _scope;
    // Changing the server needs the parent gate, as account actions do; opening by code does not.
    if (!co_await showParentGate(this, scope) || !self)
        co_return;
    auto* dialog = new CloudServerDialog(scope);
    // True only after CloudServerDialog checked, stored and switched to the new backend.
    const bool changed = co_await showDialog(this, dialog);
    if (changed && self)
        showSnackbar(self->window(), l10n(scope).ok());
}

QCoro::Task<void> SyncSection::_onOpenByCode() {
    QPointer<SyncSection> self(this);
    QPointer<QWidget> window = this->window();
    AppScope& scope = _scope;
    auto* dialog = new OpenByCodeDialog(scope);
    QPointer<OpenByCodeDialog> alive(dialog);
    const bool confirmed = co_await showDialog(this, dialog);
    if (!confirmed || !alive || !self)
        co_return;
    // Read before the await, while the dialog is known to exist.
    const QString code = dialog->code();
    const AppLocalizations t = l10n(scope);
    QString message = t.importDone();
    try {
        co_await openAndSwitch(scope, syncServiceProvider(scope), code);
    } catch (const ProfileFormatError&) {
        message = t.importFailed(); // as for a profile file that is not one
    } catch (const std::exception& e) {
        // isNotFound tells an unknown share code apart from other failures.
        message = SyncService::isNotFound(e) ? t.shareCodeNotFound() : t.syncFailed();
    } catch (...) {
        message = t.syncFailed();
    }
    if (window)
        showSnackbar(window, message);
}

} // namespace kalvo
