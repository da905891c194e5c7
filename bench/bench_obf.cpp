#include "bench_util.h"

#include "data/db/app_database.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/vocab_seeder.h"
#include "data/repositories/zip_archive.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <memory>

#include <sys/resource.h>

using namespace kalvo;
using Json = nlohmann::ordered_json;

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

QCoro::Task<bool> refused(QCoro::Task<QString> import) {
    try {
        co_await std::move(import);
    } catch (const std::exception&) {
        co_return true;
    }
    co_return false;
}

// 128 KB whose manifest names one large board under 12,000 keys: refused at the manifest, in well under a second.
void refuseDuplicateKeyPackage(benchmark::State& state) {
    std::string board = "{\"name\": \"big\", \"buttons\": [";
    for (int i = 0; i < 100'000; ++i)
        board += i ? ",{\"label\": \"word\"}" : "{\"label\": \"word\"}";
    board += "]}";
    std::string manifest = "{\"root\": \"boards/big.obf\", \"paths\": {\"boards\": {";
    for (int i = 0; i < 12'000; ++i)
        manifest += (i ? ",\"" : "\"") + std::to_string(i) + "\": \"boards/big.obf\"";
    manifest += "}}}";
    const QByteArray zip = writeZip({{"manifest.json", QByteArray::fromStdString(manifest)},
                                     {"boards/big.obf", QByteArray::fromStdString(board)}});
    QTemporaryDir dir;
    ResourceAssetBundle assets;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    ObfService obf(db, assets, dir.path());
    for (auto _ : state) {
        if (!bench::run(refused(obf.importObfOrObz(zip, QStringLiteral("dup.obz"), "en")))) {
            state.SkipWithError("the package was imported");
            return;
        }
    }
    state.counters["package_KB"] = double(zip.size()) / 1024;
}
BENCHMARK(refuseDuplicateKeyPackage)->UseRealTime()->Unit(benchmark::kMillisecond);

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

// A package at the size limits people meet: 1,000 boards of 100 buttons, each button with a picture of its own
// (about 60 MB). Reports the import's wall time and the process's peak resident memory, which must stay far
// under 1 GB (the package itself, held by the benchmark, is part of it).
void importLargePicturePackage(benchmark::State& state) {
    constexpr int kBoards = 1000;
    constexpr int kButtonsPerBoard = 100;
    std::vector<ZipEntry> entries;
    QRandomGenerator random(7);
    Json manifest = Json::object();
    manifest["format"] = "open-board-0.1";
    manifest["root"] = "boards/0.obf";
    Json boards = Json::object();
    qint64 pictureBytes = 0;
    for (int b = 0; b < kBoards; ++b) {
        Json buttons = Json::array();
        Json images = Json::array();
        for (int i = 0; i < kButtonsPerBoard; ++i) {
            const std::string id = std::to_string(b * kButtonsPerBoard + i);
            // Noise, so that the picture does not compress: about 600 bytes as a PNG.
            QImage image(14, 14, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, random.generate());
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            pictureBytes += png.size();
            entries.push_back({"images/" + id + ".png", png, false});
            Json button = Json{{"id", id}, {"label", "word " + id}, {"image_id", id}};
            if (i == 0 && b + 1 < kBoards)
                button["load_board"] = Json{{"path", "boards/" + std::to_string(b + 1) + ".obf"}};
            buttons.push_back(std::move(button));
            images.push_back(Json{{"id", id}, {"path", "images/" + id + ".png"}});
        }
        const std::string name = "boards/" + std::to_string(b) + ".obf";
        boards[std::to_string(b)] = name;
        const Json board{{"format", "open-board-0.1"}, {"id", std::to_string(b)}, {"name", "Board " + std::to_string(b)},
                         {"buttons", std::move(buttons)}, {"images", std::move(images)}};
        entries.push_back({name, QByteArray::fromStdString(board.dump())});
    }
    manifest["paths"] = Json{{"boards", boards}};
    entries.push_back({"manifest.json", QByteArray::fromStdString(manifest.dump())});
    const QByteArray package = writeZip(entries);
    entries.clear();
    entries.shrink_to_fit();

    QTemporaryDir dir;
    ResourceAssetBundle assets;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    ObfService obf(db, assets, dir.path());
    // The longest the UI thread went without turning its event loop during the import: what a person waiting
    // for the import would feel as a frozen window.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    for (auto _ : state) {
        sinceTick.start();
        tick.start();
        benchmark::DoNotOptimize(bench::run(obf.importObfOrObz(package, QStringLiteral("large.obz"), "en")));
        tick.stop();
    }
    state.counters["ui_stall_ms"] = double(longestStall);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["package_MB"] = double(package.size()) / (1 << 20);
    state.counters["pictures_MB"] = double(pictureBytes) / (1 << 20);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(importLargePicturePackage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
