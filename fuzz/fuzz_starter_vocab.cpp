// Starter vocabulary and label files. The input is the starter file, optionally followed by a NUL byte and a
// French label file. Seeding from them must write a whole profile or nothing; the board refresh of an existing
// profile from them must never add or remove rows and must only rewrite labels and symbols.

#include "data/repositories/board_refresher.h"
#include "data/repositories/vocab_seeder.h"
#include "fuzz_support.h"

#include <sqlite3.h>

using namespace kalvo;
using Json = nlohmann::ordered_json;

namespace {

// The refresh as the program runs it, without its result.
QCoro::Task<void> refresh(AppDatabase& db, const AssetBundle& assets, std::shared_ptr<LabelLanguages> languages,
                          QString profileId, QString language) {
    BoardRefresher refresher(db, assets, std::move(languages));
    co_await refresher.sync(profileId, language);
}
constexpr const char* kTarget = "starter_vocab";

// A profile seeded once from the shipped vocabulary, for the refresh to work on.
QString refreshedProfile(fuzz::FuzzStore& store) {
    static const QString id = [&] {
        ResourceAssetBundle shipped;
        VocabSeeder seeder(store.db(), shipped, std::make_shared<LabelLanguages>(shipped));
        const auto outcome = fuzz::run(seeder.createSeededProfile(QStringLiteral("de"), QStringLiteral("Refreshed")));
        if (!outcome.ok())
            fuzz::fail(kTarget, QStringLiteral("cannot seed from the shipped vocabulary: ") + outcome.error);
        return *outcome.value;
    }();
    return id;
}

// What the refresh may not change: every column of the profile's buttons but label, spoken text and symbol.
constexpr const char* kFixedColumns =
    "SELECT b.id, b.page_id, b.row, b.col, b.color_key, b.kind, b.target_page_id, b.hidden, b.min_level FROM "
    "board_buttons b JOIN pages p ON b.page_id = p.id JOIN boards d ON p.board_id = d.id WHERE d.profile_id = ?1";

// Buttons of the profile whose spoken text is not their label; seeding and the refresh keep them equal.
qint64 mismatchedSpeech(fuzz::FuzzStore& store, const QString& profileId) {
    return store.scalar("SELECT count(*) FROM board_buttons b JOIN pages p ON b.page_id = p.id JOIN boards d ON "
                        "p.board_id = d.id WHERE d.profile_id = ?1 AND b.label IS NOT b.speak_text",
                        profileId);
}

// Pages and buttons the starter file describes, when it is shaped well enough to have been seeded.
fuzz::RowCounts expectedSeed(const QByteArray& starter) {
    const Json root = Json::parse(starter.constBegin(), starter.constEnd());
    fuzz::RowCounts rows{1, 1, 0, 0, 0, 0};
    for (const Json& page : root.at("pages")) {
        ++rows.pages;
        rows.buttons += qint64(page.at("buttons").size());
    }
    return rows;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    fuzz::FuzzStore& store = fuzz::FuzzStore::instance();
    const QString existing = refreshedProfile(store);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    fuzz::MapAssets assets;
    const QByteArray starter = split < 0 ? bytes : bytes.left(split);
    assets.files.insert(QString::fromLatin1(kStarterVocabularyPath), starter);
    QString language = QStringLiteral("de");
    if (split >= 0) {
        language = QStringLiteral("fr");
        assets.files.insert(labelFilePath(language), bytes.mid(split + 1));
    }
    auto labelLanguages = std::make_shared<LabelLanguages>(assets);

    // Seeding.
    fuzz::RowCounts before = store.counts();
    const auto seeded =
        fuzz::run(VocabSeeder(store.db(), assets, labelLanguages).createSeededProfile(language, QStringLiteral("F")));
    if (seeded.ok()) {
        fuzz::note(QStringLiteral("seeded in %1: %2").arg(language, expectedSeed(starter).toString()));
        store.expectOneProfile(kTarget, before, expectedSeed(starter), *seeded.value);
        if (mismatchedSpeech(store, *seeded.value) != 0)
            fuzz::fail(kTarget, QStringLiteral("a seeded button speaks another text than its label"));
        store.removeProfile(*seeded.value);
    } else {
        fuzz::note(QStringLiteral("refused: ") + seeded.error);
        store.expectNothingNew(kTarget, before, seeded.error);
    }

    // The refresh of an existing board to the input's language and back.
    before = store.counts();
    store.exec("DROP TABLE IF EXISTS temp.fixed_before");
    store.exec(QStringLiteral("CREATE TEMP TABLE fixed_before AS %1")
                   .arg(QString::fromLatin1(kFixedColumns))
                   .replace(QStringLiteral("?1"), QLatin1Char('\'') + existing + QLatin1Char('\'')));
    for (const QString& to : {language, QStringLiteral("de")}) {
        const QString error = fuzz::runVoid(refresh(store.db(), assets, labelLanguages, existing, to));
        if (!error.isEmpty())
            fuzz::fail(kTarget, QStringLiteral("the refresh failed instead of ending quietly: ") + error);
    }
    if (store.counts() != before)
        fuzz::fail(kTarget, QStringLiteral("the refresh added or removed rows"));
    if (store.scalar(QStringLiteral("SELECT count(*) FROM (%1 EXCEPT SELECT * FROM temp.fixed_before)")
                         .arg(QString::fromLatin1(kFixedColumns)),
                     existing) != 0)
        fuzz::fail(kTarget, QStringLiteral("the refresh changed more than labels and symbols"));
    if (mismatchedSpeech(store, existing) != 0)
        fuzz::fail(kTarget, QStringLiteral("the refresh left a button speaking another text than its label"));
    return 0;
}
