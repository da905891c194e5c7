#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kalvo {

// Rules of the starter vocabulary and label files shared by seeding and the board refresh.

// A label value as text: strings as they are, anything else in its JSON text form (5 -> "5", true -> "true").
QString starterLabelText(const nlohmann::ordered_json& value);

// The label of a starter button for one language: none when absent or null (the next fallback applies). A value
// that is not text makes the starter vocabulary invalid (throws std::runtime_error).
std::optional<QString> starterLabel(const nlohmann::ordered_json& labels, const std::string& language);

// The symbol path of a starter button's "sym": empty, "assets/symbols/" + sym when it names a sub-folder, else the
// default set "assets/symbols/mulberry/" + sym.
QString starterSymbolPath(const QString& sym);

// A label file's button key -> label map; empty when the bytes are not JSON within the limits of outside JSON, or
// not an object.
QMap<QString, QString> decodeLabelFile(const QByteArray& bytes);

} // namespace kalvo
