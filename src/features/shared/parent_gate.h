#pragma once

#include <QCoroTask>
#include <QDialog>

class QLineEdit;

namespace kalvo {

class AppScope;

// The grown-ups question: a multiplication of two factors from 3 to 9, drawn afresh for each opening. One try:
// "ok" (or Enter) closes it with whether the answer was right; "cancel" and closing it any other way give false.
class ParentGateDialog : public QDialog {
    Q_OBJECT
public:
    ParentGateDialog(AppScope& scope, QWidget* parent = nullptr);

    int a() const { return _a; }
    int b() const { return _b; }
    QLineEdit* answerField() const { return _answer; }

    // Whether the entered text, without surrounding white space, reads as the integer a × b.
    static bool isRightAnswer(const QString& text, int a, int b);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int _a;
    int _b;
    QLineEdit* _answer;
};

// Asks the grown-ups question in context's window; true only for a right answer. Guards links that leave the
// application and the cloud account.
QCoro::Task<bool> showParentGate(QWidget* context, AppScope& scope);

} // namespace kalvo
