#pragma once

#include <QCoroTask>
#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kalvo {

class AppScope;

// The PIN entry: a hidden field of at most 8 characters. "ok" (or Enter) checks the entry and closes with the
// result; "cancel" closes with false. Closing it otherwise (a click beside it, Escape) gives no result. While wrong
// tries have locked the PIN, the field is off and a message counts the seconds down. For a profile that scans or
// dwells, a keypad of digits, backspace and "ok" types into the field, so the PIN can be entered without a keyboard.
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
    // The keypad (nullptr when the profile neither scans nor dwells) and its key for one digit ("0".."9").
    QWidget* keypad() const { return _keypad; }
    QPushButton* digitKey(int digit) const;
    // The lock message; hidden while tries are taken.
    QLabel* lockLabel() const { return _lock; }
    // Re-reads the lock from the clock (a timer does this every quarter second).
    void refreshLock();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> _check();
    void _finish(bool result);
    QWidget* _makeKeypad();

    AppScope& _scope;
    std::shared_ptr<Outcome> _outcome;
    QLineEdit* _field;
    QWidget* _keypad = nullptr;
    QLabel* _lock;
    QPushButton* _cancel;
    QPushButton* _ok;
    QTimer* _lockTimer;
    bool _checking = false;
};

// Asks for the PIN in context's window; true when it was entered correctly. A wrong PIN, and "cancel" after
// something was typed, show the wrongPin snackbar (the lock message once the PIN is locked) while context is still
// there.
QCoro::Task<bool> showPinDialog(QWidget* context, AppScope& scope);

// Old PIN, new PIN twice; "save" changes the PIN and closes, or says in the dialog what is wrong and stays open.
class ChangePinDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChangePinDialog(AppScope& scope, QWidget* parent = nullptr);

    QLineEdit* oldField() const { return _old; }
    QLineEdit* newField() const { return _new; }
    QLineEdit* repeatField() const { return _repeat; }
    QLabel* message() const { return _message; }
    // The rule for a new PIN under the fields; it turns to the error colour when a new PIN breaks it.
    QLabel* rules() const { return _rules; }
    QPushButton* saveButton() const { return _save; }
    QPushButton* cancelButton() const { return _cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> _change();

    AppScope& _scope;
    QLineEdit* _old;
    QLineEdit* _new;
    QLineEdit* _repeat;
    QLabel* _rules;
    QLabel* _message;
    QPushButton* _cancel;
    QPushButton* _save;
    bool _busy = false;
};

// The edit-mode action: shows ChangePinDialog and, once the PIN changed, says so in a snackbar.
QCoro::Task<void> changePin(QWidget* context, AppScope& scope);

} // namespace kalvo
