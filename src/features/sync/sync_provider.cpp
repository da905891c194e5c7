/*
 * Makes the backend client and the sync service as named cells of the app scope, and picks and
 * changes the backend they use. The settings stored in the preferences win over the build's, but
 * only as a complete, configured pair. The client cell is made once: whichever of
 * supabaseClientProvider or useBackendSettings reaches clientCell first decides its settings.
 * changeBackend checks a server before storing it and switching the existing client over.
 */
#include "features/sync/sync_provider.h"

#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/sync/sync_service.h"
#include "platform/preferences_store.h"

namespace kalvo {

namespace {

// The preferences keys of the backend set in the program. The public key is public; sessions stay in the secret
// store.
const QString kServerUrlKey = QStringLiteral("cloud_server_url");
const QString kServerKeyKey = QStringLiteral("cloud_server_key");

// The factory moves from the captured settings only when the cell is first made; once the cell
// exists, the settings passed in are dropped.
SupabaseClient& clientCell(AppScope& scope, BackendSettings settings) {
    return scope.cell<SupabaseClient>("supabaseClientProvider", [&] {
        return std::make_unique<SupabaseClient>(std::move(settings), scope.platform().secrets, scope.platform().clock);
    });
}

} // namespace

BackendSettings storedBackendSettings(AppScope& scope) {
    if (PreferencesStore* prefs = scope.platform().preferences) {
        try {
            const std::optional<QString> url = prefs->getString(kServerUrlKey);
            const std::optional<QString> key = prefs->getString(kServerKeyKey);
            // A missing key, or a pair that isConfigured refuses (such as plain http to a remote
            // host), falls back to the build's settings rather than to a half-usable backend.
            if (url && key) {
                BackendSettings stored{QUrl(*url), *key};
                if (stored.isConfigured())
                    return stored;
            }
        } catch (const std::exception&) {
            // An unreadable store: the build's backend.
        }
    }
    return BackendSettings::fromBuild();
}

SupabaseClient& supabaseClientProvider(AppScope& scope) {
    return clientCell(scope, storedBackendSettings(scope));
}

QCoro::Task<void> changeBackend(AppScope& scope, BackendSettings settings) {
    // Checking comes first: when the server fails the check, the preferences are not written and
    // the client is not touched.
    co_await SupabaseClient::checkServer(settings);
    PreferencesStore* prefs = scope.platform().preferences;
    if (!prefs)
        throw BackendError(BackendError::Kind::NotConfigured, QStringLiteral("No preferences store"));
    // Stored before the switch, so that storedBackendSettings picks the new backend up on the next
    // run.
    prefs->setString(kServerUrlKey, settings.projectUrl.toString());
    prefs->setString(kServerKeyKey, settings.apiKey);
    // changeSettings ends the old backend's session before the client switches over.
    co_await supabaseClientProvider(scope).changeSettings(std::move(settings));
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
