#pragma once

#include "l10n/app_localizations.h"

#include <QCoroTask>
#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QListView;

namespace kalvo {

class LanguageListModel;

// The language picker: a search field over the catalogue's languages, each named in its own script. Changes
// nothing itself; it closes with the tapped row's code.
class LanguagePickerSheet : public QDialog {
    Q_OBJECT
public:
    // What the list's rows hold besides the native name (the display text).
    enum Role { CodeRole = Qt::UserRole, SubtitleRole, RtlRole, MarkRole };
    // The mark at a row's end: the current language, or a language without interface texts.
    enum Mark { NoMark, CheckMark, TranslateMark };

    LanguagePickerSheet(AppLocalizations texts, QString currentCode, QWidget* parent = nullptr);
    ~LanguagePickerSheet() override;

    QLineEdit* searchField() const { return _search; }
    QListView* list() const { return _list; }
    // The codes of the listed rows, in their order.
    QStringList shownCodes() const;
    // Closes the sheet with the code as its answer.
    void choose(const QString& code);

Q_SIGNALS:
    void chosen(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString _current;
    QLineEdit* _search;
    QListView* _list;
    LanguageListModel* _model;
    bool _done = false;
};

// Opens the picker as a bottom sheet over anchor's window at 85 % of its height. Completes with the chosen code,
// or nothing when the sheet is dismissed.
QCoro::Task<std::optional<QString>> showLanguagePicker(QWidget* anchor, AppLocalizations texts, QString currentCode);

} // namespace kalvo
