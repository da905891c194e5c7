#include "bench_util.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "features/shared/access_options.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/board_state.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>

using namespace kalvo;

namespace {

const char* const kSymbols[] = {"house.svg", "want_,_to.svg", "happy_man.svg", "toilet.svg", "apple.svg",
                                "go_,_to.svg", "more.svg",     "water.svg",     "car.svg",    "school.svg"};

std::vector<BoardButton> thousandButtons() {
    std::vector<BoardButton> out;
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 25; ++c) {
            BoardButton b;
            b.id = QStringLiteral("b%1_%2").arg(r).arg(c);
            b.pageId = QStringLiteral("page");
            b.row = r;
            b.col = c;
            b.label = QStringLiteral("word %1").arg(r * 25 + c);
            b.symbolPath = QStringLiteral("assets/symbols/mulberry/") + QString::fromLatin1(kSymbols[(r + c) % 10]);
            b.colorKey = QStringLiteral("verb");
            b.kind = QStringLiteral("word");
            out.push_back(b);
        }
    }
    return out;
}

// A page of 1,000 buttons (40 x 25): a new button list, its window computed, and the grid painted.
void windowAndPaintThousandButtons(benchmark::State& state) {
    test::TestPlatform fakes;
    AppScope scope(fakes.platform());
    SymbolCache symbols(fakes.assets);
    BoardGrid grid(scope, symbols);
    grid.resize(1264, 640);
    const auto buttons = thousandButtons();
    auto inputsFor = [&] {
        GridInputs in;
        in.buttons = std::make_shared<const std::vector<BoardButton>>(buttons);
        in.maxRows = 40;
        in.maxCols = 25;
        return in;
    };
    grid.setInputs(inputsFor());
    grid.grab();
    symbols.waitForRenders(); // the symbols of the window at tile size, as after the first frame
    for (auto _ : state) {
        grid.setInputs(inputsFor());
        QPixmap frame = grid.grab();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["cells"] = double(grid.currentLayout().cells.size());
}
BENCHMARK(windowAndPaintThousandButtons)->Unit(benchmark::kMillisecond);

// Counts the paint events of every widget, to show that each step repaints something.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// One scanning step on a shown page of 1,000 buttons: the highlight moves and the changed part of the window is
// repainted. Arguments: the style (0 plain, 1 high visibility) and the stage (0 rows, 1 buttons of a row).
void scanStep(benchmark::State& state) {
    test::TestPlatform fakes;
    AppScope scope(fakes.platform());
    SymbolCache symbols(fakes.assets);
    BoardGrid grid(scope, symbols);
    grid.resize(1264, 640);
    AccessOptions options;
    options.highVisibility = state.range(0) != 0;
    grid.setAccessOptions(options);
    GridInputs in;
    in.buttons = std::make_shared<const std::vector<BoardButton>>(thousandButtons());
    in.maxRows = 40;
    in.maxCols = 25;
    in.profile.scanningEnabled = true;
    in.profile.scanIntervalMs = 3600000; // steps come from the benchmark only
    grid.setInputs(in);
    grid.show();
    grid.grab();
    symbols.waitForRenders();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (state.range(1) != 0)
        grid._select();
    QCoreApplication::processEvents();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        grid._advance();
        QCoreApplication::sendPostedEvents(); // the update request: the changed region is painted now
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    qApp->removeEventFilter(&counter);
    state.counters["paints/step"] = double(counter.paints) / double(state.iterations());
    state.counters["cells"] = double(grid.currentLayout().cells.size());
}
BENCHMARK(scanStep)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);

class TimedSpeech : public test::FakeSpeechEngine {
public:
    QCoro::Task<void> speak(QString text) override {
        spokenAt = clock.nsecsElapsed();
        return FakeSpeechEngine::speak(text);
    }
    QElapsedTimer clock;
    qint64 spokenAt = -1;
};

struct Talker {
    test::TestPlatform fakes;
    TimedSpeech speech;
    std::unique_ptr<AppScope> scope;
    WatchBridge bridge;
    std::unique_ptr<KalvoApp> root;
    TalkerScreen* screen = nullptr;

    Talker() {
        Platform platform = fakes.platform();
        platform.speech = &speech;
        scope = std::make_unique<AppScope>(platform);
        bench::run(activeProfileProvider(*scope).future()); // seeds the starter board
        root = std::make_unique<KalvoApp>(*scope, bridge);
        screen = new TalkerScreen(*scope);
        root->setHome(screen);
        root->resize(1280, 860);
        root->show();
        while (!screen->grid()->tileAt(0, 0))
            QCoreApplication::processEvents();
    }
    BoardButtonTile* wordTile() const { return screen->grid()->tileAt(0, 0); }
    BoardButtonTile* folderTile() const {
        for (auto* t : screen->grid()->visibleTiles())
            if (t->button().kind == QLatin1String("folder"))
                return t;
        return nullptr;
    }
};

void click(QWidget* w, QEvent::Type type) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// From the release on a word tile to the engine's speak call (the engine answers at once).
void releaseToSpeak(benchmark::State& state) {
    Talker t;
    for (auto _ : state) {
        BoardButtonTile* tile = t.wordTile();
        click(tile, QEvent::MouseButtonPress);
        t.speech.spokenAt = -1;
        t.speech.clock.start();
        click(tile, QEvent::MouseButtonRelease);
        while (t.speech.spokenAt < 0)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(t.speech.spokenAt) / 1e9);
        sentenceProvider(*t.scope).clear();
        for (int i = 0; i < 20; ++i) // let the log insert land
            QCoreApplication::processEvents();
    }
}
BENCHMARK(releaseToSpeak)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the click on a folder to the grid's first paint of the sub-page.
void openSubPage(benchmark::State& state) {
    Talker t;
    BoardGrid* grid = t.screen->grid();
    for (auto _ : state) {
        BoardButtonTile* folder = t.folderTile();
        const QString target = folder->button().targetPageId.value_or(QString());
        bool painted = false;
        auto connection = QObject::connect(grid, &BoardGrid::contentPainted, grid, [&] {
            const auto& in = grid->inputs();
            painted = in.buttons && !in.buttons->empty() && in.buttons->front().pageId == target;
        });
        QElapsedTimer clock;
        clock.start();
        click(folder, QEvent::MouseButtonPress);
        click(folder, QEvent::MouseButtonRelease);
        while (!painted)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QObject::disconnect(connection);
        // Back home, and wait until home has been drawn, so that its drawing is not counted in the next round.
        bool homePainted = false;
        connection = QObject::connect(grid, &BoardGrid::contentPainted, grid, [&] {
            const auto& in = grid->inputs();
            homePainted = in.buttons && !in.buttons->empty() && in.buttons->front().pageId != target;
        });
        currentPageIdProvider(*t.scope).set(std::nullopt);
        while (!homePainted)
            QCoreApplication::processEvents();
        QObject::disconnect(connection);
    }
}
BENCHMARK(openSubPage)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

KALVO_BENCHMARK_MAIN()
