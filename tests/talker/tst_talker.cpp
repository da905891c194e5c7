/*
 * Runs the talker screen end to end over a seeded database, with a `KalvoApp` root window hosting
 * a `TalkerScreen` and fakes for speech, sounds, clock and assets. A word press is checked through
 * its sequence: it enters the sentence, is spoken or played as a sound, is logged, and brings back
 * the home page after a sub-page. The tests also cover prediction counts, failures in each step,
 * tile drawing, the hold time, a profile without a board and accessibility. `start` seeds the
 * board and shows the window, and must run before any tile is looked up. `tile` and `press` find
 * tiles by label among those visible.
 */
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "core/await_signal.h"
#include "core/fitzgerald.h"
#include "data/db/app_database.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/board_state.h"
#include "features/talker/sentence_bar.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kalvo;
using kalvo::test::await;

namespace {

// Ids shared by `createBoard` and the assertions, so both refer to the same records.
struct Fixture {
    QString profile = QStringLiteral("p1");
    QString board = QStringLiteral("b1");
    QString root = QStringLiteral("root");
    QString sub = QStringLiteral("sub");
};

// A word on any page, always with the "verb" colour key. The spoken text and symbol default to
// empty.
BoardButtonsCompanion word(const QString& id, const QString& page, int row, int col, const QString& label,
                           const QString& speak = QString(), const QString& symbol = QString()) {
    return BoardButtonsCompanion{.id = id,
                                 .pageId = page,
                                 .row = row,
                                 .col = col,
                                 .label = label,
                                 .speakText = speak,
                                 .symbolPath = symbol,
                                 .colorKey = QStringLiteral("verb")};
}

// A home page of 2 x 3 (one word with a separate spoken text, one folder to a sub-page) and a sub-page of two words.
void createBoard(AppDatabase& db, const Fixture& f, ProfilesCompanion profile) {
    // The profile is taken by value so the caller's options survive while its id, name and
    // language are forced. For example, `speakEachWord = false` in the test passes straight
    // through.
    profile.id = f.profile;
    profile.name = QStringLiteral("Test");
    profile.languageCode = QStringLiteral("en");
    await(db.transaction([f, profile](DbSession& s) {
        s.insert(profile);
        s.insert(BoardsCompanion{.id = f.board, .profileId = f.profile, .name = QStringLiteral("Starter"),
                                 .rootPageId = f.root});
        s.insert(PagesCompanion{.id = f.root, .boardId = f.board, .name = QStringLiteral("Home")});
        s.insert(PagesCompanion{.id = f.sub, .boardId = f.board, .name = QStringLiteral("Food")});
        s.insert(word(QStringLiteral("w1"), f.root, 0, 0, QStringLiteral("I")));
        s.insert(word(QStringLiteral("w2"), f.root, 0, 1, QStringLiteral("me"), QStringLiteral("I am")));
        BoardButtonsCompanion folder = word(QStringLiteral("f1"), f.root, 1, 2, QStringLiteral("Food"));
        folder.kind = QStringLiteral("folder");
        folder.colorKey = QStringLiteral("folder");
        folder.targetPageId = f.sub;
        s.insert(folder);
        s.insert(word(QStringLiteral("s1"), f.sub, 0, 0, QStringLiteral("apple"), QString(),
                      QStringLiteral("assets/symbols/mulberry/apple.svg")));
        s.insert(word(QStringLiteral("s2"), f.sub, 0, 1, QStringLiteral("pear")));
    }));
}

// Records like the fake engine, but each speak finishes only when the test releases it.
class GatedSpeech : public test::FakeSpeechEngine {
public:
    // Single-shot, so one `release` fires one timeout.
    GatedSpeech() { _gate.setSingleShot(true); }
    // Records the text first, which is why `spoken()` shows a word while its speak is still
    // pending. The speak then waits for the gate's next timeout. One `release` lets every speak
    // waiting at that moment finish, as the overlapping-press test relies on.
    QCoro::Task<void> speak(QString text) override {
        co_await FakeSpeechEngine::speak(text);
        co_await nextEmission(&_gate, &QTimer::timeout);
    }
    void release() { _gate.start(0); }

private:
    QTimer _gate;
};

} // namespace

// `init` creates only the fakes and the scope. Each test that needs the screen calls `start`, and
// some tests use the scope or database alone.
class TestTalker : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<WatchBridge> _bridge;
    std::unique_ptr<KalvoApp> _root;
    TalkerScreen* _screen = nullptr;
    Fixture _f;

    AppDatabase& db() { return databaseProvider(*_scope); }

    // Seeds the board, creates the bridge and app, and installs the screen as home. It then waits
    // until the window is exposed and the grid shows at least one tile. The `QVERIFY` macros end
    // only this helper on failure.
    void start(ProfilesCompanion profile = {}) {
        createBoard(db(), _f, profile);
        _bridge = std::make_unique<WatchBridge>();
        _root = std::make_unique<KalvoApp>(*_scope, *_bridge);
        _screen = new TalkerScreen(*_scope);
        _root->setHome(_screen);
        _root->resize(1000, 700);
        _root->show();
        QVERIFY(QTest::qWaitForWindowExposed(_root.get()));
        QTRY_VERIFY(_screen->grid()->isVisible() && !_screen->grid()->visibleTiles().isEmpty());
    }

    // Searches only the visible tiles and returns null when no label matches, for example while a
    // page is still loading.
    BoardButtonTile* tile(const QString& label) {
        for (auto* t : _screen->grid()->visibleTiles())
            if (t->button().label == label)
                return t;
        return nullptr;
    }

    // The assignment inside `QTRY_VERIFY` keeps the tile found on the try that succeeds.
    void press(const QString& label) {
        BoardButtonTile* t = nullptr;
        QTRY_VERIFY((t = tile(label)) != nullptr);
        QTest::mouseClick(t, Qt::LeftButton);
    }

    // Reads the usage logs synchronously through `await`.
    std::vector<UsageLog> logs() { return await(db().usageLogs.get()); }

private Q_SLOTS:
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = std::make_unique<AppScope>(_fakes->platform());
    }
    void cleanup() {
        _root.reset();
        _scope.reset();
        _fakes.reset();
    }

    // Buttons are inserted out of order. The current buttons leave out the hidden ones and come
    // sorted by row, then column: "c" (0,1), "b" (0,2), "a" (1,0).
    void rootSizeAndOrder() {
        AppDatabase& d = db();
        await(d.transaction([](DbSession& s) {
            s.insert(ProfilesCompanion{.id = QStringLiteral("p"), .name = QStringLiteral("P")});
            s.insert(BoardsCompanion{.id = QStringLiteral("b"), .profileId = QStringLiteral("p"),
                                     .name = QStringLiteral("B"), .rootPageId = QStringLiteral("r")});
            s.insert(word(QStringLiteral("a"), QStringLiteral("r"), 1, 0, QStringLiteral("a")));
            s.insert(word(QStringLiteral("b"), QStringLiteral("r"), 0, 2, QStringLiteral("b")));
            s.insert(word(QStringLiteral("c"), QStringLiteral("r"), 0, 1, QStringLiteral("c")));
            auto hidden = word(QStringLiteral("h"), QStringLiteral("r"), 0, 0, QStringLiteral("h"));
            hidden.hidden = true;
            s.insert(hidden);
            auto far = word(QStringLiteral("far"), QStringLiteral("r"), 5, 7, QStringLiteral("far"));
            far.hidden = true;
            s.insert(far);
        }));
        auto& buttons = currentButtonsProvider(*_scope);
        QTRY_VERIFY(buttons.hasValue());
        QStringList order;
        for (const auto& b : buttons.value())
            order << b.label;
        QCOMPARE(order, (QStringList{"c", "b", "a"}));
        auto& root = rootGridProvider(*_scope);
        QTRY_VERIFY(root.hasValue());
        // With no buttons the root grid is {6, 4}. The hidden button "far" at row 5, column 7
        // raises it to {8, 6}.
        QCOMPARE(root.value(), (RootGrid{8, 6})); // hidden buttons count
        QCOMPARE(rootGridOf({}), (RootGrid{6, 4}));
    }

    void sentenceOperations() {
        SentenceNotifier& s = sentenceProvider(*_scope);
        s.add({QStringLiteral("I"), QStringLiteral("I"), QString()});
        s.add({QStringLiteral("drink"), QStringLiteral("a drink"), QString()});
        QCOMPARE(s.sentenceText(), QStringLiteral("I a drink"));
        s.removeLast();
        QCOMPARE(s.items().size(), size_t(1));
        QCOMPARE(s.items()[0].label, QStringLiteral("I")); // the last item went, not the first
        QCOMPARE(s.sentenceText(), QStringLiteral("I"));
        s.clear();
        // `removeLast` on an empty sentence leaves it empty.
        s.removeLast(); // nothing to remove
        QCOMPARE(s.sentenceText(), QString());
    }

    void wordOnRootPage() {
        start();
        press(QStringLiteral("me"));
        QTRY_COMPARE(logs().size(), size_t(1));
        QCOMPARE(logs()[0].word, QStringLiteral("I am"));
        QCOMPARE(logs()[0].profileId, _f.profile);
        QCOMPARE(_fakes->speech.spoken(), QStringList{"I am"});
        QVERIFY(_fakes->speech.calls.contains(QStringLiteral("setLanguage en-US")));
        QCOMPARE(_screen->sentenceBar()->shownLabels(), QStringList{"me"});
        QCOMPARE(sentenceProvider(*_scope).items()[0].speakText, QStringLiteral("I am"));
        QCOMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
        QVERIFY(_screen->homeButton()->isHidden());
        QVERIFY(!_screen->logo()->isHidden());
    }

    // What is said from the board counts for the keyboard's prediction at once, with the word before it.
    void boardWordsTeachPrediction() {
        start();
        PredictionService& prediction = predictionServiceProvider(*_scope);
        await(prediction.ensureLoaded(_f.profile));
        // The count is taken after loading and compared with itself, so the test does not depend
        // on what the loaded data already holds. Keys are lowercase.
        const int before = prediction.wordCount(QStringLiteral("i am"));
        press(QStringLiteral("me"));
        QTRY_COMPARE(logs().size(), size_t(1));
        QCOMPARE(prediction.wordCount(QStringLiteral("i am")), before + 3);
        // A second "me" records "i am" as following "i am" once.
        press(QStringLiteral("me"));
        QTRY_COMPARE(logs().size(), size_t(2));
        QCOMPARE(prediction.followerCount(QStringLiteral("i am"), QStringLiteral("i am")), 1);
    }

    // A folder press only changes page: the sentence stays empty, and the home button shows in
    // place of the logo. The word "apple" then returns home, and the sentence bar keeps its label.
    void folderThenWordReturnsHome() {
        start();
        press(QStringLiteral("Food"));
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::optional<QString>(_f.sub));
        QTRY_VERIFY(tile(QStringLiteral("apple")) != nullptr);
        QVERIFY(sentenceProvider(*_scope).items().empty()); // a folder is not a word
        QVERIFY(!_screen->homeButton()->isHidden());
        QVERIFY(_screen->logo()->isHidden());
        press(QStringLiteral("apple"));
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
        QTRY_VERIFY(tile(QStringLiteral("me")) != nullptr);
        QCOMPARE(logs().size(), size_t(1));
        QCOMPARE(_screen->sentenceBar()->shownLabels(), QStringList{"apple"});

        // The home button also leads back.
        press(QStringLiteral("Food"));
        QTRY_VERIFY(!_screen->homeButton()->isHidden());
        QTest::mouseClick(_screen->homeButton(), Qt::LeftButton);
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
    }

    // With speak-each-word off, the engine is still configured, shown by "setPitch 1", but nothing
    // is spoken. Incognito stops the log, yet the word still enters the sentence.
    void speakEachWordOffAndIncognito() {
        start(ProfilesCompanion{.speakEachWord = false, .incognito = true});
        press(QStringLiteral("I"));
        QTRY_VERIFY(_fakes->speech.calls.contains(QStringLiteral("setPitch 1")));
        QTest::qWait(50);
        QCOMPARE(_fakes->speech.spoken(), QStringList{});
        QCOMPARE(logs().size(), size_t(0));
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
    }

    // A broken speech service or log must not keep the word out of the log or strand the user on a sub-page.
    void aFailingStepNeverStrandsThePress_data() {
        // `failOn` names the speech call that fails. An empty value means speech works, but the
        // usage_logs table is dropped so the log insert fails.
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<bool>("logged");
        QTest::newRow("configure fails") << QStringLiteral("setLanguage") << true;
        QTest::newRow("configure fails late") << QStringLiteral("setPitch") << true;
        QTest::newRow("speak fails") << QStringLiteral("speak") << true;
        QTest::newRow("the log insert fails") << QString() << false;
    }
    void aFailingStepNeverStrandsThePress() {
        QFETCH(QString, failOn);
        QFETCH(bool, logged);
        start();
        // Set after `start` so only the press under test meets the failure.
        _fakes->speech.failOn = failOn;
        if (!logged)
            await(db().customStatement(QStringLiteral("DROP TABLE usage_logs;")));
        press(QStringLiteral("Food"));
        QTRY_VERIFY(tile(QStringLiteral("pear")) != nullptr);
        press(QStringLiteral("pear"));
        // Even with a failure the press returns home and adds the word, and no board error
        // appears.
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        if (failOn != QLatin1String("speak")) // a failing configure still lets the word be spoken
            QCOMPARE(_fakes->speech.spoken(), QStringList{"pear"});
        if (logged) {
            QCOMPARE(logs().size(), size_t(1));
            QCOMPARE(logs()[0].word, QStringLiteral("pear"));
        }
        QCOMPARE(_screen->boardError(), QString()); // no message
    }

    // A button's own colours are drawn instead of its word-class colour, with its own border.
    void ownColoursAreDrawn() {
        // Pixel (20,40) samples the tile's fill, away from the label and border. It is taken
        // before the update as the word-class colour.
        start();
        const QColor wordClass = tile(QStringLiteral("I"))->grab().toImage().pixelColor(20, 40);
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), QStringLiteral("w1")),
                                       BoardButtonsCompanion{.backgroundColor = QStringLiteral("#102030"),
                                                             .borderColor = QStringLiteral("#ff0000")}));
        QTRY_COMPARE(tile(QStringLiteral("I"))->button().backgroundColor, QStringLiteral("#102030"));
        BoardButtonTile* own = tile(QStringLiteral("I"));
        QTRY_COMPARE(own->grab().toImage().pixelColor(20, 40), QColor(0x10, 0x20, 0x30));
        const QImage image = own->grab().toImage();
        // The pixel at the top centre, 2 px down, falls on the border, which must be the button's
        // own red.
        QCOMPARE(image.pixelColor(image.width() / 2, 2), QColor(Qt::red));
        QVERIFY(wordClass != QColor(0x10, 0x20, 0x30));
        // "me" was not updated and keeps the word-class fill.
        QCOMPARE(tile(QStringLiteral("me"))->grab().toImage().pixelColor(20, 40), wordClass);
    }

    // A button with a sound of its own plays it instead of speaking; a sound that cannot be played, or none, is
    // spoken. Either way the word reaches the sentence and the log.
    void aButtonSoundReplacesSpeech_data() {
        QTest::addColumn<bool>("playerFails");
        QTest::newRow("played") << false;
        QTest::newRow("cannot be played") << true;
    }
    // The sound path is set in the database, and the test waits until the tile shows it before
    // pressing.
    void aButtonSoundReplacesSpeech() {
        QFETCH(bool, playerFails);
        start();
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), QStringLiteral("w1")),
                                       BoardButtonsCompanion{.soundPath = QStringLiteral("/sounds/i.wav")}));
        QTRY_COMPARE(tile(QStringLiteral("I"))->button().soundPath, QStringLiteral("/sounds/i.wav"));
        _fakes->sounds.fail = playerFails;
        press(QStringLiteral("I"));
        QTRY_COMPARE(logs().size(), size_t(1));
        // A failing player records only "stop" and the word falls back to speech. A working player
        // records the path and nothing is spoken.
        QCOMPARE(_fakes->sounds.played, playerFails ? QStringList{"stop"} : QStringList{"/sounds/i.wav"});
        QCOMPARE(_fakes->speech.spoken(), playerFails ? QStringList{"I"} : QStringList{});
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(1));
        press(QStringLiteral("me")); // no sound: spoken, and a sound still playing stops
        QTRY_COMPARE(logs().size(), size_t(2));
        QCOMPARE(_fakes->speech.spoken().last(), QStringLiteral("I am"));
        QCOMPARE(_fakes->sounds.played.last(), QStringLiteral("stop"));
    }

    // With an engine that finishes only when released: speak, then log, then home; a second press meanwhile runs
    // its own sequence, and both words reach the sentence in press order.
    void stepsRunInOrderAndPressesOverlap() {
        // The scope is rebuilt around a platform whose speech engine is the gated one. Assigning
        // it destroys the scope made in `init`. The gated engine lives on the stack, so it
        // outlasts nothing past this test.
        GatedSpeech gated;
        Platform platform = _fakes->platform();
        platform.speech = &gated;
        _scope = std::make_unique<AppScope>(platform);
        start();
        press(QStringLiteral("Food"));
        QTRY_VERIFY(tile(QStringLiteral("pear")) != nullptr);
        press(QStringLiteral("pear"));
        // Both presses are spoken while "pear" is still unfinished, showing that the second press
        // runs its own sequence without waiting.
        QTRY_COMPARE(gated.spoken(), QStringList{"pear"});
        press(QStringLiteral("apple"));
        QTRY_COMPARE(gated.spoken(), (QStringList{"pear", "apple"}));
        QTest::qWait(30);
        QCOMPARE(logs().size(), size_t(0)); // nothing is logged before speaking has finished
        // The page stays on "sub" until speaking has finished, because going home comes after the
        // log.
        QCOMPARE(currentPageIdProvider(*_scope).get(), std::optional<QString>(_f.sub));
        QCOMPARE(_screen->sentenceBar()->shownLabels(), (QStringList{"pear", "apple"}));

        // One release ends both pending speaks, so both logs appear in press order and the page
        // returns home.
        gated.release();
        QTRY_COMPARE(logs().size(), size_t(2));
        QTRY_COMPARE(currentPageIdProvider(*_scope).get(), std::nullopt);
        QCOMPARE(logs()[0].word, QStringLiteral("pear"));
        QCOMPARE(logs()[1].word, QStringLiteral("apple"));
    }

    void holdTime_data() {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("activates");
        QTest::newRow("499 ms") << 499 << false;
        QTest::newRow("500 ms") << 500 << true;
    }
    // The hold is measured on the fake clock, so 499 ms falls short and 500 ms is enough: the
    // limit counts as met at exactly 500. The release at (-20,-20) lies outside the tile and still
    // ends the hold.
    void holdTime() {
        QFETCH(int, heldMs);
        QFETCH(bool, activates);
        start(ProfilesCompanion{.acceptDelayMs = qint64(500)});
        BoardButtonTile* t = tile(QStringLiteral("I"));
        QVERIFY(t);
        QTest::mousePress(t, Qt::LeftButton);
        _fakes->clock.advance(heldMs);
        // Released away from the tile: the release counts wherever it happens.
        QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(-20, -20));
        QTest::qWait(30);
        QCOMPARE(sentenceProvider(*_scope).items().size(), size_t(activates ? 1 : 0));
    }

    void sentenceBarSpeaksWithoutConfiguring() {
        start();
        // A click on an empty sentence makes no speech call at all, not even configuration.
        QTest::mouseClick(_screen->sentenceBar()->sentenceArea(), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(_fakes->speech.calls, QStringList{}); // an empty sentence speaks nothing
        press(QStringLiteral("I"));
        press(QStringLiteral("me"));
        QTRY_COMPARE(logs().size(), size_t(2));
        _fakes->speech.calls.clear();
        QTest::mouseClick(_screen->sentenceBar()->sentenceArea(), Qt::LeftButton);
        QTRY_COMPARE(_fakes->speech.calls, (QStringList{"setVolume 1", "stop", "speak I I am"}));
        // Backspace removes the last label, "me", and clear removes the rest.
        QTest::mouseClick(_screen->sentenceBar()->backspaceButton(), Qt::LeftButton);
        QCOMPARE(_screen->sentenceBar()->shownLabels(), QStringList{"I"});
        QTest::mouseClick(_screen->sentenceBar()->clearButton(), Qt::LeftButton);
        QCOMPARE(_screen->sentenceBar()->shownLabels(), QStringList{});
    }

    // Only a profile is inserted and `createBoard` is not called, so the screen finds no board and
    // shows an error naming "boards".
    void profileWithoutBoardShowsTheError() {
        await(db().profiles.insert(ProfilesCompanion{.id = QStringLiteral("lonely"), .name = QStringLiteral("L")}));
        _bridge = std::make_unique<WatchBridge>();
        _root = std::make_unique<KalvoApp>(*_scope, *_bridge);
        _screen = new TalkerScreen(*_scope);
        _root->setHome(_screen);
        _root->show();
        QTRY_VERIFY(!_screen->boardError().isEmpty());
        QVERIFY(_screen->boardError().contains(QLatin1String("boards")));
    }

    // Each tile is rendered: a label shows exactly when there is no symbol or the profile shows labels, and a
    // folder has an outline that a word lacks.
    void tilesShowLabelsBySymbol_data() {
        QTest::addColumn<bool>("symbol");
        QTest::addColumn<bool>("showLabels");
        QTest::addColumn<bool>("folder");
        // Covers all eight combinations of symbol, label setting and kind.
        for (const bool symbol : {false, true})
            for (const bool showLabels : {false, true})
                for (const bool folder : {false, true})
                    QTest::addRow("%s, labels %s, %s", symbol ? "symbol" : "no symbol", showLabels ? "on" : "off",
                                  folder ? "folder" : "word")
                        << symbol << showLabels << folder;
    }
    // Each render builds a new 120 x 120 tile. The first `grab` starts the symbol render,
    // `waitForRenders` finishes it, and `processEvents` delivers the result to the tile before the
    // second grab. An empty label and "Apple" are rendered under the same settings, so the images
    // differ exactly when a label is drawn.
    void tilesShowLabelsBySymbol() {
        QFETCH(bool, symbol);
        QFETCH(bool, showLabels);
        QFETCH(bool, folder);
        SymbolCache symbols(_fakes->assets);
        const auto render = [&](const QString& label) {
            BoardButton b;
            b.id = label;
            b.label = label;
            b.kind = folder ? QStringLiteral("folder") : QStringLiteral("word");
            b.colorKey = QStringLiteral("verb");
            b.symbolPath = symbol ? QStringLiteral("assets/symbols/mulberry/apple.svg") : QString();
            BoardButtonTile tile(symbols, _fakes->clock);
            tile.setButton(b, showLabels, 0);
            tile.resize(120, 120);
            tile.grab(); // starts rendering the symbol
            symbols.waitForRenders();
            QCoreApplication::processEvents();
            return tile.grab().toImage();
        };
        const QImage unlabelled = render(QString());
        const QImage labelled = render(QStringLiteral("Apple"));
        QCOMPARE(labelled != unlabelled, !symbol || showLabels);
        const QColor fill = FitzgeraldColors::background(FitzgeraldColors::fromKey(QStringLiteral("verb")));
        if (symbol)
            QVERIFY2(labelled.pixelColor(60, 40) != fill, "the symbol is drawn");
        // Pixel (1,60) on the left edge differs from the fill only for a folder.
        QCOMPARE(labelled.pixelColor(1, 60) != fill, folder); // the folder outline on the left edge

        // A long label without a symbol shrinks to fit; a short one stays at its full size.
        const QFont f;
        // A label of 26 is the full size. "Hippopotamus" in 60 x 80 must shrink below it, while
        // "I" in 120 x 80 keeps it exactly.
        QVERIFY(BoardButtonTile::fittedLabelSize(QStringLiteral("Hippopotamus"), QSizeF(60, 80), f) < 26);
        QCOMPARE(BoardButtonTile::fittedLabelSize(QStringLiteral("I"), QSizeF(120, 80), f), 26.0);
    }

    // What assistive technology sees: tiles and the sentence area as buttons with names, folders saying that they
    // open a page, the pager's buttons; a press from it activates a tile.
    void assistiveTechnologySeesButtons() {
        start();
        // description: checked unless null.
        const auto check = [](QObject* object, const QString& name, const QString& description = QString()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), name);
            if (!description.isNull())
                QCOMPARE(a->text(QAccessible::Description), description);
        };
        // The empty but non-null description is checked, so a word tile must have no description
        // at all. The sentence area and the pager buttons pass a null description and are checked
        // for name and role only.
        check(tile(QStringLiteral("me")), QStringLiteral("me"), QStringLiteral(""));
        check(tile(QStringLiteral("Food")), QStringLiteral("Food"), QStringLiteral("Open folder"));
        check(_screen->sentenceBar()->sentenceArea(), QStringLiteral("Speak sentence"));
        check(_screen->grid()->pager()->previousButton(), QStringLiteral("Previous page"));
        check(_screen->grid()->pager()->nextButton(), QStringLiteral("Next page"));

        // The press action of tile "I" goes through the accessibility layer like a tap: it adds
        // the word and speaks it.
        QAccessibleActionInterface* press =
            QAccessible::queryAccessibleInterface(tile(QStringLiteral("I")))->actionInterface();
        QVERIFY(press && press->actionNames().contains(QAccessibleActionInterface::pressAction()));
        press->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(_screen->sentenceBar()->shownLabels(), QStringList{"I"});
        QTRY_COMPARE(_fakes->speech.spoken(), QStringList{"I"});
        // Pressing the sentence area speaks the whole sentence, here just "I" again.
        QAccessible::queryAccessibleInterface(_screen->sentenceBar()->sentenceArea())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(_fakes->speech.spoken(), (QStringList{"I", "I"})); // the sentence
    }
};

// Same setup as the scanning tests: test paths are enabled before the `QApplication` exists.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestTalker test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_talker.moc"
