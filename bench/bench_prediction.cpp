#include "bench_util.h"

#include "data/db/app_database.h"
#include "features/keyboard/base_lexicon.h"
#include "features/keyboard/prediction_service.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ctime>

using namespace kalvo;

namespace {

constexpr int kDistinctWords = 5000;
constexpr int kLogRows = 100000;
constexpr int kBoardWords = 400;

// Made-up words of 3 to 9 letters, distinct.
QStringList distinctWords(QRandomGenerator& random) {
    QStringList words;
    QSet<QString> seen;
    while (words.size() < kDistinctWords) {
        QString w;
        const int length = 3 + int(random.bounded(7));
        for (int i = 0; i < length; ++i)
            w += QChar(u'a' + char16_t(random.bounded(26)));
        if (!seen.contains(w)) {
            seen.insert(w);
            words << w;
        }
    }
    return words;
}

// One profile with a board of 400 words and a usage log of 100,000 entries over 5,000 distinct words (a few words
// much more frequent than the rest, as in speech), and a second, small profile to switch to.
struct Store {
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    QStringList words;

    Store() {
        db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("bench.sqlite")), dir.path());
        QRandomGenerator random(12);
        words = distinctWords(random);
        QStringList log;
        for (int i = 0; i < kLogRows; ++i) {
            const double u = random.generateDouble();
            log << words[int(u * u * u * kDistinctWords)];
        }
        for (int i = 0; i < kDistinctWords; ++i) // every word at least once
            log[i * (kLogRows / kDistinctWords)] = words[i];
        const QStringList board = words.mid(0, kBoardWords);
        bench::run(db->transaction([log, board](DbSession& s) {
            for (const char* id : {"big", "small"}) {
                const QString p = QString::fromLatin1(id);
                s.insert(ProfilesCompanion{.id = p, .name = p});
                s.insert(BoardsCompanion{
                    .id = p + QStringLiteral("-b"), .profileId = p, .name = p, .rootPageId = p + QStringLiteral("-p")});
                s.insert(
                    PagesCompanion{.id = p + QStringLiteral("-p"), .boardId = p + QStringLiteral("-b"), .name = p});
            }
            int n = 0;
            for (const QString& w : board)
                s.insert(BoardButtonsCompanion{.id = QStringLiteral("w%1").arg(++n),
                                               .pageId = QStringLiteral("big-p"),
                                               .row = n / 20,
                                               .col = n % 20,
                                               .label = w});
            for (const QString& w : log)
                s.insert(UsageLogsCompanion{.profileId = QStringLiteral("big"), .word = w});
            s.insert(UsageLogsCompanion{.profileId = QStringLiteral("small"), .word = QStringLiteral("hello")});
        }));
    }
};

Store& store() {
    static Store s;
    return s;
}

// Processor time of the whole process (the user-interface and database threads), in milliseconds: on a busy
// machine the wall time also holds the waits for a free core.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Loading the large profile into a model that holds another one (as when the keyboard opens after a switch).
void ensureLoaded(benchmark::State& state) {
    Store& s = store();
    PredictionService service(*s.db);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::run(service.ensureLoaded(QStringLiteral("small")));
        state.ResumeTiming();
        const double before = processCpuMs();
        bench::run(service.ensureLoaded(QStringLiteral("big")));
        cpu += processCpuMs() - before;
    }
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
    state.counters["words"] = double(kDistinctWords);
}
BENCHMARK(ensureLoaded)->Unit(benchmark::kMillisecond);

// One keystroke: typing each of 200 log words letter by letter after the word before it; the time per call.
void suggestPerKeystroke(benchmark::State& state) {
    Store& s = store();
    PredictionService service(*s.db);
    bench::run(service.ensureLoaded(QStringLiteral("big")));
    QList<std::pair<QString, QString>> keystrokes; // (typed, previous)
    for (int i = 1; i <= 200; ++i) {
        const QString word = s.words[(i * 37) % kDistinctWords];
        const QString previous = s.words[(i * 11) % 50];
        for (qsizetype n = 0; n <= word.size(); ++n)
            keystrokes.append({word.left(n), previous});
    }
    qsizetype i = 0;
    for (auto _ : state) {
        const auto& [typed, previous] = keystrokes[i++ % keystrokes.size()];
        QStringList result = service.suggest(typed, previous);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(suggestPerKeystroke)->Unit(benchmark::kMicrosecond);

// The slowest keystroke: an empty prefix with no previous word ranks every word.
void suggestEmptyPrefix(benchmark::State& state) {
    Store& s = store();
    PredictionService service(*s.db);
    bench::run(service.ensureLoaded(QStringLiteral("big")));
    for (auto _ : state) {
        QStringList result = service.suggest(QString(), std::nullopt);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(suggestEmptyPrefix)->Unit(benchmark::kMicrosecond);

// Reading one shipped base lexicon (the largest, German), as the first load of a profile in that language does.
void lexiconParse(benchmark::State& state) {
    ResourceAssetBundle assets;
    const QString path = BaseLexicon::assetPath(QStringLiteral("de"));
    for (auto _ : state) {
        BaseLexicon lexicon = BaseLexicon::parse(assets.readBytes(path));
        benchmark::DoNotOptimize(lexicon);
    }
}
BENCHMARK(lexiconParse)->Unit(benchmark::kMillisecond);

// Loading the large profile with the German lexicon added, first read of the file included.
void ensureLoadedWithLexicon(benchmark::State& state) {
    Store& s = store();
    bench::run(s.db->transaction([](DbSession& session) {
        session.update(Query().where(QStringLiteral("id"), QStringLiteral("big")), ProfilesCompanion{.languageCode = QStringLiteral("de")});
    }));
    ResourceAssetBundle assets;
    for (auto _ : state) {
        PredictionService service(*s.db, &assets);
        bench::run(service.ensureLoaded(QStringLiteral("big")));
        benchmark::DoNotOptimize(service);
    }
}
BENCHMARK(ensureLoadedWithLexicon)->Unit(benchmark::kMillisecond);

// One keystroke as in suggestPerKeystroke, with the German lexicon's 8,000 words beside the profile's 5,000.
void suggestPerKeystrokeWithLexicon(benchmark::State& state) {
    Store& s = store();
    bench::run(s.db->transaction([](DbSession& session) {
        session.update(Query().where(QStringLiteral("id"), QStringLiteral("big")), ProfilesCompanion{.languageCode = QStringLiteral("de")});
    }));
    ResourceAssetBundle assets;
    PredictionService service(*s.db, &assets);
    bench::run(service.ensureLoaded(QStringLiteral("big")));
    const QStringList german{QStringLiteral("möchte"), QStringLiteral("muss"), QStringLiteral("haben"),
                             QStringLiteral("vielleicht"), QStringLiteral("trinken")};
    QList<std::pair<QString, QString>> keystrokes;
    for (int i = 0; i < 200; ++i) {
        const QString word = i % 2 ? s.words[(i * 37) % kDistinctWords] : german[i % german.size()];
        for (qsizetype n = 0; n <= word.size(); ++n)
            keystrokes.append({word.left(n), QStringLiteral("ich")});
    }
    qsizetype i = 0;
    for (auto _ : state) {
        const auto& [typed, previous] = keystrokes[i++ % keystrokes.size()];
        QStringList result = service.suggest(typed, previous);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(suggestPerKeystrokeWithLexicon)->Unit(benchmark::kMicrosecond);

} // namespace

KALVO_BENCHMARK_MAIN()
