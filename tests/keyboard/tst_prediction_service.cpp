/*
 * Checks PredictionService, which builds word and follower counts for one loaded profile from its
 * board buttons, its usage log and an optional base lexicon. It answers suggest(), wordCount(),
 * followerCount() and shownForm() from those counts. Each slot opens a new SQLite file in a
 * temporary directory, builds a service on it and inserts a two-profile fixture, and ensureLoaded
 * must be awaited before any query. Static helpers for counting, lexicon merging and language
 * rules are checked without a database. Other slots cover learning, forgetting, profile switches,
 * overlapping and failing loads, punctuation, written forms and arbitrary log text.
 */
#include "data/db/app_database.h"
#include "features/keyboard/base_lexicon.h"
#include "features/keyboard/prediction_service.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

using Opt = std::optional<QString>;

// An empty speakText lets the label be counted, as "walk" and the other words show. A non-empty
// speakText replaces the label, even when it is blank.
BoardButtonsCompanion button(const QString& id, const QString& page, const QString& label,
                             const QString& speak = QString(), const QString& kind = QStringLiteral("word")) {
    return BoardButtonsCompanion{
        .id = id, .pageId = page, .row = 0, .col = 0, .label = label, .speakText = speak, .kind = kind};
}

// Each profile gets a board and two pages, "<id>-home" and "<id>-more", with ids derived from the
// profile id; no language is set.
void addProfile(DbSession& s, const QString& id) {
    s.insert(ProfilesCompanion{.id = id, .name = id});
    s.insert(BoardsCompanion{.id = id + QStringLiteral("-board"),
                             .profileId = id,
                             .name = QStringLiteral("B"),
                             .rootPageId = id + QStringLiteral("-home")});
    s.insert(PagesCompanion{
        .id = id + QStringLiteral("-home"), .boardId = id + QStringLiteral("-board"), .name = QStringLiteral("Home")});
    s.insert(PagesCompanion{
        .id = id + QStringLiteral("-more"), .boardId = id + QStringLiteral("-board"), .name = QStringLiteral("More")});
}

// Inserts one usage row per entry, in order, including the blank entries the fixture uses.
void log(DbSession& s, const QString& profile, const QStringList& words) {
    for (const QString& w : words)
        s.insert(UsageLogsCompanion{.profileId = profile, .word = w});
}

} // namespace

class TestPredictionService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    std::unique_ptr<PredictionService> _service;
    // Numbers the database files so each init opens a file no earlier test has touched.
    int _files = 0;

    // p1: eleven word buttons on two pages (one of them the phrase "I want"), a folder and a button whose spoken
    // text is blank; its log says "I want water" twice with blank entries between, then "more" and "Walk".
    // Counts: i, want, water 7; more, walk 4; go, help, i want, stop, wash, we 1.
    // p2: the word "wonder" on its board and "wobble" in its log.
    void createFixture() {
        // The p1 counts below follow from one board button adding 1 and one log entry adding 3.
        // For example, water is 1 + 2 × 3 = 7.
        await(_db->transaction([](DbSession& s) {
            addProfile(s, QStringLiteral("p1"));
            const QString home = QStringLiteral("p1-home"), more = QStringLiteral("p1-more");
            int n = 0;
            for (const char* w : {"I", "want", "water", "walk", "wash", "we"})
                s.insert(button(QStringLiteral("a%1").arg(++n), home, QString::fromUtf8(w)));
            for (const char* w : {"go", "stop", "more", "help"})
                s.insert(button(QStringLiteral("a%1").arg(++n), more, QString::fromUtf8(w)));
            s.insert(button(QStringLiteral("phrase"), more, QStringLiteral("iwant"), QStringLiteral("I want")));
            // Folders are not counted, so "wet" stays at 0.
            s.insert(
                button(QStringLiteral("folder"), home, QStringLiteral("Wet"), QString(), QStringLiteral("folder")));
            s.insert(button(QStringLiteral("blank"), home, QStringLiteral("wild"), QStringLiteral("   ")));
            addProfile(s, QStringLiteral("p2"));
            s.insert(button(QStringLiteral("b1"), QStringLiteral("p2-home"), QStringLiteral("wonder")));
            // The blank entries are skipped without breaking the chain, so each "water" is
            // followed by "i" and by "more". "Walk" is stored in lower case.
            log(s, QStringLiteral("p1"), {"I", "want", "water", "  ", "", "I", "want", "water", "\t", "more", "Walk"});
            log(s, QStringLiteral("p2"), {"wobble"});
        }));
    }

private Q_SLOTS:
    void init() {
        // The database is created in the temporary directory under a new numbered name.
        _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("db%1.sqlite").arg(++_files)), _dir.path());
        _service = std::make_unique<PredictionService>(*_db);
        createFixture();
    }
    void cleanup() {
        _service.reset();
        _db.reset();
    }

    void suggestions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Opt>("previous");
        QTest::addColumn<QStringList>("expected");
        // The eight highest counts: i, want and water at 7, then more and walk at 4. Ties at 1
        // sort as go, help, i want, which leaves out stop, wash and we.
        QTest::newRow("empty prefix: the eight highest counts")
            << "" << Opt() << QStringList{"i", "want", "water", "more", "walk", "go", "help", "i want"};
        // Ties sort alphabetically, so "want" comes before "water", both at 7. "walk" (4) follows,
        // then the single board words.
        QTest::newRow("used words above board words")
            << "w" << Opt() << QStringList{"want", "water", "walk", "wash", "we"};
        // "water" is the only follower of "want" (twice), so it moves ahead of "want".
        QTest::newRow("followers of the previous word first")
            << "w" << Opt("want") << QStringList{"water", "want", "walk", "wash", "we"};
        // Both inputs are trimmed and lower-cased before matching.
        QTest::newRow("typed and previous word normalised")
            << " W" << Opt("  WANT ") << QStringList{"water", "want", "walk", "wash", "we"};
        // The button phrase matches the prefix "i" as one entry after the word "i".
        QTest::newRow("a phrase on a button is one key") << "i" << Opt() << QStringList{"i", "i want"};
        QTest::newRow("the typed word itself is offered") << "water" << Opt("want") << QStringList{"water"};
        // Both followers of "water", "i" and "more", come first. The rest follow by count, and
        // "more" is not repeated.
        QTest::newRow("blank log entries keep the chain")
            << "" << Opt("water") << QStringList{"i", "more", "want", "water", "walk", "go", "help", "i want"};
        // A previous word that is only white space is treated as none.
        QTest::newRow("a blank previous word counts as none")
            << "w" << Opt(" ") << QStringList{"want", "water", "walk", "wash", "we"};
        QTest::newRow("nothing matches") << "zz" << Opt("want") << QStringList{};
    }
    void suggestions() {
        QFETCH(QString, typed);
        QFETCH(Opt, previous);
        QFETCH(QStringList, expected);
        await(_service->ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(_service->suggest(typed, previous), expected);
    }

    void countsOfTheFixture() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(_service->wordCount(QStringLiteral("water")), 7);
        // "i want" comes only from the button, so its count is 1.
        QCOMPARE(_service->wordCount(QStringLiteral("i want")), 1);
        QCOMPARE(_service->wordCount(QStringLiteral("wet")), 0);  // a folder
        QCOMPARE(_service->wordCount(QStringLiteral("wild")), 0); // its blank spoken text wins over the label
        // "wonder" belongs to p2, which is not loaded.
        QCOMPARE(_service->wordCount(QStringLiteral("wonder")), 0);
        QCOMPARE(_service->followerCount(QStringLiteral("i"), QStringLiteral("want")), 2);
        QCOMPARE(_service->followerCount(QStringLiteral("water"), QStringLiteral("i")), 1);
        QCOMPARE(_service->followerCount(QStringLiteral("water"), QStringLiteral("more")), 1);
    }

    void learnedWords() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // One learned use adds 3 to the trimmed, lower-cased word.
        _service->learn(std::nullopt, QStringLiteral(" Zebra "));
        // Only the new word is counted: "wash" goes from 1 to 4, and the previous word only gains
        // a follower.
        _service->learn(QStringLiteral("ZEBRA"), QStringLiteral("wash"));
        // With a blank previous word, "zoo" is learned without a follower.
        _service->learn(QStringLiteral("  "), QStringLiteral("zoo"));
        // A blank word is not learned at all.
        _service->learn(QStringLiteral("zoo"), QStringLiteral(" \n"));
        QCOMPARE(_service->wordCount(QStringLiteral("zebra")), 3);
        QCOMPARE(_service->wordCount(QStringLiteral("wash")), 4);
        QCOMPARE(_service->followerCount(QStringLiteral("zebra"), QStringLiteral("wash")), 1);
        QCOMPARE(_service->followerCount(QString(), QStringLiteral("zoo")), 0);
        // "zebra" and "zoo" both have 3 and sort alphabetically.
        QCOMPARE(_service->suggest(QStringLiteral("z"), std::nullopt), (QStringList{"zebra", "zoo"}));
        QCOMPARE(_service->suggest(QString(), QStringLiteral("zebra")).first(), QStringLiteral("wash"));

        // Loading the same profile again keeps what was learned.
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // Loading the profile that is already loaded does not recount, so learned words stay.
        QCOMPARE(_service->wordCount(QStringLiteral("zebra")), 3);
    }

    // A board relabelled (for another speaker) is counted anew after forget(); the log keeps what was said.
    void forgetCountsTheBoardAnew() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // Relabels the "walk" button in the database only, so the loaded counts do not change yet.
        await(_db->boardButtons.update(Query().where(QStringLiteral("label"), QStringLiteral("walk")),
                                       BoardButtonsCompanion{.label = QStringLiteral("walked"),
                                                             .speakText = QStringLiteral("walked")}));
        _service->forget(QStringLiteral("p2")); // not the loaded one: nothing happens
        QCOMPARE(_service->wordCount(QStringLiteral("walk")), 4);
        // Forgetting the loaded profile clears it, and the next ensureLoaded counts from the
        // database again.
        _service->forget(QStringLiteral("p1"));
        QCOMPARE(_service->loadedProfileId(), Opt());
        await(_service->ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(_service->wordCount(QStringLiteral("walked")), 1);
        // "walk" keeps the 3 from its log entry, and "walked" gets 1 from the relabelled button.
        QCOMPARE(_service->wordCount(QStringLiteral("walk")), 3); // from the log only
    }

    void anotherProfileAndBack() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        _service->learn(QStringLiteral("want"), QStringLiteral("wish"));
        // Logs "wish" in the database as well, after "Walk" in p1's log order.
        await(_db->usageLogs.insert(
            UsageLogsCompanion{.profileId = QStringLiteral("p1"), .word = QStringLiteral("wish")}));

        await(_service->ensureLoaded(QStringLiteral("p2")));
        QCOMPARE(_service->loadedProfileId(), Opt("p2"));
        // p2 has only "wobble" (one log entry, 3) and "wonder" (one button, 1). Neither follows
        // "want", so the order is by count.
        QCOMPARE(_service->suggest(QStringLiteral("w"), QStringLiteral("want")), (QStringList{"wobble", "wonder"}));

        await(_service->ensureLoaded(QStringLiteral("p1")));
        // Only the logged use counts after the reload, so the earlier in-memory learn does not add
        // another 3.
        QCOMPARE(_service->wordCount(QStringLiteral("wish")), 3);
        QCOMPARE(_service->wordCount(QStringLiteral("water")), 7);
        // Followers come from log order on reload, so "wish" follows "walk".
        QVERIFY2(_service->followerCount(QStringLiteral("walk"), QStringLiteral("wish")) == 1,
                 "the logged word follows the last logged word, not the one it was learned after");
    }

    void overlappingLoads() {
        // Opened twice in quick succession: the counts are not doubled.
        auto first = _service->ensureLoaded(QStringLiteral("p1"));
        // The second load of the same profile overlaps the first.
        await(_service->ensureLoaded(QStringLiteral("p1")));
        await(std::move(first));
        // 7 rather than 14 shows the overlapping loads did not add their counts twice.
        QCOMPARE(_service->wordCount(QStringLiteral("water")), 7);

        // The later load wins, whichever finishes first.
        auto stale = _service->ensureLoaded(QStringLiteral("p1"));
        auto newer = _service->ensureLoaded(QStringLiteral("p2"));
        // The stale load is awaited first, yet the later request for p2 remains what is loaded.
        await(std::move(stale));
        await(std::move(newer));
        QCOMPARE(_service->loadedProfileId(), Opt("p2"));
        QCOMPARE(_service->wordCount(QStringLiteral("water")), 0);
        // p2's "wonder" is counted and p1's "water" is gone.
        QCOMPARE(_service->wordCount(QStringLiteral("wonder")), 1);
    }

    void wordsLearnedWhileLoading() {
        auto loading = _service->ensureLoaded(QStringLiteral("p1"));
        // Learns while the load is still running.
        _service->learn(QStringLiteral("water"), QStringLiteral("wave"));
        await(std::move(loading));
        // The learned word and its follower survive the load finishing. The previous word "water"
        // is not counted again and stays at 7.
        QCOMPARE(_service->wordCount(QStringLiteral("wave")), 3);
        QCOMPARE(_service->followerCount(QStringLiteral("water"), QStringLiteral("wave")), 1);
        QCOMPARE(_service->wordCount(QStringLiteral("water")), 7);
    }

    void failedLoadLeavesNoProfileLoaded() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // Dropping the log table makes every later load fail.
        await(_db->customStatement(QStringLiteral("DROP TABLE usage_logs;")));
        // failureOf yields the failure's message, which must not be empty.
        QVERIFY(!failureOf(_service->ensureLoaded(QStringLiteral("p2"))).isEmpty());
        QCOMPARE(_service->loadedProfileId(), Opt());
        // The earlier p1 load is not reused after the failure.
        QVERIFY2(!failureOf(_service->ensureLoaded(QStringLiteral("p1"))).isEmpty(),
                 "p1 is read again instead of being taken for loaded");
    }

    void punctuationDoesNotSplitCounts() {
        await(_db->transaction([](DbSession& s) {
            // Punctuation at the ends of a word is stripped. An entry made only of punctuation is
            // skipped, and an inner apostrophe is kept.
            log(s, QStringLiteral("p1"), {"hello,", "\"Hello\"", "hello.", "...", "don't!", "(don't)"});
        }));
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // Three entries become "hello": 1 from the board? No button is named hello, so it is 3 × 3
        // = 9.
        QCOMPARE(_service->wordCount(QStringLiteral("hello")), 9);
        // The two "don't" entries give 2 × 3 = 6.
        QCOMPARE(_service->wordCount(QStringLiteral("don't")), 6);
        // "..." is skipped, so "don't" directly follows "hello".
        QCOMPARE(_service->followerCount(QStringLiteral("hello"), QStringLiteral("don't")), 1);
        QVERIFY2(!_service->suggest(QStringLiteral("."), std::nullopt).contains(QStringLiteral("...")),
                 "bare punctuation is no word");
        // Learned words are stripped the same way.
        _service->learn(QStringLiteral("hello!"), QStringLiteral("world?"));
        QCOMPARE(_service->followerCount(QStringLiteral("hello"), QStringLiteral("world")), 1);
    }

    void writtenForms_data() {
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        // A word only ever logged with a capital is shown with it.
        QTest::newRow("a name logged with its capital") << QStringList{"Anna"} << "anna" << "Anna";
        // A single lower-case use makes the lower-case form the shown one.
        QTest::newRow("a word logged once in lower case") << QStringList{"Rain", "rain"} << "rain" << "rain";
        // For an unknown key, shownForm returns the key itself.
        QTest::newRow("an unknown key") << QStringList{} << "zebra" << "zebra";
    }
    void writtenForms() {
        QFETCH(QStringList, logged);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        await(_db->transaction([logged](DbSession& s) { log(s, QStringLiteral("p1"), logged); }));
        await(_service->ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(_service->shownForm(key), shown);
    }

    void learnedCapitals() {
        await(_service->ensureLoaded(QStringLiteral("p1")));
        // The third argument marks a sentence start, so that capital is not taken as how the word
        // is written.
        _service->learn(std::nullopt, QStringLiteral("Sunday"), true);
        QCOMPARE(_service->shownForm(QStringLiteral("sunday")), QStringLiteral("sunday")); // the sentence asked for it
        // Mid-sentence, with the comma stripped, the capital is taken as the written form.
        _service->learn(QStringLiteral("on"), QStringLiteral("Sunday,"));
        QCOMPARE(_service->shownForm(QStringLiteral("sunday")), QStringLiteral("Sunday"));
        _service->learn(std::nullopt, QStringLiteral("McDonald"), true);
        // A capital inside the word is kept, even at a sentence start.
        QCOMPARE(_service->shownForm(QStringLiteral("mcdonald")), QStringLiteral("McDonald"));
        _service->learn(QStringLiteral("on"), QStringLiteral("sunday"));
        // A later lower-case use brings the shown form back to lower case.
        QCOMPARE(_service->shownForm(QStringLiteral("sunday")), QStringLiteral("sunday"));
    }

    // Where a language writes its nouns with a capital, the board's and the log's capitals are how the word is
    // written, not a sentence start; elsewhere suggestions stay in lower case unless learned otherwise.
    void writtenFormByLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("logWords");
        QTest::addColumn<QByteArray>("lexicon");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        const QByteArray none;
        // A lexicon listing "essen" and "ich" in lower case.
        const QByteArray essen = "kalvo-lexicon 1\nessen\nich\n";
        QTest::newRow("German board noun keeps its capital")
            << "de" << QStringList{"Apfel"} << QStringList{} << none << "apfel" << "Apfel";
        QTest::newRow("German with a region too")
            << "de-AT" << QStringList{"Apfel"} << QStringList{} << none << "apfel" << "Apfel";
        QTest::newRow("English board word in lower case")
            << "en" << QStringList{"Apple"} << QStringList{} << none << "apple" << "apple";
        QTest::newRow("German board pronoun stays lower case")
            << "de" << QStringList{"ich"} << QStringList{} << essen << "ich" << "ich";
        // In German, a board capital beats a lower-case log entry.
        QTest::newRow("German board capital over a lower-case log entry")
            << "de" << QStringList{"Apfel"} << QStringList{"apfel"} << none << "apfel" << "Apfel";
        QTest::newRow("German learned noun over the lexicon's verb")
            << "de" << QStringList{} << QStringList{"Essen"} << essen << "essen" << "Essen";
        // In German, a logged lower-case use wins over the logged capital.
        QTest::newRow("German word logged in lower case too")
            << "de" << QStringList{} << QStringList{"Essen", "essen"} << essen << "essen" << "essen";
        // In English, a logged capital gives way to the lexicon's lower case.
        QTest::newRow("English logged capital gives way to the lexicon")
            << "en" << QStringList{} << QStringList{"Essen"} << essen << "essen" << "essen";
        QTest::newRow("German board capital over the lexicon's lower case")
            << "de" << QStringList{"Essen"} << QStringList{} << essen << "essen" << "Essen";
    }
    void writtenFormByLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, logWords);
        QFETCH(QByteArray, lexicon);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        // The region part is ignored, so "de" and "de-AT" both keep capitals.
        const bool keepCase = PredictionService::_capitalisesNouns(language);
        PredictionService::Counts counts = PredictionService::_count(buttons, logWords, keepCase);
        // Rows with an empty lexicon skip the merge.
        if (!lexicon.isEmpty())
            PredictionService::_addLexicon(counts, BaseLexicon::parse(lexicon), keepCase);
        // index maps each key to a slot, and shown holds that slot's written form; the key is the
        // fallback when no form is shown.
        const int i = counts.index.value(key, -1);
        QVERIFY(i >= 0);
        QCOMPARE(counts.shown.value(i, key), shown);
    }

    // Through the store: a German profile's board noun is offered with its capital.
    void germanBoardNounThroughTheStore() {
        await(_db->transaction([](DbSession& s) {
            s.update(Query().where(QStringLiteral("id"), QStringLiteral("p2")),
                     ProfilesCompanion{.languageCode = QStringLiteral("de")});
            // The board label "Wasser" becomes the key "wasser" and keeps its capital as the shown
            // form.
            s.insert(button(QStringLiteral("b2"), QStringLiteral("p2-home"), QStringLiteral("Wasser")));
        }));
        await(_service->ensureLoaded(QStringLiteral("p2")));
        QCOMPARE(_service->suggest(QStringLiteral("wa"), std::nullopt), QStringList{"wasser"});
        QCOMPARE(_service->shownForm(QStringLiteral("wasser")), QStringLiteral("Wasser"));
        // A board word written in lower case keeps lower case.
        QCOMPARE(_service->shownForm(QStringLiteral("wonder")), QStringLiteral("wonder"));
    }

    void parseLexicon() {
        // Parsing needs the header line, skips comments, blank lines and repeated words, and
        // strips the trailing comma. Tab-separated pairs follow the "--pairs" line.
        const BaseLexicon lexicon = BaseLexicon::parse(
            "kalvo-lexicon 1\n# comment\nich\nHaus\n\nich\nmöchte,\n--pairs\nich\tmöchte\nich\tnie\n");
        QCOMPARE(lexicon.words().size(), size_t(3));
        QCOMPARE(lexicon.words()[1].key, QStringLiteral("haus"));
        QCOMPARE(lexicon.words()[1].shown, QStringLiteral("Haus"));
        QCOMPARE(lexicon.words()[2].key, QStringLiteral("möchte"));
        // Weights fall with position in the list, from topWeight down, but stay above zero.
        QCOMPARE(lexicon.words()[0].weight, BaseLexicon::topWeight);
        QVERIFY(lexicon.words()[0].weight > lexicon.words()[1].weight);
        QVERIFY(lexicon.words()[2].weight > 0);
        QCOMPARE(lexicon.pairs().size(), size_t(1)); // "nie" is no word of the list
        // Text without the header line is rejected with std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, BaseLexicon::parse("ich\nHaus\n"));
        // The lexicon file is chosen by the language part alone.
        QCOMPARE(BaseLexicon::assetPath(QStringLiteral("pt-BR")), QStringLiteral("assets/lexicon/pt.txt"));
    }

    // A profile in a language with a lexicon: frequent words are offered before they are used, board words and
    // words of the log rank above them, and a word used twice overtakes the most frequent one.
    void baseLexiconUnderThePersonsWords() {
        test::FakeAssets assets;
        // Its one pair makes "where" a follower of "what".
        assets.files[QStringLiteral("assets/lexicon/xx.txt")] =
            "kalvo-lexicon 1\nthe\nwe\nwhat\nwhen\nwhere\nwould\nwell\nHans\n--pairs\nwhat\twhere\n";
        await(_db->transaction([](DbSession& s) {
            s.update(Query().where(QStringLiteral("id"), QStringLiteral("p1")), ProfilesCompanion{.languageCode = QStringLiteral("xx-YY")});
        }));
        PredictionService service(*_db, &assets);
        await(service.ensureLoaded(QStringLiteral("p1")));
        // The profile's full language code is reported, while the file is found by "xx".
        QCOMPARE(service.language(), QStringLiteral("xx-YY"));
        // The person's words come first. "we" is both on the board and in the lexicon, which puts
        // it ahead of "walk". Lexicon-only words fill the list up to eight, so "well" is left out.
        QCOMPARE(service.suggest(QStringLiteral("w"), std::nullopt),
                 (QStringList{"want", "water", "we", "walk", "what", "when", "where", "would"}));
        // The lexicon pair puts "where" first after "what".
        QCOMPARE(service.suggest(QStringLiteral("wh"), QStringLiteral("what")),
                 (QStringList{"where", "what", "when"}));
        QCOMPARE(service.shownForm(QStringLiteral("hans")), QStringLiteral("Hans"));
        // Lexicon words carry a weight but no count.
        QCOMPARE(service.wordCount(QStringLiteral("the")), 0);
        service.learn(std::nullopt, QStringLiteral("would"));
        service.learn(std::nullopt, QStringLiteral("would"));
        // Two learned uses (6) lift "would" above "the", the lexicon's first word.
        QVERIFY(service.suggest(QString(), std::nullopt).indexOf(QStringLiteral("would")) <
                service.suggest(QString(), std::nullopt).indexOf(QStringLiteral("the")));

        // A language without a file keeps the counts alone; a broken file counts as none.
        assets.files[QStringLiteral("assets/lexicon/xx.txt")] = "not a lexicon";
        // The replacement text has no header, so this service works from counts alone.
        PredictionService plain(*_db, &assets);
        await(plain.ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(plain.suggest(QStringLiteral("w"), std::nullopt),
                 (QStringList{"want", "water", "walk", "wash", "we"}));
    }

    void shippedGermanLexicon() {
        test::FakeAssets assets;
        assets.realAssets = true;
        await(_db->transaction([](DbSession& s) {
            s.update(Query().where(QStringLiteral("id"), QStringLiteral("p2")), ProfilesCompanion{.languageCode = QStringLiteral("de")});
        }));
        PredictionService service(*_db, &assets);
        await(service.ensureLoaded(QStringLiteral("p2")));
        const QStringList m = service.suggest(QStringLiteral("m"), QStringLiteral("ich"));
        // Either word passes, and the failure message prints the whole list.
        QVERIFY2(m.contains(QStringLiteral("möchte")) || m.contains(QStringLiteral("muss")), qPrintable(m.join(u' ')));
        QCOMPARE(service.shownForm(QStringLiteral("haus")), QStringLiteral("Haus"));
        QCOMPARE(service.shownForm(QStringLiteral("ich")), QStringLiteral("ich"));
    }

    void shippedEnglishLexicon() {
        test::FakeAssets assets;
        assets.realAssets = true;
        await(_db->transaction([](DbSession& s) {
            s.update(Query().where(QStringLiteral("id"), QStringLiteral("p2")),
                     ProfilesCompanion{.languageCode = QStringLiteral("en-GB")});
        }));
        PredictionService service(*_db, &assets);
        await(service.ensureLoaded(QStringLiteral("p2")));
        QCOMPARE(service.suggest(QStringLiteral("wa"), QStringLiteral("i")).mid(0, 2), (QStringList{"was", "want"}));
        QCOMPARE(service.suggest(QStringLiteral("wat"), std::nullopt).mid(0, 2), (QStringList{"watch", "water"}));
        QCOMPARE(service.shownForm(QStringLiteral("i'm")), QStringLiteral("I'm"));
        QVERIFY2(!service.suggest(QStringLiteral("t"), std::nullopt).contains(QStringLiteral("t")),
                 "single letters of the model are no words");
    }

    // The loaded log holds a very long word, control characters, Arabic, an emoji, format
    // characters, a dotted capital I, a lone surrogate and an embedded NUL. Loading must succeed
    // and matching must still work.
    void anyLogContent() {
        const QString longWord = QString(100000, QLatin1Char('w'));
        const QString arabic = QStringLiteral("مرحبا");
        const QString emoji = QStringLiteral("\U0001F600yes");
        await(_db->transaction([=](DbSession& s) {
            log(s, QStringLiteral("p1"),
                {longWord, QStringLiteral("a\x01\x7f b"), arabic, emoji, QStringLiteral("\u200f\u202e"),
                 QStringLiteral("İSTANBUL"), QString(QChar(0xD800)), QString::fromUtf16(u"x\0y", 3)});
        }));
        await(_service->ensureLoaded(QStringLiteral("p1")));
        QCOMPARE(_service->suggest(QStringLiteral("ww"), std::nullopt), QStringList{longWord});
        // The unknown previous word "WWW" does not prevent prefix matches.
        QCOMPARE(_service->suggest(QStringLiteral("مر"), QStringLiteral("WWW")), QStringList{arabic});
        QCOMPARE(_service->suggest(QStringLiteral("\U0001F600"), std::nullopt), QStringList{emoji.toLower()});
        // The inner space is kept, so a log entry is one key and is not split into words.
        QCOMPARE(_service->suggest(QStringLiteral("a\x01"), std::nullopt), QStringList{"a\x01\x7f b"});
        // The empty prefix still returns at most eight suggestions.
        QCOMPARE(_service->suggest(QString(), std::nullopt).size(), 8);
        // The key is compared with QString::toLower of the logged text.
        QCOMPARE(_service->suggest(QStringLiteral("İ"), std::nullopt),
                 QStringList{QStringLiteral("İSTANBUL").toLower()});
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPredictionService)
#include "tst_prediction_service.moc"
