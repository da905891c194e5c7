/*
 * Tests `SymbolCache`, where `lookup` reports Loading while a render is pending and then Ready
 * with a pixmap, or Missing. `settle` turns that into a final state: it looks up once and, on
 * Loading, waits for renders and looks up again. The fake assets read real bundled files, set in
 * `initTestCase`. A temporary directory holds the generated photo and the fake image file.
 */
#include "features/talker/symbol_cache.h"
#include "support/fakes.h"

#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;

class TestSymbolCache : public QObject {
    Q_OBJECT

    test::FakeAssets _assets;
    QTemporaryDir _dir;

    // Only one retry is made, so it relies on `waitForRenders` finishing the pending render before
    // the second look-up.
    SymbolCache::State settle(SymbolCache& cache, const QString& path, const QSize& size, QPixmap* out) {
        SymbolCache::State state = cache.lookup(path, size, out);
        if (state == SymbolCache::State::Loading) {
            cache.waitForRenders();
            state = cache.lookup(path, size, out);
        }
        return state;
    }

private Q_SLOTS:
    void initTestCase() { _assets.realAssets = true; }

    void rendersAtTheRequestedSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a drawing of the set, fitted") << "assets/symbols/mulberry/house.svg" << QSize(120, 80);
        // The photo case builds a 3000 x 2000 PNG at run time. Fitting it into 100 x 100 with its
        // 3:2 shape kept gives 100 x about 67.
        QTest::newRow("a photo, decoded at tile size") << "photo" << QSize(100, 100);
    }
    void rendersAtTheRequestedSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        if (path == QLatin1String("photo")) {
            QImage big(3000, 2000, QImage::Format_RGB32);
            big.fill(Qt::red);
            path = _dir.filePath(QStringLiteral("photo.png"));
            QVERIFY(big.save(path));
        }
        SymbolCache cache(_assets);
        QSignalSpy ready(&cache, &SymbolCache::ready);
        QPixmap pixmap;
        // `ready` must fire exactly once for one render.
        QCOMPARE(settle(cache, path, size, &pixmap), SymbolCache::State::Ready);
        QCOMPARE(ready.count(), 1);
        // Kept at the size it is drawn, with its proportions: never the full-size image.
        QVERIFY(pixmap.width() <= size.width() && pixmap.height() <= size.height());
        // At least one side matches the request, so the image fills the box in one dimension
        // instead of shrinking further.
        QVERIFY(pixmap.width() == size.width() || pixmap.height() == size.height());
    }

    // Three causes, all of which must end as Missing rather than Loading: an absent file, a file
    // that is not an image, and an absent drawing in the symbol set.
    void unreadablePicturesAreMissing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such file") << "/nonexistent/photo.jpg";
        QTest::newRow("not an image") << "notimage";
        QTest::newRow("no such drawing") << "assets/symbols/mulberry/nope.svg";
    }
    void unreadablePicturesAreMissing() {
        QFETCH(QString, path);
        if (path == QLatin1String("notimage")) {
            // A `.jpg` whose content is plain text, so the extension alone cannot make it look
            // readable.
            path = _dir.filePath(QStringLiteral("notes.jpg"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is text");
        }
        SymbolCache cache(_assets);
        QPixmap pixmap;
        QCOMPARE(settle(cache, path, QSize(64, 64), &pixmap), SymbolCache::State::Missing);
    }
};

// `QTEST_MAIN` supplies `main`.
QTEST_MAIN(TestSymbolCache)
#include "tst_symbol_cache.moc"
