// Profile document files: the bytes are written to a file and imported as the settings' import does. A failed
// import must leave the store as it was; a successful one must add exactly the document's records.

#include "data/repositories/backup_service.h"
#include "fuzz_support.h"

#include <QFile>

using namespace kalvo;
using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kTarget = "profile_import";

qint64 arraySize(const Json& document, const char* key) {
    return qint64(document.at(key).size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    fuzz::FuzzStore& store = fuzz::FuzzStore::instance();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = store.folder() + QStringLiteral("/input.kalvo.json");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzz::fail(kTarget, QStringLiteral("cannot write the input file"));
    }

    const fuzz::RowCounts before = store.counts();
    const auto outcome = fuzz::run(BackupService(store.db()).importProfile(path));
    if (!outcome.ok()) {
        fuzz::note(QStringLiteral("refused: ") + outcome.error);
        store.expectNothingNew(kTarget, before, outcome.error);
        return 0;
    }
    // It was imported, so it is an object with the four arrays.
    const Json document = Json::parse(bytes.constBegin(), bytes.constEnd());
    const fuzz::RowCounts added{1,
                                arraySize(document, "boards"),
                                arraySize(document, "pages"),
                                arraySize(document, "buttons"),
                                arraySize(document, "phrases"),
                                0};
    store.expectOneProfile(kTarget, before, added, *outcome.value);
    fuzz::note(QStringLiteral("imported: ") + added.toString());
    store.removeProfile(*outcome.value);
    return 0;
}
