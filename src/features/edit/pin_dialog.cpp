#include "features/edit/pin_dialog.h"

#include "app/app_providers.h"
#include "features/edit/edit_providers.h"
#include "features/edit/pin_service.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

PinDialog::PinDialog(AppScope& scope, std::shared_ptr<Outcome> outcome, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _outcome(std::move(outcome))
    , _field(new QLineEdit(this)) {
    const AppLocalizations texts = l10n(scope);
    QVBoxLayout* column = dialogColumn(this, texts.enterPin());

    _field->setEchoMode(QLineEdit::Password);
    _field->setStyleSheet(QStringLiteral("lineedit-password-character: 8226;")); // "•"
    _field->setMaxLength(8);
    _field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    _field->setAccessibleName(texts.enterPin());
    column->addWidget(_field);
    column->addSpacing(6);
    column->addWidget(dialogText(texts.pinHint(), 12, QFont::Normal, this));
    const auto actions = addDialogActions(column, {texts.cancel(), texts.ok()});
    _cancel = actions[0];
    _ok = actions[1];
    setMinimumWidth(320);

    connect(_cancel, &QPushButton::clicked, this, [this] { _finish(false); });
    connect(_ok, &QPushButton::clicked, this, [this] { ignoreFailure(_check()); });
    connect(_field, &QLineEdit::returnPressed, this, [this] { ignoreFailure(_check()); });
}

void PinDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    _field->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<void> PinDialog::_check() {
    QPointer<PinDialog> self(this);
    const QString entered = _field->text();
    bool right = false;
    try {
        right = co_await pinServiceProvider(_scope).verify(entered);
    } catch (...) {
        right = false; // no readable PIN: nobody gets in
    }
    if (self && self->isVisible())
        self->_finish(right);
}

void PinDialog::_finish(bool result) {
    if (_outcome->result)
        return; // already answered
    _outcome->result = result;
    _outcome->entered = _field->text();
    done(result ? Accepted : Rejected);
}

QCoro::Task<bool> showPinDialog(QWidget* context, AppScope& scope) {
    QPointer<QWidget> screen(context);
    auto outcome = std::make_shared<PinDialog::Outcome>();
    auto* dialog = new PinDialog(scope, outcome);
    co_await showDialog(context, dialog);
    // The field's text at the moment the dialog closed decides the message.
    if (outcome->result == false && !outcome->entered.isEmpty() && screen && screen->isVisible())
        showSnackbar(screen, l10n(scope).wrongPin());
    co_return outcome->result.value_or(false);
}

} // namespace kalvo
