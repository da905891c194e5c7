#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"

#include <vector>

namespace kalvo {

class AppScope;

// The active profile's phrases, by sort order; follows the active profile and every write to the phrases.
StreamCell<std::vector<Phrase>>& phrasesProvider(AppScope& scope);

} // namespace kalvo
