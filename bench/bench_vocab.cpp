/*
 * Times seeding a starter profile into one database, once for each argument: 0 seeds "de" and 1
 * seeds "fr". The profiles query before the loop opens and migrates the file outside the timed
 * part. Every iteration adds one more profile to the same file.
 */
#include "bench_util.h"

#include "data/db/app_database.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace kalvo;

namespace {

// A new profile with the shipped starter board (read, labels chosen, one transaction of about 400 rows).
void seedStarterProfile(benchmark::State& state) {
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    ResourceAssetBundle assets;
    VocabSeeder seeder(db, assets, std::make_shared<LabelLanguages>(assets));
    bench::run(db.profiles.get());
    const QString language = QString::fromLatin1(state.range(0) ? "fr" : "de");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::run(seeder.createSeededProfile(language, QStringLiteral("Kalvo"))));
}
BENCHMARK(seedStarterProfile)->Arg(0)->Arg(1)->ArgName("labelFile")->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
