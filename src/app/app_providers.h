#pragma once

#include "core/state_cell.h"
#include "core/theme.h"
#include "data/db/companions.h"
#include "data/db/records.h"
#include "l10n/app_localizations.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace kalvo {

class AppScope;
class LabelLanguages;
class UiLanguage;
class VocabSeeder;

// The speech and language settings a call of updateSettings writes; absent fields are left as stored.
struct SettingsUpdate {
    std::optional<qint64> gridCols{};
    std::optional<qint64> gridRows{};
    std::optional<QString> languageCode{};
    std::optional<double> pitch{};
    std::optional<bool> showLabels{};
    std::optional<bool> speakEachWord{};
    std::optional<double> speechRate{};
    std::optional<QString> voiceName{};
};

// The accessibility settings a call of updateAccessibility writes; absent fields are left as stored.
struct AccessibilityUpdate {
    std::optional<qint64> acceptDelayMs{};
    std::optional<bool> auditoryCues{};
    std::optional<bool> incognito{};
    std::optional<qint64> scanIntervalMs{};
    std::optional<bool> scanningEnabled{};
};

// Owns the active profile: at start the profile that was active last (the oldest when that one is gone), or on a
// new installation a profile named "Kalvo" seeded in the system's language. Every switch is remembered in the
// store.
class ActiveProfileNotifier : public QObject {
    Q_OBJECT
public:
    explicit ActiveProfileNotifier(AppScope& scope);

    AsyncCell<Profile>& cell() { return _cell; }

    // The first value of the cell.
    QCoro::Task<Profile> build();
    // Makes the stored profile with that id active and shows its home page; fails, keeping the current value,
    // when there is none.
    QCoro::Task<void> switchTo(QString profileId);
    // Write the given settings of the active profile, then publish the re-read row. Nothing happens while no
    // profile is loaded. A language change also returns the voice to automatic choice and waits for the board
    // refresh into that language. Database and refresh errors fail the call; the value stays as it was.
    QCoro::Task<void> updateSettings(SettingsUpdate update);
    QCoro::Task<void> updateAccessibility(AccessibilityUpdate update);
    // Stores the speaker option ("speaker": feminine, masculine, or empty for not set) of the active profile and
    // waits for the board refresh into its forms; the prediction counts the board's new words on its next load.
    QCoro::Task<void> updateSpeaker(QString speaker);
    // Publishes the active profile's row as stored now (after a rename or a restore). Fails when it is gone.
    QCoro::Task<void> reload();

private:
    QCoro::Task<void> _writeAndReload(Profile profile, ProfilesCompanion changes, std::optional<QString> refreshTo);

    AppScope& _scope;
    AsyncCell<Profile> _cell;
};

ActiveProfileNotifier& activeProfileNotifier(AppScope& scope);
AsyncCell<Profile>& activeProfileProvider(AppScope& scope);
// All profiles, oldest first; follows every write to the profiles.
StreamCell<std::vector<Profile>>& profilesListProvider(AppScope& scope);
// The label languages of the starter vocabulary, computed once per run.
std::shared_ptr<LabelLanguages> labelLanguagesProvider(AppScope& scope);
VocabSeeder& vocabSeederProvider(AppScope& scope);

// The theme in force (light or dark), set by the application root.
ValueCell<KalvoTheme>& themeProvider(AppScope& scope);
// The installed UI language; its changed() comes with Qt's LanguageChange events to every widget.
UiLanguage& uiLanguageProvider(AppScope& scope);
// The UI texts in the installed language.
AppLocalizations l10n(AppScope& scope);
// Whether edit mode is on.
ValueCell<bool>& editModeProvider(AppScope& scope);

} // namespace kalvo
