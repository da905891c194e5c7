/*
 * Maps each button category to its stored key and back, and to a tile colour. fromKey searches
 * kFitzgeraldCategories by comparing keyOf's result, so the two mappings stay consistent only
 * while keyOf gives every category a distinct key.
 */
#include "core/fitzgerald.h"

namespace kalvo {

QString keyOf(FitzgeraldCategory category) {
    switch (category) {
    case FitzgeraldCategory::people:
        return QStringLiteral("people");
    case FitzgeraldCategory::verb:
        return QStringLiteral("verb");
    case FitzgeraldCategory::descriptor:
        return QStringLiteral("descriptor");
    case FitzgeraldCategory::noun:
        return QStringLiteral("noun");
    case FitzgeraldCategory::social:
        return QStringLiteral("social");
    case FitzgeraldCategory::question:
        return QStringLiteral("question");
    case FitzgeraldCategory::preposition:
        return QStringLiteral("preposition");
    case FitzgeraldCategory::negation:
        return QStringLiteral("negation");
    case FitzgeraldCategory::folder:
        return QStringLiteral("folder");
    }
    // Reached only for a value outside the enumerators, which reads as noun, just as fromKey does
    // for unknown keys.
    return QStringLiteral("noun");
}

namespace FitzgeraldColors {

FitzgeraldCategory fromKey(const QString& key) {
    for (const FitzgeraldCategory category : kFitzgeraldCategories) {
        if (keyOf(category) == key) {
            return category;
        }
    }
    return FitzgeraldCategory::noun;
}

QColor background(FitzgeraldCategory category) {
    // Indexed by category.
    static constexpr std::array<QRgb, kFitzgeraldCategories.size()> kColors{
        0xFFFFD966, 0xFF93C47D, 0xFF6FA8DC, 0xFFF6B26B, 0xFFEAA5C8, 0xFFB4A7D6, 0xFFB49B7F, 0xFFE06666, 0xFFE8E8E8,
    };
    const auto index = static_cast<std::size_t>(category);
    const auto noun = static_cast<std::size_t>(FitzgeraldCategory::noun);
    // The table is sized by kFitzgeraldCategories and indexed by the enumerator's ordinal, so its
    // order must follow the enum; an out-of-range value uses noun's entry.
    return QColor::fromRgba(kColors[index < kColors.size() ? index : noun]);
}

} // namespace FitzgeraldColors
} // namespace kalvo
