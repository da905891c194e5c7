#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kalvo {

// A ZIP that cannot be read or written, or that is refused.
class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// Reads a ZIP archive held in memory. Entry names are only keys: nothing is ever written to the file system.
// The sizes every entry declares are checked against the limits when the archive is opened, before anything is
// inflated, and reading an entry never yields more than its declared size.
class ZipReader {
public:
    struct Limits {
        quint64 maxEntrySize = quint64(64) << 20;
        quint64 maxTotalSize = quint64(256) << 20;
    };

    // Throws ZipError when the data is not a readable ZIP or its files would inflate beyond the limits.
    explicit ZipReader(QByteArray data, Limits limits);
    explicit ZipReader(QByteArray data)
        : ZipReader(std::move(data), Limits{}) {}
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Whether a file entry (not a directory) has this UTF-8 name.
    bool contains(const std::string& name) const { return _files.count(name) != 0; }
    // The inflated bytes of a file entry; when several entries share the name, the last one. Throws ZipError when
    // there is no such file or its data is damaged.
    QByteArray read(const std::string& name) const;

private:
    struct Archive;
    QByteArray _data; // referenced by the archive until it closes
    std::unique_ptr<Archive> _archive;
    std::unordered_map<std::string, std::pair<quint64, quint64>> _files; // name -> (index, declared size)
};

struct ZipEntry {
    std::string name; // UTF-8
    QByteArray bytes;
    bool deflate = true; // false: stored as it is
};

// One ZIP archive holding the given entries in the given order.
QByteArray writeZip(const std::vector<ZipEntry>& entries);

} // namespace kalvo
