#pragma once

namespace kalvo {

class AppScope;
class PredictionService;

// The one prediction model of the run, made over the store on first use and kept, with what it has learned, for
// the life of the scope. Loads nothing by itself: the keyboard screen asks for its profile.
PredictionService& predictionServiceProvider(AppScope& scope);

} // namespace kalvo
