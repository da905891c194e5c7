/*
 * Checks ZipReader and writeZip together: entries are written and read back in order, names are
 * only lookup keys, and damaged or oversized archives are refused. A ZipReader checks the archive
 * as it is constructed, and refusal turns the ZipError it throws into text. The limits pair is the
 * largest entry and the largest total, compared against the sizes the archive declares before
 * anything is inflated. Some tests rewrite declared sizes or flip bytes in a written archive to
 * show that such lies are caught.
 */
#include "data/repositories/zip_archive.h"
#include "zip_util.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;

namespace {

// Holds a directory entry, an empty entry, a non-ASCII name and one entry whose false flag stores
// it undeflated, next to a large, compressible one.
QByteArray sampleZip() {
    return writeZip({{"manifest.json", "{}"},
                     {"boards/", {}},
                     {"boards/a.obf", QByteArray(5000, 'a')},
                     {"images/ä ö.svg", "<svg>stored as it is</svg>", false},
                     {"empty", {}}});
}

// Returns the ZipError text from constructing a reader, or an empty string when the archive is
// accepted.
QString refusal(QByteArray zip, ZipReader::Limits limits = {}) {
    try {
        ZipReader reader(std::move(zip), limits);
    } catch (const ZipError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestZipArchive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesAndReadsEntriesInOrder() {
        const QByteArray zip = sampleZip();
        QCOMPARE(test::entryNames(zip),
                 (QStringList{"manifest.json", "boards/", "boards/a.obf", "images/ä ö.svg", "empty"}));
        // 5000 repeated bytes deflate to very little, so the whole archive staying under 1000
        // bytes shows the entry was compressed.
        QVERIFY2(zip.size() < 1000, "entries are deflated");
        QVERIFY2(zip.contains("<svg>stored as it is</svg>"), "an entry can be stored as it is");

        ZipReader reader(zip);
        QCOMPARE(reader.read("boards/a.obf"), QByteArray(5000, 'a'));
        QCOMPARE(reader.read("images/ä ö.svg"), QByteArray("<svg>stored as it is</svg>"));
        QCOMPARE(reader.read("empty"), QByteArray());
        QVERIFY2(!reader.contains("boards/"), "directories are not files");
        QVERIFY(!reader.contains("missing"));
        QVERIFY_THROWS_EXCEPTION(ZipError, reader.read("missing"));
    }

    // Names such as "../x" or "/etc/x" are only keys; reading them creates nothing anywhere.
    void entryNamesAreOnlyKeys() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // Reading happens with the empty temporary folder as the working directory, so any
        // relative file it created would show up there.
        QDir::setCurrent(dir.filePath(QStringLiteral(".")));
        ZipReader reader(writeZip({{"../escaped.txt", "up"}, {"/tmp/kalvo-absolute.txt", "abs"}}));
        QCOMPARE(reader.read("../escaped.txt"), QByteArray("up"));
        QCOMPARE(reader.read("/tmp/kalvo-absolute.txt"), QByteArray("abs"));
        QDir::setCurrent(previous);
        // The folder must still be empty and neither name may exist on disk after both reads.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("../escaped.txt"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/kalvo-absolute.txt")));
    }

    void unreadableData_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray zip = sampleZip();
        QTest::newRow("text") << QByteArray("this is not a zip archive at all");
        // Half an archive loses its central directory and end record.
        QTest::newRow("cut in the middle") << zip.left(zip.size() / 2);
        // Dropping the last 10 bytes truncates the end-of-central-directory record that closes
        // every archive.
        QTest::newRow("end record cut off") << zip.left(zip.size() - 10);
        QTest::newRow("only the signature") << QByteArray("PK\x03\x04\0\0\0\0", 8);
    }
    void unreadableData() {
        QFETCH(QByteArray, data);
        QVERIFY(!refusal(data).isEmpty());
    }

    // Sizes are checked from the directory before any entry is inflated, so a bomb costs nothing.
    void oversizedArchivesAreRefused_data() {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<quint64>("maxEntry");
        QTest::addColumn<quint64>("maxTotal");
        const quint64 mb = 1 << 20;

        QByteArray oneHuge = writeZip({{"a", "x"}, {"huge", "y"}});
        // Rewrites the size declared for entry 1 to 64 MiB plus one byte, while its real data is a
        // single byte.
        test::setDeclaredSize(oneHuge, 1, quint32(64 * mb + 1));
        QTest::newRow("one entry over 64 MB") << oneHuge << 64 * mb << 256 * mb;

        QByteArray manyLarge = writeZip({{"1", "x"}, {"2", "x"}, {"3", "x"}, {"4", "x"}, {"5", "x"}});
        for (int i = 0; i < 5; ++i)
            test::setDeclaredSize(manyLarge, i, quint32(60 * mb));
        // Five entries declared at 60 MiB each add up to 300 MiB: every entry is under 64 MiB, but
        // the total exceeds 256 MiB.
        QTest::newRow("300 MB in all, each under 64 MB") << manyLarge << 64 * mb << 256 * mb;

        const QByteArray zeros = writeZip({{"zeros", QByteArray(100'000, '\0')}});
        // 100000 zeros deflate to almost nothing, yet the real size is one byte over the
        // 99999-byte entry limit.
        QTest::newRow("a real bomb over a small entry limit") << zeros << quint64(99'999) << quint64(1'000'000);
        const QByteArray twoFiles = writeZip({{"a", QByteArray(600, 'a')}, {"b", QByteArray(600, 'b')}});
        // Each entry of 600 bytes fits the entry limit, but 600 + 600 = 1200 exceeds the total of
        // 1000.
        QTest::newRow("a real archive over a small total limit") << twoFiles << quint64(1000) << quint64(1000);
    }
    void oversizedArchivesAreRefused() {
        QFETCH(QByteArray, zip);
        QFETCH(quint64, maxEntry);
        QFETCH(quint64, maxTotal);
        const QString error = refusal(zip, {maxEntry, maxTotal});
        // Limit refusals begin with "Refused", which tells them apart from errors for damaged
        // data.
        QVERIFY2(error.startsWith(QLatin1String("Refused")), qPrintable(error));
    }

    void withinLimitsIsRead() {
        const QByteArray zip = writeZip({{"a", QByteArray(600, 'a')}, {"b", QByteArray(400, 'b')}});
        // Entry a is exactly 600 and the total exactly 1000, so both limits accept sizes equal to
        // them.
        ZipReader reader(zip, {600, 1000});
        QCOMPARE(reader.read("b"), QByteArray(400, 'b'));
    }

    // An entry that inflates to more, or less, than it declares is damaged; no more than declared is produced.
    void sizeThatLiesIsDamage_data() {
        QTest::addColumn<quint32>("declared");
        // 100 declared against 10000 real bytes, and below 20000 against the same 10000.
        QTest::newRow("declares less") << quint32(100);
        QTest::newRow("declares more") << quint32(20'000);
    }
    void sizeThatLiesIsDamage() {
        QFETCH(quint32, declared);
        QByteArray zip = writeZip({{"a", QByteArray(10'000, 'a')}});
        test::setDeclaredSize(zip, 0, declared);
        ZipReader reader(zip);
        QVERIFY_THROWS_EXCEPTION(ZipError, reader.read("a"));
    }

    void damagedDataIsAnError() {
        QByteArray zip = writeZip({{"a", "hello hello hello hello"}});
        // The deflated data follows the local header, its name and its extra field.
        const qsizetype data =
            30 + qFromLittleEndian<quint16>(zip.constData() + 26) + qFromLittleEndian<quint16>(zip.constData() + 28);
        // Flips bits in the third byte of the deflated data, which the inflater or the checksum
        // must then reject when the entry is read.
        zip[data + 2] = char(zip[data + 2] ^ 0x55);
        ZipReader reader(zip);
        QVERIFY_THROWS_EXCEPTION(ZipError, reader.read("a"));
    }
};

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_zip_archive.moc"
