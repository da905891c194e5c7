#include "bench_util.h"

#include "data/db/app_database.h"
#include "data/repositories/vocab_seeder.h"
#include "features/print/board_print.h"
#include "features/report/usage_report.h"
#include "platform/asset_bundle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ctime>

using namespace kalvo;

namespace {

constexpr int kLogRows = 100000;
constexpr int kLogDays = 90;

// Processor time of the whole process (the user-interface and database threads), in milliseconds: on a busy
// machine the wall time also holds the waits for a free core.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The starter board of a language, seeded into a store of its own, and a usage log of 100,000 entries over 90
// days for its profile.
struct Store {
    QTemporaryDir dir;
    std::unique_ptr<AppDatabase> db;
    ResourceAssetBundle assets;
    QString profileId;

    explicit Store(const QString& language) {
        db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("bench.sqlite")), dir.path());
        VocabSeeder seeder(*db, assets, std::make_shared<LabelLanguages>(assets));
        profileId = bench::run(seeder.createSeededProfile(language, QStringLiteral("Bench")));
    }

    void fillLog() {
        const PrintBoard board = bench::run(loadPrintBoard(*db, profileId));
        QStringList words;
        for (const auto& buttons : board.buttons)
            for (const BoardButton& b : buttons)
                if (b.kind == QLatin1String("word"))
                    words << (b.speakText.isEmpty() ? b.label : b.speakText);
        words << QStringLiteral("typed, with a comma") << QStringLiteral("\"quoted\"");
        const QString id = profileId;
        const QDateTime now = QDateTime::currentDateTime();
        bench::run(db->transaction([words, id, now](DbSession& s) {
            QRandomGenerator random(7);
            for (int i = 0; i < kLogRows; ++i) {
                const double u = random.generateDouble();
                const QDateTime at = now.addSecs(-qint64(random.bounded(kLogDays * 86400)));
                s.insert(UsageLogsCompanion{.profileId = id, .word = words[int(u * u * double(words.size()))], .at = at});
            }
        }));
    }
};

Store& store(const QString& language) {
    static std::map<QString, std::unique_ptr<Store>> stores;
    auto& s = stores[language];
    if (!s)
        s = std::make_unique<Store>(language);
    return *s;
}

// The whole print of the starter board: reading it, laying it out and writing the PDF. Counters: the PDF's size
// and sheets.
void printStarterBoard(benchmark::State& state, const char* language) {
    Store& s = store(QString::fromLatin1(language));
    PrintOptions options;
    options.paper = PaperSize::A4;
    qsizetype bytes = 0;
    size_t sheets = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        const PrintBoard board = bench::run(loadPrintBoard(*s.db, s.profileId));
        const QByteArray pdf = printBoardPdf(board, options, s.assets, printTextsFor(QString::fromLatin1(language)));
        cpu += processCpuMs() - before;
        bytes = pdf.size();
        sheets = planPrint(board, options).sheets.size();
    }
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
    state.counters["pdf_mb"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["sheets"] = double(sheets);
}
BENCHMARK_CAPTURE(printStarterBoard, en, "en")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(printStarterBoard, ar, "ar")->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening the report: the sums of 100,000 log entries for a period, as the dialog awaits them before it opens.
void openUsageReport(benchmark::State& state) {
    Store& s = store(QStringLiteral("en"));
    static const bool filled = (s.fillLog(), true);
    Q_UNUSED(filled);
    const UsagePeriod period = UsagePeriod(state.range(0));
    int total = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        const UsageReport report = bench::run(loadUsageReport(*s.db, s.profileId, period, QDateTime::currentDateTime()));
        cpu += processCpuMs() - before;
        total = report.total;
    }
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
    state.counters["entries"] = double(total);
}
BENCHMARK(openUsageReport)
    ->Arg(int(UsagePeriod::Days7))
    ->Arg(int(UsagePeriod::Days30))
    ->Arg(int(UsagePeriod::All))
    ->Unit(benchmark::kMillisecond);

// The CSV of every entry.
void exportUsageCsv(benchmark::State& state) {
    Store& s = store(QStringLiteral("en"));
    static const bool filled = (s.fillLog(), true);
    Q_UNUSED(filled);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto entries =
            bench::run(loadUsageEntries(*s.db, s.profileId, UsagePeriod::All, QDateTime::currentDateTime()));
        bytes = usageCsv(entries).size();
    }
    state.counters["csv_mb"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(exportUsageCsv)->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
