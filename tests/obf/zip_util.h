#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <stdexcept>

namespace kalvo::test {

// Reads a ZIP's central directory by hand, independently of the code under test.
struct CentralEntry {
    QString name;
    qsizetype centralOffset; // of the central directory header
    qsizetype localOffset;   // of the local file header
};

inline QList<CentralEntry> centralDirectory(const QByteArray& zip) {
    const qsizetype end = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0)
        throw std::runtime_error("no end of central directory");
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    QList<CentralEntry> out;
    qsizetype at = u32(end + 16);
    for (int i = 0, n = u16(end + 10); i < n; ++i) {
        if (zip.mid(at, 4) != QByteArrayLiteral("PK\x01\x02"))
            throw std::runtime_error("bad central directory header");
        const int nameLength = u16(at + 28);
        out.append({QString::fromUtf8(zip.mid(at + 46, nameLength)), at, qsizetype(u32(at + 42))});
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return out;
}

inline QStringList entryNames(const QByteArray& zip) {
    QStringList names;
    for (const auto& e : centralDirectory(zip))
        names << e.name;
    return names;
}

// Makes an entry claim another inflated size, in its local and its central header alike.
inline void setDeclaredSize(QByteArray& zip, int index, quint32 size) {
    const CentralEntry e = centralDirectory(zip).at(index);
    qToLittleEndian(size, zip.data() + e.centralOffset + 24);
    qToLittleEndian(size, zip.data() + e.localOffset + 22);
}

} // namespace kalvo::test
