#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"

#include <QString>

#include <optional>
#include <vector>

namespace kalvo {

class AppScope;

// One word of the sentence being built.
struct SentenceItem {
    QString label;      // shown under the symbol
    QString speakText;  // spoken: the button's spoken text, or its label when that is empty
    QString symbolPath; // may be empty
    bool operator==(const SentenceItem&) const = default;
};

// Owns the sentence. Every change publishes a new list; the sentence survives page changes, edit mode and
// profile switches until it is cleared.
class SentenceNotifier : public Cell {
    Q_OBJECT
public:
    const std::vector<SentenceItem>& items() const { return _items; }
    void add(SentenceItem item);
    void removeLast();
    void clear();
    // The spoken texts joined by single spaces.
    QString sentenceText() const;

private:
    std::vector<SentenceItem> _items;
};

// The size of the board's home page: the largest window the grid shows.
struct RootGrid {
    qint64 cols = 6;
    qint64 rows = 4;
    bool operator==(const RootGrid&) const = default;
};

// The largest window of the board the carer chose for the active profile (its gridRows and gridCols), or nothing
// while none was chosen: then the home page's extent rules, as on boards from before the choice existed. Follows
// profile switches and setting writes.
AsyncCell<std::optional<RootGrid>>& chosenGridProvider(AppScope& scope);
// The profile option that marks the grid size as chosen.
inline constexpr const char* kGridChosenOption = "gridSizeChosen";

// The active profile's board (the first one found for the profile).
AsyncCell<Board>& activeBoardProvider(AppScope& scope);
// The page shown; absent means the board's root page.
ValueCell<std::optional<QString>>& currentPageIdProvider(AppScope& scope);
// The visible buttons of the shown page, ordered by row, then column; follows every write to the buttons.
StreamCell<std::vector<BoardButton>>& currentButtonsProvider(AppScope& scope);
// A new cell of the shown page's buttons, ordered by row, then column, following every write to the buttons;
// hidden buttons only when includeHidden.
std::unique_ptr<StreamCell<std::vector<BoardButton>>> makePageButtonsCell(AppScope& scope, bool includeHidden);
// The root page's extent, hidden buttons included; 6 x 4 for an empty page.
StreamCell<RootGrid>& rootGridProvider(AppScope& scope);
SentenceNotifier& sentenceProvider(AppScope& scope);

RootGrid rootGridOf(const std::vector<BoardButton>& buttons);

} // namespace kalvo
