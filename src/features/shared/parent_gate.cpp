/*
 * Builds a small dialog that asks for the product of two random numbers, each from 3 to 9. OK or
 * Return closes it as accepted only when the typed answer is right, and as rejected otherwise;
 * Cancel rejects. showParentGate opens a fresh dialog through showDialog and yields the outcome.
 */
#include "features/shared/parent_gate.h"

#include "app/app_providers.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace kalvo {

ParentGateDialog::ParentGateDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _answer(new QLineEdit(this)) {
    // A generator of its own per opening, seeded from the system's entropy.
    QRandomGenerator random(QRandomGenerator::system()->generate());
    // bounded(7) gives 0 to 6, so each factor falls in 3 to 9 and the product in 9 to 81.
    _a = int(random.bounded(7)) + 3;
    _b = int(random.bounded(7)) + 3;

    const AppLocalizations texts = l10n(scope);
    QVBoxLayout* column = dialogColumn(this, texts.parentGateTitle());
    column->addWidget(dialogText(texts.parentGateQuestion(_a, _b), 16, QFont::Normal, this));
    column->addSpacing(12);

    QFont answerFont = _answer->font();
    answerFont.setPixelSize(24);
    _answer->setFont(answerFont);
    _answer->setAlignment(Qt::AlignCenter);
    // Three digits are enough for the largest product, 81.
    _answer->setMaxLength(3);
    _answer->setInputMethodHints(Qt::ImhDigitsOnly);
    _answer->setAccessibleName(texts.parentGateQuestion(_a, _b));
    column->addWidget(_answer);

    const auto actions = addDialogActions(column, {texts.cancel(), texts.ok()});
    QPushButton* cancel = actions[0];
    QPushButton* ok = actions[1];
    setMinimumWidth(320);

    // A wrong answer rejects at once instead of letting the user try again, so each opening allows
    // a single guess.
    const auto check = [this] { done(isRightAnswer(_answer->text(), _a, _b) ? Accepted : Rejected); };
    connect(ok, &QPushButton::clicked, this, check);
    connect(_answer, &QLineEdit::returnPressed, this, check);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ParentGateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so the answer field has the keyboard as soon as the
    // dialog appears.
    _answer->setFocus(Qt::OtherFocusReason);
}

bool ParentGateDialog::isRightAnswer(const QString& text, int a, int b) {
    bool ok = false;
    // Surrounding spaces are trimmed and the number is read in base 10. For a = 4 and b = 7, " 28
    // " is accepted, while "28a" fails to parse and "27" is rejected.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok && value == a * b;
}

QCoro::Task<bool> showParentGate(QWidget* context, AppScope& scope) {
    // Each call builds a new dialog, so every opening draws a new question.
    return showDialog(context, new ParentGateDialog(scope));
}

} // namespace kalvo
