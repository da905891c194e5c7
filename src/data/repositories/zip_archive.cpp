/*
 * Wraps libzip to read a ZIP archive held in memory and to write one into memory. ZipReader's
 * constructor opens the archive over its own QByteArray and stats every entry once. It records
 * file names with their index and declared size, and refuses the archive when one entry or the
 * running total exceeds the limits. read then inflates one recorded entry and checks its length.
 * writeZip builds an archive into a growable buffer source kept alive past zip_close, then copies
 * that buffer out. Small deleters and ErrorHolder tie each libzip handle to a scope, so a throw
 * releases it.
 */
#include "data/repositories/zip_archive.h"

#include <zip.h>

namespace kalvo {

namespace {

struct ArchiveClose {
    // zip_discard frees the archive without writing. In writeZip it runs only when a throw comes
    // before zip_close, which writes the archive and is followed by release().
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct SourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
struct FileClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveClose>;
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;
using FilePtr = std::unique_ptr<zip_file_t, FileClose>;

// Owns a zip_error_t for the duration of one call.
struct ErrorHolder {
    zip_error_t error;
    ErrorHolder() { zip_error_init(&error); }
    ~ErrorHolder() { zip_error_fini(&error); }
    ErrorHolder(const ErrorHolder&) = delete;
    ErrorHolder& operator=(const ErrorHolder&) = delete;
    QString text() { return QString::fromUtf8(zip_error_strerror(&error)); }
};

QString megabytes(quint64 bytes) {
    // For example, the default entry limit of 64 << 20 bytes prints as "64.0 MB".
    return QString::number(double(bytes) / double(1 << 20), 'f', 1) + " MB";
}

} // namespace

struct ZipReader::Archive {
    ArchivePtr zip;
};

ZipReader::ZipReader(QByteArray data, Limits limits)
    : _data(std::move(data))
    , _archive(std::make_unique<Archive>()) {
    ErrorHolder err;
    // The buffer source references _data without copying it. _data is declared before _archive, so
    // it is destroyed after the archive.
    SourcePtr source(zip_source_buffer_create(_data.constData(), zip_uint64_t(_data.size()), 0, &err.error));
    if (!source)
        throw ZipError(QStringLiteral("Cannot read the ZIP archive: ") + err.text());
    // When the open fails, the source is still owned here and SourcePtr frees it on the throw.
    // Ownership passes to the archive only on success.
    _archive->zip.reset(zip_open_from_source(source.get(), ZIP_RDONLY, &err.error));
    if (!_archive->zip)
        throw ZipError(QStringLiteral("Not a readable ZIP archive: ") + err.text());
    source.release(); // the archive owns it now

    const zip_int64_t count = zip_get_num_entries(_archive->zip.get(), 0);
    quint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(_archive->zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            throw ZipError(QStringLiteral("Cannot read the ZIP archive's entry %1").arg(i));
        std::string name(st.name);
        // Directory entries are skipped: they are neither counted nor listed, so contains and read
        // see only files.
        if (!name.empty() && name.back() == '/')
            continue; // a directory
        if (st.size > limits.maxEntrySize)
            throw ZipError(QStringLiteral("Refused: the entry \"%1\" would unpack to %2, more than %3")
                               .arg(QString::fromStdString(name), megabytes(st.size), megabytes(limits.maxEntrySize)));
        // With the default limits, five 60 MB entries pass the per-entry check. The total reaches
        // 240 MB after the fourth and 300 MB after the fifth, which refuses the archive.
        total += st.size;
        if (total > limits.maxTotalSize)
            throw ZipError(QStringLiteral("Refused: the archive would unpack to more than %1")
                               .arg(megabytes(limits.maxTotalSize)));
        // A later entry with the same name overwrites the earlier one's index and size.
        _files[std::move(name)] = {quint64(i), quint64(st.size)};
    }
}

ZipReader::~ZipReader() = default;

QByteArray ZipReader::read(const std::string& name) const {
    const auto it = _files.find(name);
    const QString shownName = QString::fromStdString(name);
    if (it == _files.end())
        throw ZipError(QStringLiteral("The ZIP archive has no entry \"%1\"").arg(shownName));
    const auto [index, size] = it->second;
    FilePtr file(zip_fopen_index(_archive->zip.get(), index, 0));
    if (!file)
        throw ZipError(QStringLiteral("Cannot open the entry \"%1\": %2")
                           .arg(shownName, QString::fromUtf8(zip_strerror(_archive->zip.get()))));
    // Never more than the declared size, which was checked against the limits.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    quint64 got = 0;
    while (got < size) {
        // zip_fread may return fewer bytes than asked, so the loop continues from the offset
        // reached so far.
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, size - got);
        // Zero means the data ended before the declared size; a negative value is a read or
        // decompression error.
        if (n <= 0)
            throw ZipError(QStringLiteral("The entry \"%1\" is damaged or shorter than it declares").arg(shownName));
        got += quint64(n);
    }
    // Reading on to the end makes libzip check the size and checksum.
    char extra;
    if (zip_fread(file.get(), &extra, 1) != 0)
        throw ZipError(QStringLiteral("The entry \"%1\" is damaged or longer than it declares").arg(shownName));
    return bytes;
}

QByteArray writeZip(const std::vector<ZipEntry>& entries) {
    ErrorHolder err;
    // Null data with size 0 creates an empty buffer source that grows as the archive is written
    // into it.
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &err.error));
    if (!target)
        throw ZipError(QStringLiteral("Cannot create a ZIP archive: ") + err.text());
    zip_source_keep(target.get()); // survives the archive's close; our reference reads the result
    ArchivePtr zip(zip_open_from_source(target.get(), ZIP_TRUNCATE, &err.error));
    if (!zip) {
        zip_source_free(target.get()); // the reference the failed open did not take
        throw ZipError(QStringLiteral("Cannot create a ZIP archive: ") + err.text());
    }
    for (const auto& [name, bytes, deflate] : entries) {
        // The entry bytes are referenced, not copied, until the archive closes below.
        SourcePtr source(zip_source_buffer(zip.get(), bytes.constData(), zip_uint64_t(bytes.size()), 0));
        if (!source)
            throw ZipError(QStringLiteral("Cannot add a ZIP entry: ") + QString::fromUtf8(zip_strerror(zip.get())));
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw ZipError(QStringLiteral("Cannot add the ZIP entry \"%1\": %2")
                               .arg(QString::fromStdString(name), QString::fromUtf8(zip_strerror(zip.get()))));
        // Released only after zip_file_add succeeds, since the archive then owns the source. On
        // failure SourcePtr still frees it on the throw.
        source.release();
        // The fastest deflate level: JSON shrinks almost as much as with the default, in a fraction of the time.
        zip_set_file_compression(zip.get(), zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 deflate ? 1 : 0);
    }
    // zip_close reads each entry's referenced bytes now, so the entries vector must stay unchanged
    // until here.
    if (zip_close(zip.get()) != 0)
        throw ZipError(QStringLiteral("Cannot write the ZIP archive: ") + QString::fromUtf8(zip_strerror(zip.get())));
    zip.release(); // closed, and freed by the close

    zip_stat_t st;
    // The buffer must be stat-ed for its final size and opened before it can be read.
    if (zip_source_stat(target.get(), &st) != 0 || zip_source_open(target.get()) != 0)
        throw ZipError(QStringLiteral("Cannot read the written ZIP archive"));
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(target.get(), out.data(), st.size);
    zip_source_close(target.get());
    // A short or failed read counts as a failure, so a partial archive is never returned.
    if (n < 0 || quint64(n) != st.size)
        throw ZipError(QStringLiteral("Cannot read the written ZIP archive"));
    return out;
}

} // namespace kalvo
