/*
 * Checks the HCT colour conversion and the tonal-spot colour scheme built on it. Known colours
 * must convert to published hue, chroma and tone, and a round trip through HCT must land within
 * one 8-bit step per channel. The solver that picks an sRGB colour for a requested HCT must keep
 * the tone and hue, and give up chroma only when the request is outside the gamut. Whole schemes
 * are compared role by role with reference colours. Over a spread of seeds, each role's tone, the
 * accent hues and the contrast of text-on-background pairs are also checked.
 */
#include "core/tonal_scheme.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using namespace kalvo;

namespace {

// One row per scheme role. The member pointer lets a test read any role of a ColorScheme by index
// into kRoles. The tones are what roleTonesAndHues expects each role's measured tone to be.
struct Role {
    const char* name;
    // Applied as scheme.*member, so the same table drives the reference, tone and hue tests.
    QColor ColorScheme::*member;
    // Target tones on the 0 to 100 scale for the light and dark scheme; shadow and scrim are 0 in
    // both.
    double lightTone, darkTone;
    // Reference colours, light and dark: for the theme seed #3F8CFF (computed with Google's material-color-utilities)
    // and for #2196F3 (the values Flutter's ColorScheme.fromSeed is tested against).
    QRgb seedLight, seedDark, blueLight, blueDark;
};

// clang-format off
const Role kRoles[] = {
    {"primary", &ColorScheme::primary, 40, 80, 0x425e91, 0xacc7ff, 0x36618e, 0xa0cafd},
    {"onPrimary", &ColorScheme::onPrimary, 100, 20, 0xffffff, 0x0d2f60, 0xffffff, 0x003258},
    {"primaryContainer", &ColorScheme::primaryContainer, 90, 30, 0xd7e2ff, 0x294677, 0xd1e4ff, 0x194975},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer, 10, 90, 0x001a40, 0xd7e2ff, 0x001d36, 0xd1e4ff},
    {"secondary", &ColorScheme::secondary, 40, 80, 0x565e71, 0xbec6dc, 0x535f70, 0xbbc7db},
    {"onSecondary", &ColorScheme::onSecondary, 100, 20, 0xffffff, 0x283041, 0xffffff, 0x253140},
    {"secondaryContainer", &ColorScheme::secondaryContainer, 90, 30, 0xdae2f9, 0x3f4759, 0xd7e3f7, 0x3b4858},
    {"onSecondaryContainer", &ColorScheme::onSecondaryContainer, 10, 90, 0x131c2c, 0xdae2f9, 0x101c2b, 0xd7e3f7},
    {"tertiary", &ColorScheme::tertiary, 40, 80, 0x705574, 0xddbce0, 0x6b5778, 0xd6bee4},
    {"onTertiary", &ColorScheme::onTertiary, 100, 20, 0xffffff, 0x3f2844, 0xffffff, 0x3b2948},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer, 90, 30, 0xfad7fc, 0x573e5b, 0xf2daff, 0x523f5f},
    {"onTertiaryContainer", &ColorScheme::onTertiaryContainer, 10, 90, 0x29132e, 0xfad7fc, 0x251431, 0xf2daff},
    {"error", &ColorScheme::error, 40, 80, 0xba1a1a, 0xffb4ab, 0xba1a1a, 0xffb4ab},
    {"onError", &ColorScheme::onError, 100, 20, 0xffffff, 0x690005, 0xffffff, 0x690005},
    {"errorContainer", &ColorScheme::errorContainer, 90, 30, 0xffdad6, 0x93000a, 0xffdad6, 0x93000a},
    {"onErrorContainer", &ColorScheme::onErrorContainer, 10, 90, 0x410002, 0xffdad6, 0x410002, 0xffdad6},
    {"surface", &ColorScheme::surface, 98, 6, 0xf9f9ff, 0x111318, 0xf8f9ff, 0x111418},
    {"onSurface", &ColorScheme::onSurface, 10, 90, 0x1a1c20, 0xe2e2e9, 0x191c20, 0xe1e2e8},
    {"onSurfaceVariant", &ColorScheme::onSurfaceVariant, 30, 80, 0x44474e, 0xc4c6d0, 0x43474e, 0xc3c7cf},
    {"surfaceDim", &ColorScheme::surfaceDim, 87, 6, 0xd9d9e0, 0x111318, 0xd8dae0, 0x111418},
    {"surfaceBright", &ColorScheme::surfaceBright, 98, 24, 0xf9f9ff, 0x37393e, 0xf8f9ff, 0x36393e},
    {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest, 100, 4, 0xffffff, 0x0c0e13, 0xffffff, 0x0b0e13},
    {"surfaceContainerLow", &ColorScheme::surfaceContainerLow, 96, 10, 0xf3f3fa, 0x1a1c20, 0xf2f3fa, 0x191c20},
    {"surfaceContainer", &ColorScheme::surfaceContainer, 94, 12, 0xededf4, 0x1e2025, 0xeceef4, 0x1d2024},
    {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh, 92, 17, 0xe8e7ee, 0x282a2f, 0xe6e8ee, 0x272a2f},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest, 90, 22, 0xe2e2e9, 0x33353a, 0xe1e2e8, 0x32353a},
    {"outline", &ColorScheme::outline, 50, 60, 0x74777f, 0x8e9099, 0x73777f, 0x8d9199},
    {"outlineVariant", &ColorScheme::outlineVariant, 80, 30, 0xc4c6d0, 0x44474e, 0xc3c7cf, 0x43474e},
    {"inverseSurface", &ColorScheme::inverseSurface, 20, 90, 0x2e3036, 0xe2e2e9, 0x2e3135, 0xe1e2e8},
    {"onInverseSurface", &ColorScheme::onInverseSurface, 95, 20, 0xf0f0f7, 0x2e3036, 0xeff0f7, 0x2e3135},
    {"inversePrimary", &ColorScheme::inversePrimary, 80, 40, 0xacc7ff, 0x425e91, 0xa0cafd, 0x36618e},
    {"shadow", &ColorScheme::shadow, 0, 0, 0x000000, 0x000000, 0x000000, 0x000000},
    {"scrim", &ColorScheme::scrim, 0, 0, 0x000000, 0x000000, 0x000000, 0x000000},
};
// clang-format on

constexpr QRgb kSeed = 0x3f8cff;
// The second reference seed; the blue columns of kRoles belong to it.
constexpr QRgb kBlue = 0x2196f3;

// Text-and-background pairs that must stay readable (WCAG AA, 4.5:1) for any seed.
const std::pair<QColor ColorScheme::*, QColor ColorScheme::*> kReadablePairs[] = {
    {&ColorScheme::onPrimary, &ColorScheme::primary},
    {&ColorScheme::onPrimaryContainer, &ColorScheme::primaryContainer},
    {&ColorScheme::onSecondary, &ColorScheme::secondary},
    {&ColorScheme::onSecondaryContainer, &ColorScheme::secondaryContainer},
    {&ColorScheme::onTertiary, &ColorScheme::tertiary},
    {&ColorScheme::onTertiaryContainer, &ColorScheme::tertiaryContainer},
    {&ColorScheme::onError, &ColorScheme::error},
    {&ColorScheme::onErrorContainer, &ColorScheme::errorContainer},
    {&ColorScheme::onSurface, &ColorScheme::surface},
    {&ColorScheme::onSurface, &ColorScheme::surfaceContainerHighest},
    {&ColorScheme::onSurfaceVariant, &ColorScheme::surfaceContainerHighest},
    {&ColorScheme::primary, &ColorScheme::surface},
    {&ColorScheme::onInverseSurface, &ColorScheme::inverseSurface},
    {&ColorScheme::inversePrimary, &ColorScheme::inverseSurface},
};

// WCAG relative luminance, worked out apart from the HCT code under test.
double relativeLuminance(const QColor& color) {
    // Undoes the sRGB transfer curve per channel. Values up to 0.04045 lie on the linear segment,
    // larger ones on the 2.4 power curve; 0 maps to 0 and 255 to 1.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights sum to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

// Order-independent, because the brighter colour always goes on top. The 0.05 offsets keep the
// ratio between 1 for equal colours and 21 for black on white (1.05 / 0.05).
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Shortest way round the circle, always between 0 and 180. fmod copes with inputs outside 0 to
// 360. For example, 725 and 5 differ by 720, giving 0; 350 and 10 differ by 340, giving 20.
double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Gives #rrggbb in lower case, used to name data rows.
QString hexName(QRgb rgb) {
    return QColor(rgb).name();
}

} // namespace

class TestTonalScheme : public QObject {
    Q_OBJECT

private:
    // Shared data for two tests, so both run over the same grid of seeds and modes.
    static void seedRows();

private Q_SLOTS:
    void hctOfKnownColours_data();
    void hctOfKnownColours();
    void hctRoundTrip_data();
    void hctRoundTrip();
    void solverKeepsTone_data();
    void solverKeepsTone();
    void referenceSchemes_data();
    void referenceSchemes();
    // Both data functions delegate to seedRows, giving each test 24 rows: 12 seeds, each light and
    // dark.
    void roleTonesAndHues_data() { seedRows(); }
    void roleTonesAndHues();
    void readableContrast_data() { seedRows(); }
    void readableContrast();
};

void TestTonalScheme::hctOfKnownColours_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("hue"); // NaN: hue is meaningless for greys
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("tone");
    // NaN marks rows whose hue is not checked. NaN never compares equal, so the test detects it
    // with qIsNaN.
    const double any = qQNaN();
    QTest::newRow("black") << QColor(Qt::black) << any << 0.0 << 0.0;
    // White is not treated as hueless: its row expects a small chroma with a definite hue, so its
    // hue is checked.
    QTest::newRow("white") << QColor(Qt::white) << 209.492 << 2.869 << 100.0;
    QTest::newRow("mid grey #777777") << QColor(0x77, 0x77, 0x77) << any << 1.816 << 50.034;
    // CAM16 values published with the Material colour library.
    QTest::newRow("red") << QColor(Qt::red) << 27.408 << 113.358 << 53.233;
    QTest::newRow("green") << QColor(Qt::green) << 142.140 << 108.410 << 87.737;
    QTest::newRow("blue") << QColor(Qt::blue) << 282.788 << 87.231 << 32.303;
    QTest::newRow("theme seed") << QColor(kSeed) << 264.609 << 64.233 << 59.005;
}

// Hue is compared around the circle, so 359.99 and 0.01 count as close. All three values must be
// within 0.01.
void TestTonalScheme::hctOfKnownColours() {
    QFETCH(QColor, color);
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, tone);
    const detail::Hct hct = detail::toHct(color);
    if (!qIsNaN(hue))
        QVERIFY2(hueDistance(hct.hue, hue) < 0.01, qPrintable(QString::number(hct.hue)));
    QVERIFY2(std::abs(hct.chroma - chroma) < 0.01, qPrintable(QString::number(hct.chroma)));
    QVERIFY2(std::abs(hct.tone - tone) < 0.01, qPrintable(QString::number(hct.tone)));
}

void TestTonalScheme::hctRoundTrip_data() {
    QTest::addColumn<QColor>("color");
    // Covers black and white, a mid grey, saturated primaries and secondaries, near-black and
    // near-white, and both theme seeds, where a round trip is most likely to drift.
    for (const QRgb rgb : {kSeed, kBlue, 0x000000u, 0xffffffu, 0x777777u, 0xff0000u, 0x00ff00u, 0x0000ffu, 0xffff00u,
                           0x00ffffu, 0xff00ffu, 0x010203u, 0xfefdfcu, 0x7f3f00u, 0x123456u, 0xba1a1au})
        QTest::newRow(qPrintable(hexName(rgb))) << QColor(rgb);
}

void TestTonalScheme::hctRoundTrip() {
    QFETCH(QColor, color);
    const detail::Hct hct = detail::toHct(color);
    // Converting straight back must reproduce every channel to within one 8-bit step and give full
    // alpha, allowing only for rounding in the solver.
    const QColor back = detail::fromHct(hct.hue, hct.chroma, hct.tone);
    QVERIFY2(std::abs(back.red() - color.red()) <= 1 && std::abs(back.green() - color.green()) <= 1 &&
                 std::abs(back.blue() - color.blue()) <= 1,
             qPrintable(back.name()));
    QCOMPARE(back.alpha(), 255);
}

void TestTonalScheme::solverKeepsTone_data() {
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("tone");
    QTest::addColumn<bool>("inGamut");       // the requested chroma exists at this hue and tone
    // hueDistance never exceeds 180, so a maxHueError of 360 always passes and turns the hue check
    // off for that row.
    QTest::addColumn<double>("maxHueError"); // degrees; 360 where rounding to 8 bits leaves no hue to speak of
    QTest::addColumn<QColor>("expected");    // as computed by Google's material-color-utilities

    QTest::newRow("theme primary") << 264.6 << 36.0 << 40.0 << true << 1.0 << QColor(0x425e91);
    QTest::newRow("error") << 25.0 << 84.0 << 40.0 << true << 1.0 << QColor(0xba1a1a);
    QTest::newRow("pure blue") << 282.788 << 87.23 << 32.303 << true << 1.0 << QColor(0x0000ff);
    QTest::newRow("orange") << 60.0 << 48.0 << 70.0 << true << 1.0 << QColor(0xee9744);
    // -30 must behave as 330 and 725 as 5; hueDistance makes the hue check agree with the wrapped
    // request.
    QTest::newRow("negative hue wraps") << -30.0 << 40.0 << 60.0 << true << 1.0 << QColor(0xb77db7);
    QTest::newRow("hue past 360 wraps") << 725.0 << 40.0 << 60.0 << true << 1.0 << QColor(0xcd778c);
    // inGamut is false here so the chroma check takes the else branch; with a requested chroma of
    // 0, only the chroma == 0 clause can pass it.
    QTest::newRow("zero chroma is grey") << 200.0 << 0.0 << 37.5 << false << 360.0 << QColor(0x585858);
    QTest::newRow("just past the red limit") << 63.0 << 23.0 << 87.0 << false << 1.0 << QColor(0xffd2aa);
    QTest::newRow("chroma 200 at mid tone") << 120.0 << 200.0 << 50.0 << false << 1.0 << QColor(0x6d7f00);
    QTest::newRow("high chroma, very dark") << 0.0 << 150.0 << 5.0 << false << 1.0 << QColor(0x2b0012);
    QTest::newRow("high chroma, very light") << 300.0 << 100.0 << 95.0 << false << 2.0 << QColor(0xf6edff);
    QTest::newRow("near black") << 150.0 << 120.0 << 2.0 << false << 360.0 << QColor(0x000a02);
    QTest::newRow("near white") << 30.0 << 130.0 << 98.0 << false << 360.0 << QColor(0xfff8f6);
    QTest::newRow("tone 0 is black") << 90.0 << 50.0 << 0.0 << false << 360.0 << QColor(Qt::black);
    QTest::newRow("tone 0.5") << 90.0 << 50.0 << 0.5 << false << 360.0 << QColor(0x030200);
    QTest::newRow("tone 99.5") << 90.0 << 50.0 << 99.5 << false << 360.0 << QColor(0xfffdff);
    QTest::newRow("tone 100 is white") << 90.0 << 50.0 << 100.0 << false << 360.0 << QColor(0xffffff);
}

// The solver's output is converted back to HCT and checked against the request. Tone must be
// within 0.5 and hue within the row's allowance. Chroma must be close when in gamut and strictly
// lower when clipped, and the exact colour must match the reference.
void TestTonalScheme::solverKeepsTone() {
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, tone);
    QFETCH(bool, inGamut);
    QFETCH(double, maxHueError);
    QFETCH(QColor, expected);
    const QColor color = detail::fromHct(hue, chroma, tone);
    const detail::Hct hct = detail::toHct(color);
    // The failure message shows the produced colour with its measured HCT, which is what is needed
    // to see how a row went wrong.
    const QString got =
        QStringLiteral("%1 = HCT(%2, %3, %4)").arg(color.name()).arg(hct.hue).arg(hct.chroma).arg(hct.tone);
    QCOMPARE(color.alpha(), 255);
    QVERIFY2(std::abs(hct.tone - tone) <= 0.5, qPrintable(got));
    QVERIFY2(hueDistance(hct.hue, hue) <= maxHueError, qPrintable(got));
    if (inGamut)
        QVERIFY2(std::abs(hct.chroma - chroma) < 1.0, qPrintable(got));
    else
        QVERIFY2(hct.chroma < chroma || chroma == 0.0, qPrintable(got));
    QCOMPARE(color.name(), expected.name());
}

// Four rows per role, one for each seed in light and dark mode. Each row carries the role's index
// into kRoles so the test can reach its member pointer; 33 roles give 132 rows.
void TestTonalScheme::referenceSchemes_data() {
    QTest::addColumn<QColor>("seed");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected");
    for (int i = 0; i < int(std::size(kRoles)); ++i) {
        const Role& r = kRoles[i];
        QTest::addRow("3f8cff light %s", r.name) << QColor(kSeed) << false << i << QColor(r.seedLight);
        QTest::addRow("3f8cff dark %s", r.name) << QColor(kSeed) << true << i << QColor(r.seedDark);
        QTest::addRow("2196f3 light %s", r.name) << QColor(kBlue) << false << i << QColor(r.blueLight);
        QTest::addRow("2196f3 dark %s", r.name) << QColor(kBlue) << true << i << QColor(r.blueDark);
    }
}

void TestTonalScheme::referenceSchemes() {
    QFETCH(QColor, seed);
    QFETCH(bool, dark);
    QFETCH(int, role);
    QFETCH(QColor, expected);
    // The scheme is built afresh for each row, and the role's member pointer picks the colour out
    // of it.
    const QColor actual = tonalSpotScheme(seed, dark).*kRoles[role].member;
    // name() holds only #rrggbb, so alpha is checked separately on the next line.
    QCOMPARE(actual.name(), expected.name());
    QCOMPARE(actual.alpha(), 255);
}

// Seeds spread over the hue circle, greys (no hue of their own) and the extremes of the gamut.
void TestTonalScheme::seedRows() {
    QTest::addColumn<QColor>("seed");
    QTest::addColumn<bool>("dark");
    for (const QRgb rgb : {kSeed, 0x000000u, 0xffffffu, 0x808080u, 0xff0000u, 0xffff00u, 0x00ff00u, 0x00ffffu,
                           0x0000ffu, 0xff00ffu, 0x6750a4u, 0x3e2723u}) {
        QTest::addRow("%s light", qPrintable(hexName(rgb))) << QColor(rgb) << false;
        QTest::addRow("%s dark", qPrintable(hexName(rgb))) << QColor(rgb) << true;
    }
}

// Every role must lie within 0.5 of its table tone. The tone is measured again from the 8-bit
// colour, which is why a tolerance is needed.
void TestTonalScheme::roleTonesAndHues() {
    QFETCH(QColor, seed);
    QFETCH(bool, dark);
    const ColorScheme scheme = tonalSpotScheme(seed, dark);
    for (const Role& role : kRoles) {
        const double expected = dark ? role.darkTone : role.lightTone;
        const double tone = detail::toHct(scheme.*role.member).tone;
        QVERIFY2(
            std::abs(tone - expected) <= 0.5,
            qPrintable(
                QStringLiteral("%1 has tone %2, expected %3").arg(QLatin1String(role.name)).arg(tone).arg(expected)));
    }
    // The accent palettes keep the seed's hue (tertiary turned by 60 degrees); error keeps its own. Secondary gets
    // more slack: at its low chroma, rounding to 8 bits moves the hue further.
    const double seedHue = detail::toHct(seed).hue;
    QVERIFY(hueDistance(detail::toHct(scheme.primary).hue, seedHue) < 2.0);
    QVERIFY(hueDistance(detail::toHct(scheme.primaryContainer).hue, seedHue) < 2.0);
    QVERIFY(hueDistance(detail::toHct(scheme.secondary).hue, seedHue) < 3.0);
    // seedHue + 60 may pass 360; hueDistance wraps it.
    QVERIFY(hueDistance(detail::toHct(scheme.tertiary).hue, seedHue + 60.0) < 2.0);
    QVERIFY(hueDistance(detail::toHct(scheme.error).hue, 25.0) < 2.0);
}

// For each seed and mode, every pair in kReadablePairs must reach 4.5:1. The message names both
// colours and the ratio reached.
void TestTonalScheme::readableContrast() {
    QFETCH(QColor, seed);
    QFETCH(bool, dark);
    const ColorScheme scheme = tonalSpotScheme(seed, dark);
    // Structured binding over the member-pointer pairs, text first and background second;
    // contrastRatio gives the same result in either order.
    for (const auto& [text, background] : kReadablePairs) {
        const double ratio = contrastRatio(scheme.*text, scheme.*background);
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg((scheme.*text).name(), (scheme.*background).name()).arg(ratio)));
    }
}

// A GUI-less main is enough because QColor needs no GUI application.
QTEST_GUILESS_MAIN(TestTonalScheme)
#include "tst_tonal_scheme.moc"
