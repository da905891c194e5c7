/*
 * Defines the scope's shared state cells: the active profile, the profile list, label languages,
 * the vocabulary seeder, the theme, the UI language and edit mode. Each provider asks the scope
 * for a cell by a fixed key and passes a factory that builds it. ActiveProfileNotifier computes
 * its first value from the profile store, or seeds a new profile, and its switchTo and reload
 * replace the value after a database read, checking afterwards that the notifier still exists.
 */
#include "app/app_providers.h"

#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "core/languages.h"
#include "data/db/app_database.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/vocab_seeder.h"
#include "features/talker/board_state.h"
#include "l10n/ui_language.h"

#include <QPointer>

namespace kalvo {

ActiveProfileNotifier::ActiveProfileNotifier(AppScope& scope) : _scope(scope) {
    _cell.setCompute([this] { return build(); });
}

// The database is fetched before the first await; the seeded branch reads its new row through it
// at the end.
QCoro::Task<Profile> ActiveProfileNotifier::build() {
    AppDatabase& db = databaseProvider(_scope);
    const std::optional<Profile> start = co_await profileStoreProvider(_scope).startProfile();
    // Only a profile that already exists schedules startup upkeep; a freshly seeded one is
    // published without it.
    if (start) {
        scheduleStartupUpkeep(_scope, start->id);
        co_return *start;
    }
    const QString id = co_await vocabSeederProvider(_scope).createSeededProfile(detectSystemLanguage(),
                                                                                 QStringLiteral("Kalvo"));
    // The seeder returns only the id, so the new row is read back to publish the whole profile.
    co_return co_await db.profiles.getSingle(Query().where(QStringLiteral("id"), id));
}

QCoro::Task<void> ActiveProfileNotifier::switchTo(QString profileId) {
    // The notifier can be destroyed while the read is suspended; self turns null then, and the
    // coroutine returns without touching _cell.
    QPointer<ActiveProfileNotifier> self(this);
    AppScope* scope = &_scope;
    const Profile profile =
        co_await databaseProvider(*scope).profiles.getSingle(Query().where(QStringLiteral("id"), profileId));
    if (!self)
        co_return;
    // Published before rememberActive, so the switch shows even when remembering it fails.
    _cell.overrideValue(profile);
    // The shown page belongs to the previous profile's board.
    currentPageIdProvider(*scope).set(std::nullopt);
    // The next start opens this profile again; failing to remember it costs only that.
    try {
        co_await profileStoreProvider(*scope).rememberActive(profileId);
    } catch (...) {
    }
}

ActiveProfileNotifier& activeProfileNotifier(AppScope& scope) {
    return scope.cell<ActiveProfileNotifier>("activeProfileProvider", [&] {
        databaseProvider(scope); // made first, so it is disposed last
        auto notifier = std::make_unique<ActiveProfileNotifier>(scope);
        // The first build starts as soon as the notifier is created, not at the first read of its
        // value.
        notifier->cell().recompute();
        return notifier;
    });
}

AsyncCell<Profile>& activeProfileProvider(AppScope& scope) { return activeProfileNotifier(scope).cell(); }

StreamCell<std::vector<Profile>>& profilesListProvider(AppScope& scope) {
    return scope.cell<StreamCell<std::vector<Profile>>>("profilesListProvider", [&] {
        AppDatabase* db = &databaseProvider(scope);
        // The subscription object goes back through readyTask; each change pushes the full list
        // ordered by created_at, and errors go to sink.fail. resubscribe below starts it.
        auto cell = std::make_unique<StreamCell<std::vector<Profile>>>([db](StreamCell<std::vector<Profile>>::Sink sink) {
            return readyTask<std::unique_ptr<QObject>>(db->profiles.watch(
                Query().orderBy(QStringLiteral("created_at")),
                [sink](std::vector<Profile> rows) { sink.push(std::move(rows)); },
                [sink](std::exception_ptr e) { sink.fail(e); }));
        });
        cell->resubscribe();
        return cell;
    });
}

// ScopeHolder keeps a plain value under a scope key; the shared pointer lets the vocabulary seeder
// use the same LabelLanguages.
std::shared_ptr<LabelLanguages> labelLanguagesProvider(AppScope& scope) {
    return scope
        .cell<ScopeHolder<std::shared_ptr<LabelLanguages>>>(
            "labelLanguages",
            [&] {
                return std::make_unique<ScopeHolder<std::shared_ptr<LabelLanguages>>>(
                    std::make_shared<LabelLanguages>(*scope.platform().assets));
            })
        .value;
}

VocabSeeder& vocabSeederProvider(AppScope& scope) {
    return scope
        .cell<ScopeHolder<VocabSeeder>>("vocabSeeder",
                                   [&] {
                                       return std::make_unique<ScopeHolder<VocabSeeder>>(
                                           databaseProvider(scope), *scope.platform().assets,
                                           labelLanguagesProvider(scope));
                                   })
        .value;
}

ValueCell<KalvoTheme>& themeProvider(AppScope& scope) {
    return scope.cell<ValueCell<KalvoTheme>>("theme",
                                            [] { return std::make_unique<ValueCell<KalvoTheme>>(kalvoTheme(false)); });
}

UiLanguage& uiLanguageProvider(AppScope& scope) {
    return scope.cell<UiLanguage>("uiLanguage", [] { return std::make_unique<UiLanguage>(); });
}

AppLocalizations l10n(AppScope& scope) { return uiLanguageProvider(scope).current(); }

ValueCell<bool>& editModeProvider(AppScope& scope) {
    return scope.cell<ValueCell<bool>>("editModeProvider", [] { return std::make_unique<ValueCell<bool>>(false); });
}

QCoro::Task<void> ActiveProfileNotifier::reload() {
    QPointer<ActiveProfileNotifier> self(this);
    const Profile* active = _cell.valueOrNull();
    // With no value loaded yet, or after a failed build, there is nothing to re-read.
    if (!active)
        co_return;
    const QString id = active->id;
    const Profile reread =
        co_await databaseProvider(_scope).profiles.getSingle(Query().where(QStringLiteral("id"), id));
    if (!self)
        co_return;
    const Profile* now = _cell.valueOrNull();
    // Published only if the same profile is still active; a switchTo that finished during the read
    // keeps its own profile.
    if (now && now->id == id)
        _cell.overrideValue(reread);
}

} // namespace kalvo
