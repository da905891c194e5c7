#include "bench_util.h"

#include "data/db/app_database.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace kalvo;

namespace {

// The largest sample package (98 boards, 1,405 buttons): unpacking, reading and the one transaction.
void importDeepPackage(benchmark::State& state) {
    QFile file(QStringLiteral(KALVO_OBF_SAMPLES "/deep_simple.zip"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("sample package not found");
        return;
    }
    const QByteArray bytes = file.readAll();
    QTemporaryDir dir;
    ResourceAssetBundle assets;
    std::unique_ptr<AppDatabase> db;
    int n = 0;
    for (auto _ : state) {
        // Each import goes into a new store, as on an installation with a few profiles; opening and closing it
        // (a checkpoint) are not timed.
        state.PauseTiming();
        db.reset();
        db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)), dir.path());
        bench::run(db->profiles.get());
        ObfService obf(*db, assets);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench::run(obf.importObfOrObz(bytes, QStringLiteral("deep_simple.zip"), "en")));
    }
}
BENCHMARK(importDeepPackage)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The starter board (13 pages, about 400 buttons, about 280 symbol drawings) as a package.
void exportStarterBoard(benchmark::State& state) {
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    ResourceAssetBundle assets;
    VocabSeeder seeder(db, assets, std::make_shared<LabelLanguages>(assets));
    const QString profile = bench::run(seeder.createSeededProfile(QStringLiteral("en"), QStringLiteral("Kalvo")));
    ObfService obf(db, assets);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::run(obf.exportProfileAsObz(profile)));
    state.counters["bytes"] = double(bench::run(obf.exportProfileAsObz(profile)).size());
}
BENCHMARK(exportStarterBoard)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
