/*
 * Exercises BoardRefresher, which rewrites a seeded profile's board into another label language,
 * against a fake asset bundle and a fresh SQLite database per test. init seeds a German profile
 * from a two-page starter plus French and Spanish label files. Each test then edits buttons
 * directly or through ButtonEditor, calls sync or syncIfChanged, and compares the rows read back.
 * The tests pin down which fields a refresh may touch, which edits it must leave alone, how
 * speaker forms are picked, and that bad input leaves the board as it was. Two tests use the
 * shipped resource bundle instead of the fakes.
 */
#include "data/db/app_database.h"
#include "features/edit/button_editor.h"
#include "data/repositories/board_refresher.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/vocab_seeder.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace kalvo;
using kalvo::test::await;

namespace {

// Shorthand that builds a QString from a UTF-8 literal, so the non-ASCII labels, including the
// Hebrew ones, convert correctly.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Two starter pages; French labels partly from the label file, partly from the starter itself.
const char* const kStarter = R"({
  "pages": [
    {"id": "home", "name": "Home", "buttons": [
      {"id": "i", "r": 0, "c": 0, "labels": {"en": "I", "de": "ich"}, "color": "people"},
      {"id": "want", "r": 0, "c": 1, "labels": {"en": "want", "de": "will"}, "sym": "want.svg", "color": "verb"},
      {"id": "cat", "r": 1, "c": 0, "labels": {"en": "cat", "de": "Katze"}, "sym": "animals/cat.svg"},
      {"id": "food", "r": 1, "c": 1, "labels": {"en": "Food", "de": "Essen"}, "kind": "folder", "target": "food",
       "color": "folder"},
      {"id": "hello", "r": 2, "c": 0, "labels": {"en": "hello", "de": "hallo"}}
    ]},
    {"id": "food", "name": "Food", "buttons": [
      {"id": "apple", "r": 0, "c": 0, "labels": {"en": "apple", "de": "Apfel", "fr": "pomme"}, "sym": "apple.svg"},
      {"id": "secret", "r": 0, "c": 1, "labels": {"en": "secret", "de": "geheim"}}
    ]}
  ]
})";

// French labels keyed by starter button id. "apple" is absent here, so its French text can only
// come from the starter's own "fr" label. "secret" has the same text as in English.
const char* const kFrench = R"({"i": "je", "want": "veux", "cat": "chat", "food": "Manger", "hello": "salut",
                                "secret": "secret"})";

// Parses a fresh copy of kStarter, lets the callback break exactly one field, and returns the
// result, so every failure row differs from the valid starter in a single place.
QByteArray starterWith(const std::function<void(nlohmann::json&)>& change) {
    auto j = nlohmann::json::parse(kStarter);
    change(j);
    return QByteArray::fromStdString(j.dump());
}

// The starter with a label in another language nested far deeper than any real file (printing it recursed until
// the stack ran out).
QByteArray starterWithDeepLabel() {
    // Replaces the German label of "secret" with 100,000 opening brackets followed by as many
    // closing ones, so the JSON stays well formed and only its depth is extreme.
    QByteArray starter(kStarter);
    return starter.replace(R"("de": "geheim")", "\"de\": " + QByteArray(100000, '[') + QByteArray(100000, ']'));
}

} // namespace

// Qt Test calls init before each private slot and cleanup after it, so every test starts from a
// freshly seeded profile.
class TestBoardRefresher : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Recreated in every init on a new file, so no test sees rows left by another.
    std::unique_ptr<AppDatabase> _db;
    // Reset in init; a test may overwrite an entry before syncing to feed a different starter or
    // label file.
    test::FakeAssets _assets;
    QString _profile;
    // Counter that gives each test's database its own file, db1.sqlite, db2.sqlite and so on,
    // inside the one temporary directory shared by all tests.
    int _files = 0;

    void sync(const char* language) {
        // Builds a new refresher and LabelLanguages over the current _assets on each call, then
        // waits for the sync to finish.
        BoardRefresher refresher(*_db, _assets, std::make_shared<LabelLanguages>(_assets));
        await(refresher.sync(_profile, q(language)));
    }
    std::vector<BoardButton> board() {
        // Ordered by page, row and column, so two reads of an unchanged board compare element by
        // element with ==.
        return await(_db->boardButtons.get(Query().orderBy(q("page_id")).orderBy(q("row")).orderBy(q("col"))));
    }
    // Returns the sorted labels of all buttons. If any button's speakText differs from its label,
    // it instead returns a one-item list naming that button, which makes the QCOMPARE it feeds
    // fail.
    QStringList labels() {
        QStringList out;
        for (const auto& b : board()) {
            if (b.speakText != b.label)
                return {q("speakText differs for ") + b.label};
            out << b.label;
        }
        out.sort();
        return out;
    }
    // Uses getSingle, so the caller must pick a label that only one button carries at that moment.
    BoardButton button(const QString& label) {
        return await(_db->boardButtons.getSingle(Query().where(q("label"), label)));
    }
    // Fails the test unless the update reports exactly one changed row for that label.
    void change(const QString& label, BoardButtonsCompanion c) {
        QCOMPARE(await(_db->boardButtons.update(Query().where(q("label"), label), c)), 1);
    }

private Q_SLOTS:
    void init() {
        // The counter is incremented before use, so the first test's file is db1.sqlite.
        _db = std::make_unique<AppDatabase>(_dir.filePath(q("db%1.sqlite").arg(++_files)), _dir.path());
        _assets = test::FakeAssets();
        _assets.files[q("assets/vocab/starter.json")] = kStarter;
        _assets.files[q("assets/vocab/labels_fr.json")] = kFrench;
        // The Spanish file covers only "want" and "cat".
        _assets.files[q("assets/vocab/labels_es.json")] = R"({"want": "quiero", "cat": "gato"})";
        VocabSeeder seeder(*_db, _assets, std::make_shared<LabelLanguages>(_assets));
        // Seeds the profile in German, so the board starts with labels such as "ich", "will" and
        // "Katze".
        _profile = await(seeder.createSeededProfile(q("de"), q("Kim")));
    }
    void cleanup() { _db.reset(); }

    void germanToFrenchAndBack() {
        const auto german = board();
        sync("fr");
        // "pomme" comes from the starter's own "fr" label, since the French file has no "apple"
        // entry.
        QCOMPARE(labels(), QStringList({"Manger", "chat", "je", "pomme", "salut", "secret", "veux"}));
        sync("de");
        QCOMPARE(board(), german); // the French texts are known labels of the same keys
        // "xx" has neither a label file nor starter labels, so every button falls back to its
        // English label.
        sync("xx");
        QCOMPARE(labels(), QStringList({"Food", "I", "apple", "cat", "hello", "secret", "want"}));
    }

    void userChangesAreKept() {
        // Label and speakText typed over a starter label; the French sync must keep both.
        change(q("ich"), {.label = q("Hallo Welt"), .speakText = q("Hallo Welt")});
        // Relabelled with another language's starter label and given a different bundled symbol.
        // Per the assertions, the label still follows the language and the symbol goes back to the
        // starter's.
        change(q("will"), {.label = q("quiero"), .symbolPath = q("assets/symbols/mulberry/old_want.svg")});
        // A symbol path outside the bundled assets, which the sync keeps.
        change(q("Katze"), {.symbolPath = q("/home/kim/photos/cat.png")});
        // The cleared symbol of the apple button is not kept by the sync: the assertion below
        // expects apple.svg back.
        change(q("Apfel"), {.symbolPath = QString()});
        change(q("hallo"), {.row = 3, .col = 3});             // moved to a cell the starter does not use
        change(q("geheim"), {.hidden = true, .minLevel = 2}); // hidden buttons are refreshed too
        // A page made in edit mode, named after its folder, holding a starter label.
        const Page home = await(_db->pages.getSingle(Query().where(q("name"), q("Home"))));
        // A page that is not in the starter. The assertion below expects its "ich" button to keep
        // that label after the French sync.
        await(_db->pages.insert(PagesCompanion{.id = q("mine"), .boardId = home.boardId, .name = q("Mine")}));
        await(_db->boardButtons.insert(BoardButtonsCompanion{
            .id = q("m"), .pageId = q("mine"), .row = 0, .col = 0, .label = q("ich"), .speakText = q("ich")}));
        const auto before = board();

        sync("fr");
        QCOMPARE(button(q("Hallo Welt")).speakText, q("Hallo Welt"));
        const BoardButton want = button(q("veux")); // another language's starter label counts as unchanged
        // A bare starter symbol name such as "want.svg" is expected under
        // assets/symbols/mulberry/. A name with a folder, like "animals/cat.svg", becomes
        // assets/symbols/animals/cat.svg, as the other editor test expects.
        QCOMPARE(want.symbolPath, q("assets/symbols/mulberry/want.svg"));
        QCOMPARE(button(q("chat")).symbolPath, q("/home/kim/photos/cat.png"));
        QCOMPARE(button(q("pomme")).symbolPath, q("assets/symbols/mulberry/apple.svg"));
        QCOMPARE(button(q("Manger")).symbolPath, QString());
        QCOMPARE(button(q("hallo")).row, 3);
        QCOMPARE(button(q("ich")).pageId, q("mine"));
        const BoardButton secret = button(q("secret"));
        QVERIFY(secret.hidden);
        QCOMPARE(secret.minLevel, 2);

        // Nothing but label, speakText and symbolPath changes, and no button comes or goes.
        const auto after = board();
        QCOMPARE(after.size(), before.size());
        // Rows align because board() orders them the same way each time. Copying back the three
        // refreshable fields makes any other difference, such as position, hidden or minLevel,
        // fail the comparison.
        for (size_t i = 0; i < after.size(); ++i) {
            BoardButton a = after[i];
            a.label = before[i].label;
            a.speakText = before[i].speakText;
            a.symbolPath = before[i].symbolPath;
            QCOMPARE(a, before[i]);
        }
    }

    // Edits made through the editor are remembered per field and survive refreshes into other languages and
    // back; untouched buttons still follow the language.
    void editsMadeInTheEditorSurvive() {
        ButtonEditor editor(*_db);
        // Reads the button, starts a ButtonEdit from its current fields, applies the one change
        // and saves it through the editor. The assertions below rely on the editor recording which
        // fields were changed.
        const auto edit = [&](const QString& label, auto change) {
            const BoardButton b = button(label);
            ButtonEdit e{b.colorKey, b.label, b.speakText, b.symbolPath};
            change(e);
            await(editor.update(b, e));
        };
        edit(q("will"), [](ButtonEdit& e) { e.speakText = q("ich will das"); });
        edit(q("hallo"), [](ButtonEdit& e) { e.symbolPath = q("assets/symbols/mulberry/wave.svg"); });
        edit(q("Apfel"), [](ButtonEdit& e) { e.symbolPath.clear(); });
        edit(q("ich"), [](ButtonEdit& e) { e.label = q("Katze"); }); // a starter label, but typed by a person
        const Page home = await(_db->pages.getSingle(Query().where(q("name"), q("Home"))));
        await(editor.createAt({home.id, 2, 0, q("hallo")})); // added on a starter cell with a starter label

        // Three syncs, so each edit has to survive a round trip through German, not just a single
        // switch of language.
        for (const char* language : {"fr", "de", "fr"})
            sync(language);

        const BoardButton want = button(q("veux"));
        // The edited speakText stays, while the label, which was not edited, becomes French.
        QCOMPARE(want.speakText, q("ich will das"));
        QCOMPARE(want.symbolPath, q("assets/symbols/mulberry/want.svg"));
        QCOMPARE(button(q("salut")).symbolPath, q("assets/symbols/mulberry/wave.svg"));
        // Cleared through the editor, the symbol stays empty, unlike the direct clear in
        // userChangesAreKept.
        QCOMPARE(button(q("pomme")).symbolPath, QString());
        const auto cats = await(_db->boardButtons.get(Query().where(q("label"), q("Katze"))));
        QCOMPARE(cats.size(), size_t(1));
        QCOMPARE(cats[0].row, 0); // the relabelled "ich"; the starter cat became "chat"
        QCOMPARE(button(q("chat")).symbolPath, q("assets/symbols/animals/cat.svg"));
        const BoardButton added = button(q("hallo"));
        // The created button is flagged as added. It keeps its German starter text even though the
        // starter "hello" on the cell next to it became "salut".
        QCOMPARE(added.editedFields, EditedField::added);
        QCOMPARE(added.speakText, q("hallo"));
    }

    // The speaker option picks a label file's feminine or masculine forms; switching back restores the base forms,
    // and a label a person typed stays whatever the speaker.
    void speakerForms() {
        // The feminine form of "hello" is the number 5, not text. "masculine" gives only "want" a
        // form.
        _assets.files[q("assets/vocab/labels_fr.json")] =
            R"({"i": "je", "want": "veux", "cat": "chat", "food": "Manger", "hello": "salut", "secret": "secret",
                "feminine": {"cat": "chatte", "hello": 5}, "masculine": {"want": "veux bien"}})";
        ButtonEditor editor(*_db);
        const BoardButton i = button(q("ich"));
        // "chatte" is the feminine form of "cat", typed here as the label of "ich"; it must stay
        // under every speaker.
        ButtonEdit typed{i.colorKey, q("chatte"), q("chatte"), i.symbolPath}; // a form, but typed by a person
        await(editor.update(i, typed));
        ProfileStore store(*_db);
        BoardRefresher refresher(*_db, _assets, std::make_shared<LabelLanguages>(_assets));
        const auto refreshAs = [&](const QString& speaker) {
            await(store.setOption(_profile, q("speaker"), speaker));
            await(refresher.syncIfChanged(_profile, q("fr"))); // the stamp follows the speaker
        };

        // An empty speaker gives the base forms: the typed "chatte" sits next to the base "chat".
        refreshAs(QString());
        QCOMPARE(labels(), QStringList({"Manger", "chat", "chatte", "pomme", "salut", "secret", "veux"}));
        refreshAs(q("feminine"));
        // "hello" has a form that is not text: it keeps the base label.
        QCOMPARE(labels(), QStringList({"Manger", "chatte", "chatte", "pomme", "salut", "secret", "veux"}));
        refreshAs(q("masculine"));
        QCOMPARE(labels(), QStringList({"Manger", "chat", "chatte", "pomme", "salut", "secret", "veux bien"}));
        refreshAs(q("something else"));
        // An unknown speaker value also falls back to the base forms.
        QCOMPARE(labels(), QStringList({"Manger", "chat", "chatte", "pomme", "salut", "secret", "veux"}));
        QCOMPARE(button(q("chatte")).row, 0); // only the typed one
        sync("de"); // the forms are known labels of their keys
        // The starter cat's "chatte" and the earlier "veux bien" were both recognised and turned
        // back into German, while the typed "chatte" stays.
        QCOMPARE(labels(), QStringList({"Apfel", "Essen", "Katze", "chatte", "geheim", "hallo", "will"}));
    }

    // The shipped Hebrew board: a feminine speaker and back, with a label edited by hand in between.
    void shippedHebrewSpeaker() {
        // Uses the real bundle, so this test depends on the shipped Hebrew starter and its
        // feminine forms.
        ResourceAssetBundle real;
        VocabSeeder seeder(*_db, real, std::make_shared<LabelLanguages>(real));
        _profile = await(seeder.createSeededProfile(q("he"), q("Noa")));
        const Board board = await(_db->boards.getSingle(Query().where(q("profile_id"), _profile)));
        std::vector<QString> pageIds;
        for (const auto& p : await(_db->pages.get(Query().where(q("board_id"), board.id))))
            pageIds.push_back(p.id);
        // Limits the queries to this profile's pages, since the database still holds the German
        // profile seeded in init. Ordering by id aligns the rows for element comparison.
        const Query ofThisBoard = Query().whereIn(q("page_id"), pageIds).orderBy(q("id"));
        const auto masculine = await(_db->boardButtons.get(ofThisBoard));
        const auto labelsNow = [&] {
            QSet<QString> out;
            for (const auto& b : await(_db->boardButtons.get(ofThisBoard)))
                out.insert(b.label);
            return out;
        };
        ButtonEditor editor(*_db);
        // Picks a button by its shipped Hebrew label and gives it a hand-typed label. That label
        // must survive both syncs, and the shipped feminine form of this button must not appear.
        const BoardButton sorry = await(_db->boardButtons.getSingle(Query().whereIn(q("page_id"), pageIds).where(q("label"), q("מצטער"))));
        ButtonEdit mine{sorry.colorKey, q("סליחה ממני"), q("סליחה ממני"), sorry.symbolPath};
        await(editor.update(sorry, mine));

        ProfileStore store(*_db);
        BoardRefresher refresher(*_db, real, std::make_shared<LabelLanguages>(real));
        await(store.setOption(_profile, q("speaker"), q("feminine")));
        await(refresher.sync(_profile, q("he")));
        const QSet<QString> feminine = labelsNow();
        for (const char* expected : {"אוהבת", "רעבה", "עייפה", "לא יודעת", "אוהבת אותך", "סליחה ממני"})
            QVERIFY2(feminine.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!feminine.contains(q("מצטערת")));

        await(store.setOption(_profile, q("speaker"), QString()));
        await(refresher.sync(_profile, q("he")));
        const auto back = await(_db->boardButtons.get(ofThisBoard));
        // Back on the base forms, every button except the edited one must equal its row from
        // before the feminine sync.
        QCOMPARE(back.size(), masculine.size());
        for (size_t i = 0; i < back.size(); ++i) {
            if (back[i].id == sorry.id) {
                QCOMPARE(back[i].label, q("סליחה ממני"));
                continue;
            }
            QCOMPARE(back[i], masculine[i]);
        }
    }

    void brokenLabelFileCountsForNothing() {
        // The French label file cannot be parsed, so none of its entries count as known labels.
        _assets.files[q("assets/vocab/labels_fr.json")] = "[broken";
        change(q("ich"), {.label = q("je"), .speakText = q("je")}); // a label of the broken file is now the user's own
        sync("fr");
        // Only the starter's own "fr" label, "pomme", is translated; the rest fall back to
        // English, and "je" stays as the user's own.
        QCOMPARE(labels(), QStringList({"Food", "cat", "hello", "je", "pomme", "secret", "want"}));
        sync("es");
        // The untouched "will" button picks up the Spanish "quiero", with speakText following the
        // label.
        QCOMPARE(button(q("quiero")).speakText, q("quiero"));
    }

    // Each row either breaks the starter in one way or removes the board; the paired test expects
    // the board to stay unchanged.
    void failuresWriteNothing_data() {
        QTest::addColumn<QByteArray>("starter");
        QTest::addColumn<bool>("withoutBoard");
        QTest::newRow("starter not JSON") << QByteArray("{\"pages\": [") << false;
        // The broken button is on the last page, so a refresh that wrote pages one by one would
        // already have changed the first page.
        QTest::newRow("a button without labels, on the last page")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][1].erase("labels"); }) << false;
        QTest::newRow("a button without r")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0].erase("r"); }) << false;
        QTest::newRow("no label for the language or English") << starterWith([](auto& j) {
            j["pages"][1]["buttons"][1]["labels"] = {{"de", "geheim"}};
        }) << false;
        QTest::newRow("only null labels") << starterWith([](auto& j) {
            // Both the French and the English label are null, leaving no text to use.
            j["pages"][1]["buttons"][1]["labels"] = {{"fr", nullptr}, {"en", nullptr}};
        }) << false;
        QTest::newRow("a label that is not text")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][1]["labels"]["fr"] = 5; }) << false;
        QTest::newRow("a label nested 100,000 levels deep") << starterWithDeepLabel() << false;
        // The starter is valid; here the failure comes from deleting the board.
        QTest::newRow("a profile without a board") << QByteArray(kStarter) << true;
    }
    void failuresWriteNothing() {
        QFETCH(QByteArray, starter);
        QFETCH(bool, withoutBoard);
        _assets.files[q("assets/vocab/starter.json")] = starter;
        // Without the French file, each broken starter row must cause the failure by itself, since
        // the file could otherwise supply the missing labels.
        _assets.files.remove(q("assets/vocab/labels_fr.json")); // the broken rows must fail on their own
        // A Query with no conditions removes every board.
        if (withoutBoard)
            await(_db->boards.remove(Query()));
        const auto before = board();
        sync("fr");
        // Equal ordered row lists show the failed sync wrote nothing.
        QCOMPARE(board(), before);
    }

    void shippedVocabularyRoundTrip() {
        ResourceAssetBundle real;
        VocabSeeder seeder(*_db, real, std::make_shared<LabelLanguages>(real));
        _profile = await(seeder.createSeededProfile(q("de"), q("Real")));
        const Board board = await(_db->boards.getSingle(Query().where(q("profile_id"), _profile)));
        std::vector<QString> pageIds;
        for (const auto& p : await(_db->pages.get(Query().where(q("board_id"), board.id))))
            pageIds.push_back(p.id);
        const Query ofThisBoard = Query().whereIn(q("page_id"), pageIds).orderBy(q("id"));
        const auto german = await(_db->boardButtons.get(ofThisBoard));

        BoardRefresher refresher(*_db, real, std::make_shared<LabelLanguages>(real));
        await(refresher.sync(_profile, q("fr")));
        const auto french = await(_db->boardButtons.get(ofThisBoard));
        int changed = 0;
        // Counts the buttons whose label changed; the rows align because both reads order by id.
        for (size_t i = 0; i < french.size(); ++i)
            changed += french[i].label != german[i].label;
        QVERIFY2(changed > int(german.size()) / 2, "most starter labels differ between German and French");
        await(refresher.sync(_profile, q("de")));
        // Going back to German must reproduce every row exactly.
        QCOMPARE(await(_db->boardButtons.get(ofThisBoard)), german);
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestBoardRefresher)
#include "tst_board_refresher.moc"
