#include "features/shared/docs_link.h"

#include "build_settings.h"
#include "core/languages.h"

namespace kalvo {

QString docsRoot() {
    return QString::fromUtf8(build::kDocsRoot);
}

QUrl docsUri(const std::optional<QString>& languageCode) {
    // Only catalogue codes reach the path, so the address never carries anything else from the profile.
    const QString path = languageCode && isSupportedLanguage(*languageCode)
                             ? QStringLiteral("docs/") + *languageCode + QStringLiteral("/index.html")
                             : QStringLiteral("docs/");
    return QUrl(docsRoot() + path);
}

} // namespace kalvo
