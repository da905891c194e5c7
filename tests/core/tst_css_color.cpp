/*
 * Checks the CSS colour parser and its two writers. parseCssColor turns colour text from board
 * files into an optional QColor, storedColorText writes the #rrggbb or #rrggbbaa form kept in
 * storage, and cssColorText writes rgb() or rgba(). Every parsed colour must read back unchanged
 * from its stored text, and every CSS text written must parse back to the colour it came from.
 */
#include "core/css_color.h"

#include <QTest>

using namespace kalvo;

class TestCssColor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every form board files write; an empty expectation means the text is no colour.
    void parse_data() {
        // Each row pairs an input text with its expected stored form; the stored form puts alpha
        // last and drops it when the colour is opaque, as the rgba(...,1) row shows.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("rgb without spaces") << "rgb(255,217,102)"
                                            << "#ffd966";
        QTest::newRow("rgb with spaces, upper case") << " RGB( 10, 20 ,30 ) "
                                                     << "#0a141e";
        // Alpha 0.5 times 255 is 127.5, which is stored as 128, hex 80.
        QTest::newRow("rgba, half transparent") << "rgba(255, 0, 0, 0.5)"
                                                << "#ff000080";
        QTest::newRow("rgba, opaque") << "rgba(0,0,255,1)"
                                      << "#0000ff";
        // Percentages scale to 255: 100% gives ff, and 50% is 127.5, stored as 80.
        QTest::newRow("rgb with percentages") << "rgb(100%, 0%, 50%)"
                                              << "#ff0080";
        // 25% alpha is 63.75 of 255, stored as hex 40, which is 64.
        QTest::newRow("space form with alpha") << "rgb(0 128 0 / 25%)"
                                               << "#00800040";
        // Channels outside 0..255 are clamped, not refused: 300 becomes ff and -5 becomes 00.
        QTest::newRow("out of range is clamped") << "rgb(300,-5,0)"
                                                 << "#ff0000";
        // Short hex forms double each digit, so f80 becomes ff8800.
        QTest::newRow("#rgb") << "#f80"
                              << "#ff8800";
        QTest::newRow("#rgba") << "#f808"
                               << "#ff880088";
        QTest::newRow("#rrggbb") << "#1A2b3C"
                                 << "#1a2b3c";
        QTest::newRow("#rrggbbaa, alpha last as in CSS") << "#11223344"
                                                        << "#11223344";
        QTest::newRow("a name") << "DarkSlateBlue"
                                << "#483d8b";
        QTest::newRow("transparent") << "transparent"
                                     << "#00000000";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown name") << "blurple"
                                      << "";
        QTest::newRow("five hex digits") << "#12345"
                                         << "";
        QTest::newRow("rgb with two channels") << "rgb(1,2)"
                                               << "";
        QTest::newRow("rgb with words") << "rgb(a,b,c)"
                                        << "";
        QTest::newRow("not a number") << "rgb(nan,0,0)"
                                      << "";
        // A hex length with no CSS form is refused.
        QTest::newRow("a Qt-only form") << "#ff112233ff"
                                        << "";
        // A leading plus, fractions, a tab and exponents are all read as numbers: 10.6 rounds to
        // 11 (0b), and 3e1 is 30 (1e).
        QTest::newRow("signs, decimals and exponents") << "rgb(+10.6,\t20, 3e1)"
                                                       << "#0b141e";
        QTest::newRow("five channels") << "rgb(1,2,3,4,5)"
                                       << "";
        QTest::newRow("unclosed") << "rgb(1,2,3"
                                  << "";
        // A fullwidth digit is refused, so the digits must be ASCII.
        QTest::newRow("wide digits") << QString::fromUtf8("rgb(\uff11,2,3)") << "";
        // A sign inside a hex colour is refused, even though numbers inside rgb() may carry one.
        QTest::newRow("a signed hex digit") << "#+12"
                                            << "";
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const auto colour = parseCssColor(text);
        // Text that is no colour gives an empty string, so an empty expectation covers both a
        // parse failure and blank input.
        QCOMPARE(colour ? storedColorText(*colour) : QString(), stored);
        if (colour)
            QCOMPARE(parseCssColor(stored), colour); // the stored form reads back as the same colour
    }

    void cssText_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("css");
        QTest::newRow("opaque") << QColor(255, 217, 102) << "rgb(255,217,102)";
        // Alpha 128 of 255 is 0.50196, written to three decimals as 0.502; 0.502 times 255 is
        // 128.01, so it parses back to 128.
        QTest::newRow("translucent") << QColor(1, 2, 3, 128) << "rgba(1,2,3,0.502)";
    }
    // Each written text must also parse back to the very colour it came from.
    void cssText() {
        QFETCH(QColor, colour);
        QFETCH(QString, css);
        QCOMPARE(cssColorText(colour), css);
        QCOMPARE(parseCssColor(css), colour);
    }
};

QTEST_GUILESS_MAIN(TestCssColor)
#include "tst_css_color.moc"
