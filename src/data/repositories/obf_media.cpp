/*
 * Turns media from board files into files in one folder. decodeDataUrl unpacks inline data,
 * storePicture and storeSound check and convert the bytes, and both end in _write, which names the
 * file and records its path in _written. The destructor deletes every recorded path, so keep()
 * must be called once the import has been written. After a run of deferred writes, sync() must be
 * called before they are on disk. Pictures are re-encoded as JPEG or PNG of at most
 * kMaxPictureSide pixels a side; sounds are stored byte for byte under an extension taken from
 * their first bytes.
 */
#include "data/repositories/obf_media.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>
#include <QRegularExpression>
#include <QUuid>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kalvo::obf {

// The scheme is matched without regard to case, and everything between it and the first comma is
// the lowercased header. Only a header ending in ";base64" selects base64, so
// "DATA:text/plain,a%20b" yields "a b" by percent decoding. payload borrows url's memory and is
// used only within this call.
std::optional<QByteArray> decodeDataUrl(std::string_view url) {
    constexpr std::string_view prefix = "data:";
    if (url.size() < prefix.size() || QByteArray(url.data(), qsizetype(prefix.size())).toLower() != "data:")
        return std::nullopt;
    const size_t comma = url.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const QByteArray header = QByteArray(url.data() + prefix.size(), qsizetype(comma - prefix.size())).toLower();
    const QByteArray payload = QByteArray::fromRawData(url.data() + comma + 1, qsizetype(url.size() - comma - 1));
    if (header.endsWith(";base64")) {
        // Strict decoding: a stray character gives nothing rather than partial bytes.
        auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return std::move(*decoded);
    }
    return QByteArray::fromPercentEncoding(payload);
}

// A 4000×3000 photo becomes 1024×768, and a 3000×1 strip becomes 1024×0 until expandedTo lifts it
// to 1024×1. Pictures already within the limit keep their size. A vector picture is scaled up or
// down to fit, so 200×100 gives 1024×512, and one with no usable size is drawn at 1024×1024.
QSize storedPictureSize(const QSize& source, bool vector) {
    const QSize limit(kMaxPictureSide, kMaxPictureSide);
    if (vector)
        return source.isValid() && !source.isEmpty() ? source.scaled(limit, Qt::KeepAspectRatio) : limit;
    if (source.width() <= kMaxPictureSide && source.height() <= kMaxPictureSide)
        return source;
    return source.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Checks run in order and the first match wins. The "ftyp" test reads bytes 4 to 7, and bytes
// shorter than a signature simply fail that test.
QString soundExtension(const QByteArray& b) {
    if (b.startsWith("ID3") || (b.size() > 2 && uchar(b[0]) == 0xFF && (uchar(b[1]) & 0xE0) == 0xE0))
        return QStringLiteral("mp3");
    if (b.startsWith("RIFF") && b.mid(8, 4) == "WAVE")
        return QStringLiteral("wav");
    if (b.startsWith("OggS"))
        return QStringLiteral("ogg");
    if (b.startsWith("fLaC"))
        return QStringLiteral("flac");
    if (b.mid(4, 4) == "ftyp")
        return QStringLiteral("m4a");
    if (b.startsWith("\x1A\x45\xDF\xA3"))
        return QStringLiteral("webm");
    return {};
}

// Deletes the files of an import that was never kept; after keep() the list is empty and nothing
// is removed.
MediaStore::~MediaStore() {
    for (const QString& path : std::as_const(_written))
        QFile::remove(path);
}

std::optional<QString> MediaStore::storePicture(const QByteArray& bytes) {
    return storePicture(bytes, QString());
}

// Raster sizes come from the header and are checked before decoding: 30000×10 fails the side
// limit, 8000×6000 (48 million pixels) fails the pixel limit, and 6000×6000 passes. Vector
// pictures skip the check because they are drawn at the target size.
std::optional<QString> MediaStore::storePicture(const QByteArray& bytes, const QString& stem) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return std::nullopt;
    const QByteArray format = reader.format();
    const bool vector = format == "svg" || format == "svgz";
    const QSize source = reader.size();
    // The size a picture claims is checked before a pixel is decoded.
    if (!vector && (!source.isValid() || source.width() > kMaxSourceSide || source.height() > kMaxSourceSide ||
                    qint64(source.width()) * source.height() > kMaxSourcePixels))
        return std::nullopt;
    const QSize target = storedPictureSize(source, vector);
    // Asking the reader for the target size lets it scale while decoding, instead of building the
    // full-size image first.
    if (target != source)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // A second guard, for a decoded image that still exceeds the limit.
    if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        image = image.scaled(QSize(kMaxPictureSide, kMaxPictureSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    // Photos stay photos; drawings and anything transparent keep their sharp edges and alpha.
    const bool photo = (format == "jpeg" || format == "jpg") && !image.hasAlphaChannel();
    // JPEG is written at quality 90; -1 leaves PNG at Qt's default.
    if (!image.save(&out, photo ? "JPG" : "PNG", photo ? 90 : -1))
        return std::nullopt;
    return _write(encoded, photo ? "jpg" : "png", stem);
}

// The size is checked first, so an oversized file is refused before sniffing; the bytes are stored
// unchanged.
std::optional<QString> MediaStore::storeSound(const QByteArray& bytes) {
    if (bytes.size() > kMaxSoundBytes)
        return std::nullopt;
    const QString extension = soundExtension(bytes);
    if (extension.isEmpty())
        return std::nullopt;
    return _write(bytes, extension.toLatin1().constData());
}

// A given stem must match safeStem (1 to 100 ASCII letters, digits or hyphens), so it cannot reach
// outside the folder; an empty stem means a fresh UUID. The folder is created once, and
// _folderReady spares later calls the mkpath.
std::optional<QString> MediaStore::_write(const QByteArray& bytes, const char* extension, QString stem) {
    static const QRegularExpression safeStem(QStringLiteral("^[A-Za-z0-9-]{1,100}$"));
    const bool randomName = stem.isEmpty();
    if (randomName)
        stem = QUuid::createUuid().toString(QUuid::WithoutBraces);
    else if (!safeStem.match(stem).hasMatch())
        return std::nullopt;
    if (!_folderReady && !QDir().mkpath(_folder))
        return std::nullopt;
    _folderReady = true;
    const QString path = _folder + QLatin1Char('/') + stem + QLatin1Char('.') + QLatin1String(extension);
#ifdef Q_OS_LINUX
    if (_deferSync && randomName) {
        // A new random name: nobody reads it before the import's rows exist, so no temporary name is needed.
        QFile file(path);
        // NewOnly refuses to open an existing file, and flush only hands the bytes to the system;
        // getting them onto the disk waits for sync(). A failed write removes the partial file.
        if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            file.remove();
            return std::nullopt;
        }
        _written << path;
        return path;
    }
#endif
    // QSaveFile writes a temporary file and renames it on commit, so a half-written file is never
    // visible and an existing file of that name is replaced whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::nullopt;
    _written << path;
    return path;
}

bool MediaStore::sync() {
#ifdef Q_OS_LINUX
    // Without deferred writes, or with nothing written, there is nothing to flush.
    if (!_deferSync || _written.isEmpty())
        return true;
    // One flush of the file system that holds the folder, and of the folder's new entries.
    const int folder = ::open(QFile::encodeName(_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    // syncfs flushes the file system that holds the folder, and fsync flushes the folder's
    // entries; the descriptor is closed either way.
    const bool synced = ::syncfs(folder) == 0 && ::fsync(folder) == 0;
    ::close(folder);
    return synced;
#else
    // On other platforms every file went through QSaveFile in _write, so there is nothing left to
    // flush.
    return true;
#endif
}

} // namespace kalvo::obf
