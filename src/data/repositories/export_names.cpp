/*
 * Builds the export file-name stem from a profile name, one UTF-16 code unit at a time.
 */
#include "data/repositories/export_names.h"

namespace kalvo {

QString exportFileStem(const QString& profileName) {
    QString stem = QStringLiteral("kalvo_");
    stem.reserve(stem.size() + profileName.size());
    // Surrogate pairs are two code units, so one emoji becomes "__". An empty name gives just
    // "kalvo_".
    for (const QChar c : profileName) {
        const char16_t u = c.unicode();
        const bool keep =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        stem += keep ? c : QLatin1Char('_');
    }
    return stem;
}

} // namespace kalvo
