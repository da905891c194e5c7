// The setting writes of ActiveProfileNotifier.
#include "app/app_providers.h"

#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/profile_store.h"
#include "data/db/app_database.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"

#include <QPointer>

namespace kalvo {

namespace {

template <class T> void setIfGiven(Value<T>& column, const std::optional<T>& given) {
    if (given)
        column = *given;
}

} // namespace

QCoro::Task<void> ActiveProfileNotifier::updateSettings(SettingsUpdate update) {
    const Profile* current = _cell.valueOrNull();
    if (!current)
        co_return;
    ProfilesCompanion changes;
    if (update.languageCode) {
        changes.languageCode = *update.languageCode;
        // A new language starts with the automatic voice.
        if (!update.voiceName)
            changes.voiceName = QString();
    }
    setIfGiven(changes.gridCols, update.gridCols);
    setIfGiven(changes.gridRows, update.gridRows);
    setIfGiven(changes.pitch, update.pitch);
    setIfGiven(changes.showLabels, update.showLabels);
    setIfGiven(changes.speakEachWord, update.speakEachWord);
    setIfGiven(changes.speechRate, update.speechRate);
    setIfGiven(changes.voiceName, update.voiceName);
    // Named arguments: GCC 12 may destroy temporaries inside a co_await expression twice.
    const Profile profile = *current;
    const std::optional<QString> refreshTo = update.languageCode;
    co_await _writeAndReload(profile, changes, refreshTo);
}

QCoro::Task<void> ActiveProfileNotifier::updateAccessibility(AccessibilityUpdate update) {
    QPointer<ActiveProfileNotifier> self(this);
    try {
        co_await _cell.future(); // lets a first load finish
    } catch (...) {
        co_return; // no profile: nothing to write
    }
    if (!self)
        co_return;
    const Profile* current = _cell.valueOrNull();
    if (!current)
        co_return;
    ProfilesCompanion changes;
    setIfGiven(changes.acceptDelayMs, update.acceptDelayMs);
    setIfGiven(changes.auditoryCues, update.auditoryCues);
    setIfGiven(changes.incognito, update.incognito);
    setIfGiven(changes.scanIntervalMs, update.scanIntervalMs);
    setIfGiven(changes.scanningEnabled, update.scanningEnabled);
    const Profile profile = *current;
    const std::optional<QString> noRefresh;
    co_await _writeAndReload(profile, changes, noRefresh);
}

QCoro::Task<void> ActiveProfileNotifier::updateSpeaker(QString speaker) {
    QPointer<ActiveProfileNotifier> self(this);
    const Profile* current = _cell.valueOrNull();
    if (!current)
        co_return;
    const Profile profile = *current;
    const QString key = QString::fromLatin1(kSpeakerOption);
    co_await profileStoreProvider(_scope).setOption(profile.id, key, speaker);
    if (!self)
        co_return;
    if (_scope.platform().assets)
        co_await boardRefresherProvider(_scope).sync(profile.id, profile.languageCode);
    if (!self)
        co_return;
    // The loaded counts hold the board's old forms; the next load counts the new ones.
    predictionServiceProvider(_scope).forget(profile.id);
}

QCoro::Task<void> ActiveProfileNotifier::_writeAndReload(Profile profile, ProfilesCompanion changes,
                                                         std::optional<QString> refreshTo) {
    QPointer<ActiveProfileNotifier> self(this);
    AppDatabase* db = &databaseProvider(_scope);
    const Query row = Query().where(QStringLiteral("id"), profile.id);
    // A language change rewrites the board: the profile as it was is kept first.
    if (refreshTo) {
        co_await snapshotNow(_scope, profile.id);
        if (!self)
            co_return;
    }
    if (!changes.columns().empty())
        co_await db->profiles.update(row, changes);
    // The refresh brings the seeded boards into the new language before the profile shows it; it never fails.
    if (refreshTo && _scope.platform().assets)
        co_await boardRefresherProvider(_scope).sync(profile.id, *refreshTo);
    if (!self)
        co_return;
    const Profile reread = co_await db->profiles.getSingle(row);
    if (!self)
        co_return;
    // A switch to another profile while this one was written wins over the re-read row.
    const Profile* active = self->_cell.valueOrNull();
    if (active && active->id == profile.id)
        self->_cell.overrideValue(reread);
}

} // namespace kalvo
