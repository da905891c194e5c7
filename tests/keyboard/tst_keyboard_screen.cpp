/*
 * Drives the keyboard screen inside a full app scope built on a test platform. It checks how typed
 * text turns into suggestion chips, how a chip replaces the word being typed, how drafts, message
 * history, phrases and speech are kept per profile, and how the page opens from the talker and
 * closes. Each slot gets a fresh platform, asset set and scope from init(), and cleanup() tears
 * them down in reverse. Pure static helpers are checked with data rows and no screen. The other
 * slots call open(), which seeds profile p1, pushes a KeyboardScreen over a plain home page and
 * waits until its suggestions have loaded.
 */
#include "app/app_main.h"
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "app/backup_providers.h"
#include "data/repositories/profile_store.h"
#include "features/keyboard/keyboard_screen.h"
#include "features/keyboard/message_history.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"
#include "features/shared/growing_text_edit.h"
#include "features/shared/page_bar.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kalvo;
using kalvo::test::await;

namespace {

using Context = std::pair<QString, QString>;

// A profile whose board holds "water" and "walk", and whose log says "I want water", "I want walk", "I want water".
void createProfile(AppDatabase& db, bool incognito) {
    // All rows go in one awaited transaction, so the profile, board and log exist before any
    // screen is built and reads them.
    await(db.transaction([incognito](DbSession& s) {
        // The rate 0.7 and pitch 1.3 are what speakLearnsAndLogs expects in the speech calls, and
        // incognito decides whether speaking is logged and learned.
        s.insert(ProfilesCompanion{.id = QStringLiteral("p1"),
                                   .name = QStringLiteral("Kim"),
                                   .languageCode = QStringLiteral("en"),
                                   .speechRate = 0.7,
                                   .pitch = 1.3,
                                   .incognito = incognito});
        // rootPageId names the page inserted next, whose id is "home".
        s.insert(BoardsCompanion{.id = QStringLiteral("b1"),
                                 .profileId = QStringLiteral("p1"),
                                 .name = QStringLiteral("B"),
                                 .rootPageId = QStringLiteral("home")});
        s.insert(PagesCompanion{
            .id = QStringLiteral("home"), .boardId = QStringLiteral("b1"), .name = QStringLiteral("Home")});
        // n is pre-incremented, so the buttons get ids w1 and w2 in columns 1 and 2.
        int n = 0;
        for (const char* w : {"water", "walk"})
            s.insert(BoardButtonsCompanion{.id = QStringLiteral("w%1").arg(++n),
                                           .pageId = QStringLiteral("home"),
                                           .row = 0,
                                           .col = n,
                                           .label = QString::fromLatin1(w)});
        // Nine rows: "I" and "want" three times each, "water" twice and "walk" once.
        // blankTextDoesNothingButAttentionSpeaks relies on exactly nine rows being here.
        for (const char* w : {"I", "want", "water", "I", "want", "walk", "I", "want", "water"})
            s.insert(UsageLogsCompanion{.profileId = QStringLiteral("p1"), .word = QString::fromLatin1(w)});
    }));
}

// Reads each chip's displayed text in order, which can differ from the suggestion itself when it
// must be escaped (see chipsShowTheirTextLiterally).
QStringList chipLabels(const KeyboardScreen* screen) {
    QStringList out;
    for (QPushButton* chip : screen->suggestionChips())
        out << chip->text();
    return out;
}

} // namespace

class TestKeyboardScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    // The platform handed to AppScope holds a pointer to this member, so it is declared before
    // _scope and must outlive it.
    test::FakeAssets _assets;
    std::unique_ptr<AppScope> _scope;
    // KalvoApp takes the bridge by reference in open(), and the declaration order destroys _root
    // before it.
    std::unique_ptr<WatchBridge> _bridge;
    std::unique_ptr<KalvoApp> _root;
    // Set by open() to the pushed page; most tests only read it and never delete it.
    KeyboardScreen* _screen = nullptr;

    // Both helpers resolve from the same scope, so the test sees the very database and model the
    // screen uses.
    AppDatabase& db() { return databaseProvider(*_scope); }
    PredictionService& model() { return predictionServiceProvider(*_scope); }
    // Ordering by id returns rows in insertion order, which lets speakLearnsAndLogs take the rows
    // added after a size measured beforehand.
    std::vector<UsageLog> logs() { return await(db().usageLogs.get(Query().orderBy(QStringLiteral("id")))); }

    // The keyboard as a page over a plain home, with its suggestions loaded.
    void open(bool incognito = false) {
        // The profile must exist before the screen is built, since the screen's first load looks
        // it up.
        createProfile(db(), incognito);
        _bridge = std::make_unique<WatchBridge>();
        _root = std::make_unique<KalvoApp>(*_scope, *_bridge);
        // A plain home page gives Escape, Back and the fullscreen page somewhere to return to.
        _root->setHome(new QWidget);
        _screen = new KeyboardScreen(*_scope);
        _root->pushPage(_screen);
        _root->resize(1000, 700);
        _root->show();
        QVERIFY(QTest::qWaitForWindowExposed(_root.get()));
        // Suggestions load asynchronously; waiting here lets every test compare chips
        // synchronously right after open().
        QTRY_VERIFY(!_screen->suggestions().isEmpty());
    }

    void type(const QString& text) {
        // Focus comes first so the key clicks reach the field as typing would, and the field's
        // change handling then recomputes the chips.
        _screen->field()->setFocus();
        QTest::keyClicks(_screen->field(), text);
    }

private Q_SLOTS:
    // A new platform per slot, so spoken text and stored preferences never carry over between
    // tests.
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        // The suggestions here come from the board and the log alone: the English base lexicon is left empty.
        _assets.realAssets = true;
        // This file holds only the header line, so the English lexicon contributes no words.
        _assets.files[QStringLiteral("assets/lexicon/en.txt")] = "kalvo-lexicon 1\n";
        Platform platform = _fakes->platform();
        platform.assets = &_assets;
        // Every service the scope provides reads assets through _assets via this platform.
        _scope = std::make_unique<AppScope>(platform);
    }
    // The root and its pages use the scope, and the scope uses the platform, so they are released
    // in that order.
    void cleanup() {
        _root.reset();
        _scope.reset();
        _fakes.reset();
    }

    // _context returns the previous complete word and the word being typed. Any white space,
    // including tabs and line breaks, separates words, and a trailing separator leaves the typed
    // part empty.
    void context_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Context>("expected");
        QTest::newRow("empty") << "" << Context{"", ""};
        QTest::newRow("first word being typed") << "wa" << Context{"", "wa"};
        QTest::newRow("partial word after others") << "I want wa" << Context{"want", "wa"};
        QTest::newRow("final space") << "I want " << Context{"want", ""};
        QTest::newRow("runs of white space") << "  I \t want  " << Context{"want", ""};
        QTest::newRow("trailing line break ends the word") << "I want\n" << Context{"want", ""};
        QTest::newRow("word on a new line") << "I want\nwa" << Context{"want", "wa"};
        QTest::newRow("only white space") << " \n " << Context{"", ""};
    }
    void context() {
        QFETCH(QString, text);
        QFETCH(Context, expected);
        // _context is static, so no screen is opened for these rows.
        QCOMPARE(KeyboardScreen::_context(text), expected);
    }

    // Each row states that the word under way is replaced and a single space follows. If the text
    // already ends in white space, the suggestion is appended instead.
    void applySuggestion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty text") << ""
                                    << "water ";
        // The double space before "want" survives, because only the part after the last separator
        // changes.
        QTest::newRow("partial word replaced, words before untouched") << "I  want wa"
                                                                       << "I  want water ";
        QTest::newRow("final space: appended") << "I want "
                                               << "I want water ";
        QTest::newRow("trailing line break: appended") << "I want\n"
                                                       << "I want\nwater ";
        QTest::newRow("trailing tab: appended") << "I want\t"
                                                << "I want\twater ";
        QTest::newRow("whole word replaced") << "WATER"
                                             << "water ";
        // The bracket is kept, so a leading bracket is not treated as part of the word being
        // replaced.
        QTest::newRow("opening bracket kept") << "I want (wa"
                                              << "I want (water ";
    }
    void applySuggestion() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        open();
        _screen->field()->setPlainText(text);
        // The cursor is moved to the start so the check shows the replacement acts on the end of
        // the text wherever the cursor is.
        _screen->field()->moveCursor(QTextCursor::Start); // the cursor plays no part
        _screen->_applySuggestion(QStringLiteral("water"));
        QCOMPARE(_screen->field()->toPlainText(), expected);
        const QTextCursor cursor = _screen->field()->textCursor();
        QVERIFY(!cursor.hasSelection());
        // Afterwards the cursor sits at the end with no selection, so typing continues after the
        // inserted space.
        QCOMPARE(cursor.position(), int(expected.size()));
        // The inserted word is now the previous word: its followers come first.
        QCOMPARE(_screen->suggestions().value(0), QStringLiteral("I"));
    }

    void suggestionsFollowTheText() {
        open();
        // Empty text counts as a sentence start, so every chip gets a capital. "I" and "want"
        // (three uses each) come before "water" (two) and "walk" (one).
        QCOMPARE(chipLabels(_screen), (QStringList{"I", "Want", "Water", "Walk"}));
        type(QStringLiteral("I want "));
        QCOMPARE(chipLabels(_screen), (QStringList{"water", "walk", "I", "want"}));
        type(QStringLiteral("wa"));
        // The prefix "wa" drops "I", and "want" falls behind the two words that follow "want".
        QCOMPARE(chipLabels(_screen), (QStringList{"water", "walk", "want"}));
        // Chip 1 is "walk", which replaces "wa".
        QTest::mouseClick(_screen->suggestionChips().at(1), Qt::LeftButton);
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("I want walk "));
        QVERIFY2(_screen->field()->hasFocus(), "typing goes on in the field after a chip");
        type(QStringLiteral("zz"));
        // "zz" matches nothing, so no chips are shown at all.
        QVERIFY(_screen->suggestionChips().isEmpty());

        QTest::mouseClick(_screen->clearButton(), Qt::LeftButton);
        QVERIFY(_screen->field()->toPlainText().isEmpty());
        // Clearing brings back the sentence-start chips.
        QCOMPARE(chipLabels(_screen), (QStringList{"I", "Want", "Water", "Walk"}));
        QTest::keyClick(_screen->field(), Qt::Key_Z, Qt::ControlModifier);
        // Clearing is undoable, so Ctrl+Z restores the full text, including "zz".
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("I want walk zz"));
    }

    // A sentence starts when the text before it is blank or ends in a full stop or question mark
    // followed by white space; a comma does not start one.
    void sentenceStart_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("start");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("only white space") << " \n" << true;
        QTest::newRow("after a word") << "I want " << false;
        QTest::newRow("after a full stop") << "I want water. " << true;
        QTest::newRow("after a question mark") << "Where? " << true;
        QTest::newRow("after a comma") << "Yes, " << false;
    }
    void sentenceStart() {
        QFETCH(QString, before);
        QFETCH(bool, start);
        QCOMPARE(KeyboardScreen::_atSentenceStart(before), start);
    }

    // _cased raises only the first letter, either at a sentence start or when the typed part
    // begins with a capital. A shown form that already has a capital keeps it.
    void casedSuggestions_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mid-sentence as written") << "water" << "wa" << false << "water";
        QTest::newRow("sentence start") << "water" << "wa" << true << "Water";
        QTest::newRow("typed with a capital") << "water" << "Wa" << false << "Water";
        QTest::newRow("a name keeps its capital") << "Anna" << "an" << false << "Anna";
        QTest::newRow("a phrase gets one capital") << "i want more" << "" << true << "I want more";
    }
    void casedSuggestions() {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(bool, start);
        QFETCH(QString, expected);
        QCOMPARE(KeyboardScreen::_cased(shown, typed, start), expected);
    }

    void chipsShowTheirTextLiterally() {
        open();
        // Two learned uses with no previous word are enough to make "r&b" a chip after "r".
        model().learn(std::nullopt, QStringLiteral("r&b"));
        model().learn(std::nullopt, QStringLiteral("r&b"));
        type(QStringLiteral("I like r"));
        QTRY_VERIFY(!_screen->suggestionChips().isEmpty());
        QPushButton* chip = _screen->suggestionChips().first();
        // The accessible name keeps the raw text, while the button text doubles the ampersand.
        QCOMPARE(chip->accessibleName(), QStringLiteral("r&b"));
        QCOMPARE(chip->text(), QStringLiteral("r&&b")); // drawn as "r&b", with no shortcut
        QTest::mouseClick(chip, Qt::LeftButton);
        // Clicking inserts the word itself, not its escaped label.
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("I like r&b "));
    }

    // The text survives leaving the page, Escape included, and a new page (as after a restart) reads it back.
    void draftKeptPerProfile() {
        open();
        // Typing only begins once the stored draft has been read in.
        QTRY_VERIFY(_screen->draftLoaded());
        type(QStringLiteral("half a thought"));
        QTest::keyClick(_screen->field(), Qt::Key_Escape);
        // QTRY is used because leaving the page may not complete at once.
        QTRY_VERIFY(_root->currentPage() != _screen);
        std::map<QString, QString> options;
        // The comma expression re-reads the profile options on every poll, since the draft under
        // "_keyboardDraft" is written asynchronously.
        QTRY_VERIFY((options = await(profileStoreProvider(*_scope).options(QStringLiteral("p1"))),
                     options[QStringLiteral("_keyboardDraft")] == QLatin1String("half a thought")));

        auto* again = new KeyboardScreen(*_scope);
        _root->pushPage(again);
        QTRY_COMPARE(again->field()->toPlainText(), QStringLiteral("half a thought"));
        // 14 is the length of "half a thought", so the restored cursor sits at the end.
        QCOMPARE(again->field()->textCursor().position(), 14);
        QTest::mouseClick(again->clearButton(), Qt::LeftButton);
        delete again; // a page closed at once still writes the last text
        // After the clear and the delete, the stored draft becomes an empty string.
        QTRY_COMPARE(await(profileStoreProvider(*_scope).options(QStringLiteral("p1")))[QStringLiteral("_keyboardDraft")],
                     QString());
    }

    void ctrlEnterSpeaksAndHistoryRecalls() {
        open();
        QTRY_VERIFY(_screen->draftLoaded());
        // The history button stays disabled while no message has been spoken.
        QVERIFY(!_screen->historyButton()->isEnabled());
        // "first" is spoken twice, so the history must move it to the front rather than list it
        // twice.
        for (const char* text : {"first", "second", "first"}) {
            _screen->field()->setPlainText(QString::fromLatin1(text));
            QTest::keyClick(_screen->field(), Qt::Key_Return, Qt::ControlModifier);
            // The last spoken entry is compared because the speech calls pile up across
            // iterations.
            QTRY_COMPARE(_fakes->speech.spoken().value(_fakes->speech.spoken().size() - 1), QString::fromLatin1(text));
            QTRY_COMPARE(_screen->history().value(0), QString::fromLatin1(text));
        }
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("first")); // Ctrl+Enter breaks no line
        QCOMPARE(_screen->history(), (QStringList{"first", "second"}));
        QVERIFY(_screen->historyButton()->isEnabled());
        QMenu* menu = _screen->historyButton()->menu();
        // The menu's actions are built on aboutToShow, so emitting the signal fills them without
        // opening a popup.
        Q_EMIT menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 2);
        // Action 1 is "second", the older message.
        menu->actions().at(1)->trigger();
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("second"));
        // Recalling a message is undoable, so Ctrl+Z brings back the field's previous text.
        QTest::keyClick(_screen->field(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("first"));

        // A new page reads the history back.
        auto* again = new KeyboardScreen(*_scope);
        _root->pushPage(again);
        // History is stored per profile, so a new page for p1 reads the same two entries.
        QTRY_COMPARE(again->history(), (QStringList{"first", "second"}));
    }

    // with() puts the newest message first and trims it. It drops blanks and earlier copies and
    // keeps at most maxMessages. After m0 to m59, m59 leads and m10 is last, so 50 remain.
    void historyKeepsTheLastFifty() {
        QStringList history;
        for (int i = 0; i < 60; ++i)
            history = messageHistory::with(history, QStringLiteral("m%1").arg(i));
        QCOMPARE(history.size(), messageHistory::maxMessages);
        QCOMPARE(history.first(), QStringLiteral("m59"));
        QCOMPARE(history.last(), QStringLiteral("m10"));
        // The padded "  m30 " is trimmed and moved to the front, and its older copy is removed.
        history = messageHistory::with(history, QStringLiteral("  m30 "));
        QCOMPARE(history.first(), QStringLiteral("m30"));
        QCOMPARE(history.count(QStringLiteral("m30")), 1);
        QCOMPARE(messageHistory::with(history, QStringLiteral(" ")), history);
        // Quotes, non-ASCII letters and line breaks survive a serialize and parse round trip.
        QCOMPARE(messageHistory::parse(messageHistory::serialize({"a \"b\"", "ü\n"})), (QStringList{"a \"b\"", "ü\n"}));
        // Malformed input parses to an empty list rather than failing.
        QCOMPARE(messageHistory::parse(QStringLiteral("{broken")), QStringList());
    }

    void saveAsPhrase() {
        open();
        _screen->field()->setPlainText(QStringLiteral("  Please call my sister  "));
        QTest::mouseClick(_screen->savePhraseButton(), Qt::LeftButton);
        // The phrase is written asynchronously, hence the polling wait for the single row.
        QTRY_COMPARE(await(db().phrases.get()).size(), size_t(1));
        // The stored phrase is trimmed and belongs to the current profile.
        QCOMPARE(await(db().phrases.get()).front().textContent, QStringLiteral("Please call my sister"));
        QCOMPARE(await(db().phrases.get()).front().profileId, QStringLiteral("p1"));
    }

    void speakLearnsAndLogs_data() {
        QTest::addColumn<bool>("incognito");
        QTest::newRow("normal") << false;
        QTest::newRow("incognito") << true;
    }
    void speakLearnsAndLogs() {
        QFETCH(bool, incognito);
        open(incognito);
        const size_t before = logs().size();
        // Leading and trailing white space is dropped before speaking, while the inner line break
        // and double space are spoken as they are.
        _screen->field()->setPlainText(QStringLiteral("  Hello\nbig  World \n"));
        QTest::mouseClick(_screen->speakButton(), Qt::LeftButton);
        QTRY_COMPARE(_fakes->speech.spoken(), QStringList{"Hello\nbig  World"});
        const QStringList calls = _fakes->speech.calls;
        // The profile's "en" is set as "en-US", and setting the language is the first call.
        QCOMPARE(calls.first(), QStringLiteral("setLanguage en-US"));
        QVERIFY2(calls.indexOf(QStringLiteral("setSpeechRate 0.7")) <
                         calls.indexOf(QStringLiteral("speak Hello\nbig  World")) &&
                     calls.contains(QStringLiteral("setPitch 1.3")),
                 "the speech is configured from the profile first");

        if (incognito) {
            // Incognito writes nothing, so a short wait stands in for polling before checking that
            // nothing changed.
            QTest::qWait(50);
            QCOMPARE(logs().size(), before);
            QCOMPARE(model().wordCount(QStringLiteral("hello")), 0);
            QCOMPARE(model().followerCount(QStringLiteral("hello"), QStringLiteral("big")), 0);
        } else {
            // One log row per word, in the written case. The line break does not cut the chain, so
            // "hello" is followed by "big".
            QTRY_COMPARE(logs().size(), before + 3);
            const auto rows = logs();
            QStringList written;
            for (size_t i = before; i < rows.size(); ++i) {
                written << rows[i].word;
                QCOMPARE(rows[i].profileId, QStringLiteral("p1"));
            }
            QCOMPARE(written, (QStringList{"Hello", "big", "World"}));
            // One spoken use adds 3 to a word's count in the model, as one learned use does
            // elsewhere.
            QCOMPARE(model().wordCount(QStringLiteral("hello")), 3);
            QCOMPARE(model().wordCount(QStringLiteral("world")), 3);
            QCOMPARE(model().followerCount(QStringLiteral("hello"), QStringLiteral("big")), 1);
            QCOMPARE(model().followerCount(QStringLiteral("big"), QStringLiteral("world")), 1);
        }
        // Speaking leaves the field exactly as it was.
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("  Hello\nbig  World \n"));
    }

    void blankTextDoesNothingButAttentionSpeaks() {
        open();
        _screen->field()->setPlainText(QStringLiteral(" \n\t "));
        QTest::mouseClick(_screen->speakButton(), Qt::LeftButton);
        QTest::mouseClick(_screen->fullscreenButton(), Qt::LeftButton);
        QTest::qWait(50);
        // Both blank speak and blank fullscreen are ignored: nothing is spoken and no page is
        // pushed.
        QVERIFY(_fakes->speech.calls.isEmpty());
        QCOMPARE(_root->currentPage(), _screen);

        QTest::mouseClick(_screen->attentionButton(), Qt::LeftButton);
        QTRY_COMPARE(_fakes->speech.spoken(), QStringList{"Excuse me!"});
        QTest::qWait(50);
        // The attention phrase is spoken but not logged, so the log still holds the nine rows from
        // createProfile.
        QCOMPARE(logs().size(), size_t(9));
    }

    void fullscreenShowsTheTrimmedTextAndClosesOnATap() {
        open();
        _screen->field()->setPlainText(QStringLiteral("  Water\nplease \n"));
        QTest::mouseClick(_screen->fullscreenButton(), Qt::LeftButton);
        QWidget* page = _root->currentPage();
        // The fullscreen page is found by object name, and it carries the trimmed text as its
        // accessible name.
        QCOMPARE(page->objectName(), QStringLiteral("fullscreenText"));
        QCOMPARE(page->accessibleName(), QStringLiteral("Water\nplease"));
        // A tap anywhere on the page closes it and returns to the keyboard.
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(_root->currentPage(), _screen);
        QCOMPARE(_screen->field()->toPlainText(), QStringLiteral("  Water\nplease \n"));
    }

    void fieldGrowsFromTwoToFourLines() {
        open();
        // The field shows at least two lines when nearly empty.
        QTRY_COMPARE(_screen->field()->visibleLines(), 2);
        _screen->field()->setPlainText(QStringLiteral("1\n2\n3"));
        QTRY_COMPARE(_screen->field()->visibleLines(), 3);
        _screen->field()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
        // Seven lines are capped at four visible lines.
        QTRY_COMPARE(_screen->field()->visibleLines(), 4);
        QTest::qWait(20);
        // A second look after a short wait checks that the height has settled at four.
        QCOMPARE(_screen->field()->visibleLines(), 4);
    }

    // Uses its own scope whose starter vocabulary file is malformed JSON. Screen and scope are
    // locals, and the screen is destroyed before the scope.
    void loadFailureShowsTheError() {
        test::FakeAssets assets;
        assets.realAssets = true;
        assets.files[QStringLiteral("assets/vocab/starter.json")] = "{]";
        Platform platform = _fakes->platform();
        platform.assets = &assets;
        AppScope scope(platform);
        KeyboardScreen screen(scope);
        // The screen starts in the loading state and then shows the load error as a message.
        QVERIFY(screen.loading());
        QTRY_VERIFY(!screen.messageText().isEmpty());
    }

    void openedFromTheTalkerAndClosedWithBack() {
        _fakes->preferences.values[QStringLiteral("kalvo_onboarding_done")] = true; // no introduction over the board
        // Builds the whole app from the platform, with the talker as home.
        auto running = startKalvoApp(_fakes->platform());
        KalvoApp* root = running->root();
        root->resize(1000, 700);
        root->show();
        QVERIFY(QTest::qWaitForWindowActive(root));
        auto* talker = root->findChild<TalkerScreen*>();
        QVERIFY(talker);
        QToolButton* action = talker->actionButton(TalkerScreen::Action::Keyboard);
        QVERIFY(action->isVisible());
        QCOMPARE(action->toolTip(), QStringLiteral("Keyboard"));

        QTest::mouseClick(action, Qt::LeftButton);
        auto* screen = qobject_cast<KeyboardScreen*>(root->currentPage());
        QVERIFY(screen);
        // Opening the keyboard puts focus in the field.
        QTRY_VERIFY(screen->field()->hasFocus());
        QTRY_VERIFY(!screen->suggestions().isEmpty());
        PredictionService& prediction = predictionServiceProvider(running->scope());
        // One learned use of "zebra" gives a count of 3.
        prediction.learn(std::nullopt, QStringLiteral("zebra"));

        QTest::mouseClick(screen->pageBar()->backButton(), Qt::LeftButton);
        QCOMPARE(root->currentPage(), root->home());

        // A new keyboard for the same profile keeps the model and what it learned.
        QTest::mouseClick(action, Qt::LeftButton);
        screen = qobject_cast<KeyboardScreen*>(root->currentPage());
        // Nothing was typed before Back, so the new keyboard starts with an empty field.
        QVERIFY(screen->field()->toPlainText().isEmpty());
        QTRY_VERIFY(!screen->suggestions().isEmpty());
        // The count is still 3, so the second screen uses the same model instance.
        QCOMPARE(prediction.wordCount(QStringLiteral("zebra")), 3);
        QTest::keyClick(screen->field(), Qt::Key_Escape);
        QCOMPARE(root->currentPage(), root->home());
        // The app is released here, while _fakes still exists for it to use.
        running.reset();
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestKeyboardScreen)
#include "tst_keyboard_screen.moc"
