#pragma once

#include <QCoroTask>
#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kalvo {

class AppScope;

// The PIN entry: a hidden field of at most 8 characters. "ok" (or Enter) checks the entry and closes with the
// result; "cancel" closes with false. Closing it otherwise (a click beside it, Escape) gives no result.
class PinDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog ended with, kept beyond the dialog's life.
    struct Outcome {
        std::optional<bool> result; // empty: dismissed without an answer
        QString entered;
    };

    PinDialog(AppScope& scope, std::shared_ptr<Outcome> outcome, QWidget* parent = nullptr);

    QLineEdit* field() const { return _field; }
    QPushButton* okButton() const { return _ok; }
    QPushButton* cancelButton() const { return _cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> _check();
    void _finish(bool result);

    AppScope& _scope;
    std::shared_ptr<Outcome> _outcome;
    QLineEdit* _field;
    QPushButton* _cancel;
    QPushButton* _ok;
};

// Asks for the PIN in context's window; true when it was entered correctly. A wrong PIN, and "cancel" after
// something was typed, show the wrongPin snackbar while context is still there.
QCoro::Task<bool> showPinDialog(QWidget* context, AppScope& scope);

} // namespace kalvo
