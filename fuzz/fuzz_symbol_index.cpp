// The symbol index. The input is the index file, optionally followed by a NUL byte and a search text. A file the
// index refuses must fail with an error, not a crash; a loaded index must answer every search with at most the
// promised number of distinct entries of its own, each of which matches the search.

#include "features/edit/symbol_index.h"
#include "fuzz_support.h"

#include <set>

using namespace kalvo;

namespace {
constexpr const char* kTarget = "symbol_index";

void checkSearch(const SymbolIndex& index, const QString& search) {
    const std::vector<int> shown = index._filter(search);
    const int count = int(index.entries().size());
    const QString query = search.trimmed().toLower();
    if (int(shown.size()) > SymbolIndex::kMaxResults)
        fuzz::fail(kTarget, QStringLiteral("%1 results for \"%2\"").arg(shown.size()).arg(search));
    if (query.isEmpty() && int(shown.size()) != std::min(count, SymbolIndex::kMaxResults))
        fuzz::fail(kTarget, QStringLiteral("an empty search shows %1 of %2 entries").arg(shown.size()).arg(count));
    std::set<int> seen;
    for (int i : shown) {
        if (i < 0 || i >= count || !seen.insert(i).second)
            fuzz::fail(kTarget, QStringLiteral("result %1 for \"%2\" is out of range or repeated").arg(i).arg(search));
        const SymbolEntry& e = index.entries()[size_t(i)];
        if (!query.isEmpty() && !e.name.toLower().contains(query) && !e.words.toLower().contains(query))
            fuzz::fail(kTarget, QStringLiteral("\"%1\" was found for \"%2\"").arg(e.name, search));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    std::shared_ptr<const SymbolIndex> index;
    try {
        index = SymbolIndex::parse(split < 0 ? bytes : bytes.left(split));
    } catch (const std::exception& e) {
        fuzz::note(QStringLiteral("refused: ") + QString::fromUtf8(e.what()));
        return 0;
    }
    fuzz::note(QStringLiteral("loaded %1 entries").arg(index->entries().size()));
    checkSearch(*index, split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1)));
    if (!index->entries().empty())
        checkSearch(*index, index->entries().front().name.left(1));
    return 0;
}
