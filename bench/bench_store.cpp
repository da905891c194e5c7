/*
 * Times the database layer in three cases: opening and migrating a new file, reading one page of
 * buttons from among others, and a bulk insert in one transaction. Each case builds its own
 * AppDatabase inside a QTemporaryDir that lives as long as the case. The button() helper makes
 * rows with fresh ids, laid out ten to a grid row. Setup that should not count runs before the
 * loop or between PauseTiming and ResumeTiming. Every result is awaited through bench::run.
 */
#include "bench_util.h"

#include "data/db/app_database.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUuid>

using namespace kalvo;

namespace {

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Index i maps to row i / 10 and col i % 10; for example, i = 37 gives row 3, col 7. Each call
// draws a new UUID, so repeated calls never share an id.
BoardButtonsCompanion button(const QString& page, int i) {
    return BoardButtonsCompanion{.id = uuid(),
                                 .pageId = page,
                                 .row = i / 10,
                                 .col = i % 10,
                                 .label = QStringLiteral("word %1").arg(i),
                                 .symbolPath = QStringLiteral("assets/symbols/mulberry/house.svg"),
                                 .colorKey = QStringLiteral("verb")};
}

// Creating the file, the six tables and the schema version; the first query waits for all of it.
void openAndMigrateNewFile(benchmark::State& state) {
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        // Each iteration gets a new file name (db0, db1, ...), so every round creates and migrates
        // a fresh file instead of reopening one.
        AppDatabase db(dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)), dir.path());
        benchmark::DoNotOptimize(bench::run(db.profiles.get()));
    }
}
BENCHMARK(openAndMigrateNewFile)->Unit(benchmark::kMillisecond);

// One page of 100 buttons, including the hop to the database thread and back.
void selectOnePage(benchmark::State& state) {
    QTemporaryDir dir;
    AppDatabase db(dir.filePath(QStringLiteral("db.sqlite")), dir.path());
    const QString page = uuid();
    bench::run(db.transaction([page](DbSession& s) {
        for (int p = 0; p < 20; ++p) { // other pages around it
            // Page 7 of the 20 receives the queried id, so the query must pick 100 rows out of
            // 2,000.
            const QString pageId = p == 7 ? page : uuid();
            for (int i = 0; i < 100; ++i)
                s.insert(button(pageId, i));
        }
    }));
    const Query q = Query()
                        .where(QStringLiteral("page_id"), page)
                        .where(QStringLiteral("hidden"), false)
                        .orderBy(QStringLiteral("row"))
                        .orderBy(QStringLiteral("col"));
    for (auto _ : state) {
        auto rows = bench::run(db.boardButtons.get(q));
        // A different count marks the case as failed instead of reporting a time for a wrong
        // query.
        if (rows.size() != 100)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(selectOnePage)->Unit(benchmark::kMicrosecond);

// An import: 10,000 buttons into a store that already holds a starter-sized board.
void insertTenThousandInOneTransaction(benchmark::State& state) {
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        // Opening the store, inserting the 400 starter-sized rows and building the 10,000 rows are
        // all left out of the time.
        state.PauseTiming();
        auto db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)), dir.path());
        const QString existing = uuid();
        bench::run(db->transaction([existing](DbSession& s) {
            for (int i = 0; i < 400; ++i)
                s.insert(button(existing, i));
        }));
        std::vector<BoardButtonsCompanion> rows;
        const QString page = uuid();
        for (int i = 0; i < 10000; ++i)
            rows.push_back(button(page, i));
        state.ResumeTiming();
        // The rows are moved into the lambda, so the timed part holds only the transaction itself.
        bench::run(db->transaction([rows = std::move(rows)](DbSession& s) {
            for (const auto& r : rows)
                s.insert(r);
        }));
        // Closing the database is untimed as well; it happens before the next iteration opens its
        // own new file.
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(insertTenThousandInOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
