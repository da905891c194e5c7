// Turns the results of bench/run-all.sh into one markdown table: every figure with a target, then every other
// benchmark that ran. Input: a folder of Google Benchmark JSON files (<program>.json) and startup.txt, the output
// of bench/startup.sh.
// Usage: kalvo_bench_table <results folder>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using Json = nlohmann::json;

namespace {

// A figure named as a target: the benchmark (program and full benchmark name) and the most it may take.
struct Figure {
    // Text of the first column.
    const char* what;
    // Matches a JSON file's base name, or "startup" for the figures read from startup.txt.
    const char* program;
    // Compared after baseName, so it includes argument parts such as "/labelFile:0".
    const char* benchmark;
    // The comparison is strict: a wall time equal to the target counts as over.
    double targetMs;
};

// Programs from branches that are not merged yet simply show as "not run".
const Figure kFigures[] = {
    {"First drawn frame, new installation (seeding included)", "startup", "new", 400},
    {"First drawn frame, existing installation", "startup", "existing", 250},
    {"Open and migrate a new database file", "bench_store", "openAndMigrateNewFile", 50},
    {"Select the 100 buttons of one page (worker hop included)", "bench_store", "selectOnePage", 1},
    {"Insert 10,000 buttons in one transaction", "bench_store", "insertTenThousandInOneTransaction", 200},
    {"Seed the starter profile", "bench_vocab", "seedStarterProfile/labelFile:0", 100},
    {"Seed the starter profile with a label file", "bench_vocab", "seedStarterProfile/labelFile:1", 100},
    {"Window and paint a 1,000-button page", "bench_talker", "windowAndPaintThousandButtons", 16},
    {"Pointer release on a word to the speak call", "bench_talker", "releaseToSpeak", 5},
    {"Open a sub-page and draw it", "bench_talker", "openSubPage", 16},
    {"Symbol search, one keystroke over the full index", "bench_edit", "searchKeystroke", 1},
    {"Symbol picker, first screen after opening", "bench_edit", "pickerFirstScreen/firstOpening:1", 100},
    {"Prediction: load 100,000 log rows", "bench_prediction", "ensureLoaded", 200},
    {"Prediction: suggestions for one keystroke", "bench_prediction", "suggestPerKeystroke", 1},
    {"Phrases page with 1,000 phrases, first screen", "bench_phrases", "firstShowThousandPhrases", 100},
    {"Phrases page with 1,000 phrases, one scroll step", "bench_phrases", "scrollStepThousandPhrases", 16},
    {"Export a profile of 10,000 buttons", "bench_backup", "exportTenThousandButtons", 100},
    {"Import a profile of 10,000 buttons", "bench_backup", "importTenThousandButtons", 100},
    {"Refresh the starter board", "bench_backup", "refreshStarterBoard/edited:0", 100},
    {"Refresh the starter board with 100 buttons edited by hand", "bench_backup", "refreshStarterBoard/edited:100",
     100},
    {"Restore a snapshot of 10,000 buttons in place", "bench_backup", "restoreTenThousandButtons", 200},
    {"Import deep_simple.zip (98 boards, 1,405 buttons)", "bench_obf", "importDeepPackage", 10},
    {"Refuse the 128 KB duplicate-key package", "bench_obf", "refuseDuplicateKeyPackage", 1000},
    {"Export the starter board as .obz", "bench_obf", "exportStarterBoard", 50},
};

// One benchmark's times in milliseconds. cpuMs is empty for start-up figures, which only have a
// wall time, and is printed as a dash.
struct Result {
    double wallMs;
    std::optional<double> cpuMs;
};

// Converts from Google Benchmark's time_unit. "ms" and any unknown unit pass through unchanged;
// for example, 850 with "us" gives 0.85.
double toMs(double value, const std::string& unit) {
    if (unit == "ns")
        return value / 1e6;
    if (unit == "us")
        return value / 1e3;
    if (unit == "s")
        return value * 1e3;
    return value;
}

// Three ranges. Below 0.1 ms it prints microseconds with one decimal (0.042 gives "42.0 µs").
// Below 10 ms it prints two decimals ("3.14 ms"). Otherwise it prints whole milliseconds ("250
// ms").
QString formatMs(double ms) {
    if (ms < 0.1)
        return QString::number(ms * 1000, 'f', 1) + QStringLiteral(" µs");
    if (ms < 10)
        return QString::number(ms, 'f', 2) + QStringLiteral(" ms");
    return QString::number(ms, 'f', 0) + QStringLiteral(" ms");
}

// The benchmark's name without what Google Benchmark appends for the way it measures.
std::string baseName(std::string name) {
    // The suffixes are checked in the listed order. Each one is stripped as long as the name ends
    // with it.
    for (const char* suffix : {"/real_time", "/manual_time", "/process_time"}) {
        const std::string s(suffix);
        // The strict size check leaves a name that equals a suffix unchanged instead of emptying
        // it.
        while (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
            name.erase(name.size() - s.size());
    }
    return name;
}

// program -> benchmark name -> result
using Results = std::map<std::string, std::map<std::string, Result>>;

// Files are read in name order. A file that cannot be opened, does not parse or has no
// "benchmarks" entry is skipped without a message. The order list keeps each benchmark in the
// order it was read, for the rows without a target.
void readBenchmarks(const QDir& folder, Results& results, std::vector<std::pair<std::string, std::string>>& order) {
    for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // With exceptions turned off, malformed JSON yields a discarded value instead of throwing,
        // and the is_object check rejects it.
        const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (!doc.is_object() || !doc.contains("benchmarks"))
            continue;
        // completeBaseName drops only the last extension, so "bench_store.json" gives
        // "bench_store", the program key that kFigures uses.
        const std::string program = info.completeBaseName().toStdString();
        for (const Json& b : doc["benchmarks"]) {
            // Aggregate rows such as means and medians from repetitions are skipped. A row without
            // run_type counts as an iteration.
            if (b.value("run_type", "iteration") != "iteration")
                continue;
            const std::string unit = b.value("time_unit", "ns");
            const std::string name = baseName(b.value("name", ""));
            // A later row with the same program and name replaces the earlier result.
            results[program][name] = {toMs(b.value("real_time", 0.0), unit), toMs(b.value("cpu_time", 0.0), unit)};
            order.emplace_back(program, name);
        }
    }
}

// What bench/startup.sh measured beside the times: the start-ups as ratios to the bare window of the same runs,
// and the memory at rest.
struct StartupExtras {
    // Keyed by the installation kind captured from the line.
    std::map<std::string, double> ratio; // "new", "existing"
    std::optional<double> bareMs;
    std::optional<double> memoryMb;
};

StartupExtras readStartup(const QDir& folder, Results& results) {
    StartupExtras extras;
    QFile file(folder.filePath(QStringLiteral("startup.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return extras;
    // Captures the kind, the median and, when present, the ratio. For example, "first frame, new
    // installation ... median 312.4 ms ..., 1.35 x the bare" stores startup/new as 312.4 ms and a
    // ratio of 1.35.
    static const QRegularExpression line(
        QStringLiteral("first frame, (new|existing) installation.*median ([0-9.]+) ms(?:.*, ([0-9.]+) x the bare)?"));
    static const QRegularExpression bare(QStringLiteral("first frame, bare Qt window.*median ([0-9.]+) ms"));
    static const QRegularExpression memory(QStringLiteral("resident memory 10 s after start.*: ([0-9]+) MB"));
    // Each line is tried against the three patterns in order. A line that matches none is ignored.
    for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (const auto m = line.match(text); m.hasMatch()) {
            // Start-up times go into the shared results under the program "startup", so that
            // kFigures can name them like any other benchmark.
            results["startup"][m.captured(1).toStdString()] = {m.captured(2).toDouble(), std::nullopt};
            if (!m.captured(3).isEmpty())
                extras.ratio[m.captured(1).toStdString()] = m.captured(3).toDouble();
        } else if (const auto b = bare.match(text); b.hasMatch()) {
            extras.bareMs = b.captured(1).toDouble();
        } else if (const auto r = memory.match(text); r.hasMatch()) {
            extras.memoryMb = r.captured(1).toDouble();
        }
    }
    return extras;
}

// Returns null when either the program or the name is absent.
const Result* find(const Results& results, const std::string& program, const std::string& name) {
    const auto p = results.find(program);
    if (p == results.end())
        return nullptr;
    const auto r = p->second.find(name);
    return r == p->second.end() ? nullptr : &r->second;
}

// Prints one markdown row to standard output, in the column order of the header.
void row(const QString& what, const QString& wall, const QString& cpu, const QString& target, const QString& source) {
    std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(what), qPrintable(wall), qPrintable(cpu), qPrintable(target),
                qPrintable(source));
}

} // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2. Otherwise the program returns 0 even when figures are over target,
    // which only adds a closing line.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <results folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Results results;
    std::vector<std::pair<std::string, std::string>> order;
    readBenchmarks(folder, results, order);
    // readStartup adds its times to the same results, so both readers must finish before any row
    // is printed.
    const StartupExtras startup = readStartup(folder, results);

    std::printf("| Figure | Wall time | CPU time | Target | Benchmark |\n|---|---|---|---|---|\n");
    std::set<std::pair<std::string, std::string>> shown;
    int missed = 0;
    // Targeted figures come first, in kFigures order. An absent figure prints "not run" and counts
    // neither as met nor as missed.
    for (const Figure& f : kFigures) {
        const QString source = QStringLiteral("%1 %2").arg(QLatin1String(f.program), QLatin1String(f.benchmark));
        const QString target = QStringLiteral("under ") + formatMs(f.targetMs);
        const Result* r = find(results, f.program, f.benchmark);
        if (!r) {
            row(QString::fromUtf8(f.what), QStringLiteral("not run"), QString(), target, source);
            continue;
        }
        // Remembered so that the second section does not print the same row again.
        shown.emplace(f.program, f.benchmark);
        const bool met = r->wallMs < f.targetMs;
        missed += met ? 0 : 1;
        row(QString::fromUtf8(f.what), formatMs(r->wallMs) + (met ? QString() : QStringLiteral(" (over)")),
            r->cpuMs ? formatMs(*r->cpuMs) : QStringLiteral("–"), target, source);
    }
    for (const auto& [program, name] : order) {
        if (shown.count({program, name}))
            continue;
        // Every pair in order was inserted into results by readBenchmarks, so find cannot return
        // null here.
        const Result& r = *find(results, program, name);
        row(QStringLiteral("(no target)"), formatMs(r.wallMs), r.cpuMs ? formatMs(*r.cpuMs) : QStringLiteral("–"),
            QStringLiteral("–"),
            QStringLiteral("%1 %2").arg(QString::fromStdString(program), QString::fromStdString(name)));
    }
    // The start-up against the floor of the same runs, and the memory at rest.
    const std::pair<const char*, double> ratios[] = {{"existing", 1.2}, {"new", 1.5}};
    // Ratios have their own limits, and a ratio equal to the limit passes, unlike the time
    // targets. For example, 1.35 for "new" passes, while 1.25 for "existing" is over.
    for (const auto& [which, limit] : ratios) {
        const auto r = startup.ratio.find(which);
        const QString what = QStringLiteral("First frame, %1 installation, as a multiple of a bare Qt window (%2)")
                                 .arg(QLatin1String(which),
                                      startup.bareMs ? formatMs(*startup.bareMs) : QStringLiteral("not run"));
        const QString target = QStringLiteral("at most %1 ×").arg(limit, 0, 'f', 1);
        if (r == startup.ratio.end()) {
            row(what, QStringLiteral("not run"), QString(), target, QStringLiteral("startup ratio"));
            continue;
        }
        const bool met = r->second <= limit;
        missed += met ? 0 : 1;
        row(what, QStringLiteral("%1 ×").arg(r->second, 0, 'f', 2) + (met ? QString() : QStringLiteral(" (over)")),
            QStringLiteral("–"), target, QStringLiteral("startup ratio"));
    }
    if (startup.memoryMb) {
        // The memory row appears only when startup.txt held a memory line. Exactly 80 MB passes.
        const bool met = *startup.memoryMb <= 80;
        missed += met ? 0 : 1;
        row(QStringLiteral("Resident memory 10 s after start, existing installation"),
            QStringLiteral("%1 MB").arg(*startup.memoryMb, 0, 'f', 0) + (met ? QString() : QStringLiteral(" (over)")),
            QStringLiteral("–"), QStringLiteral("at most 80 MB"), QStringLiteral("startup memory"));
    }
    // The count covers time targets, start-up ratios and memory together.
    if (missed > 0)
        std::printf("\n%d figure(s) over target.\n", missed);
    return 0;
}
