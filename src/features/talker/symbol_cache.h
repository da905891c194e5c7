#pragma once

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

namespace kalvo {

class AssetBundle;

// Symbols and photos at the size they are drawn, rendered off the UI thread. Memory stays bounded: only pictures
// at tile size are kept, least recently used ones are dropped beyond the budget. UI thread only.
class SymbolCache : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 64ll * 1024 * 1024;

    explicit SymbolCache(const AssetBundle& assets, QObject* parent = nullptr);
    ~SymbolCache() override;

    enum class State { Loading, Ready, Missing };

    // symbolPath: "assets/..." for a shipped drawing, anything else an image file on disk; pixelSize in device
    // pixels. A picture that is not ready yet starts rendering and comes with ready().
    State lookup(const QString& symbolPath, const QSize& pixelSize, QPixmap* out);

    // Waits for renders in flight (tests and benchmarks).
    void waitForRenders();

Q_SIGNALS:
    void ready();

private:
    void _finished(const QString& key, const QString& path, const QImage& image);

    const AssetBundle& _assets;
    QThreadPool _pool;
    QCache<QString, QPixmap> _pixmaps; // cost in KiB
    QSet<QString> _pending;
    QSet<QString> _missing; // paths that cannot be shown at any size
};

} // namespace kalvo
