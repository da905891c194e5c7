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
// than the format allows, or when the data is not strictly valid UTF-8 JSON.

// "manifest.json" of a package.
struct Manifest {
    std::string root;
    // "paths"."boards": board key -> entry name, in file order; a repeated key keeps its first place and takes
    // the last value, as in any JSON object.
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
    };

    std::optional<std::string> id; // a string "id"; see idIsString
    bool idIsString = true;        // false when "id" is present with another type
    std::optional<std::string> name;
    std::vector<Button> buttons;
    // Button id (text form) -> (row, column) from "grid"."order"; a later cell with the same id wins.
    std::unordered_map<std::string, std::pair<qint64, qint64>> positions;
};
// where names the file in error messages.
BoardFile readBoard(const QByteArray& json, const QString& where);

} // namespace kalvo::obf
