#include "bench_util.h"

#include "app/app_scope.h"
#include "features/edit/edit_providers.h"
#include "features/edit/symbol_index.h"
#include "features/edit/symbol_picker.h"
#include "features/talker/symbol_cache.h"
#include "support/fakes.h"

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

} // namespace

KALVO_BENCHMARK_MAIN()
