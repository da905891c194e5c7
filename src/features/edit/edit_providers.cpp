/*
 * Builds the edit feature's shared services and cells. Each provider asks the scope's cell() for
 * an object under a fixed key and passes a factory that makes it. Several providers build on
 * others: the button editor on the database, and the timeout on the edit-mode flag, the clock and
 * the editor's history. The symbol index is loaded by a coroutine, which the cell starts as soon
 * as the cell is made.
 */
#include "features/edit/edit_providers.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_timeout.h"
#include "features/edit/pin_service.h"
#include "features/edit/symbol_index.h"
#include "features/talker/board_state.h"
#include "features/talker/symbol_cache.h"

namespace kalvo {

namespace {

using IndexCell = AsyncCell<std::shared_ptr<const SymbolIndex>>;

QCoro::Task<std::shared_ptr<const SymbolIndex>> loadIndex(const AssetBundle* assets) {
    // Null assets make the load fail, and the cell keeps that failure as its result.
    if (!assets)
        throw std::runtime_error("The application's assets are not available");
    co_return SymbolIndex::load(*assets);
}

} // namespace

PinService& pinServiceProvider(AppScope& scope) {
    return scope
        .cell<ScopeHolder<PinService>>("pinServiceProvider",
                                       [&] {
                                           return std::make_unique<ScopeHolder<PinService>>(
                                               scope.platform().preferences, scope.platform().clock);
                                       })
        .value;
}

ButtonEditor& buttonEditorProvider(AppScope& scope) {
    return scope
        .cell<ScopeHolder<ButtonEditor>>(
            "buttonEditorProvider",
            [&] { return std::make_unique<ScopeHolder<ButtonEditor>>(databaseProvider(scope)); })
        .value;
}

EditModeTimeout& editTimeoutProvider(AppScope& scope) {
    return scope.cell<EditModeTimeout>("editTimeoutProvider", [&] {
        // Without a clock, the factory throws instead of making a timeout.
        if (!scope.platform().clock)
            throw std::logic_error("Edit mode needs a clock");
        auto timeout = std::make_unique<EditModeTimeout>(editModeProvider(scope), *scope.platform().clock);
        // raw is both the connection's context and its target, so the connection ends when the
        // timeout is destroyed.
        EditModeTimeout* raw = timeout.get();
        // Every step of the history, an undo or a redo too, counts as an edit.
        QObject::connect(&buttonEditorProvider(scope).history(), &EditHistory::changed, raw, [raw] { raw->stay(); });
        return timeout;
    });
}

StreamCell<std::vector<BoardButton>>& currentButtonsAllProvider(AppScope& scope) {
    return scope.cell<StreamCell<std::vector<BoardButton>>>("currentButtonsAllProvider",
                                                            [&] { return makePageButtonsCell(scope, true); });
}

AsyncCell<std::shared_ptr<const SymbolIndex>>& symbolIndexProvider(AppScope& scope) {
    return scope.cell<IndexCell>("symbolIndexProvider", [&] {
        const AssetBundle* assets = scope.platform().assets;
        auto cell = std::make_unique<IndexCell>([assets] { return loadIndex(assets); });
        // Starts the load at once, so the index is read from the first time the provider is asked.
        cell->recompute();
        return cell;
    });
}

SymbolCache& editSymbolsProvider(AppScope& scope) {
    return scope.cell<SymbolCache>("editSymbols",
                                   [&] { return std::make_unique<SymbolCache>(*scope.platform().assets); });
}

} // namespace kalvo
