#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace kalvo {

// Word class of a board button, in display order; the enumerator name is the key stored in `colorKey`.
enum class FitzgeraldCategory { people, verb, descriptor, noun, social, question, preposition, negation, folder };

// All nine categories in index order, as the button editor lists them.
inline constexpr std::array kFitzgeraldCategories{
    FitzgeraldCategory::people,      FitzgeraldCategory::verb,     FitzgeraldCategory::descriptor,
    FitzgeraldCategory::noun,        FitzgeraldCategory::social,   FitzgeraldCategory::question,
    FitzgeraldCategory::preposition, FitzgeraldCategory::negation, FitzgeraldCategory::folder,
};

// Text colour on every category background.
inline constexpr QRgb kInkColor = 0xFF1F2430;

// The stored key of a category, e.g. "verb".
QString keyOf(FitzgeraldCategory category);

namespace FitzgeraldColors {

// The category whose key equals `key` exactly; unknown, empty or differently cased keys read as noun.
FitzgeraldCategory fromKey(const QString& key);

// Opaque tile colour of the category.
QColor background(FitzgeraldCategory category);

} // namespace FitzgeraldColors
} // namespace kalvo
