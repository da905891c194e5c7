#pragma once

#include "data/db/records.h"
#include "features/sync/sync_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace kalvo {

class AppScope;
class SnapshotChoiceDialog;
struct SnapshotRow;

// The settings sheet's section for the cloud account and the board exchange, acting on the profile active at each
// click (the sheet can switch profiles while it is open): a heading;
// signed in, the account line and the buttons upload, download and sign out; signed out, sign in and create
// account; without a server only a line saying so; then the cloud server button (behind the grown-ups question); a
// divider; the board exchange heading with export and import of the board. Every failure shows "syncFailed"
// unless a more precise message exists; the section follows the service's signed-in state and server.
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
    QPushButton* openByCodeButton() const { return _openByCode; }
    QPushButton* serverButton() const { return _server; }
    QLabel* noServerLine() const { return _noServerLine; }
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
    void _connectEntries(SnapshotChoiceDialog* dialog);
    QCoro::Task<void> _onServer();
    QCoro::Task<void> _onOpenByCode();
    QCoro::Task<void> _onRenew(QPointer<SnapshotChoiceDialog> dialog, QString snapshotId);
    QCoro::Task<void> _onDelete(QPointer<SnapshotChoiceDialog> dialog, QString snapshotId, QString name);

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
    QPushButton* _openByCode;
    QLabel* _noServerLine;
    QPushButton* _server;
    QWidget* _serverRow;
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* _email;
    QLineEdit* _password;
    QPushButton* _ok;
    QPushButton* _cancel;
};

// The choice among the account's snapshots: one entry per row, in the given order; choosing one closes the dialog
// with that row's id. Each entry also offers a new share code and deletion, which stay in the dialog.
class SnapshotChoiceDialog : public QDialog {
    Q_OBJECT
public:
    SnapshotChoiceDialog(const std::vector<SnapshotRow>& rows, AppScope& scope, QWidget* parent = nullptr);

    QListWidget* list() const { return _list; }
    std::optional<QString> chosenId() const { return _chosen; }
    // The entry's buttons; null for an id not listed.
    QToolButton* renewButton(const QString& snapshotId) const;
    QToolButton* deleteButton(const QString& snapshotId) const;
    // Shows a renewed code in the entry of that row.
    void setShareCode(const QString& snapshotId, const QString& code);
    // Takes the entry of that row away; closes the dialog when none is left.
    void removeEntry(const QString& snapshotId);

    // The second text of an entry: the time stamp in local time in the locale's short date and time (one without
    // a zone is taken as UTC, as the backend writes it), a line break, then "<shareCode>: " and the code, or "–"
    // without one.
    static QString entryDetails(const SnapshotRow& row, const QString& shareCodeLabel, const QLocale& locale);

Q_SIGNALS:
    void renewRequested(const QString& snapshotId);
    void deleteRequested(const QString& snapshotId, const QString& name);

private:
    QListWidgetItem* _item(const QString& snapshotId) const;
    QToolButton* _entryButton(const QString& prefix, const QString& snapshotId) const;

    QListWidget* _list;
    std::vector<SnapshotRow> _rows;
    QString _shareCodeLabel;
    QLocale _locale;
    std::optional<QString> _chosen;
};

// The project address and public key of the cloud server, checked with one request before they are stored; the
// dialog stays open with a message while they are not usable.
class CloudServerDialog : public QDialog {
    Q_OBJECT
public:
    CloudServerDialog(AppScope& scope, QWidget* parent = nullptr);

    QLineEdit* addressField() const { return _address; }
    QLineEdit* keyField() const { return _key; }
    QLabel* message() const { return _message; }
    QPushButton* okButton() const { return _ok; }
    QPushButton* cancelButton() const { return _cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> _apply();

    AppScope& _scope;
    QLineEdit* _address;
    QLineEdit* _key;
    QLabel* _message;
    QPushButton* _ok;
    QPushButton* _cancel;
    bool _checking = false;
};

// The share code of someone else's snapshot; only a well-formed code closes it.
class OpenByCodeDialog : public QDialog {
    Q_OBJECT
public:
    OpenByCodeDialog(AppScope& scope, QWidget* parent = nullptr);

    QLineEdit* codeField() const { return _code; }
    QLabel* message() const { return _message; }
    QPushButton* okButton() const { return _ok; }
    QPushButton* cancelButton() const { return _cancel; }
    // The code as the backend stores it, once accepted.
    QString code() const { return _accepted; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* _code;
    QLabel* _message;
    QPushButton* _ok;
    QPushButton* _cancel;
    QString _accepted;
};

// A backend time stamp (ISO 8601, any number of fractional digits, with or without a zone) as written: the clock
// time it names in its own zone. Invalid for anything else.
QDateTime parseBackendTimestamp(const QString& text);

} // namespace kalvo
