#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"
#include "features/talker/tts_service.h"

#include <QCoroTask>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace kalvo {

class AppScope;
class NavRow;
class StepSlider;
class SwitchRow;
class TalkerScreen;

// The installed voices of one language, best first; each language's list is fetched once and then kept.
AsyncCell<QList<TtsVoice>>& _voicesProvider(AppScope& scope, const QString& languageCode);

// Builds one more section for the end of the settings sheet (for example cloud sync and board exchange); it
// reads what it shows for the active profile from the scope. The sheet owns the returned widget, which spans the
// sheet's rows and insets its texts as they do.
using SettingsSectionFactory = std::function<QWidget*(AppScope& scope)>;
// Registers a section that every settings sheet opened afterwards shows at its end, in registration order.
void addSettingsSection(AppScope& scope, SettingsSectionFactory factory);

// The settings of the active profile: language, voice, speech, accessibility, and the profiles (switch, create,
// export, import, rename, delete, snapshots). Every control shows the stored value and writes through
// ActiveProfileNotifier; the sheet keeps no copy of its own, so closing it discards nothing.
class SettingsSheet : public QDialog {
    Q_OBJECT
public:
    explicit SettingsSheet(AppScope& scope, QWidget* parent = nullptr);
    ~SettingsSheet() override;

    // Appends a section, after a divider, at the end of the list; the sheet owns it.
    void addSection(QWidget* section);

    // The controls, for tests and for the accessibility tree.
    QScrollArea* scrollArea() const { return _scroll; }
    bool loading() const;
    // The load error shown in place of the settings; empty otherwise.
    QString loadError() const;
    NavRow* languageRow() const { return _languageRow; }
    QWidget* voiceWarning() const { return _voiceWarning; }
    QWidget* voiceRow() const { return _voiceRow; }
    QComboBox* voiceList() const { return _voiceList; }
    SwitchRow* speakEachWordRow() const { return _speakEachWord; }
    SwitchRow* showLabelsRow() const { return _showLabels; }
    StepSlider* speechRateSlider() const { return _rate; }
    StepSlider* pitchSlider() const { return _pitch; }
    SwitchRow* scanningRow() const { return _scanning; }
    QWidget* scanIntervalRow() const { return _intervalRow; }
    QLabel* scanIntervalTitle() const { return _intervalTitle; }
    StepSlider* scanIntervalSlider() const { return _interval; }
    SwitchRow* auditoryCuesRow() const { return _auditoryCues; }
    QLabel* acceptDelayTitle() const { return _delayTitle; }
    StepSlider* acceptDelaySlider() const { return _delay; }
    SwitchRow* incognitoRow() const { return _incognito; }
    QList<QRadioButton*> profileRows() const;
    QPushButton* newProfileButton() const { return _newProfile; }
    QPushButton* exportButton() const { return _export; }
    QPushButton* importButton() const { return _import; }
    QPushButton* renameButton() const { return _rename; }
    QPushButton* deleteProfileButton() const { return _deleteProfile; }
    QPushButton* snapshotsButton() const { return _snapshots; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _refresh();
    void _refreshVoices(const Profile& profile);
    void _refreshProfiles();
    void _retranslate();
    void _applyTheme();
    // Runs a write; when it fails, the controls return to the stored values. A slider's writes hold its handle
    // where the user put it until the last of them has finished.
    void _write(QCoro::Task<void> task, StepSlider* slider = nullptr);
    QCoro::Task<void> _writeTask(QCoro::Task<void> task, QPointer<StepSlider> slider);

    QCoro::Task<void> _chooseLanguage();
    QCoro::Task<void> _chooseVoice(QString voiceName);
    QCoro::Task<void> _createProfile();
    QCoro::Task<void> _exportProfile();

    AppScope& _scope;
    QStackedWidget* _states;
    QLabel* _error;
    QScrollArea* _scroll;
    QLabel* _title;
    NavRow* _languageRow;
    QWidget* _voiceWarning;
    QLabel* _voiceWarningIcon;
    QLabel* _voiceWarningText;
    QWidget* _voiceRow;
    QLabel* _voiceTitle;
    QComboBox* _voiceList;
    SwitchRow* _speakEachWord;
    SwitchRow* _showLabels;
    QLabel* _rateTitle;
    StepSlider* _rate;
    QLabel* _pitchTitle;
    StepSlider* _pitch;
    QLabel* _accessibilityHeading;
    SwitchRow* _scanning;
    QWidget* _intervalRow;
    QLabel* _intervalTitle;
    StepSlider* _interval;
    SwitchRow* _auditoryCues;
    QLabel* _delayTitle;
    StepSlider* _delay;
    SwitchRow* _incognito;
    QLabel* _profilesHeading;
    QStackedWidget* _profilesStates;
    QLabel* _profilesError;
    QWidget* _profilesBox;
    QVBoxLayout* _profilesLayout;
    QPushButton* _newProfile;
    QPushButton* _export;
    QPushButton* _import;
    QPushButton* _rename;
    QPushButton* _deleteProfile;
    QPushButton* _snapshots;
    QVBoxLayout* _sections;

    // The language whose voice list is shown, and the watch on it.
    QString _voicesLanguage;
    QMetaObject::Connection _voicesWatch;
    // (id, name, language) of the shown profile rows, to rebuild them only when the list changes.
    std::vector<std::tuple<QString, QString, QString>> _shownProfiles;
    bool _shownOnce = false;
};

// Opens a settings sheet for the active profile over anchor's window, with the registered extra sections.
// Completes when the sheet is closed.
QCoro::Task<void> showSettingsSheet(QWidget* anchor, AppScope& scope);
// Puts the settings action on the talker's toolbar: each use opens a new settings sheet over its window.
void installSettingsAction(TalkerScreen& talker, AppScope& scope);

} // namespace kalvo
