/*
 * Decodes starter label values and per-language label files into maps of button key to label, and
 * converts the speaker option to and from its stored text. decodeLabelForms first tries a
 * streaming pass that accepts only a flat object of strings. When that pass stops, it checks the
 * bytes against the JSON limits, parses a full tree, and separates the members "feminine" and
 * "masculine" from the base labels. LabelForms::labelsFor then lays one speaker's forms over the
 * base map.
 */
#include "data/repositories/starter_format.h"

#include "data/repositories/json_limits.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace kalvo {

QString starterLabelText(const nlohmann::ordered_json& value) {
    // Strings are taken raw because dump() would wrap them in quotes. Any other value, including
    // an object or array, becomes its whole compact JSON text.
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>())
                             : QString::fromStdString(value.dump());
}

std::optional<QString> starterLabel(const nlohmann::ordered_json& labels, const std::string& language) {
    const auto it = labels.find(language);
    if (it == labels.end() || it->is_null())
        return std::nullopt;
    // A number or other non-text value is a hard error here, unlike starterLabelText, which would
    // turn it into text.
    if (!it->is_string())
        throw std::runtime_error("Malformed starter vocabulary: a label for " + language + " is not a string");
    return QString::fromStdString(it->get_ref<const std::string&>());
}

QString starterSymbolPath(const QString& sym) {
    if (sym.isEmpty())
        return {};
    // For example, "people/me.png" gives "assets/symbols/people/me.png", and "cat.png" gives
    // "assets/symbols/mulberry/cat.png".
    return sym.contains(QLatin1Char('/')) ? QStringLiteral("assets/symbols/") + sym
                                          : QStringLiteral("assets/symbols/mulberry/") + sym;
}

namespace {

// The usual label file, one object of texts, read in one pass without building a tree (an ordered object looks
// each new key up among all before it). Anything else stops the pass, and the general decoding takes over.
class FlatLabels : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    QMap<QString, QString> labels;

    // Only the outermost object is accepted. Any nested object, such as a "feminine" member,
    // returns false, which stops the pass so the general decoding handles the file.
    bool start_object(std::size_t) override { return _depth++ == 0; }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool key(string_t& k) override {
        // The key is held until its value arrives in string().
        _key = QString::fromStdString(k);
        return true;
    }
    bool string(string_t& v) override {
        // A value below the top level stops the pass. Reaching JsonLimits' maxValues also stops
        // it, so an oversized file falls to the general path and its limit check.
        if (_depth != 1 || ++_values >= JsonLimits{}.maxValues)
            return false;
        labels.insert(_key, QString::fromStdString(v)); // a repeated key: the last one wins
        return true;
    }
    // Every non-string value, any array and any syntax error stop the pass.
    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    int _depth = 0;
    std::size_t _values = 0;
    QString _key;
};

} // namespace

Speaker speakerFromOption(const QString& value) {
    if (value == QLatin1String("feminine"))
        return Speaker::feminine;
    if (value == QLatin1String("masculine"))
        return Speaker::masculine;
    return Speaker::unset;
}

QString speakerOptionValue(Speaker speaker) {
    switch (speaker) {
    case Speaker::feminine:
        return QStringLiteral("feminine");
    case Speaker::masculine:
        return QStringLiteral("masculine");
    case Speaker::unset:
        break;
    }
    return {};
}

// For example, base {"tired": "fatigué", "hi": "salut"} with feminine {"tired": "fatiguée"} gives
// {"tired": "fatiguée", "hi": "salut"} for Speaker::feminine. Unset gives the base unchanged. A
// key present only in the forms is added.
QMap<QString, QString> LabelForms::labelsFor(Speaker speaker) const {
    QMap<QString, QString> labels = base;
    const QMap<QString, QString>* forms = speaker == Speaker::feminine    ? &feminine
                                          : speaker == Speaker::masculine ? &masculine
                                                                          : nullptr;
    if (forms)
        for (auto it = forms->cbegin(); it != forms->cend(); ++it)
            labels.insert(it.key(), it.value());
    return labels;
}

namespace {

QMap<QString, QString> speakerForms(const nlohmann::ordered_json& member) {
    QMap<QString, QString> forms;
    if (!member.is_object())
        return forms;
    for (auto it = member.begin(); it != member.end(); ++it)
        if (it->is_string())
            forms.insert(QString::fromStdString(it.key()), QString::fromStdString(it->get<std::string>()));
    return forms;
}

} // namespace

LabelForms decodeLabelForms(const QByteArray& bytes) {
    LabelForms forms;
    FlatLabels flat;
    if (nlohmann::ordered_json::sax_parse(bytes.constBegin(), bytes.constEnd(), &flat)) {
        forms.base = std::move(flat.labels);
        return forms;
    }
    if (jsonLimitViolation(bytes)) // values are printed as text, which must not recurse without end
        return forms;
    // parse throws on JSON that is not valid, so this function can throw. The seeder's
    // readLabelForms catches that.
    const auto file = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd());
    if (!file.is_object())
        return forms;
    // Keys named "feminine" or "masculine" never become base labels, even when their value is a
    // string.
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key() == "feminine")
            forms.feminine = speakerForms(it.value());
        else if (it.key() == "masculine")
            forms.masculine = speakerForms(it.value());
        else
            forms.base.insert(QString::fromStdString(it.key()), starterLabelText(it.value()));
    }
    return forms;
}

QMap<QString, QString> decodeLabelFile(const QByteArray& bytes) {
    return decodeLabelForms(bytes).base;
}

} // namespace kalvo
