/*
 * Checks the asset bundle backed by compiled resources: that the expected vocabulary, symbol index
 * and symbol files are present, that listing a folder gives full paths of only that folder, and
 * that reads of missing paths or paths outside "assets/" throw.
 */
#include "platform/asset_bundle.h"

#include <QTest>

using namespace kalvo;

class TestAssetBundle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shipsVocabularyIndexAndSymbols() {
        ResourceAssetBundle assets;
        const QStringList all = assets.listAssets();
        for (const char* path : {"assets/vocab/starter.json", "assets/symbols/symbol_index.json",
                                 "assets/symbols/mulberry/house.svg", "assets/symbols/mulberry/LICENSE-mulberry.txt"})
            QVERIFY2(all.contains(QString::fromLatin1(path)), path);
        // The listing is limited to the folder given and keeps the full "assets/..." paths.
        const QStringList vocab = assets.listAssetsIn(QStringLiteral("assets/vocab"));
        QVERIFY(vocab.contains(QStringLiteral("assets/vocab/starter.json")));
        QVERIFY(!vocab.contains(QStringLiteral("assets/symbols/mulberry/house.svg")));
        // The drawings that embed a commercial font are not shipped.
        QVERIFY(!assets.exists(QStringLiteral("assets/symbols/mulberry/half.svg")));
        // The svg text is read from the bundle.
        QVERIFY(assets.readText(QStringLiteral("assets/symbols/mulberry/house.svg")).contains(QLatin1String("<svg")));
        QVERIFY(assets.readText(QStringLiteral("assets/symbols/symbol_index.json")).startsWith(QLatin1Char('[')));
    }

    void missingAssetsFail() {
        ResourceAssetBundle assets;
        // A read of a missing asset throws std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, assets.readBytes(QStringLiteral("assets/vocab/nope.json")));
        // Only "assets/..." paths are assets, even where another resource exists.
        QVERIFY(!assets.exists(QStringLiteral("i18n/kalvo_en.qm")));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, assets.readBytes(QStringLiteral("i18n/kalvo_en.qm")));
    }
};

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAssetBundle)
#include "tst_asset_bundle.moc"
