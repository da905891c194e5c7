/*
 * Pins the Fitzgerald category table: the order and keys of kFitzgeraldCategories, the mapping
 * from a key string to its category, the opaque background colour of each category, and the ink
 * colour. The data function lists each key with its category and ARGB background. fromKey also
 * checks that every genuine key is written back unchanged by keyOf.
 */
#include "core/fitzgerald.h"

#include <QTest>

using namespace kalvo;

class TestFitzgerald : public QObject {
    Q_OBJECT

private slots:
    void keysInIndexOrder();
    void fromKey_data();
    void fromKey();
    void inkColor();
};

// Each enumerator must equal its position in kFitzgeraldCategories, counting from 0, and the keys
// must come out in the listed order.
void TestFitzgerald::keysInIndexOrder() {
    QStringList keys;
    int index = 0;
    for (const FitzgeraldCategory category : kFitzgeraldCategories) {
        QCOMPARE(static_cast<int>(category), index++);
        keys << keyOf(category);
    }
    const QStringList expected{QStringLiteral("people"),      QStringLiteral("verb"),     QStringLiteral("descriptor"),
                               QStringLiteral("noun"),        QStringLiteral("social"),   QStringLiteral("question"),
                               QStringLiteral("preposition"), QStringLiteral("negation"), QStringLiteral("folder")};
    QCOMPARE(keys, expected);
}

void TestFitzgerald::fromKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<FitzgeraldCategory>("category");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("people") << QStringLiteral("people") << FitzgeraldCategory::people << QRgb{0xFFFFD966};
    QTest::newRow("verb") << QStringLiteral("verb") << FitzgeraldCategory::verb << QRgb{0xFF93C47D};
    QTest::newRow("descriptor") << QStringLiteral("descriptor") << FitzgeraldCategory::descriptor << QRgb{0xFF6FA8DC};
    QTest::newRow("noun") << QStringLiteral("noun") << FitzgeraldCategory::noun << QRgb{0xFFF6B26B};
    QTest::newRow("social") << QStringLiteral("social") << FitzgeraldCategory::social << QRgb{0xFFEAA5C8};
    QTest::newRow("question") << QStringLiteral("question") << FitzgeraldCategory::question << QRgb{0xFFB4A7D6};
    QTest::newRow("preposition") << QStringLiteral("preposition") << FitzgeraldCategory::preposition
                                 << QRgb{0xFFB49B7F};
    QTest::newRow("negation") << QStringLiteral("negation") << FitzgeraldCategory::negation << QRgb{0xFFE06666};
    QTest::newRow("folder") << QStringLiteral("folder") << FitzgeraldCategory::folder << QRgb{0xFFE8E8E8};
    // Empty, differently cased, padded and unknown keys all fall back to noun, so the lookup is
    // exact and case-sensitive.
    QTest::newRow("empty") << QString() << FitzgeraldCategory::noun << QRgb{0xFFF6B26B};
    QTest::newRow("other case") << QStringLiteral("Verb") << FitzgeraldCategory::noun << QRgb{0xFFF6B26B};
    QTest::newRow("padded") << QStringLiteral(" verb") << FitzgeraldCategory::noun << QRgb{0xFFF6B26B};
    QTest::newRow("unknown") << QStringLiteral("adjective") << FitzgeraldCategory::noun << QRgb{0xFFF6B26B};
}

void TestFitzgerald::fromKey() {
    QFETCH(QString, key);
    QFETCH(FitzgeraldCategory, category);
    QFETCH(QRgb, color);

    QCOMPARE(FitzgeraldColors::fromKey(key), category);
    const QColor background = FitzgeraldColors::background(category);
    QCOMPARE(background.rgba(), color);
    // The expected values carry FF in the top byte, so every background is fully opaque.
    QCOMPARE(background.alpha(), 255);
    // Fallback rows map to noun, whose key is not the text given, so only genuine keys are checked
    // for the round trip; " verb" gives noun, and keyOf(noun) is noun, not " verb".
    if (category != FitzgeraldCategory::noun || key == u"noun") {
        QCOMPARE(keyOf(category), key);
    }
}

// The ink colour is kept as a QRgb; read through QColor it must be 31, 36, 48 and fully opaque.
void TestFitzgerald::inkColor() {
    const QColor ink = QColor::fromRgba(kInkColor);
    QCOMPARE(ink.red(), 31);
    QCOMPARE(ink.green(), 36);
    QCOMPARE(ink.blue(), 48);
    QCOMPARE(ink.alpha(), 255);
}

QTEST_GUILESS_MAIN(TestFitzgerald)
#include "tst_fitzgerald.moc"
