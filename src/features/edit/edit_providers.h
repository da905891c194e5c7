#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"

#include <memory>
#include <vector>

namespace kalvo {

class AppScope;
class ButtonEditor;
class EditModeTimeout;
class PinService;
class SymbolCache;
class SymbolIndex;

// The PIN rule over the platform's preferences store.
PinService& pinServiceProvider(AppScope& scope);
// The editing service over the store; lives as long as the store.
ButtonEditor& buttonEditorProvider(AppScope& scope);
// Ends edit mode after a while without an edit; made with the talker screen, lives as long as the scope.
EditModeTimeout& editTimeoutProvider(AppScope& scope);
// All buttons of the shown page, hidden ones included, ordered by row, then column; what the grid shows in edit
// mode.
StreamCell<std::vector<BoardButton>>& currentButtonsAllProvider(AppScope& scope);
// The symbol index, read once per run on first use; a failed load stays failed for the run.
AsyncCell<std::shared_ptr<const SymbolIndex>>& symbolIndexProvider(AppScope& scope);
// The drawings and photos the editing screens show (editor preview, symbol picker), kept across openings.
SymbolCache& editSymbolsProvider(AppScope& scope);

} // namespace kalvo
