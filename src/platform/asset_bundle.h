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
};

// Reads the Qt resource ":/x" for the asset path "x".
class ResourceAssetBundle : public AssetBundle {
public:
    QByteArray readBytes(const QString& path) const override;
    bool exists(const QString& path) const override;
    QStringList listAssets() const override;
};

} // namespace kalvo
