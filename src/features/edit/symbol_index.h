#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace kalvo {

class AssetBundle;

// One symbol of the shipped set: its drawing's file name below "assets/symbols/mulberry/", its display name and
// its search words (both possibly empty, never null).
struct SymbolEntry {
    QString file;
    QString name;
    QString words;

    QString assetPath() const;
    bool operator==(const SymbolEntry&) const = default;
};

// The symbol index in file order, with the lower-cased forms the search compares against. Immutable once built.
class SymbolIndex {
public:
    static constexpr const char* kAssetPath = "assets/symbols/symbol_index.json";
    static constexpr int kMaxResults = 300;

    explicit SymbolIndex(std::vector<SymbolEntry> entries);

    // Parses the index: a JSON array of objects with a string "f" and, optionally, "n" and "t" as strings or
    // null. Anything else fails the whole load with a message that names the first offending element.
    static std::shared_ptr<const SymbolIndex> parse(const QByteArray& json);
    static std::shared_ptr<const SymbolIndex> load(const AssetBundle& assets);

    const std::vector<SymbolEntry>& entries() const { return _entries; }

    // The entries to offer for a search text, as indices into entries(): for an empty (trimmed) search the first
    // kMaxResults entries; otherwise the entries whose lower-cased name begins with it, then those whose name or
    // search words contain it, each group in index order. The walk stops once kMaxResults names begin with the
    // search; at most kMaxResults indices are returned.
    std::vector<int> _filter(const QString& search) const;

private:
    std::vector<SymbolEntry> _entries;
    std::vector<QString> _lowerNames;
    std::vector<QString> _lowerWords;
};

} // namespace kalvo
