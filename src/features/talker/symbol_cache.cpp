/*
 * Turns a symbol path and a device-pixel size into a pixmap, rendering shipped SVG drawings and
 * decoding photo files on a thread pool. lookup answers at once from the cache or from the set of
 * paths known to fail, or it queues a render and reports Loading. Each key is queued at most once
 * while pending. The worker posts its image back to this object's thread, where _finished stores
 * it in the cost-bounded cache or marks the path missing, then emits ready so views repaint and
 * ask again.
 */
#include "features/talker/symbol_cache.h"

#include "data/repositories/remote_pictures.h"
#include "platform/asset_bundle.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace kalvo {

namespace {

// A drawing that fails to parse gives a null image, which _finished records as a missing path;
// otherwise the drawing fits the size with its aspect ratio kept and transparent borders.
QImage renderSvg(const QByteArray& svg, const QSize& size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    return image;
}

// Decodes at (about) the target size, so a large photo never sits in memory at full size.
QImage readPhoto(const QString& path, const QSize& size) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // With a known file size the decoder scales while reading, so a 4000×3000 photo for a 100×100
    // tile is read as 100×75; without it the full image is decoded and scaled afterwards.
    const QSize full = reader.size();
    if (full.isValid())
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && !full.isValid())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

SymbolCache::SymbolCache(const AssetBundle& assets, QObject* parent)
    : QObject(parent)
    , _assets(assets) {
    _pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    // The cache counts cost in KiB, so the 64 MiB budget becomes 65536.
    _pixmaps.setMaxCost(int(kMaxBytes / 1024));
}

SymbolCache::~SymbolCache() {
    // After this no render is running, and results already posted to this object die with it.
    _pool.clear();
    _pool.waitForDone();
}

void SymbolCache::waitForRenders() {
    _pool.waitForDone();
    // Delivers the queued _finished calls, so ready has been emitted when this returns.
    QCoreApplication::sendPostedEvents(this);
}

SymbolCache::State SymbolCache::lookup(const QString& symbolPath, const QSize& pixelSize, QPixmap* out) {
    // A web picture not fetched yet shows the label until the button gets the stored picture.
    if (isWebPictureAddress(symbolPath))
        return State::Missing;
    // An empty path or size reports Loading without queuing anything; a path that failed once is
    // Missing at every size.
    if (symbolPath.isEmpty() || _missing.contains(symbolPath) || pixelSize.isEmpty())
        return _missing.contains(symbolPath) ? State::Missing : State::Loading;
    // One entry per path and size, so one picture shown at two sizes takes two cache entries.
    const QString key = symbolPath + QLatin1Char('|') + QString::number(pixelSize.width()) + QLatin1Char('x') +
                        QString::number(pixelSize.height());
    if (QPixmap* cached = _pixmaps.object(key)) {
        *out = *cached;
        return State::Ready;
    }
    // A render for this key is already queued; asking again adds none.
    if (_pending.contains(key))
        return State::Loading;
    _pending.insert(key);

    const bool asset = symbolPath.startsWith(QLatin1String("assets/"));
    QByteArray svg;
    if (asset) {
        // The SVG bytes are read on this thread; a failed read marks the path missing at once,
        // without a render.
        try {
            svg = _assets.readBytes(symbolPath);
        } catch (...) {
            _pending.remove(key);
            _missing.insert(symbolPath);
            return State::Missing;
        }
    }
    // The job captures copies of path, size and bytes, touches no member, and hands its image back
    // queued to this object's thread.
    _pool.start([this, key, symbolPath, pixelSize, asset, svg] {
        const QImage image = asset ? renderSvg(svg, pixelSize) : readPhoto(symbolPath, pixelSize);
        QMetaObject::invokeMethod(
            this, [this, key, symbolPath, image] { _finished(key, symbolPath, image); }, Qt::QueuedConnection);
    });
    return State::Loading;
}

void SymbolCache::_finished(const QString& key, const QString& path, const QImage& image) {
    _pending.remove(key);
    if (image.isNull()) {
        _missing.insert(path);
    } else {
        auto* pixmap = new QPixmap(QPixmap::fromImage(image));
        // Cost is at least 1, so even a tiny picture counts against the budget.
        _pixmaps.insert(key, pixmap, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }
    // Also emitted for failures, so views waiting on Loading repaint and then get Missing.
    Q_EMIT ready();
}

} // namespace kalvo
