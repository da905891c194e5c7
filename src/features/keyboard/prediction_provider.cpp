/*
 * Gives each scope a single PredictionService, built on the first request and reused afterwards;
 * it is wrapped in a Cell subclass so that the scope's cell registry can hold it.
 */
#include "features/keyboard/prediction_provider.h"

#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/keyboard/prediction_service.h"

#include <memory>

namespace kalvo {

namespace {

class PredictionCell : public Cell {
public:
    PredictionCell(AppDatabase& db, const AssetBundle* assets)
        : service(db, assets) {}
    PredictionService service;
};

} // namespace

PredictionService& predictionServiceProvider(AppScope& scope) {
    return scope
        .cell<PredictionCell>("predictionServiceProvider",
                              [&] { return std::make_unique<PredictionCell>(databaseProvider(scope), scope.platform().assets); })
        .service;
}

} // namespace kalvo
