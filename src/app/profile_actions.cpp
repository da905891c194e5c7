#include "app/profile_actions.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/profile_store.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/talker/board_state.h"

#include <QPointer>

namespace kalvo {

QCoro::Task<void> renameProfile(AppScope& scope, QString profileId, QString name) {
    QPointer<AppScope> guard(&scope);
    co_await profileStoreProvider(scope).rename(profileId, name);
    if (guard)
        co_await activeProfileNotifier(*guard).reload();
}

QCoro::Task<void> deleteProfileKeepingSnapshot(AppScope& scope, QString profileId) {
    QPointer<AppScope> guard(&scope);
    co_await snapshotNow(scope, profileId);
    if (!guard)
        co_return;
    co_await profileStoreProvider(*guard).deleteProfile(profileId);
    if (!guard)
        co_return;
    const Profile* active = activeProfileProvider(*guard).valueOrNull();
    if (!active || active->id != profileId)
        co_return;
    // The deleted profile was the remembered one, so the oldest takes its place.
    const Profile oldest = co_await databaseProvider(*guard).profiles.getSingle(
        Query().orderBy(QStringLiteral("created_at")).limit(1));
    if (guard)
        co_await activeProfileNotifier(*guard).switchTo(oldest.id);
}

QCoro::Task<void> restoreProfileFromFile(AppScope& scope, QString profileId, QString snapshotPath) {
    QPointer<AppScope> guard(&scope);
    nlohmann::ordered_json document = co_await backupServiceProvider(scope).readProfileFile(snapshotPath);
    if (guard)
        co_await replaceProfileWith(*guard, profileId, std::move(document));
}

QCoro::Task<void> replaceProfileWith(AppScope& scope, QString profileId, nlohmann::ordered_json document) {
    QPointer<AppScope> guard(&scope);
    // Kept first, so that the replacement can itself be undone from the snapshot list.
    co_await snapshotNow(scope, profileId);
    if (!guard)
        co_return;
    co_await backupServiceProvider(*guard).restoreInto(profileId, std::move(document));
    if (!guard)
        co_return;
    const Profile* active = activeProfileProvider(*guard).valueOrNull();
    if (active && active->id == profileId) {
        // The shown page was one of the replaced ones, and the undo steps name rows that are gone.
        currentPageIdProvider(*guard).set(std::nullopt);
        buttonEditorProvider(*guard).history().clear();
        co_await activeProfileNotifier(*guard).reload();
    }
}

} // namespace kalvo
