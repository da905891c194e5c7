/*
 * Describes partial rows: each companion field is a Value that is either absent or holds a value,
 * and columns() keeps only the present ones. Callers set just the fields they mean to write and
 * leave the rest absent through the {} defaults. Table::insert and update then hand those columns
 * to DbSession. The Record alias ties each companion to its record type, so passing a companion of
 * another table fails to compile.
 */
#pragma once

#include "data/db/records.h"
#include "data/db/sql_value.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kalvo {

// One field of a partial-update record: absent, or present with a value (which for an optional column may itself
// be null).
template <class T> class Value {
public:
    Value() = default;
    // The constructor is not explicit, so a plain value assigns straight into a field and marks it
    // present. The constraint stops a Value from being built from anything that T itself cannot be
    // built from.
    template <class U>
        requires std::is_constructible_v<T, U&&>
    Value(U&& v) : _v(std::in_place, std::forward<U>(v)) {}

    static Value absent() { return Value(); }
    bool present() const { return _v.has_value(); }
    // Valid only when present(); put checks that first.
    const T& get() const { return *_v; }
    // Defaulted, so two absent fields compare equal and an absent field never equals a present
    // one.
    bool operator==(const Value&) const = default;

private:
    std::optional<T> _v;
};

// (column, value) pairs of the present fields, in column order.
using ColumnValues = std::vector<std::pair<QString, SqlValue>>;

namespace detail {
// Example: with only name set to "Ann", ProfilesCompanion::columns() yields the single pair
// ("name", toSql("Ann")), and the other fifteen fields add nothing.
template <class T> void put(ColumnValues& out, const char* column, const Value<T>& v) {
    if (v.present())
        out.emplace_back(QString::fromLatin1(column), toSql(v.get()));
}
} // namespace detail

struct ProfilesCompanion {
    Value<QString> id{};
    Value<QString> name{};
    Value<QString> languageCode{};
    Value<qint64> gridRows{};
    Value<qint64> gridCols{};
    Value<bool> speakEachWord{};
    Value<bool> showLabels{};
    Value<double> speechRate{};
    Value<double> pitch{};
    Value<QString> voiceName{};
    Value<bool> scanningEnabled{};
    Value<qint64> scanIntervalMs{};
    Value<bool> auditoryCues{};
    Value<qint64> acceptDelayMs{};
    Value<bool> incognito{};
    Value<QDateTime> createdAt{};

    using Record = Profile;
    bool operator==(const ProfilesCompanion&) const = default;
    ColumnValues columns() const;
    static ProfilesCompanion fromRecord(const Profile& r);
};

struct BoardsCompanion {
    Value<QString> id{};
    Value<QString> profileId{};
    Value<QString> name{};
    Value<QString> rootPageId{};
    Value<QDateTime> createdAt{};

    using Record = Board;
    bool operator==(const BoardsCompanion&) const = default;
    ColumnValues columns() const;
    static BoardsCompanion fromRecord(const Board& r);
};

struct PagesCompanion {
    Value<QString> id{};
    Value<QString> boardId{};
    Value<QString> name{};

    using Record = Page;
    bool operator==(const PagesCompanion&) const = default;
    ColumnValues columns() const;
    static PagesCompanion fromRecord(const Page& r);
};

struct BoardButtonsCompanion {
    Value<QString> id{};
    Value<QString> pageId{};
    Value<qint64> row{};
    Value<qint64> col{};
    Value<QString> label{};
    Value<QString> speakText{};
    Value<QString> symbolPath{};
    Value<QString> colorKey{};
    Value<QString> kind{};
    // There are two levels of optional here: absent leaves the column out, while present with
    // std::nullopt puts the column in with an empty value.
    Value<std::optional<QString>> targetPageId{};
    Value<bool> hidden{};
    Value<qint64> minLevel{};
    Value<qint64> editedFields{};
    Value<QString> backgroundColor{};
    Value<QString> borderColor{};
    Value<QString> soundPath{};

    using Record = BoardButton;
    bool operator==(const BoardButtonsCompanion&) const = default;
    ColumnValues columns() const;
    static BoardButtonsCompanion fromRecord(const BoardButton& r);
};

struct PhrasesCompanion {
    Value<QString> id{};
    Value<QString> profileId{};
    Value<QString> textContent{};
    Value<qint64> sortOrder{};
    Value<std::optional<QString>> category{};

    using Record = Phrase;
    bool operator==(const PhrasesCompanion&) const = default;
    ColumnValues columns() const;
    static PhrasesCompanion fromRecord(const Phrase& r);
};

struct UsageLogsCompanion {
    // The id is an integer, unlike the text ids of the other companions.
    Value<qint64> id{};
    Value<QString> profileId{};
    Value<QString> word{};
    Value<QDateTime> at{};

    using Record = UsageLog;
    bool operator==(const UsageLogsCompanion&) const = default;
    ColumnValues columns() const;
    static UsageLogsCompanion fromRecord(const UsageLog& r);
};

struct ProfileOptionsCompanion {
    Value<QString> profileId{};
    Value<QString> key{};
    Value<QString> value{};

    using Record = ProfileOption;
    bool operator==(const ProfileOptionsCompanion&) const = default;
    ColumnValues columns() const;
};

} // namespace kalvo
