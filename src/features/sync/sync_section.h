#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalvo {

class AppScope;
struct SnapshotRow;

// The settings sheet's section for the cloud account and the board exchange, acting on the profile active at each
// click (the sheet can switch profiles while it is open): a heading;
// signed in, the account line and the buttons upload, download and sign out; signed out, sign in and create
// account; a divider; the board exchange heading with export and import
// of the board. Every failure shows "syncFailed"; the section
// follows the service's signed-in state.
class SyncSection : public QWidget {
    Q_OBJECT
public:
    explicit SyncSection(AppScope& scope, QWidget* parent = nullptr);

    // Runs an operation the way every action of this section does: its success text (message key) or
    // "syncFailed" in a snackbar; the error itself is not shown.
    QCoro::Task<void> runReported(std::function<QCoro::Task<void>()> operation, const char* successKey);

    // The profile the actions act on now: the active one; null while none is loaded.
    const Profile* profile() const;
    QLabel* title() const { return _title; }
    QLabel* signedInLine() const { return _signedInLine; }
    QPushButton* pushButton() const { return _push; }
    QPushButton* pullButton() const { return _pull; }
    QPushButton* signOutButton() const { return _signOut; }
    QPushButton* signInButton() const { return _signIn; }
    QPushButton* signUpButton() const { return _signUp; }
    QLabel* exchangeTitle() const { return _exchangeTitle; }
    QWidget* exchangeRow() const { return _exchangeRow; }
    QPushButton* exportBoardButton() const { return _exportBoard; }
    QPushButton* importBoardButton() const { return _importBoard; }

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class AccountMode { SignIn, SignUp };

    void _refresh();
    void _retranslate();
    void _applyIcons();
    QCoro::Task<void> _onAccount(AccountMode mode);
    QCoro::Task<void> _onPull();

    AppScope& _scope;
    QLabel* _title;
    QLabel* _signedInLine;
    QWidget* _signedInRow;
    QWidget* _signedOutRow;
    QPushButton* _push;
    QPushButton* _pull;
    QPushButton* _signOut;
    QPushButton* _signIn;
    QPushButton* _signUp;
    QLabel* _exchangeTitle;
    QWidget* _exchangeRow;
    QPushButton* _exportBoard;
    QPushButton* _importBoard;
};

// Shows a SyncSection for the active profile at the end of every settings sheet opened from now on.
void installSyncSection(AppScope& scope);

// The e-mail and password dialog of the account, titled by its action (sign in or create account).
class AccountDialog : public QDialog {
    Q_OBJECT
public:
    AccountDialog(const QString& title, AppScope& scope, QWidget* parent = nullptr);

    QLineEdit* emailField() const { return _email; }
    QLineEdit* passwordField() const { return _password; }
    QPushButton* okButton() const { return _ok; }
    QPushButton* cancelButton() const { return _cancel; }

private:
    QLineEdit* _email;
    QLineEdit* _password;
    QPushButton* _ok;
    QPushButton* _cancel;
};

// The choice among the account's snapshots: one entry per row, in the given order; choosing one closes the dialog
// with that row's id.
class SnapshotChoiceDialog : public QDialog {
    Q_OBJECT
public:
    SnapshotChoiceDialog(const std::vector<SnapshotRow>& rows, AppScope& scope, QWidget* parent = nullptr);

    QListWidget* list() const { return _list; }
    std::optional<QString> chosenId() const { return _chosen; }

    // The second text of an entry: the time stamp in local time as "M/d/yyyy HH:mm" (one without a zone is
    // taken as UTC, as the backend writes it), a line break, then "<shareCode>: " and the code, or "–" without one.
    static QString entryDetails(const SnapshotRow& row, const QString& shareCodeLabel);

private:
    QListWidget* _list;
    std::optional<QString> _chosen;
};

// A backend time stamp (ISO 8601, any number of fractional digits, with or without a zone) as written: the clock
// time it names in its own zone. Invalid for anything else.
QDateTime parseBackendTimestamp(const QString& text);

} // namespace kalvo
