#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kalvo::obf {

// What an import reads of Open Board Format files, taken from the JSON as it streams past: the rest of a file is
// only checked for being well-formed, so memory stays small whatever else a file carries. Texts are UTF-8.
// Members that are null count as absent. Every reader throws ObfError when a member it reads has another type
// than the format allows, or when the data is not strictly valid UTF-8 JSON. What real files plainly mean is read
// as meant: numeric labels as their text, "true"/"false" strings for "hidden", null rows of "grid"."order" as
// empty rows.

// What one import may hold at most, whatever its files claim. Past a limit the import is refused with an
// ObfError that names it, before the excess is held in memory.
constexpr qint64 kMaxBoards = 5'000;
constexpr qint64 kMaxButtons = 500'000;
constexpr quint64 kMaxDecodedBytes = quint64(512) << 20;

// What is left of an import's limits; shared by the readers of all its files.
struct Budget {
    qint64 buttonsLeft = kMaxButtons;
    // Grid cells that name a button: a real grid names each button at most once or twice.
    qint64 cellsLeft = 2 * kMaxButtons;
};

// "manifest.json" of a package.
struct Manifest {
    std::string root;
    std::optional<std::string> name; // a string "name": what the package calls itself
    // "paths"."boards": board key -> entry name, in file order; a repeated key keeps its first place and takes
    // the last value, as in any JSON object. At most kMaxBoards members.
    std::vector<std::pair<std::string, std::string>> boards;
};
Manifest readManifest(const QByteArray& json);

// One board file (.obf, or a board entry of a package).
struct BoardFile {
    // The text form of an id: a string as it is, any other value as its JSON text (0 -> "0"); an absent id is
    // "null".
    struct Link {
        std::optional<std::string> id; // text form; absent when the link has none
        std::optional<std::string> path;
    };
    struct Button {
        std::string id = "null";
        std::string label;
        std::string vocalization;
        bool hidden = false;
        std::optional<Link> link;
        std::optional<std::string> imageId; // text form of "image_id"
        std::optional<std::string> soundId; // text form of "sound_id"
        std::string backgroundColor;        // CSS text as written
        std::string borderColor;
    };
    // One member of "images" or "sounds". Pictures and sounds are extras: a member of an unexpected type is
    // ignored rather than refused.
    struct Media {
        std::string id = "null";
        std::string data; // a "data:" URL
        std::string path; // an entry of the package
        std::string url;
        std::string contentType;
        bool symbol = false; // names a picture of a symbol set only
    };

    std::optional<std::string> id; // a string "id", or a number in its text form; see idIsString
    bool idIsString = true;        // false when "id" is present with another type (true, an object, ...)
    std::optional<std::string> name;
    // "ext_kalvo_page_name": the page's own name where "name" carries the name of the whole set (our root boards).
    std::optional<std::string> pageName;
    std::optional<std::string> locale; // a string "locale" ("en_US", "de-DE", ...)
    // "grid"."rows" and "columns" when they are whole numbers; any other value is ignored.
    std::optional<qint64> gridRows;
    std::optional<qint64> gridColumns;
    std::vector<Button> buttons;
    std::vector<Media> images;
    std::vector<Media> sounds;
    // Button id (text form) -> (row, column) from "grid"."order"; a later cell with the same id wins.
    std::unordered_map<std::string, std::pair<qint64, qint64>> positions;
};
// where names the file in error messages; the board's buttons and grid cells are taken from budget.
BoardFile readBoard(const QByteArray& json, const QString& where, Budget& budget);

} // namespace kalvo::obf
