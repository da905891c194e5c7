/*
 * Turns CSS colour text into QColor and writes colours back out. parseCssColor lowers and trims
 * the text as ASCII bytes, then hands it, by its first characters, to hex, to functional or to
 * Qt's named colours. functional splits its arguments and reads each one through channel and
 * alpha, which both rely on number. storedColorText writes the form that hex reads back;
 * cssColorText writes the rgb()/rgba() form.
 */
#include "core/css_color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace kalvo {

namespace {

// Parsed on bytes: boards carry a colour on every button, and QString's number and pattern matching were most of an
// import's time.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Accepts only text that is one whole finite number. from_chars takes no leading '+', so one is
// dropped unless a '-' follows, which leaves "+-5" to fail. Trailing text, as in "12px", is
// refused, and so are "inf" and "nan".
std::optional<double> number(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    // Most channels are whole numbers, which parse much faster as such.
    int whole = 0;
    // A fraction such as "12.5" stops the int parse early, and a value too large for int fails it;
    // both go on to the double parse.
    const auto integer = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (!s.empty() && integer.ec == std::errc() && integer.ptr == s.data() + s.size())
        return double(whole);
    double v = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The alpha: a number 0-1 or a percentage.
std::optional<double> alpha(std::string_view part) {
    const bool percent = !part.empty() && part.back() == '%';
    const auto v = number(percent ? part.substr(0, part.size() - 1) : part);
    if (!v)
        return std::nullopt;
    // "50%" gives 0.5; values outside 0-1, such as 1.5, are clamped rather than refused.
    return std::clamp(percent ? *v / 100 : *v, 0.0, 1.0);
}

// One channel: a number 0-255 or a percentage.
std::optional<int> channel(std::string_view part) {
    if (!part.empty() && part.back() == '%') {
        const auto p = number(part.substr(0, part.size() - 1));
        // A percentage scales to 0-255 and rounds: "50%" gives 127.5, which rounds to 128.
        return p ? std::optional(int(std::lround(std::clamp(*p, 0.0, 100.0) * 255 / 100))) : std::nullopt;
    }
    const auto v = number(part);
    return v ? std::optional(int(std::lround(std::clamp(*v, 0.0, 255.0)))) : std::nullopt;
}

std::optional<QColor> functional(std::string_view t) {
    const size_t open = t.starts_with("rgba(") ? 5 : t.starts_with("rgb(") ? 4 : 0;
    if (open == 0 || !t.ends_with(')'))
        return std::nullopt;
    // Commas, or the newer spaces with "/" before the alpha.
    std::string_view parts[4];
    int count = 0;
    const std::string_view inside = t.substr(open, t.size() - open - 1);
    size_t i = 0;
    // A run of separators counts as one, so "rgb(1,,2 3)" still yields three parts; a fifth part
    // rejects the colour.
    while (i < inside.size()) {
        const auto separator = [](char c) { return c == ',' || c == '/' || isSpace(c); };
        if (separator(inside[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < inside.size() && !separator(inside[j]))
            ++j;
        if (count == 4)
            return std::nullopt;
        parts[count++] = inside.substr(i, j - i);
        i = j;
    }
    if (count != 3 && count != 4)
        return std::nullopt;
    const auto r = channel(parts[0]);
    const auto g = channel(parts[1]);
    const auto b = channel(parts[2]);
    // The prefix does not fix the count: "rgb(" with four parts and "rgba(" with three are both
    // accepted, and a missing alpha means opaque.
    const auto a = count == 4 ? alpha(parts[3]) : std::optional(1.0);
    if (!r || !g || !b || !a)
        return std::nullopt;
    return QColor(*r, *g, *b, int(std::lround(*a * 255)));
}

std::optional<QColor> hex(std::string_view t) {
    std::string_view digits = t.substr(1);
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::string longForm;
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Short forms double each digit: "f00" becomes "ff0000" and "f00c" becomes "ff0000cc".
        // digits then views longForm, which lives until the function returns.
        if (digits.size() <= 4)
            longForm.append(2, c);
    }
    if (digits.size() <= 4)
        digits = longForm;
    uint32_t value = 0;
    // Every digit was checked above, and eight hex digits fit uint32_t exactly.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // CSS puts the alpha last (#rrggbbaa), unlike Qt's #aarrggbb.
    if (digits.size() == 8)
        return QColor(int(value >> 24), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    return QColor(int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF));
}

} // namespace

std::optional<QColor> parseCssColor(const QString& text) {
    // Every form is ASCII; anything else is not a colour.
    std::string t;
    t.reserve(size_t(text.size()));
    // Upper-case letters are lowered here, so hex digits, the rgb prefix and colour names all
    // compare in lower case.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        const char a = char(c.unicode());
        t.push_back(a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a);
    }
    const auto first = std::find_if_not(t.begin(), t.end(), isSpace);
    const auto last = std::find_if_not(t.rbegin(), t.rend(), isSpace).base();
    // Empty or all-space text stops here, which also keeps &*first below from reading an empty
    // string.
    if (first >= last)
        return std::nullopt;
    const std::string_view v(&*first, size_t(last - first));
    if (v.front() == '#')
        return hex(v);
    if (v.starts_with("rgb"))
        return functional(v);
    // The SVG colour names are CSS's; QColor knows them all.
    if (!std::all_of(v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    // Only all-letter text gets this far, e.g. "red"; Qt's invalid result for an unknown name
    // becomes nothing.
    const QColor named = QColor::fromString(QLatin1StringView(v.data(), qsizetype(v.size())));
    return named.isValid() ? std::optional(named) : std::nullopt;
}

QString storedColorText(const QColor& color) {
    const QString rgb = color.name(QColor::HexRgb);
    // Alpha goes last as two lower-case hex digits: alpha 128 gives "#ff000080", which hex reads
    // back through its eight-digit branch.
    return color.alpha() == 255 ? rgb : rgb + QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
}

QString cssColorText(const QColor& color) {
    if (color.alpha() == 255)
        return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    // Alpha is written as a fraction with three significant digits: 128 gives 128/255 = 0.50196,
    // written "0.502".
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'g', 3));
}

} // namespace kalvo
