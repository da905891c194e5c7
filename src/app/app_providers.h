#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <vector>

namespace kalvo {

class AppScope;
class LabelLanguages;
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

} // namespace kalvo
