#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kalvo {

// Files shipped with the application, addressed as "assets/...". Reads throw std::runtime_error when the asset
// does not exist.
class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    virtual QByteArray readBytes(const QString& path) const = 0;
    virtual QString readText(const QString& path) const { return QString::fromUtf8(readBytes(path)); }
    virtual bool exists(const QString& path) const = 0;
    // Every shipped asset path.
    virtual QStringList listAssets() const = 0;
    // The asset paths below a folder ("assets/vocab"), at any depth.
    virtual QStringList listAssetsIn(const QString& folder) const {
        QStringList out;
        for (const QString& path : listAssets())
            if (path.startsWith(folder + QLatin1Char('/')))
                out << path;
        return out;
    }
};

// Reads the Qt resource ":/x" for the asset path "x".
class ResourceAssetBundle : public AssetBundle {
public:
    QByteArray readBytes(const QString& path) const override;
    bool exists(const QString& path) const override;
    QStringList listAssets() const override;
    // Walks only that folder: listing a resource file touches its data, and the whole tree holds the symbol set
    // (about 28 MB), which would then stay in memory.
    QStringList listAssetsIn(const QString& folder) const override;
};

} // namespace kalvo
