#pragma once

#include "data/repositories/auto_backup.h"

#include <QCoroTask>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kalvo {

class AppLocalizations;
class AppScope;

// Managing profiles from the settings sheet. Every flow acts on the profile that is active when it starts and
// reports over anchor's window, which outlives the sheet.

// A question with a row of answers, the first of which cancels. Closes with the index of the answer (0 also
// for Escape or a click beside it).
class ChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ChoiceDialog(const QString& title, const QString& text, const QStringList& answers, QWidget* parent = nullptr);

    QList<QPushButton*> answers() const { return _answers; }
    int choice() const { return _choice; }

private:
    QList<QPushButton*> _answers;
    int _choice = 0;
};

// The new name of a profile, prefilled with its current one. Save stays off while the name is blank.
class RenameProfileDialog : public QDialog {
    Q_OBJECT
public:
    RenameProfileDialog(const AppLocalizations& texts, const QString& current, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return _name; }
    QPushButton* saveButton() const { return _save; }
    QString name() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* _name;
    QPushButton* _save;
};

// The snapshots of one profile, newest first, each with its time, its button count and Restore. A restore asks
// first, and the list is read again afterwards (the state before it is then the newest entry).
class SnapshotsDialog : public QDialog {
    Q_OBJECT
public:
    SnapshotsDialog(AppScope& scope, QString profileId, QString profileName, QWidget* parent = nullptr);

    // Reads the list again; completes when it is shown.
    QCoro::Task<void> reload();

    // One per shown entry, in order.
    QList<QPushButton*> restoreButtons() const { return _restores; }
    QStringList entryTimes() const;
    QLabel* emptyText() const { return _empty; }

protected:
    // A restore may bring back another language: the dialog follows it.
    void changeEvent(QEvent* event) override;

private:
    void _show(const std::vector<SnapshotEntry>& entries);
    QCoro::Task<void> _restore(QString path, QString time);

    AppScope& _scope;
    QString _profileId;
    QString _profileName;
    QScrollArea* _scroll;
    QVBoxLayout* _rows;
    QLabel* _empty;
    QLabel* _title;
    QPushButton* _ok;
    std::vector<SnapshotEntry> _entries;
    QList<QPushButton*> _restores;
    QList<QLabel*> _times;
};

QCoro::Task<void> renameActiveProfile(QWidget* anchor, AppScope& scope);
// Asks the grown-ups question, then for confirmation, then deletes and keeps a snapshot.
QCoro::Task<void> deleteActiveProfile(QWidget* anchor, AppScope& scope);
QCoro::Task<void> showActiveProfileSnapshots(QWidget* anchor, AppScope& scope);
// Asks for a profile file; one that names a profile already here asks whether to add it as a new profile or to
// replace that one. The imported profile becomes active.
QCoro::Task<void> importProfileWithChoice(QWidget* anchor, AppScope& scope);

} // namespace kalvo
