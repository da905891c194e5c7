/*
 * Provides two dialogs over the PIN service: one asks for the PIN, the other changes it. PinDialog
 * writes its answer into a shared Outcome, so showPinDialog can read it after the dialog has
 * closed. A keypad is added for users who scan or dwell. While the service reports a lock, the
 * field, keypad and OK button are disabled and refreshLock polls every 250 ms. Checks and changes
 * run as coroutines that ignore a second press and survive the dialog being destroyed while they
 * wait.
 */
#include "features/edit/pin_dialog.h"

#include "app/app_providers.h"
#include "features/edit/edit_providers.h"
#include "features/edit/pin_service.h"
#include "features/shared/access_options.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kalvo {

namespace {

void hideTyping(QLineEdit* field) {
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 8226;")); // "•"
    field->setMaxLength(PinService::kMaxDigits);
    field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}

// Someone who scans or dwells has no keyboard to type the PIN with.
bool wantsKeypad(AppScope& scope) {
    // No active profile counts as no scanning, so only the dwell time decides.
    const Profile* profile = activeProfileProvider(scope).valueOrNull();
    return (profile && profile->scanningEnabled) || accessOptionsProvider(scope).get().dwellMs > 0;
}

void setErrorInk(QLabel* label, AppScope& scope) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, themeProvider(scope).get().scheme.error);
    label->setPalette(palette);
}

} // namespace

PinDialog::PinDialog(AppScope& scope, std::shared_ptr<Outcome> outcome, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _outcome(std::move(outcome))
    , _field(new QLineEdit(this))
    , _lockTimer(new QTimer(this)) {
    const AppLocalizations texts = l10n(scope);
    QVBoxLayout* column = dialogColumn(this, texts.enterPin());

    hideTyping(_field);
    _field->setAccessibleName(texts.enterPin());
    column->addWidget(_field);
    column->addSpacing(6);
    column->addWidget(dialogText(texts.pinHint(), 12, QFont::Normal, this));
    // Decided once, when the dialog is built; changing the options later neither adds nor removes
    // the keypad.
    if (wantsKeypad(scope)) {
        _keypad = _makeKeypad();
        column->addSpacing(8);
        column->addWidget(_keypad);
        _field->setProperty("kalvoScanSkip", true); // the keys type; the field only shows the dots
    }
    _lock = dialogText(QString(), 14, QFont::Medium, this);
    _lock->setObjectName(QStringLiteral("pinLocked"));
    setErrorInk(_lock, scope);
    column->addSpacing(6);
    column->addWidget(_lock);
    // The actions come back in the order given: cancel first, OK second.
    const auto actions = addDialogActions(column, {texts.cancel(), texts.ok()});
    _cancel = actions[0];
    _ok = actions[1];
    setMinimumWidth(320);

    connect(_cancel, &QPushButton::clicked, this, [this] { _finish(false); });
    // OK, Enter and the keypad's OK all run the same check, which ignores a press while a check is
    // already running.
    connect(_ok, &QPushButton::clicked, this, [this] { ignoreFailure(_check()); });
    connect(_field, &QLineEdit::returnPressed, this, [this] { ignoreFailure(_check()); });
    _lockTimer->setInterval(250);
    connect(_lockTimer, &QTimer::timeout, this, &PinDialog::refreshLock);
    // Sets the lock state at once, so a dialog opened during a lock starts disabled and shows its
    // countdown.
    refreshLock();
}

QWidget* PinDialog::_makeKeypad() {
    const AppLocalizations texts = l10n(_scope);
    auto* pad = new QWidget(this);
    pad->setObjectName(QStringLiteral("pinKeypad"));
    pad->setLayoutDirection(Qt::LeftToRight); // a keypad reads 1 2 3 in every language, as on a telephone
    const auto& scheme = themeProvider(_scope).get().scheme;
    // Tonal keys, as on the keyboard page: the scanning outline in the primary colour stands out against them.
    pad->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 12px; }"
                                      "QPushButton:pressed { background: %4; color: %5; }")
                           .arg(scheme.secondaryContainer.name(), scheme.onSecondaryContainer.name(),
                                scheme.outlineVariant.name(), scheme.primary.name(), scheme.onPrimary.name()));
    auto* grid = new QGridLayout(pad);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    auto makeKey = [pad](const QString& text) {
        auto* key = new QPushButton(text, pad);
        key->setMinimumSize(64, 48);
        key->setFocusPolicy(Qt::NoFocus); // the field keeps the focus and Enter
        key->setAutoDefault(false);
        QFont f = key->font();
        f.setPixelSize(20);
        key->setFont(f);
        return key;
    };
    // Telephone order: 1 2 3 / 4 5 6 / 7 8 9 / backspace 0 ok. Digits are Western: the PIN is stored that way.
    for (int digit = 0; digit <= 9; ++digit) {
        QPushButton* key = makeKey(QString::number(digit));
        key->setObjectName(QStringLiteral("pinDigit%1").arg(digit));
        // A key inserts its digit at the cursor rather than appending it.
        connect(key, &QPushButton::clicked, this, [this, digit] { _field->insert(QString::number(digit)); });
        // Digits 1 to 9 fill rows 0 to 2 from left to right: 5 gives row (5-1)/3 = 1 and column
        // (5-1)%3 = 1. Zero sits in the middle of row 3, between backspace and OK.
        if (digit == 0)
            grid->addWidget(key, 3, 1);
        else
            grid->addWidget(key, (digit - 1) / 3, (digit - 1) % 3);
    }
    QPushButton* back = makeKey(QString());
    back->setObjectName(QStringLiteral("pinBackspace"));
    back->setIcon(themedIcon(QStringLiteral("backspace"), scheme.onSecondaryContainer, 24));
    back->setIconSize(QSize(24, 24));
    back->setAccessibleName(texts.keyBackspace());
    back->setToolTip(texts.keyBackspace());
    connect(back, &QPushButton::clicked, _field, &QLineEdit::backspace);
    grid->addWidget(back, 3, 0);
    QPushButton* ok = makeKey(texts.ok());
    ok->setObjectName(QStringLiteral("pinKeypadOk"));
    connect(ok, &QPushButton::clicked, this, [this] { ignoreFailure(_check()); });
    grid->addWidget(ok, 3, 2);
    return pad;
}

// Null when the dialog has no keypad; keys are found by the object names given in _makeKeypad.
QPushButton* PinDialog::digitKey(int digit) const {
    return _keypad ? _keypad->findChild<QPushButton*>(QStringLiteral("pinDigit%1").arg(digit)) : nullptr;
}

void PinDialog::refreshLock() {
    // Asks the service on each call; the dialog keeps no lock time of its own.
    const int seconds = pinServiceProvider(_scope).lockedForSeconds();
    const bool locked = seconds > 0;
    _lock->setText(locked ? l10n(_scope).pinLocked(seconds) : QString());
    _lock->setVisible(locked);
    _field->setEnabled(!locked);
    if (_keypad)
        _keypad->setEnabled(!locked);
    // OK stays disabled while a check runs, as well as during a lock.
    _ok->setEnabled(!locked && !_checking);
    // The timer runs only while locked, so the countdown text updates and the dialog unlocks
    // itself when the time ends.
    if (locked && !_lockTimer->isActive())
        _lockTimer->start();
    if (!locked) {
        _lockTimer->stop();
        // When a lock ends while the dialog is shown, focus returns to the field.
        if (isVisible() && !_field->hasFocus())
            _field->setFocus(Qt::OtherFocusReason);
    }
}

void PinDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    _field->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<void> PinDialog::_check() {
    // A second press during a check, or any press during a lock, does nothing.
    if (_checking || pinServiceProvider(_scope).lockedForMs() > 0)
        co_return;
    _checking = true;
    // The dialog may be destroyed while tryPin is awaited; self becomes null then, and nothing
    // after the await touches it.
    QPointer<PinDialog> self(this);
    // The text is read before the await, so keys typed during the check do not change what is
    // checked.
    const QString entered = _field->text();
    bool right = false;
    try {
        // Only Check::Right counts as correct; any other answer is a refusal.
        right = co_await pinServiceProvider(_scope).tryPin(entered) == PinService::Check::Right;
    } catch (...) {
        right = false; // no readable PIN: nobody gets in
    }
    if (self && self->isVisible()) {
        self->_checking = false;
        self->_finish(right);
    }
}

void PinDialog::_finish(bool result) {
    // The first answer wins, whether it comes from cancel or from a check.
    if (_outcome->result)
        return; // already answered
    _outcome->result = result;
    // Kept for showPinDialog, which shows a message only when something was typed.
    _outcome->entered = _field->text();
    done(result ? Accepted : Rejected);
}

QCoro::Task<bool> showPinDialog(QWidget* context, AppScope& scope) {
    QPointer<QWidget> screen(context);
    // Shared with the dialog, so the answer outlives the dialog.
    auto outcome = std::make_shared<PinDialog::Outcome>();
    auto* dialog = new PinDialog(scope, outcome);
    co_await showDialog(context, dialog);
    // The field's text at the moment the dialog closed decides the message.
    if (outcome->result == false && !outcome->entered.isEmpty() && screen && screen->isVisible()) {
        const int locked = pinServiceProvider(scope).lockedForSeconds();
        // Shows the remaining lock time when the service now reports a lock, and otherwise the
        // wrong-PIN text.
        showSnackbar(screen, locked > 0 ? l10n(scope).pinLocked(locked) : l10n(scope).wrongPin());
    }
    // A dialog closed without _finish leaves result empty. It then shows no snackbar, because an
    // empty optional does not equal false, and the function returns false.
    co_return outcome->result.value_or(false);
}

// --- change ---

ChangePinDialog::ChangePinDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _old(new QLineEdit(this))
    , _new(new QLineEdit(this))
    , _repeat(new QLineEdit(this)) {
    const AppLocalizations texts = l10n(scope);
    QVBoxLayout* column = dialogColumn(this, texts.changePin());
    // Each field gets a label above it, the same hidden typing as the PIN field, and its label as
    // its accessible name.
    for (auto [field, text] :
         {std::pair{_old, texts.pinOld()}, std::pair{_new, texts.pinNew()}, std::pair{_repeat, texts.pinRepeat()}}) {
        column->addWidget(dialogText(text, 12, QFont::Normal, this));
        column->addSpacing(2);
        hideTyping(field);
        field->setAccessibleName(text);
        column->addWidget(field);
        column->addSpacing(8);
    }
    _rules = dialogText(texts.pinRules(), 12, QFont::Normal, this);
    column->addWidget(_rules);
    _message = dialogText(QString(), 14, QFont::Medium, this);
    _message->setObjectName(QStringLiteral("pinMessage"));
    setErrorInk(_message, scope);
    _message->hide();
    column->addSpacing(6);
    column->addWidget(_message);
    const auto actions = addDialogActions(column, {texts.cancel(), texts.save()});
    _cancel = actions[0];
    _save = actions[1];
    setMinimumWidth(320);
    // Cancel closes the dialog directly, with no check.
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save, &QPushButton::clicked, this, [this] { ignoreFailure(_change()); });
    // Enter walks to the next field, and saves from the last.
    connect(_old, &QLineEdit::returnPressed, this, [this] { _new->setFocus(Qt::TabFocusReason); });
    connect(_new, &QLineEdit::returnPressed, this, [this] { _repeat->setFocus(Qt::TabFocusReason); });
    connect(_repeat, &QLineEdit::returnPressed, this, [this] { ignoreFailure(_change()); });
}

void ChangePinDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    _old->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<void> ChangePinDialog::_change() {
    if (_busy)
        co_return;
    _busy = true;
    QPointer<ChangePinDialog> self(this);
    // The scope is held in a local so the code after the await does not reach it through the
    // object.
    AppScope& scope = _scope;
    // All three texts are read before the await, so typing during the change has no effect on it.
    const QString oldPin = _old->text();
    const QString newPin = _new->text();
    const QString repeated = _repeat->text();
    PinService::Change result = PinService::Change::WrongOld;
    try {
        result = co_await pinServiceProvider(scope).changePin(oldPin, newPin, repeated);
    } catch (...) {
        result = PinService::Change::WrongOld; // an unreadable PIN cannot be confirmed
    }
    // The dialog was destroyed while waiting, so there is nothing left to update.
    if (!self)
        co_return;
    self->_busy = false;
    if (result == PinService::Change::Changed) {
        // Accepting closes the dialog; changePin then shows its snackbar.
        self->accept();
        co_return;
    }
    const AppLocalizations texts = l10n(scope);
    QLineEdit* focus = self->_old;
    // A broken rule shows as the rule itself in the error colour, not as a second copy of it.
    self->_rules->setPalette(self->palette());
    // Each failure picks its message and the field to focus: the old PIN by default, the new PIN
    // for a broken format, and the repeat for a mismatch.
    switch (result) {
    case PinService::Change::WrongOld:
        self->_message->setText(texts.wrongPin());
        break;
    case PinService::Change::Locked:
        self->_message->setText(texts.pinLocked(pinServiceProvider(scope).lockedForSeconds()));
        break;
    case PinService::Change::BadFormat:
        // The rules text itself turns red, and the message is cleared so it is hidden below.
        setErrorInk(self->_rules, scope);
        self->_message->clear();
        focus = self->_new;
        break;
    case PinService::Change::Mismatch:
        self->_message->setText(texts.pinMismatch());
        focus = self->_repeat;
        break;
    case PinService::Change::Changed:
        break;
    }
    // Hidden when empty, as after a format error.
    self->_message->setVisible(!self->_message->text().isEmpty());
    // Selecting the text lets the next typing replace it.
    focus->selectAll();
    focus->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<void> changePin(QWidget* context, AppScope& scope) {
    QPointer<QWidget> screen(context);
    // The snackbar shows only when showDialog yields true and the screen still exists.
    if (co_await showDialog(context, new ChangePinDialog(scope)) && screen)
        showSnackbar(screen, l10n(scope).pinChanged());
}

} // namespace kalvo
