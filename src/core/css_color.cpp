#include "core/css_color.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

// One channel: a number 0-255 or a percentage.
std::optional<int> channel(const QString& part) {
    bool ok = false;
    if (part.endsWith(QLatin1Char('%'))) {
        const double p = part.chopped(1).toDouble(&ok);
        return ok && std::isfinite(p) ? std::optional(int(std::lround(std::clamp(p, 0.0, 100.0) * 255 / 100))) : std::nullopt;
    }
    const double v = part.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional(int(std::lround(std::clamp(v, 0.0, 255.0)))) : std::nullopt;
}

// The alpha: a number 0-1 or a percentage.
std::optional<double> alpha(const QString& part) {
    bool ok = false;
    const bool percent = part.endsWith(QLatin1Char('%'));
    const double v = (percent ? part.chopped(1) : part).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return std::clamp(percent ? v / 100 : v, 0.0, 1.0);
}

std::optional<QColor> functional(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^rgba?\((.*)\)$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Commas, or the newer spaces with "/" before the alpha.
    QString inside = match.captured(1);
    inside.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList parts = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    const auto r = channel(parts[0]);
    const auto g = channel(parts[1]);
    const auto b = channel(parts[2]);
    const auto a = parts.size() == 4 ? alpha(parts[3]) : std::optional(1.0);
    if (!r || !g || !b || !a)
        return std::nullopt;
    return QColor(*r, *g, *b, int(std::lround(*a * 255)));
}

std::optional<QColor> hex(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    QString digits = text.mid(1);
    if (digits.size() <= 4) {
        QString longForm;
        for (const QChar c : digits)
            longForm += QString(2, c);
        digits = longForm;
    }
    const uint value = digits.toUInt(nullptr, 16);
    // CSS puts the alpha last (#rrggbbaa), unlike Qt's #aarrggbb.
    if (digits.size() == 8)
        return QColor(int(value >> 24), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
    return QColor(int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF));
}

} // namespace

std::optional<QColor> parseCssColor(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(QLatin1Char('#')))
        return hex(t);
    if (t.startsWith(QLatin1String("rgb")))
        return functional(t);
    // The SVG colour names are CSS's; QColor knows them all.
    static const QRegularExpression name(QStringLiteral("^[a-z]+$"));
    if (!name.match(t).hasMatch())
        return std::nullopt;
    const QColor named = QColor::fromString(t);
    return named.isValid() ? std::optional(named) : std::nullopt;
}

QString storedColorText(const QColor& color) {
    const QString rgb = color.name(QColor::HexRgb);
    return color.alpha() == 255 ? rgb : rgb + QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
}

QString cssColorText(const QColor& color) {
    if (color.alpha() == 255)
        return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'g', 3));
}

} // namespace kalvo
