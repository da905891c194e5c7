#include "features/sync/sync_provider.h"

#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/sync/sync_service.h"

namespace kalvo {

namespace {

SupabaseClient& clientCell(AppScope& scope, BackendSettings settings) {
    return scope.cell<SupabaseClient>("supabaseClientProvider", [&] {
        return std::make_unique<SupabaseClient>(std::move(settings), scope.platform().secrets, scope.platform().clock);
    });
}

} // namespace

SupabaseClient& supabaseClientProvider(AppScope& scope) {
    return clientCell(scope, BackendSettings::fromBuild());
}

void useBackendSettings(AppScope& scope, BackendSettings settings) {
    clientCell(scope, std::move(settings));
}

SyncService& syncServiceProvider(AppScope& scope) {
    return scope.cell<SyncService>("syncServiceProvider", [&] {
        return std::make_unique<SyncService>(databaseProvider(scope), supabaseClientProvider(scope),
                                             scope.platform().clock);
    });
}

void initializeBackend(AppScope& scope) {
    ignoreFailure(supabaseClientProvider(scope).ensureInitialized());
}

} // namespace kalvo
