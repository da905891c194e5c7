/*
 * Starts the application library. RunningApp owns the scope of state cells and the root widget,
 * builds the talker screen with its actions and settings sections, and gives it to the root behind
 * an onboarding gate. openFile passes a file from the desktop to the import path, with the root as
 * the window for reports.
 */
#include "app/app_main.h"

#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "app/kalvo_app.h"
#include "core/state_cell.h"
#include "features/edit/edit_actions.h"
#include "features/keyboard/keyboard_screen.h"
#include "features/phrases/phrases_screen.h"
#include "features/print/print_section.h"
#include "features/settings/grid_size_section.h"
#include "features/settings/settings_sheet.h"
#include "features/shared/donate_footer.h"
#include "features/shared/onboarding_gate.h"
#include "features/sync/obf_exchange.h"
#include "features/sync/sync_provider.h"
#include "features/sync/sync_section.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"

namespace kalvo {

// With no bridge given, the app makes and owns one; _ownBridge is declared before _scope, so it is
// destroyed after the scope.
RunningApp::RunningApp(const Platform& platform, WatchBridge* watchBridge)
    : _ownBridge(watchBridge ? nullptr : std::make_unique<WatchBridge>())
    , _scope(std::make_unique<AppScope>(platform)) {
    initializeBackend(*_scope);
    _root = new KalvoApp(*_scope, watchBridge ? *watchBridge : *_ownBridge);
    auto* talker = new TalkerScreen(*_scope);
    AppScope* scope = _scope.get();
    // Each call makes a new footer, so the talker, keyboard and phrases screens each get a widget
    // of their own.
    const auto footer = [scope]() -> QWidget* { return new DonateFooter(*scope); };
    talker->setFooter(footer());
    installKeyboardAction(*talker, *_scope, footer);
    installPhrasesAction(*talker, *_scope, footer);
    installSettingsAction(*talker, *_scope);
    installEditingActions(*talker, *_scope);
    installGridSizeSection(*_scope);
    installSyncSection(*_scope);
    installPrintSection(*_scope);
    startSnapshotScheduler(*_scope);
    _root->setHome(new OnboardingGate(*_scope, talker));
}

RunningApp::~RunningApp() {
    // Widgets go before the state they show (unless their new owner took them already).
    delete _root.data();
}

void RunningApp::openFile(const QString& path) {
    ignoreFailure(openFileFromDesktop(*_scope, path, _root.data()));
}

std::unique_ptr<RunningApp> startKalvoApp(const Platform& platform, WatchBridge* watchBridge) {
    return std::make_unique<RunningApp>(platform, watchBridge);
}

} // namespace kalvo
