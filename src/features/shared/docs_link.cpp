#include "features/shared/docs_link.h"

#include "core/languages.h"

#ifndef KALVO_DOCS_ROOT
#error "KALVO_DOCS_ROOT must come from the build settings"
#endif

namespace kalvo {

QString docsRoot() { return QStringLiteral(KALVO_DOCS_ROOT); }

QUrl docsUri(const std::optional<QString>& languageCode) {
    // Only catalogue codes reach the path, so the address never carries anything else from the profile.
    const QString path = languageCode && isSupportedLanguage(*languageCode)
                             ? QStringLiteral("docs/") + *languageCode + QStringLiteral("/index.html")
                             : QStringLiteral("docs/");
    return QUrl(docsRoot() + path);
}

} // namespace kalvo
