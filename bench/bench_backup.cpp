#include "bench_util.h"

#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/vocab_seeder.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

using namespace kalvo;
using Json = nlohmann::ordered_json;

namespace {

QString uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A profile of 100 pages with 100 buttons each (every tenth a folder), and 50 phrases.
QString writeLargeProfile(AppDatabase& db) {
    const QString profile = uuid();
    bench::run(db.transaction([profile](DbSession& s) {
        const QString board = uuid();
        std::vector<QString> pages;
        for (int p = 0; p < 100; ++p)
            pages.push_back(uuid());
        s.insert(
            ProfilesCompanion{.id = profile, .name = QStringLiteral("Large"), .languageCode = QStringLiteral("de")});
        s.insert(
            BoardsCompanion{.id = board, .profileId = profile, .name = QStringLiteral("B"), .rootPageId = pages[0]});
        for (int p = 0; p < 100; ++p) {
            s.insert(PagesCompanion{.id = pages[p], .boardId = board, .name = QStringLiteral("page %1").arg(p)});
            for (int i = 0; i < 100; ++i) {
                const bool folder = i % 10 == 0;
                s.insert(BoardButtonsCompanion{
                    .id = uuid(),
                    .pageId = pages[p],
                    .row = i / 10,
                    .col = i % 10,
                    .label = QStringLiteral("word %1").arg(p * 100 + i),
                    .speakText = QStringLiteral("word %1").arg(p * 100 + i),
                    .symbolPath = QStringLiteral("assets/symbols/mulberry/house.svg"),
                    .colorKey = QStringLiteral("verb"),
                    .kind = folder ? QStringLiteral("folder") : QStringLiteral("word"),
                    .targetPageId = folder ? std::optional<QString>(pages[(p + 1) % 100]) : std::nullopt,
                });
            }
        }
        for (int i = 0; i < 50; ++i)
            s.insert(PhrasesCompanion{
                .id = uuid(), .profileId = profile, .textContent = QStringLiteral("phrase %1").arg(i)});
    }));
    return profile;
}

struct LargeProfile {
    QTemporaryDir dir;
    AppDatabase db{dir.filePath(QStringLiteral("db.sqlite")), dir.path()};
    QString id = writeLargeProfile(db);
};

// exportProfileData of 10,000 buttons: the reads and the document.
void exportTenThousandButtons(benchmark::State& state) {
    LargeProfile large;
    BackupService backup(large.db);
    for (auto _ : state) {
        const Json doc = bench::run(backup.exportProfileData(large.id));
        if (doc["buttons"].size() != 10000)
            state.SkipWithError("wrong button count");
    }
}
BENCHMARK(exportTenThousandButtons)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Times write(document) on a fresh copy of the large profile's document each run; the copying is not timed.
template <class F> void timeWithEachCopy(benchmark::State& state, F write) {
    LargeProfile large;
    BackupService backup(large.db);
    const Json doc = bench::run(backup.exportProfileData(large.id));
    for (auto _ : state) {
        state.PauseTiming();
        Json copy = doc;
        state.ResumeTiming();
        write(backup, large.id, std::move(copy));
    }
}

// importFromMap of the decoded document (as the cloud download uses it): checks, new ids, one transaction.
void importTenThousandButtons(benchmark::State& state) {
    timeWithEachCopy(state, [](BackupService& backup, const QString&, Json doc) {
        benchmark::DoNotOptimize(bench::run(backup.importFromMap(std::move(doc))));
    });
}
BENCHMARK(importTenThousandButtons)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// importProfile of the shared file (about 3 MB): reading and decoding it off the UI thread, then the import.
void importTenThousandButtonsFromFile(benchmark::State& state) {
    LargeProfile large;
    BackupService backup(large.db);
    const QString path = large.dir.filePath(QStringLiteral("large.kalvo.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return state.SkipWithError("cannot write the file");
    file.write(QByteArray::fromStdString(bench::run(backup.exportProfileData(large.id)).dump(2)));
    file.close();
    state.counters["bytes"] = double(QFile(path).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::run(backup.importProfile(path)));
}
BENCHMARK(importTenThousandButtonsFromFile)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// restoreInto of a 10,000-button snapshot over the same profile: checks, the old content deleted, the new inserted,
// in one transaction.
void restoreTenThousandButtons(benchmark::State& state) {
    timeWithEachCopy(state, [](BackupService& backup, const QString& id, Json doc) {
        bench::run(backup.restoreInto(id, std::move(doc)));
    });
}
BENCHMARK(restoreTenThousandButtons)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// BoardRefresher.sync of the shipped starter board, alternating between German and French so that every run
// rewrites the labels; with the argument's number of buttons edited by hand (spoken text, symbol or label).
void refreshStarterBoard(benchmark::State& state) {
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    ResourceAssetBundle assets;
    auto languages = std::make_shared<LabelLanguages>(assets);
    const QString profile =
        bench::run(VocabSeeder(db, assets, languages).createSeededProfile(QStringLiteral("de"), QStringLiteral("K")));
    const auto buttons = bench::run(db.boardButtons.get(Query().limit(int(state.range(0)))));
    const qint64 kinds[] = {EditedField::speakText, EditedField::symbol, EditedField::label};
    for (size_t i = 0; i < buttons.size(); ++i)
        bench::run(db.boardButtons.update(Query().where(QStringLiteral("id"), buttons[i].id),
                                          BoardButtonsCompanion{.editedFields = kinds[i % 3]}));
    BoardRefresher refresher(db, assets, languages);
    bool french = false;
    for (auto _ : state) {
        french = !french;
        bench::run(refresher.sync(profile, french ? QStringLiteral("fr") : QStringLiteral("de")));
    }
}
BENCHMARK(refreshStarterBoard)
    ->ArgName("edited")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

KALVO_BENCHMARK_MAIN()
