/*
 * Checks how SymbolIndex reads a JSON list of symbol entries, with keys f for the file, n for the
 * name and t for search words, how it rejects malformed lists with a std::runtime_error whose
 * message names the problem, and how _filter ranks and caps results. Fixtures are written with
 * single quotes and turned into JSON by json(); indexOf parses them, and namesOf maps the indices
 * _filter returns back to entry names. One test loads the index shipped in the resource asset
 * bundle.
 */
#include "features/edit/symbol_index.h"
#include "platform/asset_bundle.h"

#include <QTest>

using namespace kalvo;

namespace {

// JSON written with single quotes, for readable fixtures.
QByteArray json(QByteArray text) {
    // Swaps every single quote for a double one, so fixture text can hold no literal apostrophe.
    return text.replace('\'', '"');
}

std::shared_ptr<const SymbolIndex> indexOf(const QByteArray& text) {
    return SymbolIndex::parse(text);
}

QStringList namesOf(const SymbolIndex& index, const std::vector<int>& shown) {
    QStringList out;
    // shown holds indices into entries(), in ranked order.
    for (int i : shown)
        out << index.entries()[size_t(i)].name;
    return out;
}

} // namespace

class TestSymbolIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesEntries() {
        // Unknown keys such as x are ignored; a missing or null n or t becomes an empty string.
        const auto index = indexOf(json("[{'f':'cat.svg','n':'Cat','t':'pet animal','x':1},{'f':'only.svg'},"
                                        "{'f':'nulls.svg','n':null,'t':null}]"));
        QCOMPARE(index->entries().size(), size_t(3));
        QCOMPARE(index->entries()[0], (SymbolEntry{"cat.svg", "Cat", "pet animal"}));
        // assetPath puts the symbols folder of the bundle before the file name.
        QCOMPARE(index->entries()[0].assetPath(), QStringLiteral("assets/symbols/mulberry/cat.svg"));
        QCOMPARE(index->entries()[1], (SymbolEntry{"only.svg", "", ""}));
        QCOMPARE(index->entries()[2], (SymbolEntry{"nulls.svg", "", ""}));
    }

    void rejectsInvalidIndex_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("[{\"f\":") << "not valid JSON";
        QTest::newRow("top level object") << json("{'f':'a.svg'}") << "not a list";
        // Element numbers in the messages count from 1.
        QTest::newRow("element not object") << json("[{'f':'a.svg'},'b.svg']") << "element 2 is not an object";
        QTest::newRow("missing f") << json("[{'n':'a'}]") << "element 1 has no file name";
        QTest::newRow("f not text") << json("[{'f':3}]") << "element 1 has no file name";
        QTest::newRow("n a number") << json("[{'f':'a.svg','n':1}]") << "name that is not text";
        QTest::newRow("t a list") << json("[{'f':'a.svg','t':['x']}]") << "search words that are not text";
    }
    void rejectsInvalidIndex() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            SymbolIndex::parse(text);
            // Reached only if parse does not throw.
            QFAIL("the index was accepted");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
        }
    }

    void shippedIndexLoads() {
        const auto index = SymbolIndex::load(ResourceAssetBundle());
        // The shipped index holds over 3000 entries, and the image of its first entry is present
        // in the bundle.
        QVERIFY(index->entries().size() > 3000);
        QVERIFY(ResourceAssetBundle().exists(index->entries().front().assetPath()));
    }

    void nameMatchesComeFirst() {
        // Names beginning with the query come first in file order, so Catalog precedes the exact
        // match cat; then names containing it (Bobcat), then entries matched only by search words
        // (Pet, dog). Case is ignored, as CATERPILLAR shows, and the query is trimmed.
        const auto index = indexOf(json("[{'f':'1','n':'Bobcat'},{'f':'2','n':'Pet','t':'cat dog'},"
                                        "{'f':'3','n':'Catalog'},{'f':'4','n':'dog','t':'CATERPILLAR'},"
                                        "{'f':'5','n':'cat','t':'x'},{'f':'6'}]"));
        const QStringList expected{"Catalog", "cat", "Bobcat", "Pet", "dog"};
        QCOMPARE(namesOf(*index, index->_filter(QStringLiteral("cat"))), expected);
        QCOMPARE(namesOf(*index, index->_filter(QStringLiteral("  CAT "))), expected);
        // An entry with only a file is offered when browsing and never matched.
        QCOMPARE(index->_filter(QString()).size(), size_t(6));
        QCOMPARE(index->_filter(QStringLiteral("   ")).size(), size_t(6));
        // The file name is not searched: 6 matches nothing.
        QVERIFY(index->_filter(QStringLiteral("6")).empty());
        QVERIFY(index->_filter(QStringLiteral("zebra")).empty());
    }

    void resultsAreCapped() {
        // 350 names beginning with the query after a word match: the first 300 of them, and no word match.
        QByteArray text("[{'f':'w','n':'x','t':'cat'}");
        for (int i = 0; i < 350; ++i)
            text += ",{'f':'c" + QByteArray::number(i) + "','n':'cat " + QByteArray::number(i) + "'}";
        const auto index = indexOf(json(text + "]"));
        const auto shown = index->_filter(QStringLiteral("cat"));
        QCOMPARE(shown.size(), size_t(300));
        // The 300 kept are entries 1 to 300; the word match at index 0 falls outside the cap.
        QCOMPARE(shown.front(), 1);
        QCOMPARE(shown.back(), 300);
        // Browsing with an empty query is capped the same way, 300 of 351.
        QCOMPARE(index->_filter(QString()).size(), size_t(300));
        // More than 300 matches by containment alone.
        QCOMPARE(index->_filter(QStringLiteral("a")).size(), size_t(300));
    }
};

QTEST_GUILESS_MAIN(TestSymbolIndex)
#include "tst_symbol_index.moc"
