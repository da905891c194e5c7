// Board packages (.obz). An input that starts like a ZIP archive is imported as it is. Any other input is the
// contents of a package, so that the fuzzer reaches the manifest and the boards without having to forge valid
// archives: parts separated by NUL bytes, first "manifest.json", then pairs of entry name and entry bytes; they
// are packed into a package and imported. A refused package must leave the store as it was.

#include "data/repositories/zip_archive.h"
#include "fuzz_support.h"
#include "obf_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray package = input;
    if (!input.startsWith("PK")) {
        const QList<QByteArray> parts = input.split('\0');
        std::vector<kalvo::ZipEntry> entries{{"manifest.json", parts.value(0), false}};
        for (qsizetype i = 1; i + 1 < parts.size(); i += 2)
            entries.push_back({parts[i].toStdString(), parts[i + 1], false});
        try {
            package = kalvo::writeZip(entries);
        } catch (const kalvo::ZipError&) {
            return 0; // parts no archive can hold (an unusable entry name): nothing to import
        }
    }
    kalvo::fuzz::checkObfImport("obz_package", package, QStringLiteral("input.obz"), -1);
    return 0;
}
