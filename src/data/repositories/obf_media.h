#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace kalvo::obf {

// The bytes of a "data:" URL (base64 or percent-encoded), or nothing when it is not one.
std::optional<QByteArray> decodeDataUrl(std::string_view url);

// Limits for pictures handed over in board files.
constexpr int kMaxPictureSide = 1024;          // stored pictures are scaled down to this long side
constexpr int kMaxSourceSide = 20'000;         // a picture claiming more is refused before decoding
constexpr qint64 kMaxSourcePixels = 40'000'000; // ... and so is one of more pixels (160 MB decoded)
constexpr qint64 kMaxSoundBytes = qint64(16) << 20;

// Writes the pictures and sounds of one import into a folder under new random names; no name from the file ever
// reaches the file system. Files written are removed again when the store is destroyed without keep(), so a
// failed import leaves nothing behind. Pictures are decoded one at a time, with their size checked first.
class MediaStore {
public:
    explicit MediaStore(QString folder)
        : _folder(std::move(folder)) {}
    ~MediaStore();
    MediaStore(const MediaStore&) = delete;
    MediaStore& operator=(const MediaStore&) = delete;

    // The stored picture's absolute path, or nothing when the bytes are no picture Qt can read within the limits
    // (or the folder cannot be written).
    std::optional<QString> storePicture(const QByteArray& bytes);
    // The same under the name stem (ASCII letters, digits and "-" only) with the stored format's extension; an
    // existing file of that name is replaced.
    std::optional<QString> storePicture(const QByteArray& bytes, const QString& stem);
    // The stored sound's absolute path, or nothing when the bytes are not a known sound format or too large.
    std::optional<QString> storeSound(const QByteArray& bytes);

    // Many files at once: each is written without being flushed to disk on its own, and sync() flushes them all
    // together. Syncing each of 100,000 pictures took minutes.
    void deferSync() { _deferSync = true; }
    // Flushes what was written since deferSync() to disk; false when that failed.
    bool sync();

    // The import has been written: its files stay.
    void keep() { _written.clear(); }

private:
    QString _folder;
    QStringList _written;
    bool _folderReady = false;
    bool _deferSync = false;

    std::optional<QString> _write(const QByteArray& bytes, const char* extension, QString stem = {});
};

// The pixel size of a stored picture that was decoded from a picture of size source: scaled down to the long
// side limit; a vector picture is drawn at that limit.
QSize storedPictureSize(const QSize& source, bool vector);

// The file extension for sound bytes ("mp3", "wav", "ogg", "m4a", "flac", "webm"), empty when unknown.
QString soundExtension(const QByteArray& bytes);

} // namespace kalvo::obf
