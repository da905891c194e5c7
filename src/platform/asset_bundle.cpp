/*
 * Maps asset paths onto the Qt resource tree by prefixing ":/", so "assets/vocab/x.json" reads
 * ":/assets/vocab/x.json"; any path outside "assets/" counts as absent.
 */
#include "platform/asset_bundle.h"

#include <QDirIterator>
#include <QFile>

#include <stdexcept>

namespace kalvo {

namespace {
QString resourcePath(const QString& path) { return QStringLiteral(":/") + path; }
} // namespace

QByteArray ResourceAssetBundle::readBytes(const QString& path) const {
    QFile f(resourcePath(path));
    // The prefix check rejects paths outside assets/ even when such a resource exists, keeping
    // readBytes consistent with exists.
    if (!path.startsWith(QLatin1String("assets/")) || !f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Asset not found: " + path.toStdString());
    return f.readAll();
}

bool ResourceAssetBundle::exists(const QString& path) const {
    return path.startsWith(QLatin1String("assets/")) && QFile::exists(resourcePath(path));
}

QStringList ResourceAssetBundle::listAssets() const { return listAssetsIn(QStringLiteral("assets")); }

QStringList ResourceAssetBundle::listAssetsIn(const QString& folder) const {
    QStringList out;
    // Resource trees only recurse when directories pass the filter.
    QDirIterator it(resourcePath(folder), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile())
            out << path.mid(2);
    }
    return out;
}

} // namespace kalvo
