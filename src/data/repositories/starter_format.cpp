#include "data/repositories/starter_format.h"

#include "data/repositories/json_limits.h"

#include <stdexcept>

namespace kalvo {

QString starterLabelText(const nlohmann::ordered_json& value) {
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string&>())
                             : QString::fromStdString(value.dump());
}

std::optional<QString> starterLabel(const nlohmann::ordered_json& labels, const std::string& language) {
    const auto it = labels.find(language);
    if (it == labels.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw std::runtime_error("Malformed starter vocabulary: a label for " + language + " is not a string");
    return QString::fromStdString(it->get_ref<const std::string&>());
}

QString starterSymbolPath(const QString& sym) {
    if (sym.isEmpty())
        return {};
    return sym.contains(QLatin1Char('/')) ? QStringLiteral("assets/symbols/") + sym
                                          : QStringLiteral("assets/symbols/mulberry/") + sym;
}

QMap<QString, QString> decodeLabelFile(const QByteArray& bytes) {
    QMap<QString, QString> labels;
    if (jsonLimitViolation(bytes)) // values are printed as text, which must not recurse without end
        return labels;
    const auto file = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd());
    if (!file.is_object())
        return labels;
    for (auto it = file.begin(); it != file.end(); ++it)
        labels.insert(QString::fromStdString(it.key()), starterLabelText(it.value()));
    return labels;
}

} // namespace kalvo
