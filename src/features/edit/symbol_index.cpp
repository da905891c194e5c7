/*
 * Builds the searchable symbol index from the shipped JSON list and answers a search text with
 * entry indices. parse checks every element and throws on the first bad one, the constructor
 * stores the entries with their lower-cased names and words side by side, and _filter compares the
 * lower-cased search against those copies, so the three vectors keep the same length and order.
 */
#include "features/edit/symbol_index.h"

#include "platform/asset_bundle.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace kalvo {

namespace {

using json = nlohmann::ordered_json;

// Element numbers in the message count from 1: the array's first element (index 0) reads as
// "element 1".
[[noreturn]] void invalid(size_t element, const char* what) {
    throw std::runtime_error("The symbol index is not valid: element " + std::to_string(element + 1) + " " + what);
}

// "n" and "t": missing or null reads as empty text.
QString optionalText(const json& object, const char* key, size_t element, const char* what) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    // A value that is present but neither text nor null, such as a number, fails the whole parse.
    if (!it->is_string())
        invalid(element, what);
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString SymbolEntry::assetPath() const {
    return QStringLiteral("assets/symbols/mulberry/") + file;
}

SymbolIndex::SymbolIndex(std::vector<SymbolEntry> entries)
    : _entries(std::move(entries)) {
    _lowerNames.reserve(_entries.size());
    _lowerWords.reserve(_entries.size());
    for (const auto& e : _entries) {
        _lowerNames.push_back(e.name.toLower());
        _lowerWords.push_back(e.words.toLower());
    }
}

std::shared_ptr<const SymbolIndex> SymbolIndex::parse(const QByteArray& bytes) {
    json doc;
    try {
        doc = json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string("The symbol index is not valid JSON: ") + e.what());
    }
    if (!doc.is_array())
        throw std::runtime_error("The symbol index is not valid: it is not a list");
    std::vector<SymbolEntry> entries;
    entries.reserve(doc.size());
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& element = doc[i];
        if (!element.is_object())
            invalid(i, "is not an object");
        const auto file = element.find("f");
        if (file == element.end() || !file->is_string())
            invalid(i, "has no file name");
        entries.push_back(SymbolEntry{QString::fromStdString(file->get<std::string>()),
                                      optionalText(element, "n", i, "has a name that is not text"),
                                      optionalText(element, "t", i, "has search words that are not text")});
    }
    return std::make_shared<const SymbolIndex>(std::move(entries));
}

std::shared_ptr<const SymbolIndex> SymbolIndex::load(const AssetBundle& assets) {
    return parse(assets.readBytes(QString::fromLatin1(kAssetPath)));
}

std::vector<int> SymbolIndex::_filter(const QString& search) const {
    const QString query = search.trimmed().toLower();
    const int count = int(_entries.size());
    std::vector<int> names;
    if (query.isEmpty()) {
        for (int i = 0; i < std::min(count, kMaxResults); ++i)
            names.push_back(i);
        return names;
    }
    std::vector<int> words;
    // Example: the search " Cat " becomes "cat"; a name "Cat food" goes to names, while a name
    // "Bobcat" or the words "pet cat" go to words, which stops growing at kMaxResults while the
    // walk goes on looking for names that begin with the search.
    for (int i = 0; i < count && int(names.size()) < kMaxResults; ++i) {
        const QString& name = _lowerNames[size_t(i)];
        if (name.startsWith(query))
            names.push_back(i);
        else if (int(words.size()) < kMaxResults && (name.contains(query) || _lowerWords[size_t(i)].contains(query)))
            words.push_back(i);
    }
    // Matches by prefix come first; matches by containment only fill the room kMaxResults leaves,
    // so with 300 prefix matches none are added.
    for (int i : words) {
        if (int(names.size()) >= kMaxResults)
            break;
        names.push_back(i);
    }
    return names;
}

} // namespace kalvo
