#include "features/shared/docs_link.h"

#include "build_settings.h"
#include "core/languages.h"
#include "platform/asset_bundle.h"
#include "platform/platform_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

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

QUrl writeLocalGuide(const AssetBundle& assets, const PlatformFolders& folders,
                     const std::optional<QString>& languageCode) {
    const QString root = QStringLiteral("assets/guide");
    // Only catalogue codes with a shipped guide reach the path.
    QString code = QStringLiteral("en");
    if (languageCode && isSupportedLanguage(*languageCode) &&
        assets.exists(root + QLatin1Char('/') + *languageCode + QStringLiteral("/index.html")))
        code = *languageCode;
    const QDir target(folders.supportDir() + QStringLiteral("/guide"));
    // Written anew each time, so that an update of the program brings its pages.
    for (const QString& path : assets.listAssetsIn(root)) {
        const QString relative = path.mid(root.size() + 1);
        if (relative.contains(QLatin1Char('/')) && !relative.startsWith(code + QLatin1Char('/')))
            continue;
        const QString file = target.filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(assets.readBytes(path)) < 0)
            throw std::runtime_error("The guide could not be written");
    }
    return QUrl::fromLocalFile(target.filePath(code + QStringLiteral("/index.html")));
}

} // namespace kalvo
