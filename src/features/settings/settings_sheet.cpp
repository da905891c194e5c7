/*
 * Builds the settings sheet: a stacked widget that shows a busy page, an error text or a
 * scrollable list of controls for the active profile's speech, scanning and profile settings. Each
 * control writes its own field through the active profile notifier at once, while the active
 * profile, profile list, theme and voices cells call _refresh, _refreshProfiles or _applyTheme,
 * which show the stored values without emitting user signals. Sliders count their running writes
 * so that a refresh does not pull a dragged handle back, and _writeTask refreshes after a failed
 * write or when a slider's last write ends. Sections registered with addSettingsSection are built
 * for each new sheet in showSettingsSheet and added below a divider, and installSettingsAction
 * opens the sheet from the talker screen.
 */
#include "features/settings/settings_sheet.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "core/languages.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/vocab_seeder.h"
#include "features/settings/access_rows.h"
#include "features/settings/language_picker.h"
#include "features/settings/speaker_row.h"
#include "features/settings/profile_manage.h"
#include "features/settings/settings_controls.h"
#include "features/shared/busy_indicator.h"
#include "features/shared/flow_layout.h"
#include "features/shared/icons.h"
#include "features/shared/modal.h"
#include "features/talker/talker_screen.h"
#include "features/talker/tts_provider.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace kalvo {

namespace {

// Upper bound of the voice drop-down's width; its entry texts are elided to this width less 48
// pixels.
constexpr int kVoiceListMaxWidth = 220;
// Side inset of the texts inside rows; the list's own margins are 16 less this, so texts end up 16
// pixels in.
constexpr int kInset = 8;
// Height argument handed to showBottomSheet with the sheet.
constexpr double kSheetHeight = 0.9;

// The sliders work in whole steps; these map a step to its stored value and back.
double rateOf(int step) {
    // The rate slider runs over steps 2..10, so rates go from 0.2 to 1.0; step 7 gives 0.7.
    return step / 10.0;
}
int rateStep(double rate) {
    // Rounds to the nearest tenth and clamps to the slider's range: 0.75 gives lround(7.5) = 8,
    // and 0.05 gives 1, clamped to 2.
    return std::clamp(int(std::lround(rate * 10)), 2, 10);
}
double pitchOf(int step) {
    // Steps 0..6 give pitches 0.5..2.0 in quarters; step 2 gives 1.0.
    return 0.5 + 0.25 * step;
}
int pitchStep(double pitch) {
    // The inverse of pitchOf, snapped to the nearest step: 1.1 gives lround(2.4) = 2, shown as
    // 1.0; anything out of range clamps to 0..6.
    return std::clamp(int(std::lround((pitch - 0.5) / 0.25)), 0, 6);
}
qint64 intervalOf(int step) {
    // Half a second per step, so steps 1..8 give 500..4000 ms; the cast comes first so the product
    // is 64-bit.
    return qint64(step) * 500;
}
int intervalStep(qint64 ms) {
    // 1200 ms gives lround(2.4) = 2; a stored 0 ms clamps to step 1, the slider's lowest.
    return std::clamp(int(std::lround(double(ms) / 500)), 1, 8);
}
qint64 delayOf(int step) {
    // A tenth of a second per step, so steps 0..10 give 0..1000 ms.
    return qint64(step) * 100;
}
int delayStep(qint64 ms) {
    // lround rounds halves away from zero: 250 ms gives step 3 (300 ms); the clamp keeps 0..10.
    return std::clamp(int(std::lround(double(ms) / 100)), 0, 10);
}

// Shows the page of states that fits the cell: its first page while it loads, error with the cell's text, or
// content. True when the cell has a value.
template <class T>
bool showState(const AsyncValueCell<T>& cell, QStackedWidget* states, QLabel* error, QWidget* content) {
    // Loading is checked first, so a cell that is reloading shows page 0 even when it also holds
    // an older value or error.
    if (cell.isLoading()) {
        states->setCurrentIndex(0);
        return false;
    }
    // An error wins over a value; the error label gets the cell's text before its page is shown.
    if (cell.hasError()) {
        error->setText(cell.errorText());
        states->setCurrentWidget(error);
        return false;
    }
    // Only here does the caller go on to read the cell's value.
    states->setCurrentWidget(content);
    return true;
}

// A number with its Latin unit, kept in that order inside right-to-left text.
QString isolated(const QString& text, const QWidget* shownIn) {
    // Left-to-right text needs no marks and comes back unchanged.
    if (!shownIn->isRightToLeft())
        return text;
    return QChar(0x2066) + text + QChar(0x2069); // left-to-right isolate ... pop directional isolate
}

// The language's own name from the catalogue, or the bare code.
QString languageName(const QString& code) {
    // A code missing from the catalogue is shown as it is.
    const auto language = languageFor(code);
    return language ? language->nativeName : code;
}

// Keeps the factories registered with addSettingsSection, stored in the scope under
// "settingsSections".
struct SectionFactories : QObject {
    std::vector<SettingsSectionFactory> factories;
};

SectionFactories& sectionFactories(AppScope& scope) {
    // The lambda builds the holder only when the scope has none under that name; both registering
    // and building sheets go through here.
    return scope.cell<SectionFactories>("settingsSections", [] { return std::make_unique<SectionFactories>(); });
}

// Word-wrapped and inset by kInset on both sides so its text lines up with the rows; callers that
// sit inside an inset row set the margins back to zero.
QLabel* newLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setContentsMargins(kInset, 0, kInset, 0);
    return label;
}

// A slider with its title row above it.
QWidget* sliderRow(QLabel* title, StepSlider* slider, QWidget* parent) {
    // The row carries the kInset margins, so the title's own margins from newLabel are cleared to
    // avoid insetting it twice.
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(kInset, 8, kInset, 0);
    column->setSpacing(0);
    title->setContentsMargins(0, 0, 0, 0);
    column->addWidget(title);
    column->addWidget(slider);
    return row;
}

// The name and language of a new profile.
class NewProfileDialog : public QDialog {
public:
    // Starts with the given language shown in the language row; the name field is empty and Create
    // closes the dialog as accepted whatever its text.
    NewProfileDialog(AppLocalizations texts, QString languageCode, const KalvoTheme& theme)
        : _texts(std::move(texts))
        , _code(std::move(languageCode))
        , _name(new QLineEdit(this))
        , _language(new NavRow(this)) {
        setObjectName(QStringLiteral("NewProfileDialog"));
        setAccessibleName(_texts.newProfile());
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 16);
        column->setSpacing(0);
        auto* title = new QLabel(_texts.newProfile(), this);
        title->setFont(titleLargeFont(title->font()));
        column->addWidget(title);
        column->addSpacing(16);
        auto* nameLabel = new QLabel(_texts.profileName(), this);
        nameLabel->setFont(bodySmallFont(nameLabel->font()));
        // Ties the label to the field, so the label's mnemonic and screen readers lead to the name
        // field.
        nameLabel->setBuddy(_name);
        column->addWidget(nameLabel);
        column->addSpacing(4);
        _name->setAccessibleName(_texts.profileName());
        _name->setMinimumWidth(320);
        column->addWidget(_name);
        column->addSpacing(8);
        // The arrow is drawn in the theme's colour at the screen's pixel ratio, so it stays sharp
        // on high-density screens.
        _language->setTrailingIcon(
            iconPixmap(QStringLiteral("arrow_drop_down"), theme.scheme.onSurfaceVariant, 24, devicePixelRatioF()));
        column->addWidget(_language);
        column->addSpacing(16);
        auto* actions = new QHBoxLayout;
        actions->addStretch(1);
        auto* cancel = new QPushButton(_texts.cancel(), this);
        cancel->setFlat(true);
        auto* create = new QPushButton(_texts.create(), this);
        create->setDefault(true);
        actions->addWidget(cancel);
        actions->addWidget(create);
        column->addLayout(actions);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(create, &QPushButton::clicked, this, &QDialog::accept);
        // The picker runs as a coroutine; the returned task is not kept, and its result is applied
        // inside _pickLanguage.
        connect(_language, &NavRow::clicked, this, [this] { _pickLanguage(); });
        // Fills the row's subtitle before the dialog is shown.
        _showLanguage();
        _name->setFocus();
    }

    // Untrimmed; keepEntries trims it when the dialog is accepted.
    QString name() const { return _name->text(); }
    QString languageCode() const { return _code; }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        _name->setFocus(); // typing starts at once
    }

private:
    // The row keeps a fixed title and shows the chosen language's own name as its subtitle.
    void _showLanguage() { _language->setTexts(_texts.settingsLanguage(), languageName(_code)); }

    QCoro::Task<void> _pickLanguage() {
        // The dialog can be closed and deleted while the picker is open, so after the await only
        // the guarded pointer is used.
        QPointer<NewProfileDialog> self(this);
        const std::optional<QString> code = co_await showLanguagePicker(this, _texts, _code);
        // A cancelled picker leaves the language as it was.
        if (!self || !code)
            co_return;
        self->_code = *code;
        self->_showLanguage();
    }

    AppLocalizations _texts;
    QString _code;
    QLineEdit* _name;
    NavRow* _language;
};

// The dialog is gone once it has finished: what was entered, (trimmed name, language), kept when it is accepted.
// A plain function: lambdas inside coroutines are a GCC 12 hazard.
std::shared_ptr<std::pair<QString, QString>> keepEntries(NewProfileDialog* dialog) {
    // Shared so that the values outlive the dialog; the caller and the lambda each hold a
    // reference.
    auto entered = std::make_shared<std::pair<QString, QString>>();
    // The dialog is the context object, so the connection ends with it; accepted fires before the
    // dialog is done, while name() can still be read.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, entered] {
        *entered = {dialog->name().trimmed(), dialog->languageCode()};
    });
    // Both strings stay empty unless the dialog was accepted, which is why the caller also checks
    // the name.
    return entered;
}

} // namespace

// One voices cell per language code, stored in the scope as "voices:" plus the code, so every
// sheet asking for the same language shares it.
AsyncCell<QList<TtsVoice>>& _voicesProvider(AppScope& scope, const QString& languageCode) {
    const QByteArray name = "voices:" + languageCode.toUtf8();
    // The by-reference capture is only used while the scope builds the cell inside this call; the
    // cell's own lambda copies the scope pointer and the code.
    return scope.cell<AsyncCell<QList<TtsVoice>>>(name.constData(), [&] {
        AppScope* s = &scope;
        auto cell = std::make_unique<AsyncCell<QList<TtsVoice>>>(
            [s, languageCode] { return ttsProvider(*s)._voicesFor(languageCode); });
        // Starts loading at once, so the first read already finds the cell loading rather than
        // empty.
        cell->recompute();
        return cell;
    });
}

// Factories are kept in the order they were added; only sheets built afterwards get the new
// section.
void addSettingsSection(AppScope& scope, SettingsSectionFactory factory) {
    sectionFactories(scope).factories.push_back(std::move(factory));
}

SettingsSheet::SettingsSheet(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _states(new QStackedWidget(this))
    , _error(newLabel(this))
    , _scroll(new QScrollArea(this)) {
    setObjectName(QStringLiteral("SettingsSheet"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The states widget takes the whole sheet; which of its three pages shows follows the active
    // profile cell.
    outer->addWidget(_states);

    // Loading, failed, loaded.
    auto* busyPage = new QWidget;
    // Added first, so it is page 0, which showState shows while loading and loading() tests.
    auto* busyLayout = new QVBoxLayout(busyPage);
    busyLayout->setContentsMargins(32, 32, 32, 32);
    busyLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);
    _states->addWidget(busyPage);
    _error->setContentsMargins(32, 32, 32, 32);
    _error->setAlignment(Qt::AlignCenter);
    // The error text can be selected with the mouse, so it can be copied.
    _error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _states->addWidget(_error);
    // The third page holds every control and is the content page for showState.
    _states->addWidget(_scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("SettingsContent"));
    auto* list = new QVBoxLayout(content);
    // Rows stand kInset further in, so that tappable rows can show their highlight around their texts.
    list->setContentsMargins(16 - kInset, 16, 16 - kInset, 16);
    list->setSpacing(0);
    _scroll->setWidget(content);
    // The content follows the viewport's width and horizontal scrolling is off, so long texts wrap
    // instead of widening the list.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the content paints a background, so the sheet's own background
    // shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    _title = newLabel(content);
    _title->setFont(titleLargeFont(_title->font()));
    list->addWidget(_title);
    list->addSpacing(8);

    _languageRow = new NavRow(content);
    list->addWidget(_languageRow);
    // Shown only for languages whose words about the speaker change with the speaker's gender.
    list->addWidget(new SpeakerRow(scope, content));

    // Shown in place of the voice row when the voices for the profile's language loaded as an
    // empty list.
    _voiceWarning = new QWidget(content);
    auto* warning = new QHBoxLayout(_voiceWarning);
    warning->setContentsMargins(kInset, 4, kInset, 4);
    warning->setSpacing(8);
    _voiceWarningIcon = new QLabel(_voiceWarning);
    _voiceWarningText = newLabel(_voiceWarning);
    _voiceWarningText->setContentsMargins(0, 0, 0, 0);
    _voiceWarningText->setFont(bodySmallFont(_voiceWarningText->font()));
    warning->addWidget(_voiceWarningIcon, 0, Qt::AlignTop);
    warning->addWidget(_voiceWarningText, 1);
    // Both voice widgets stay hidden until _refreshVoices has a loaded list.
    _voiceWarning->hide();
    list->addWidget(_voiceWarning);

    _voiceRow = new QWidget(content);
    auto* voice = new QHBoxLayout(_voiceRow);
    voice->setContentsMargins(kInset, 8, kInset, 8);
    voice->setSpacing(16);
    _voiceTitle = newLabel(_voiceRow);
    _voiceTitle->setContentsMargins(0, 0, 0, 0);
    _voiceList = new DropDown(_voiceRow);
    _voiceList->setMaximumWidth(kVoiceListMaxWidth);
    // The box sizes to its longest entry, up to kVoiceListMaxWidth.
    _voiceList->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    voice->addWidget(_voiceTitle, 1);
    voice->addWidget(_voiceList);
    _voiceRow->hide();
    list->addWidget(_voiceRow);

    _speakEachWord = new SwitchRow(content);
    _showLabels = new SwitchRow(content);
    list->addWidget(_speakEachWord);
    list->addWidget(_showLabels);
    _rateTitle = newLabel(content);
    // Each slider's range matches the clamp of its step function, so a stored value always maps to
    // a step the slider can show.
    _rate = new StepSlider(2, 10, content);
    list->addWidget(sliderRow(_rateTitle, _rate, content));
    _pitchTitle = newLabel(content);
    _pitch = new StepSlider(0, 6, content);
    list->addWidget(sliderRow(_pitchTitle, _pitch, content));

    list->addSpacing(8);
    list->addWidget(makeDivider(content));
    list->addSpacing(16);
    _accessibilityHeading = newLabel(content);
    _accessibilityHeading->setFont(titleMediumFont(_accessibilityHeading->font()));
    list->addWidget(_accessibilityHeading);
    _scanning = new SwitchRow(content);
    list->addWidget(_scanning);
    _intervalTitle = newLabel(content);
    _interval = new StepSlider(1, 8, content);
    // Kept as a member so that _refresh can hide the interval slider while scanning is off.
    _intervalRow = sliderRow(_intervalTitle, _interval, content);
    list->addWidget(_intervalRow);
    _auditoryCues = new SwitchRow(content);
    list->addWidget(_auditoryCues);
    _delayTitle = newLabel(content);
    _delay = new StepSlider(0, 10, content);
    list->addWidget(sliderRow(_delayTitle, _delay, content));
    _incognito = new SwitchRow(content);
    list->addWidget(_incognito);
    list->addWidget(new AccessRows(scope, content));

    list->addSpacing(8);
    list->addWidget(makeDivider(content));
    list->addSpacing(16);
    _profilesHeading = newLabel(content);
    _profilesHeading->setFont(titleMediumFont(_profilesHeading->font()));
    list->addWidget(_profilesHeading);
    list->addSpacing(4);
    // Pages in the same order as the sheet's own states: progress first, so showState shows it
    // while the list loads, then the error and the rows.
    _profilesStates = new QStackedWidget(content);
    auto* progress = new QProgressBar;
    // A range of 0..0 makes the bar run without a value, as a busy bar.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(4);
    auto* progressPage = new QWidget;
    auto* progressLayout = new QVBoxLayout(progressPage);
    progressLayout->setContentsMargins(kInset, 8, kInset, 8);
    progressLayout->addWidget(progress);
    _profilesStates->addWidget(progressPage);
    _profilesError = newLabel(content);
    _profilesStates->addWidget(_profilesError);
    _profilesBox = new QWidget;
    _profilesLayout = new QVBoxLayout(_profilesBox);
    _profilesLayout->setContentsMargins(0, 0, 0, 0);
    _profilesLayout->setSpacing(0);
    _profilesStates->addWidget(_profilesBox);
    // Maximum vertical policy keeps the block from growing past its size hint inside the list.
    _profilesStates->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    list->addWidget(_profilesStates);
    list->addSpacing(8);

    auto* actions = new QWidget(content);
    auto* flow = new FlowLayout(8, 8, false, actions);
    _newProfile = new QPushButton(actions);
    _export = new QPushButton(actions);
    _import = new QPushButton(actions);
    _rename = new QPushButton(actions);
    _deleteProfile = new QPushButton(actions);
    _snapshots = new QPushButton(actions);
    // The buttons get their texts in _retranslate and their icons in _applyTheme.
    for (QPushButton* b : {_newProfile, _export, _import, _rename, _deleteProfile, _snapshots}) {
        b->setFlat(true);
        b->setIconSize(QSize(20, 20));
        flow->addWidget(b);
    }
    list->addWidget(actions);

    // Filled by addSection after construction; it sits below the profile actions and above the
    // final stretch.
    _sections = new QVBoxLayout;
    // Sections inset their texts themselves, so that their dividers and buttons line up with those above.
    _sections->setContentsMargins(0, 0, 0, 0);
    _sections->setSpacing(0);
    list->addLayout(_sections);
    // The stretch keeps the rows at the top when the content is shorter than the viewport.
    list->addStretch(1);

    // Every control writes its own column at once; sliders once per step passed.
    auto& notifier = activeProfileNotifier(scope);
    connect(_languageRow, &NavRow::clicked, this, [this] { _chooseLanguage(); });
    // activated fires only on a choice by the user, not when _refreshVoices sets the index; the
    // item data is the voice name, empty for the automatic entry.
    connect(_voiceList, &QComboBox::activated, this,
            [this](int index) { _chooseVoice(_voiceList->itemData(index).toString()); });
    // changedByUser is used rather than the switch's own signals, so showing a stored value
    // through setValue writes nothing.
    connect(_speakEachWord, &SwitchRow::changedByUser, this,
            [this, &notifier](bool on) { _write(notifier.updateSettings({.speakEachWord = on})); });
    connect(_showLabels, &SwitchRow::changedByUser, this,
            [this, &notifier](bool on) { _write(notifier.updateSettings({.showLabels = on})); });
    // valueChanged fires once for each step the handle passes; handing the slider to _write counts
    // the write, so showStep leaves the handle where the user holds it.
    connect(_rate, &QSlider::valueChanged, this,
            [this, &notifier](int step) { _write(notifier.updateSettings({.speechRate = rateOf(step)}), _rate); });
    connect(_pitch, &QSlider::valueChanged, this,
            [this, &notifier](int step) { _write(notifier.updateSettings({.pitch = pitchOf(step)}), _pitch); });
    connect(_scanning, &SwitchRow::changedByUser, this,
            [this, &notifier](bool on) { _write(notifier.updateAccessibility({.scanningEnabled = on})); });
    connect(_interval, &QSlider::valueChanged, this, [this, &notifier](int step) {
        _write(notifier.updateAccessibility({.scanIntervalMs = intervalOf(step)}), _interval);
    });
    connect(_auditoryCues, &SwitchRow::changedByUser, this,
            [this, &notifier](bool on) { _write(notifier.updateAccessibility({.auditoryCues = on})); });
    connect(_delay, &QSlider::valueChanged, this, [this, &notifier](int step) {
        _write(notifier.updateAccessibility({.acceptDelayMs = delayOf(step)}), _delay);
    });
    connect(_incognito, &SwitchRow::changedByUser, this,
            [this, &notifier](bool on) { _write(notifier.updateAccessibility({.incognito = on})); });
    // A slider shows the stored value again once the user lets go of it.
    for (StepSlider* slider : {_rate, _pitch, _interval, _delay})
        connect(slider, &QSlider::sliderReleased, this, &SettingsSheet::_refresh);
    // The tasks of _createProfile and _exportProfile are not kept; both handle their own failures.
    connect(_newProfile, &QPushButton::clicked, this, [this] { _createProfile(); });
    connect(_export, &QPushButton::clicked, this, [this] { _exportProfile(); });
    // Each acts on the profile active at the click.
    connect(_import, &QPushButton::clicked, this, [this] { ignoreFailure(importProfileWithChoice(this, _scope)); });
    connect(_rename, &QPushButton::clicked, this, [this] { ignoreFailure(renameActiveProfile(this, _scope)); });
    connect(_deleteProfile, &QPushButton::clicked, this, [this] { ignoreFailure(deleteActiveProfile(this, _scope)); });
    connect(_snapshots, &QPushButton::clicked, this,
            [this] { ignoreFailure(showActiveProfileSnapshots(this, _scope)); });

    // Any change of the active profile redraws every control, and the profile list and the theme
    // have their own refreshes.
    connect(&activeProfileProvider(scope), &Cell::changed, this, &SettingsSheet::_refresh);
    connect(&profilesListProvider(scope), &Cell::changed, this, &SettingsSheet::_refreshProfiles);
    connect(&themeProvider(scope), &Cell::changed, this, &SettingsSheet::_applyTheme);
    // _retranslate ends by calling _refresh, so the controls show the stored values as soon as the
    // sheet is built.
    _applyTheme();
    _retranslate();
}

SettingsSheet::~SettingsSheet() = default;

// Uses the same spacing and divider as the sections built in the constructor; the layout reparents
// the section into the content.
void SettingsSheet::addSection(QWidget* section) {
    _sections->addSpacing(8);
    _sections->addWidget(makeDivider());
    _sections->addSpacing(16);
    _sections->addWidget(section);
}

// Page 0 is the busy page added first in the constructor.
bool SettingsSheet::loading() const {
    return _states->currentIndex() == 0;
}
// Empty unless the error page is the one showing, even if the label still holds an older error.
QString SettingsSheet::loadError() const {
    return _states->currentWidget() == _error ? _error->text() : QString();
}

// Searches recursively, but the rows are direct children of _profilesBox; old rows are deleted on
// each rebuild, so only current ones are found.
QList<QRadioButton*> SettingsSheet::profileRows() const {
    return _profilesBox->findChildren<QRadioButton*>();
}

void SettingsSheet::_refresh() {
    const auto& cell = activeProfileProvider(_scope);
    // While loading or after an error the controls are left as they were; the sheet then shows the
    // matching page.
    if (!showState(cell, _states, _error, _scroll))
        return;
    const Profile& p = cell.value();
    const AppLocalizations texts = l10n(_scope);
    _languageRow->setTexts(texts.settingsLanguage(), languageName(p.languageCode));
    // Runs before the other controls, and may connect the voices cell of a new language.
    _refreshVoices(p);
    _speakEachWord->setValue(p.speakEachWord);
    _showLabels->setValue(p.showLabels);
    _rate->showStep(rateStep(p.speechRate));
    _pitch->showStep(pitchStep(p.pitch));
    _scanning->setValue(p.scanningEnabled);
    // The interval slider only matters while scanning is on.
    _intervalRow->setVisible(p.scanningEnabled);
    // 1500 ms is shown as "1.5 s" with one decimal; in right-to-left layouts the number and its
    // unit are wrapped in an isolate so they keep their order.
    _intervalTitle->setText(
        texts.settingsScanInterval() + QStringLiteral(": ") +
        isolated(QString::number(double(p.scanIntervalMs) / 1000.0, 'f', 1) + QStringLiteral(" s"), _intervalTitle));
    _interval->showStep(intervalStep(p.scanIntervalMs));
    _auditoryCues->setValue(p.auditoryCues);
    // Shown in whole milliseconds, such as "300 ms".
    _delayTitle->setText(texts.settingsAcceptDelay() + QStringLiteral(": ") +
                         isolated(QString::number(p.acceptDelayMs) + QStringLiteral(" ms"), _delayTitle));
    _delay->showStep(delayStep(p.acceptDelayMs));
    // Which profile row is checked depends on the active profile, so the list is refreshed here
    // too.
    _refreshProfiles();
}

// The watched voices cell follows the profile's language; _voicesWatch is invalid before the first
// connection, so the first call always connects.
void SettingsSheet::_refreshVoices(const Profile& profile) {
    if (profile.languageCode != _voicesLanguage || !_voicesWatch) {
        // The old language's cell no longer triggers refreshes; its cell itself stays in the
        // scope.
        disconnect(_voicesWatch);
        _voicesLanguage = profile.languageCode;
        // A change in the voices redraws the whole sheet through _refresh, which lands back here.
        _voicesWatch =
            connect(&_voicesProvider(_scope, _voicesLanguage), &Cell::changed, this, &SettingsSheet::_refresh);
    }
    const auto& voices = _voicesProvider(_scope, _voicesLanguage);
    // Null while the voices load or after they failed, and then neither the warning nor the voice
    // row is shown.
    const QList<TtsVoice>* list = voices.valueOrNull();
    _voiceWarning->setVisible(list && list->isEmpty());
    _voiceRow->setVisible(list && !list->isEmpty());
    if (!list || list->isEmpty())
        return;

    // Entry values: "" for the automatic choice, then the voices' names.
    QStringList values{QString()};
    for (const TtsVoice& v : *list)
        values << v.name;
    QStringList shown;
    // The items' data is compared with the wanted values, so the box is only rebuilt when the list
    // of voices changed and the open popup is not reset on every refresh.
    for (int i = 0; i < _voiceList->count(); ++i)
        shown << _voiceList->itemData(i).toString();
    // Clearing, adding and setting the index would emit the box's change signals; they are held
    // back until the end of the function.
    QSignalBlocker block(_voiceList);
    if (shown != values) {
        _voiceList->clear();
        const QFontMetrics metrics(_voiceList->font());
        // With the cap of 220 this leaves 172 pixels of text.
        const int textWidth = kVoiceListMaxWidth - 48;
        for (const QString& value : values) {
            // The automatic entry names the first voice of the list, for example "Auto (Name)".
            const QString text =
                value.isEmpty() ? QStringLiteral("Auto (") + list->first().name + QStringLiteral(")") : value;
            // The elided text is shown, the full text is the tooltip and the value is the item
            // data that the activated handler reads.
            _voiceList->addItem(metrics.elidedText(text, Qt::ElideRight, textWidth), value);
            _voiceList->setItemData(_voiceList->count() - 1, text, Qt::ToolTipRole);
        }
    }
    // A stored voice that is not installed shows the automatic entry.
    const int index = profile.voiceName.isEmpty() ? 0 : int(values.indexOf(profile.voiceName));
    _voiceList->setCurrentIndex(std::max(0, index));
}

void SettingsSheet::_refreshProfiles() {
    const auto& cell = profilesListProvider(_scope);
    if (!showState(cell, _profilesStates, _profilesError, _profilesBox))
        return;
    // Without an active profile no row is checked.
    const Profile* active = activeProfileProvider(_scope).valueOrNull();
    const QString activeId = active ? active->id : QString();

    // Only id, name and language are compared, so a change elsewhere in a profile keeps the
    // existing rows.
    std::vector<std::tuple<QString, QString, QString>> profiles;
    for (const Profile& p : cell.value())
        profiles.emplace_back(p.id, p.name, p.languageCode);
    if (profiles != _shownProfiles) {
        _shownProfiles = profiles;
        // takeAt removes the item from the layout; the row widget and the layout item are then
        // deleted separately.
        while (QLayoutItem* item = _profilesLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        auto* group = new QButtonGroup(_profilesBox);
        for (const auto& [id, name, code] : profiles) {
            // The subtitle is the upper-cased language code.
            auto* radio = new RadioRow(name, code.toUpper(), _profilesBox);
            // Read back when the rows' checked state is set and by the click handler's captured
            // id.
            radio->setProperty("profileId", id);
            group->addButton(radio);
            _profilesLayout->addWidget(radio);
            // Clicking the row of the profile already active writes nothing.
            connect(radio, &QRadioButton::clicked, this, [this, id] {
                const Profile* current = activeProfileProvider(_scope).valueOrNull();
                if (!current || current->id != id)
                    _write(activeProfileNotifier(_scope).switchTo(id));
            });
        }
    }
    for (QRadioButton* radio : profileRows()) {
        // setChecked would emit toggled; blocking keeps this sync of the check marks from looking
        // like a change.
        QSignalBlocker block(radio);
        radio->setChecked(radio->property("profileId").toString() == activeId);
    }
    // The last profile stays; the button says why it is off.
    const bool deletable = profiles.size() > 1;
    const QString why = deletable ? QString() : l10n(_scope).lastProfileKept();
    // The tooltip and description are cleared again as soon as there are two or more profiles.
    _deleteProfile->setEnabled(deletable);
    _deleteProfile->setToolTip(why);
    _deleteProfile->setAccessibleDescription(why);
}

// Sets every fixed text; the titles that carry values, the language row and the profile rows get
// their texts in _refresh, called at the end.
void SettingsSheet::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    setAccessibleName(texts.settings());
    _title->setText(texts.settings());
    _voiceWarningText->setText(texts.languageNoVoice());
    _voiceTitle->setText(texts.settingsVoice());
    _voiceList->setAccessibleName(texts.settingsVoice());
    _speakEachWord->setTexts(texts.settingsSpeakEachWord());
    _showLabels->setTexts(texts.settingsShowLabels());
    _rateTitle->setText(texts.settingsSpeechRate());
    _rate->setAccessibleName(texts.settingsSpeechRate());
    _pitchTitle->setText(texts.settingsPitch());
    _pitch->setAccessibleName(texts.settingsPitch());
    _accessibilityHeading->setText(texts.accessibility());
    _scanning->setTexts(texts.settingsScanning(), texts.settingsScanningHint());
    _interval->setAccessibleName(texts.settingsScanInterval());
    _auditoryCues->setTexts(texts.settingsAuditoryCues());
    _delay->setAccessibleName(texts.settingsAcceptDelay());
    _incognito->setTexts(texts.settingsIncognito());
    _profilesHeading->setText(texts.profiles());
    _newProfile->setText(texts.newProfile());
    _export->setText(texts.exportProfile());
    _import->setText(texts.importProfile());
    _rename->setText(texts.renameProfile());
    _deleteProfile->setText(texts.deleteProfile());
    _snapshots->setText(texts.snapshots());
    _refresh();
}

// Only icons depend on the theme here; pixmaps are drawn at the screen's pixel ratio, and the
// buttons' icons are built at 20 pixels to match their icon size.
void SettingsSheet::_applyTheme() {
    const ColorScheme& s = themeProvider(_scope).get().scheme;
    const qreal dpr = devicePixelRatioF();
    _languageRow->setTrailingIcon(iconPixmap(QStringLiteral("arrow_drop_down"), s.onSurfaceVariant, 24, dpr));
    _voiceWarningIcon->setPixmap(iconPixmap(QStringLiteral("volume_off"), s.onSurfaceVariant, 18, dpr));
    _newProfile->setIcon(themedIcon(QStringLiteral("person_add"), s.primary, 20));
    _export->setIcon(themedIcon(QStringLiteral("file_upload"), s.primary, 20));
    _import->setIcon(themedIcon(QStringLiteral("file_download"), s.primary, 20));
    _deleteProfile->setIcon(themedIcon(QStringLiteral("delete"), s.primary, 20));
    _snapshots->setIcon(themedIcon(QStringLiteral("folder_open"), s.primary, 20));
}

void SettingsSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The keyboard starts at the first row.
    if (!std::exchange(_shownOnce, true) && _states->currentWidget() == _scroll)
        _languageRow->setFocus(Qt::OtherFocusReason);
}

// A language change sets every text again; a direction change rebuilds the value titles, whose
// isolate marks depend on the direction.
void SettingsSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        _refresh();
    QDialog::changeEvent(event);
}

void SettingsSheet::_write(QCoro::Task<void> task, StepSlider* slider) {
    // Counted before the task starts, so a refresh that runs while it is pending leaves the slider
    // alone.
    if (slider)
        slider->writeStarted();
    // The coroutine runs on its own; its task is not kept.
    _writeTask(std::move(task), slider);
}

// The slider is held by a guarded pointer because it can be destroyed while the write runs.
QCoro::Task<void> SettingsSheet::_writeTask(QCoro::Task<void> task, QPointer<StepSlider> slider) {
    QPointer<SettingsSheet> self(this);
    bool failed = false;
    try {
        // A failure is caught here, so no write's exception leaves this coroutine.
        co_await std::move(task);
    } catch (...) {
        failed = true; // nothing was stored: show the stored values again
    }
    // Decrements the slider's count only if the slider still exists; true when this was its last
    // running write.
    const bool sliderIdle = slider && slider->writeFinished();
    // Refreshes after any failure, or when a slider's last write ended so its handle goes to the
    // stored step; successful switch writes rely on the profile cell's change.
    if (self && (failed || sliderIdle))
        self->_refresh();
}

QCoro::Task<void> SettingsSheet::_chooseLanguage() {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    if (!profile)
        co_return;
    // Everything after the await goes through the scope and local copies, not through the sheet's
    // members.
    AppScope* scope = &_scope;
    // Named values only inside co_await expressions: GCC 12 destroys some temporaries there twice.
    const AppLocalizations texts = l10n(*scope);
    const QString current = profile->languageCode;
    // A cancelled picker gives no code and nothing is written.
    const std::optional<QString> code = co_await showLanguagePicker(this, texts, current);
    if (!code)
        co_return;
    // Not awaited: the sheet redraws in the new language once the boards are refreshed.
    const SettingsUpdate update{.languageCode = *code};
    ignoreFailure(activeProfileNotifier(*scope).updateSettings(update));
}

// Stores the chosen voice, then speaks the app's title with the stored language, voice, pitch and
// rate as a sample.
QCoro::Task<void> SettingsSheet::_chooseVoice(QString voiceName) {
    AppScope* scope = &_scope;
    try {
        const SettingsUpdate update{.voiceName = voiceName};
        co_await activeProfileNotifier(*scope).updateSettings(update);
        const Profile* stored = activeProfileProvider(*scope).valueOrNull();
        if (!stored)
            co_return;
        // Copied, since the cell can change while configure and speak are awaited.
        const Profile p = *stored;
        const QString sample = l10n(*scope).appTitle();
        TtsService& tts = ttsProvider(*scope);
        co_await tts.configure(p.languageCode, p.voiceName, p.pitch, p.speechRate);
        co_await tts.speak(sample);
    } catch (...) {
        // A failed write leaves the stored voice; a speech failure is not reported.
    }
}

QCoro::Task<void> SettingsSheet::_createProfile() {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    if (!profile)
        co_return;
    AppScope* scope = &_scope;
    // The dialog starts with the active profile's language and the current theme.
    auto* dialog = new NewProfileDialog(l10n(*scope), profile->languageCode, themeProvider(*scope).get());
    const auto entered = keepEntries(dialog);
    const bool create = co_await showDialog(this, dialog);
    // A name that is empty after trimming creates nothing, the same as Cancel.
    if (!create || entered->first.isEmpty())
        co_return;
    try {
        // The new profile gets vocabulary for the chosen language and becomes the active one; a
        // failure in either step is dropped.
        const QString id = co_await vocabSeederProvider(*scope).createSeededProfile(entered->second, entered->first);
        co_await activeProfileNotifier(*scope).switchTo(id);
    } catch (...) {
    }
}

QCoro::Task<void> SettingsSheet::_exportProfile() {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    const Platform& platform = _scope.platform();
    // Without a share target or a clock on the platform there is no export.
    if (!profile || !platform.share || !platform.clock)
        co_return;
    AppScope* scope = &_scope;
    // The snackbar goes to the window: the sheet may be closed by the time the file is written.
    QPointer<QWidget> window(this->window());
    // Copied before the await, since the profile cell can change meanwhile.
    const QString id = profile->id;
    const QString name = profile->name;
    try {
        const bool shared =
            co_await backupServiceProvider(*scope).exportAndShare(id, name, *platform.share, *platform.clock);
        // A cancelled save dialog exported nothing.
        if (shared && window)
            showSnackbar(window, l10n(*scope).exportDone());
    } catch (...) {
        // Export errors show no message.
    }
}

// Each registered factory is called for every new sheet; a factory that returns null adds nothing.
QCoro::Task<void> showSettingsSheet(QWidget* anchor, AppScope& scope) {
    auto* sheet = new SettingsSheet(scope);
    for (const SettingsSectionFactory& make : sectionFactories(scope).factories)
        if (QWidget* section = make(scope))
            sheet->addSection(section);
    // The coroutine ends when the bottom sheet does.
    co_await showBottomSheet(anchor, sheet, kSheetHeight);
}

void installSettingsAction(TalkerScreen& talker, AppScope& scope) {
    // The action does nothing once the talker screen is gone; the scope is captured by reference
    // and must outlive the action.
    QPointer<TalkerScreen> home(&talker);
    talker.setAction(TalkerScreen::Action::Settings, [home, &scope] {
        if (home)
            ignoreFailure(showSettingsSheet(home, scope));
    });
}

} // namespace kalvo
