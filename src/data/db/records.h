#pragma once

#include "data/db/sql_value.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace kalvo {

struct TableDef;

// Immutable rows of the store. Fields in column order; date-times are local date-times read from whole seconds.

struct Profile {
    QString id;
    QString name;
    QString languageCode;
    qint64 gridRows = 4;
    qint64 gridCols = 6;
    bool speakEachWord = true;
    bool showLabels = true;
    double speechRate = 0.5;
    double pitch = 1.0;
    QString voiceName;
    bool scanningEnabled = false;
    qint64 scanIntervalMs = 1500;
    bool auditoryCues = false;
    qint64 acceptDelayMs = 0;
    bool incognito = false;
    QDateTime createdAt;

    bool operator==(const Profile&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

struct Board {
    QString id;
    QString profileId;
    QString name;
    QString rootPageId;
    QDateTime createdAt;

    bool operator==(const Board&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

struct Page {
    QString id;
    QString boardId;
    QString name;

    bool operator==(const Page&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

struct BoardButton {
    QString id;
    QString pageId;
    qint64 row = 0;
    qint64 col = 0;
    QString label;
    QString speakText;
    QString symbolPath;
    QString colorKey;
    QString kind;
    std::optional<QString> targetPageId;
    bool hidden = false;
    qint64 minLevel = 0;
    // EditedField bits: what a person changed by hand, which no automatic process overwrites.
    qint64 editedFields = 0;
    // The button's own colours ("#rrggbb", or "#rrggbbaa" when not opaque, see storedColorText); empty: the
    // word-class colour, and no border of its own.
    QString backgroundColor{};
    QString borderColor{};
    // Absolute path of a sound played instead of speech; empty: the text is spoken.
    QString soundPath{};

    bool operator==(const BoardButton&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

// Bits of BoardButton::editedFields.
namespace EditedField {
inline constexpr qint64 label = 1;
inline constexpr qint64 speakText = 2;
inline constexpr qint64 symbol = 4;
inline constexpr qint64 color = 8;
inline constexpr qint64 added = 16; // made by a person in the editor, not by seeding or an import
// The names used in profile files, in bit order.
inline constexpr const char* names[] = {"label", "speakText", "symbol", "color", "added"};
} // namespace EditedField

// The largest row or column that imported and seeded buttons may have: far beyond any real board, and small enough
// that the grid and the board exchange can lay out a page by its largest position.
inline constexpr qint64 kMaxButtonPosition = 9999;

struct Phrase {
    QString id;
    QString profileId;
    QString textContent;
    qint64 sortOrder = 0;
    std::optional<QString> category{}; // the tab it is listed under besides "All"; none when null

    bool operator==(const Phrase&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

struct UsageLog {
    qint64 id = 0;
    QString profileId;
    QString word;
    QDateTime at;

    bool operator==(const UsageLog&) const = default;
    QString toString() const;
    nlohmann::ordered_json toJson() const;
};

// One option of a profile (or, under the empty profile id, of the application).
struct ProfileOption {
    QString profileId;
    QString key;
    QString value;

    bool operator==(const ProfileOption&) const = default;
};

size_t qHash(const Profile& r, size_t seed = 0) noexcept;
size_t qHash(const Board& r, size_t seed = 0) noexcept;
size_t qHash(const Page& r, size_t seed = 0) noexcept;
size_t qHash(const BoardButton& r, size_t seed = 0) noexcept;
size_t qHash(const Phrase& r, size_t seed = 0) noexcept;
size_t qHash(const UsageLog& r, size_t seed = 0) noexcept;

// How each record maps to its table; rows are read with TableDef::selectListSql(), in record field order.
template <class R> struct RecordTraits;

#define KALVO_RECORD_TRAITS(Record)                                                                                   \
    template <> struct RecordTraits<Record> {                                                                          \
        static const TableDef& table();                                                                                \
        static Record fromRow(const SqlRow& row);                                                                      \
    };

KALVO_RECORD_TRAITS(Profile)
KALVO_RECORD_TRAITS(Board)
KALVO_RECORD_TRAITS(Page)
KALVO_RECORD_TRAITS(BoardButton)
KALVO_RECORD_TRAITS(Phrase)
KALVO_RECORD_TRAITS(UsageLog)
KALVO_RECORD_TRAITS(ProfileOption)

#undef KALVO_RECORD_TRAITS

} // namespace kalvo
