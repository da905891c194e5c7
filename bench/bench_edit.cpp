#include "bench_util.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/symbol_index.h"
#include "features/edit/symbol_picker.h"
#include "features/talker/symbol_cache.h"
#include "support/fakes.h"
#include "support/one_page_board.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPixmap>
#include <QTest>

#include <sys/resource.h>

using namespace kalvo;

namespace {

// The prefixes typed on the way to a few words, and single common letters (the widest containment matches).
const char* const kKeystrokes[] = {"a",  "ap",  "app",  "appl", "apple", "c",   "ca", "cat", "e",     "s",
                                   "sh", "sho", "shoe", "t",    "th",    "the", "z",  "zz",  "house", "toilet"};

// One search keystroke over the shipped index (3,420 entries): the result list for the new search text.
void searchKeystroke(benchmark::State& state) {
    const auto index = SymbolIndex::load(ResourceAssetBundle());
    size_t i = 0;
    for (auto _ : state) {
        auto shown = index->_filter(QString::fromLatin1(kKeystrokes[i++ % std::size(kKeystrokes)]));
        benchmark::DoNotOptimize(shown);
    }
    state.counters["entries"] = double(index->entries().size());
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMicrosecond);

// The slowest kind of keystroke: a text found nowhere, so every name and every search word is scanned.
void searchNoMatch(benchmark::State& state) {
    const auto index = SymbolIndex::load(ResourceAssetBundle());
    for (auto _ : state) {
        auto shown = index->_filter(QStringLiteral("qxz"));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(searchNoMatch)->Unit(benchmark::kMicrosecond);

// CPU time of the whole process (every thread), in milliseconds: on a shared machine the honest measure of work.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void indexLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto index = SymbolIndex::load(ResourceAssetBundle());
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(indexLoad)->Unit(benchmark::kMillisecond);

// Opening the picker until its first screen shows every visible symbol: the index read, the first 300 entries,
// the grid laid out and painted (firstFrame), the visible drawings rendered (the iteration time). The first
// opening of a run reads the index and renders the drawings; later openings find both kept.
void pickerFirstScreen(benchmark::State& state) {
    const bool firstOpening = state.range(0) == 1;
    test::TestPlatform fakes;
    auto scope = std::make_unique<AppScope>(fakes.platform());
    for (auto _ : state) {
        if (firstOpening) {
            state.PauseTiming();
            scope = std::make_unique<AppScope>(fakes.platform());
            state.ResumeTiming();
        }
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMs();
        SymbolPicker picker(*scope);
        picker.resize(1280, 860);
        picker.show();
        QPixmap frame = picker.grab();
        state.counters["firstFrameMs"] = double(timer.nsecsElapsed()) / 1e6;
        state.counters["firstFrameCpuMs"] = processCpuMs() - cpuStart;
        picker.symbols().waitForRenders();
        frame = picker.grab();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["allDrawnCpuMs"] = processCpuMs() - cpuStart;
        state.counters["shown"] = double(picker.shownPaths().size());
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(pickerFirstScreen)->Arg(1)->Arg(0)->ArgName("firstOpening")->UseManualTime()->Unit(benchmark::kMillisecond);

// Undo of a paste of 100 buttons (all in one step, one transaction) on a page of a real store: the time from
// pressing undo until the rows are gone. The paste itself is redone outside the timing.
void undoPaste100(benchmark::State& state) {
    test::TestPlatform fakes;
    auto scope = std::make_unique<AppScope>(fakes.platform());
    AppDatabase& db = databaseProvider(*scope);
    bench::run(db.transaction([](DbSession& s) { test::insertOnePageBoard(s, {}, {}); }));
    ButtonEditor& editor = buttonEditorProvider(*scope);
    std::vector<BoardButton> copies;
    std::vector<std::pair<qint64, qint64>> cells;
    for (int i = 0; i < 100; ++i) {
        BoardButton copy;
        copy.label = QStringLiteral("word %1").arg(i);
        copy.colorKey = QStringLiteral("noun");
        copy.kind = QStringLiteral("word");
        copies.push_back(copy);
        cells.emplace_back(i / 10, i % 10);
    }
    bench::run(editor.paste(copies, QStringLiteral("r"), cells));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool undone = bench::run(editor.undo());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        if (!undone || !bench::run(editor.redo()))
            state.SkipWithError("undo or redo did nothing");
        state.ResumeTiming();
    }
}
BENCHMARK(undoPaste100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
