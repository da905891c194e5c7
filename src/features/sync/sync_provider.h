#pragma once

#include "features/sync/supabase_client.h"

namespace kalvo {

class AppScope;
class SyncService;

// The backend client of the run, with the backend settings from the preferences (set in the program) or else the
// build's, the platform's secret store and clock.
SupabaseClient& supabaseClientProvider(AppScope& scope);
// The backend set in the program, or else the build's.
BackendSettings storedBackendSettings(AppScope& scope);
// Checks the backend with one harmless request; when it answers as one, stores it in the preferences and switches
// the client to it (which signs out). On any failure nothing is stored and the client is unchanged.
QCoro::Task<void> changeBackend(AppScope& scope, BackendSettings settings);
// Makes the backend client with these settings instead of the build's (a local backend, tests). Only before the
// client's first use; later calls change nothing.
void useBackendSettings(AppScope& scope, BackendSettings settings);
// The cloud account and snapshot service, over the store and the backend client.
SyncService& syncServiceProvider(AppScope& scope);
// Start-up: sets the backend client up (restores a stored session) in the background; failures are dropped.
// Nothing waits for it: every operation of the service waits for the same initialisation first.
void initializeBackend(AppScope& scope);

} // namespace kalvo
