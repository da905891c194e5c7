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

// Whose words a board speaks, where a language marks the speaker's gender ("tired": fatigué / fatiguée). Kept in
// the profile option "speaker" as "feminine" or "masculine"; anything else means not set (the base labels).
enum class Speaker { unset, feminine, masculine };
inline constexpr const char* kSpeakerOption = "speaker";
Speaker speakerFromOption(const QString& value);
QString speakerOptionValue(Speaker speaker); // empty for unset

// A decoded label file: the base labels, and the optional members "feminine" and "masculine" (objects of button key
// -> label) with the forms of the keys that change with the speaker. A form that is not text is dropped, so its
// key keeps the base label; a member that is not an object gives no forms.
struct LabelForms {
    QMap<QString, QString> base;
    QMap<QString, QString> feminine;
    QMap<QString, QString> masculine;

    bool hasSpeakerForms() const { return !feminine.isEmpty() || !masculine.isEmpty(); }
    // The base labels with the speaker's forms laid over them.
    QMap<QString, QString> labelsFor(Speaker speaker) const;
};

// Empty when the bytes are not JSON within the limits of outside JSON, or not an object. Base values that are not
// strings are turned into text.
LabelForms decodeLabelForms(const QByteArray& bytes);
// The base labels only.
QMap<QString, QString> decodeLabelFile(const QByteArray& bytes);

} // namespace kalvo
