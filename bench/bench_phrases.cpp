#include "bench_util.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "features/phrases/phrases_provider.h"
#include "features/phrases/phrases_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

using namespace kalvo;

namespace {

constexpr int kPhrases = 1000;

// A profile with 1,000 phrases: most of a line or two, every tenth a paragraph, every hundredth 2,000 characters.
void writePhrases(AppDatabase& db) {
    bench::run(db.transaction([](DbSession& s) {
        s.insert(ProfilesCompanion{.id = QStringLiteral("p"),
                                   .name = QStringLiteral("Kim"),
                                   .languageCode = QStringLiteral("en"),
                                   .createdAt = QDateTime::fromSecsSinceEpoch(1000)});
        for (int i = 0; i < kPhrases; ++i) {
            QString text = QStringLiteral("Phrase %1: could you please help me with this, thank you").arg(i);
            if (i % 10 == 0)
                text += QStringLiteral(" and a little more to say about it").repeated(6);
            if (i % 100 == 0)
                text = QStringLiteral("a long letter ").repeated(143);
            s.insert(PhrasesCompanion{.id = QStringLiteral("ph%1").arg(i),
                                      .profileId = QStringLiteral("p"),
                                      .textContent = text,
                                      .sortOrder = i});
        }
    }));
}

// The application root at the smallest window size with the phrases loaded into their cell.
struct Fixture {
    test::TestPlatform fakes;
    std::unique_ptr<AppScope> scope = std::make_unique<AppScope>(fakes.platform());
    WatchBridge bridge;
    std::unique_ptr<KalvoApp> app; // made after the phrases, so that their profile is the active one

    Fixture() {
        writePhrases(databaseProvider(*scope));
        app = std::make_unique<KalvoApp>(*scope, bridge);
        KalvoApp& root = *app;
        root.setHome(new QWidget);
        root.resize(900, 640);
        root.show();
        auto& cell = phrasesProvider(*scope);
        QElapsedTimer waited;
        waited.start();
        while ((!cell.hasValue() || cell.value().size() != size_t(kPhrases)) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
};

// Opening the phrases page over 1,000 loaded phrases: rows made, laid out at the window's width, and the first
// screen painted.
void firstShowThousandPhrases(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto* screen = new PhrasesScreen(*f.scope);
        f.app->pushPage(screen);
        QCoreApplication::sendPostedEvents();
        f.app->repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (screen->rows().size() != kPhrases)
            state.SkipWithError("the rows were not made");
        f.app->popPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(firstShowThousandPhrases)->UseManualTime()->Unit(benchmark::kMillisecond);

// One scroll step (three lines of the wheel) through 1,000 phrases, repainted; the list runs top to bottom and
// starts again.
void scrollStepThousandPhrases(benchmark::State& state) {
    Fixture f;
    auto* screen = new PhrasesScreen(*f.scope);
    f.app->pushPage(screen);
    QCoreApplication::sendPostedEvents();
    f.app->repaint();
    QScrollBar* bar = screen->findChild<QScrollArea*>()->verticalScrollBar();
    const int step = 3 * bar->singleStep();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + step);
        f.app->repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["scroll range px"] = double(bar->maximum());
}
BENCHMARK(scrollStepThousandPhrases)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
