#pragma once

#include "core/state_cell.h"
#include "core/theme.h"
#include "data/db/records.h"
#include "l10n/app_localizations.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <vector>

namespace kalvo {

class AppScope;
class LabelLanguages;
class UiLanguage;
class VocabSeeder;

// Owns the active profile: the oldest profile at start, or on a new installation a profile named "Kalvo" seeded in
// the system's language. Which profile is active is kept in memory only.
class ActiveProfileNotifier : public QObject {
    Q_OBJECT
public:
    explicit ActiveProfileNotifier(AppScope& scope);

    AsyncCell<Profile>& cell() { return _cell; }

    // The first value of the cell.
    QCoro::Task<Profile> build();
    // Makes the stored profile with that id active; fails, keeping the current value, when there is none.
    QCoro::Task<void> switchTo(QString profileId);

private:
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
