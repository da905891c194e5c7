// Single board files (.obf): the bytes are imported as a file of that name, as opening one does. A refused file
// must leave the store as it was; an imported one must add one profile whose one page holds the board.

#include "fuzz_support.h"
#include "obf_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A file that is really a package is read as one whatever its name says; its pages are then not known here.
    const bool package = bytes.size() >= 8 && bytes.startsWith("PK");
    kalvo::fuzz::checkObfImport("obf_board", bytes, QStringLiteral("input.obf"), package ? -1 : 1);
    return 0;
}
