#pragma once

#include "core/state_cell.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>
#include <vector>

namespace kalvo {

class AppDatabase;
class AppScope;

// The active profile's phrases, by sort order; follows the active profile and every write to the phrases.
StreamCell<std::vector<Phrase>>& phrasesProvider(AppScope& scope);

// Adds text (already trimmed, not empty) to the end of the profile's phrases: its sort order is the number of
// phrases the profile had, counted in the same transaction so that two quick additions do not share it.
// category: the tab it is listed under (trimmed), or none.
QCoro::Task<void> addPhrase(AppDatabase& db, const QString& profileId, const QString& text,
                            std::optional<QString> category = std::nullopt);
// Gives the phrases with these ids (of one profile) the sort orders 0, 1, 2, … in this order, in one transaction.
QCoro::Task<void> reorderPhrases(AppDatabase& db, const QStringList& ids);
// Replaces a phrase's text (already trimmed, not empty) and its category.
QCoro::Task<void> editPhrase(AppDatabase& db, const QString& id, const QString& text,
                             std::optional<QString> category);
// The distinct categories of phrases, in the order of the locale, compared as written.
QStringList phraseCategories(const std::vector<Phrase>& phrases);
// A category as entered: trimmed, none when blank.
std::optional<QString> enteredCategory(const QString& text);

} // namespace kalvo
