/*
 * Converts colours between sRGB and HCT (CAM16 hue and chroma, with L* as tone) under one fixed
 * set of viewing conditions, and builds a tonal-spot scheme from a seed's hue. toHct runs the
 * forward CAM16 model. fromHct inverts it with a Newton iteration on lightness J in findResultByJ.
 * When that leaves the sRGB gamut, it falls back to bisectToLimit, which searches the
 * constant-luminance slice of the linear RGB cube for the boundary colour of the requested hue.
 * The viewing conditions are computed once on first use and shared by every conversion.
 * tonalSpotScheme reads each role from a fixed-chroma palette at one of two tones chosen by the
 * dark flag.
 */
#include "core/tonal_scheme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// The colour science follows Google's material-color-utilities; its matrices are copied as published so that
// the results match that library bit for bit.

namespace kalvo {
namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = std::numbers::pi;

// Rows map linear RGB (0..100) to X, Y and Z; the middle row equals kYFromLinrgb, so the Y it
// yields is the luminance that tone is measured from.
constexpr Mat3 kSrgbToXyz{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
constexpr Mat3 kXyzToCam16Rgb{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};
// Linear sRGB to cone responses already scaled by the default viewing conditions, and back.
constexpr Mat3 kScaledDiscountFromLinrgb{{
    {0.001200833568784504, 0.002389694492170889, 0.0002795742885861124},
    {0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398},
    {0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076},
}};
// Inverse of kScaledDiscountFromLinrgb; findResultByJ uses it to return from un-compressed cone
// responses to linear RGB.
constexpr Mat3 kLinrgbFromScaledDiscount{{
    {1373.2198709594231, -1100.4251190754821, -7.278681089101213},
    {-271.815969077903, 559.6580465940733, -32.46047482791194},
    {1.9622899599665666, -57.173814538844006, 308.7233197812385},
}};
// Luminance weights shared by nthVertex, which solves edges of the RGB cube against them, and by
// findResultByJ's convergence test.
constexpr Vec3 kYFromLinrgb{0.2126, 0.7152, 0.0722};

Vec3 mul(const Mat3& m, const Vec3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Returns 0 for 0, so chromaticAdaptation(0) and inverseChromaticAdaptation(0) are both exactly 0.
double signum(double x) {
    return x < 0.0 ? -1.0 : x == 0.0 ? 0.0 : 1.0;
}

double lerp(double a, double b, double t) {
    return (1.0 - t) * a + t * b;
}

double sanitizeDegrees(double degrees) {
    // fmod keeps the sign of its input, so negatives are shifted up: -30 gives 330, and 725 gives
    // 5.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// sRGB channel (0..255, fractional allowed) to linear light (0..100).
double linearized(double channel) {
    const double normalized = channel / 255.0;
    // Example: 255 gives normalized 1.0 and so 100. Below the threshold a straight line replaces
    // the power curve near black.
    return normalized <= 0.040449936 ? normalized / 12.92 * 100.0 : std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

// Linear light (0..100) to an unrounded sRGB channel (0..255).
double trueDelinearized(double linear) {
    const double normalized = linear / 100.0;
    const double encoded =
        normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int delinearized(double linear) {
    // Rounds, then clamps, so linear values slightly above 100 (findResultByJ accepts up to
    // 100.01) still give 255 rather than overflowing.
    return std::clamp(static_cast<int>(std::round(trueDelinearized(linear))), 0, 255);
}

QColor colorFromLinrgb(const Vec3& linrgb) {
    return QColor(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

// The CIE L* epsilon and kappa; labF and labInvF switch from the cube-root curve to a linear piece
// below epsilon.
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

double labF(double t) {
    return t > kLabEpsilon ? std::pow(t, 1.0 / 3.0) : (kLabKappa * t + 16.0) / 116.0;
}

double labInvF(double ft) {
    const double ft3 = ft * ft * ft;
    return ft3 > kLabEpsilon ? ft3 : (116.0 * ft - 16.0) / kLabKappa;
}

// Example: L* 50 gives (66/116)³ × 100 ≈ 18.42, the mid grey used by the viewing conditions; L*
// 100 gives exactly 100.
double yFromLstar(double lstar) {
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}
double lstarFromY(double y) {
    return labF(y / 100.0) * 116.0 - 16.0;
}

// CAM16 viewing conditions: D65 white, adapting luminance 200/pi * Y(L* 50) / 100 cd/m², mid-grey background,
// average surround.
struct ViewingConditions {
    // Derived CAM16 constants read by toHct and findResultByJ; rgbD holds the per-channel discount
    // factors applied before compression.
    double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
    Vec3 rgbD;
};

ViewingConditions makeViewingConditions() {
    constexpr Vec3 whitePoint{95.047, 100.0, 108.883};
    const double adaptingLuminance = 200.0 / kPi * yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    const Vec3 rgbW = mul(kXyzToCam16Rgb, whitePoint);
    const double f = 0.8 + surround / 10.0;
    // With surround 2.0, f is 1.0, so c = lerp(0.59, 0.69, 1.0) = 0.69.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // The degree of adaptation d is clamped to 0..1, so each rgbD factor lies between 1 (no
    // adaptation) and the full white-point scaling.
    const double d = std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    Vec3 rgbD;
    for (int i = 0; i < 3; ++i)
        rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    const double n = yFromLstar(backgroundLstar) / whitePoint[1];
    const double nbb = 0.725 / std::pow(n, 0.2);
    Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
    // ncb is set equal to nbb. With n = 18.42 / 100 ≈ 0.184, z is about 1.91.
    return {n, aw, nbb, nbb, c, f, fl, std::pow(fl, 0.25), 1.48 + std::sqrt(n), rgbD};
}

const ViewingConditions& viewingConditions() {
    // Built on the first call and reused by every conversion afterwards.
    static const ViewingConditions conditions = makeViewingConditions();
    return conditions;
}

// Post-adaptation cone response compression.
double chromaticAdaptation(double component) {
    // Keeps the sign, so negative cone responses map to negative adapted values; the magnitude
    // approaches 400 but never reaches it.
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
    const double adaptedAbs = std::abs(adapted);
    // The base is floored at zero, so a magnitude at or beyond 400 cannot feed a negative base to
    // pow.
    const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// --- Solver: the sRGB colour for a hue, chroma and tone ---

// CAM16 hue angle (radians) of a linear sRGB colour.
double hueOf(const Vec3& linrgb) {
    // The pre-scaled matrix skips the XYZ step; only the hue angle is needed here, in radians from
    // -π to π, which the bisection compares cyclically.
    const Vec3 scaled = mul(kScaledDiscountFromLinrgb, linrgb);
    const double rA = chromaticAdaptation(scaled[0]);
    const double gA = chromaticAdaptation(scaled[1]);
    const double bA = chromaticAdaptation(scaled[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

double sanitizeRadians(double angle) {
    // Adding 8π keeps fmod's argument positive for angles down to -8π, so the result lies in
    // 0..2π.
    return std::fmod(angle + kPi * 8.0, kPi * 2.0);
}

bool areInCyclicOrder(double a, double b, double c) {
    // True when b is reached before c going counterclockwise from a. Example: (0, 1, 2) is true
    // and (0, 2, 1) is false.
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

Vec3 lerpPoint(const Vec3& from, double t, const Vec3& to) {
    return {from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t};
}

// The point on segment from..to whose coordinate on axis equals the given value.
Vec3 setCoordinate(const Vec3& from, double coordinate, const Vec3& to, int axis) {
    // Divides by the endpoints' difference on that axis, so it is only called on an axis where
    // they differ; bisectToLimit skips equal ones.
    return lerpPoint(from, (coordinate - from[axis]) / (to[axis] - from[axis]), to);
}

bool isBounded(double x) {
    return 0.0 <= x && x <= 100.0;
}

// The n-th of the 12 edges of the linear RGB cube, cut by the plane of constant luminance y; {-1,-1,-1} if missed.
Vec3 nthVertex(double y, int n) {
    const auto [kR, kG, kB] = kYFromLinrgb;
    // n / 4 picks the free channel (red, then green, then blue), and n % 4 picks the other two
    // channels' values from 0 and 100. The free channel is solved from y = kR·r + kG·g + kB·b.
    // Example: y = 50 and n = 0 fix green and blue at 0, giving red = 50 / 0.2126 ≈ 235, outside
    // 0..100, so that edge is missed.
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    Vec3 v;
    if (n < 4)
        v = {(y - coordA * kG - coordB * kB) / kR, coordA, coordB};
    else if (n < 8)
        v = {coordB, (y - coordB * kR - coordA * kB) / kG, coordA};
    else
        v = {coordA, coordB, (y - coordA * kR - coordB * kG) / kB};
    const int free = n < 4 ? 0 : n < 8 ? 1 : 2;
    // A negative first component marks a miss, which bisectToSegment tests on mid[0].
    return isBounded(v[free]) ? v : Vec3{-1.0, -1.0, -1.0};
}

// The two vertices of the constant-luminance polygon between which the target hue lies.
std::array<Vec3, 2> bisectToSegment(double y, double targetHue) {
    Vec3 left{-1.0, -1.0, -1.0};
    Vec3 right = left;
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    // Walks the up to twelve edge intersections, which form a convex polygon. The first valid
    // vertex becomes both ends. The second always replaces one end (uncut), depending on which
    // side of the target hue it falls. After that, a vertex replaces an end only if its hue lies
    // between the two current ends, so the pair keeps bracketing the target.
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = nthVertex(y, n);
        if (mid[0] < 0.0)
            continue;
        const double midHue = hueOf(mid);
        if (!initialized) {
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// Linear value whose sRGB encoding is channel + 0.5: where the rounded sRGB channel steps up.
double criticalPlane(int channel) {
    // Example: channel 127 gives the linear value of sRGB 127.5, the boundary between values that
    // round to 127 and those that round to 128.
    return linearized(channel + 0.5);
}

// Narrows the segment down to adjacent sRGB steps and returns its middle: the most chromatic colour of that hue.
Vec3 bisectToLimit(double y, double targetHue) {
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    // Bisects on each axis in turn over the critical planes, keeping the target hue between left
    // and right. On the other axes, left and right may end up on the same coordinate, which the
    // equality check then skips.
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        const double l = trueDelinearized(left[axis]) - 0.5;
        const double r = trueDelinearized(right[axis]) - 0.5;
        // Subtracting 0.5 converts endpoints to plane indices. Rounding outward by direction keeps
        // both endpoints' planes outside the segment. Example: l = 10.3 and r = 200.7 give planes
        // 10 and 201; the first midpoint plane is floor(211 / 2) = 105.
        int lPlane = static_cast<int>(left[axis] < right[axis] ? std::floor(l) : std::ceil(l));
        int rPlane = static_cast<int>(left[axis] < right[axis] ? std::ceil(r) : std::floor(r));
        // Stops when the planes are adjacent. Eight halvings close a span of up to 256 planes, the
        // full 0..255 channel range.
        for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
            const int mPlane = static_cast<int>(std::floor((lPlane + rPlane) / 2.0));
            const Vec3 mid = setCoordinate(left, criticalPlane(mPlane), right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    // The midpoint of the final sub-segment, which lies within one sRGB step on each bisected
    // axis.
    return {(left[0] + right[0]) / 2.0, (left[1] + right[1]) / 2.0, (left[2] + right[2]) / 2.0};
}

// Inverts CAM16 for the given hue and chroma, iterating on lightness J until the luminance matches y.
// Fails (returns nothing) when the colour falls outside the sRGB gamut.
std::optional<QColor> findResultByJ(double hueRadians, double chroma, double y) {
    const ViewingConditions& vc = viewingConditions();
    // The starting guess assumes luminance grows with J squared. Example: y = 18.42 gives j ≈
    // 47.2.
    double j = std::sqrt(y) * 11.0;
    const double tInnerCoeff = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    // Each round forward-computes luminance fnj for the current J. It accepts when fnj is within
    // 0.002 of y, or takes whatever the fifth round gives. Any negative channel, non-positive
    // luminance, or channel above 100.01 means the colour is outside sRGB.
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        // Guarded because alpha divides by √J; zero chroma or zero J gives alpha 0, and so a grey.
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        const Vec3 scaled{inverseChromaticAdaptation((460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0),
                          inverseChromaticAdaptation((460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0),
                          inverseChromaticAdaptation((460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0)};
        const Vec3 linrgb = mul(kLinrgbFromScaledDiscount, scaled);
        if (linrgb[0] < 0.0 || linrgb[1] < 0.0 || linrgb[2] < 0.0)
            return std::nullopt;
        const double fnj = kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        if (fnj <= 0.0)
            return std::nullopt;
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            // A margin of 0.01 above 100 is allowed; delinearized then clamps such channels to
            // 255.
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01)
                return std::nullopt;
            return colorFromLinrgb(linrgb);
        }
        // Newton step: luminance grows roughly with the square of J.
        j = j - (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}

QColor greyFromLstar(double lstar) {
    // Example: tone 50 gives Y ≈ 18.42 and an sRGB channel of about 119 on all three components.
    const int channel = delinearized(yFromLstar(lstar));
    return QColor(channel, channel, channel);
}

// A hue and chroma, read at any tone.
struct TonalPalette {
    // Every tone() call reruns the HCT solver; nothing is cached, so each scheme role costs one
    // full solve.
    double hue;
    double chroma;
    QColor tone(double t) const { return detail::fromHct(hue, chroma, t); }
};

} // namespace

namespace detail {

Hct toHct(QColor color) {
    // Forward CAM16: linear RGB goes to XYZ, then to cone responses discounted by rgbD, scaled by
    // fl and compressed. The opponent axes a and b give the hue, the achromatic response gives
    // lightness J, and J scales chroma. Tone comes from Y alone, so it is independent of hue and
    // chroma.
    const Vec3 linrgb{linearized(color.red()), linearized(color.green()), linearized(color.blue())};
    const Vec3 xyz = mul(kSrgbToXyz, linrgb);
    const ViewingConditions& vc = viewingConditions();
    const Vec3 rgbC = mul(kXyzToCam16Rgb, xyz);
    const double rA = chromaticAdaptation(vc.fl * (vc.rgbD[0] * rgbC[0]) / 100.0);
    const double gA = chromaticAdaptation(vc.fl * (vc.rgbD[1] * rgbC[1]) / 100.0);
    const double bA = chromaticAdaptation(vc.fl * (vc.rgbD[2] * rgbC[2]) / 100.0);

    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / kPi);
    const double ac = p2 * vc.nbb;
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    return {hue, alpha * std::sqrt(j / 100.0), lstarFromY(xyz[1])};
}

QColor fromHct(double hue, double chroma, double tone) {
    // Near-zero chroma and the tone extremes skip the solver and give a grey of that tone, so tone
    // 0 is black and tone 100 is white whatever the hue.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return greyFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    if (const auto exact = findResultByJ(hueRadians, chroma, y))
        return *exact;
    // Out of gamut: take the most chromatic colour of this hue and luminance on the gamut's surface.
    return colorFromLinrgb(bisectToLimit(y, hueRadians));
}

} // namespace detail

ColorScheme tonalSpotScheme(QColor seed, bool dark) {
    // Only the seed's hue is kept; each palette has its own fixed chroma. Tertiary is rotated 60°,
    // so hue 300 gives tertiary hue 0. The error palette ignores the seed entirely.
    const double hue = detail::toHct(seed).hue;
    const TonalPalette primary{hue, 36.0};
    const TonalPalette secondary{hue, 16.0};
    const TonalPalette tertiary{sanitizeDegrees(hue + 60.0), 24.0};
    const TonalPalette neutral{hue, 6.0};
    const TonalPalette neutralVariant{hue, 8.0};
    const TonalPalette error{25.0, 84.0};

    // Material adjusts a role's tone only when it misses its contrast target against its background. At standard
    // contrast every tone below already meets it, for any seed (the tones do not depend on it), so they stand as is.
    const auto at = [dark](const TonalPalette& palette, double lightTone, double darkTone) {
        // Each role pairs a light and a dark tone. Example: primary is tone 40 in light mode and
        // 80 in dark mode; onPrimary is 100 and 20.
        return palette.tone(dark ? darkTone : lightTone);
    };
    // shadow and scrim use tone 0, which fromHct turns into pure black in both modes.
    return {
        .primary = at(primary, 40, 80),
        .onPrimary = at(primary, 100, 20),
        .primaryContainer = at(primary, 90, 30),
        .onPrimaryContainer = at(primary, 10, 90),
        .secondary = at(secondary, 40, 80),
        .onSecondary = at(secondary, 100, 20),
        .secondaryContainer = at(secondary, 90, 30),
        .onSecondaryContainer = at(secondary, 10, 90),
        .tertiary = at(tertiary, 40, 80),
        .onTertiary = at(tertiary, 100, 20),
        .tertiaryContainer = at(tertiary, 90, 30),
        .onTertiaryContainer = at(tertiary, 10, 90),
        .error = at(error, 40, 80),
        .onError = at(error, 100, 20),
        .errorContainer = at(error, 90, 30),
        .onErrorContainer = at(error, 10, 90),
        .surface = at(neutral, 98, 6),
        .onSurface = at(neutral, 10, 90),
        .onSurfaceVariant = at(neutralVariant, 30, 80),
        .surfaceDim = at(neutral, 87, 6),
        .surfaceBright = at(neutral, 98, 24),
        .surfaceContainerLowest = at(neutral, 100, 4),
        .surfaceContainerLow = at(neutral, 96, 10),
        .surfaceContainer = at(neutral, 94, 12),
        .surfaceContainerHigh = at(neutral, 92, 17),
        .surfaceContainerHighest = at(neutral, 90, 22),
        .outline = at(neutralVariant, 50, 60),
        .outlineVariant = at(neutralVariant, 80, 30),
        .inverseSurface = at(neutral, 20, 90),
        .onInverseSurface = at(neutral, 95, 20),
        .inversePrimary = at(primary, 80, 40),
        .shadow = at(neutral, 0, 0),
        .scrim = at(neutral, 0, 0),
    };
}

} // namespace kalvo
