/*
 * Tests the vocabulary seeder, which creates a profile with a board built from a starter JSON file
 * and per-language label files read through an asset bundle. Most tests use fake assets holding a
 * small starter that exercises each rule. They check which label each button gets and how symbol
 * paths, colours, kinds and folder targets are filled in. They also check that malformed input
 * fails before any row is kept. Label-file decoding, including feminine and masculine forms, is
 * tested directly. The last tests read the real bundled assets to check the shipped vocabulary and
 * its label files.
 */
#include "core/languages.h"
#include "data/db/app_database.h"
#include "data/repositories/starter_format.h"
#include "data/repositories/profile_store.h"
#include "data/repositories/vocab_seeder.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <nlohmann/json.hpp>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// A small starter vocabulary that shows every rule: a home page, a folder with and without a known target,
// symbols in both forms, missing colour and kind, and labels with gaps (a null label is a gap).
const char* const kStarter = R"({
  "pages": [
    {"id": "home", "name": "Home", "buttons": [
      {"id": "i", "r": 0, "c": 0, "labels": {"en": "I", "de": "ich", "fr": "je"}, "color": "people"},
      {"id": "want", "r": 0, "c": 1, "labels": {"en": "want", "de": "will"}, "sym": "want_,_to.svg", "color": "verb"},
      {"id": "cat", "r": 1, "c": 0, "labels": {"en": "cat"}, "sym": "animals/cat.svg"},
      {"id": "food", "r": 1, "c": 1, "labels": {"en": "Food", "de": "Essen"}, "kind": "folder", "target": "food",
       "color": "folder", "sym": ""},
      {"id": "lost", "r": 2, "c": 0, "labels": {"en": "Lost"}, "kind": "folder", "target": "nowhere"},
      {"id": "five", "r": 2, "c": 1, "labels": {"en": "5", "de": null}, "sym": null, "color": null, "kind": null}
    ]},
    {"id": "food", "name": "Food", "buttons": [
      {"id": "apple", "r": 0, "c": 0, "labels": {"en": "apple", "de": "Apfel", "fr": "pomme"}}
    ]},
    {"id": "empty", "name": "Empty", "buttons": []}
  ]
})";

// Parses the small starter, lets the caller edit the JSON tree, and serialises it again, so each
// malformed case differs from a valid file in exactly one place.
QByteArray starterWith(const std::function<void(nlohmann::json&)>& change) {
    auto j = nlohmann::json::parse(kStarter);
    change(j);
    return QByteArray::fromStdString(j.dump());
}

using Labels = QMap<QString, QString>;

// Far deeper than any real file: printing such a value recursed until the stack ran out.
QByteArray nested(int levels) {
    // Builds levels opening brackets followed by as many closing ones, e.g. nested(3) gives
    // "[[[]]]": valid JSON whose depth alone is what a case tests.
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

} // namespace

class TestVocabSeeder : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    test::FakeAssets _assets;
    int _files = 0;

    // Each call builds a new seeder over the current database and fake assets, with the label
    // languages listed from the same fake assets.
    VocabSeeder seeder() { return VocabSeeder(*_db, _assets, std::make_shared<LabelLanguages>(_assets)); }

    // Keys buttons by label, so a later button with the same label replaces an earlier one; the
    // labels seeded from the small starter are distinct in each tested language.
    std::map<QString, BoardButton> buttonsByLabel() {
        std::map<QString, BoardButton> out;
        for (const auto& b : await(_db->boardButtons.get()))
            out[b.label] = b;
        return out;
    }

private Q_SLOTS:
    void init() {
        // Naming the file after the current test function plus a counter keeps each data row,
        // which reruns init, on its own file.
        _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("%1-%2.sqlite").arg(QTest::currentTestFunction()).arg(++_files)),
                                            _dir.path());
        // Resetting the fakes clears the recorded reads and any starter or label file a previous
        // test replaced.
        _assets = test::FakeAssets();
        _assets.files[QStringLiteral("assets/vocab/starter.json")] = kStarter;
        _assets.files[QStringLiteral("assets/vocab/labels_fr.json")] = R"({"want": "veux", "food": "Manger"})";
        // The German label file holds a value that must never show up, and labelsPerLanguage
        // checks that it is never read.
        _assets.files[QStringLiteral("assets/vocab/labels_de.json")] = R"({"i": "NEVER READ"})";
    }
    void cleanup() { _db.reset(); }

    // Trace for "fr": i keeps the starter's "je" since the label file lacks it, want and food take
    // "veux" and "Manger" from the label file, and apple uses the starter's "pomme"; for "de", cat
    // has no German label and falls back to "cat".
    void labelsPerLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels"); // of i, want, food and apple
        QTest::newRow("German from the starter, English where it has none")
            << "de" << QStringList{"ich", "will", "Essen", "Apfel"};
        QTest::newRow("label file first, then the starter's own, then English")
            << "fr" << QStringList{"je", "veux", "Manger", "pomme"};
        QTest::newRow("unknown language: English") << "xx" << QStringList{"I", "want", "Food", "apple"};
    }
    void labelsPerLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        const QString id = await(seeder().createSeededProfile(language, QStringLiteral("Kim")));
        const Profile p = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
        QCOMPARE(p.languageCode, language);
        QCOMPARE(p.name, QStringLiteral("Kim"));
        QSet<QString> got;
        for (const auto& b : await(_db->boardButtons.get())) {
            // Every seeded button speaks the same text it shows.
            QCOMPARE(b.speakText, b.label);
            got.insert(b.label);
        }
        // cat, Lost and 5 have no label but English in any tested language (five's German is
        // null), so every row expects their English text.
        labels << QStringLiteral("cat") << QStringLiteral("Lost") << QStringLiteral("5");
        QStringList sorted(got.begin(), got.end());
        sorted.sort();
        labels.sort();
        QCOMPARE(sorted, labels);
        QVERIFY2(!_assets.reads.contains(QStringLiteral("assets/vocab/labels_de.json")),
                 "German takes its labels from the starter file only");
    }

    void rowsOfTheSeededBoard() {
        const QString id = await(seeder().createSeededProfile(QStringLiteral("de"), QStringLiteral("Kalvo")));
        // The starter file holds no board name, yet the seeded board is expected to be named
        // Starter.
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(board.name, QStringLiteral("Starter"));
        const auto pages = await(_db->pages.get(Query().where(QStringLiteral("board_id"), board.id)));
        QCOMPARE(pages.size(), size_t(3));
        // Pages are expected back in starter order, so index 0 is home and index 1 is food; the
        // empty page is still written, making three.
        const Page home = pages[0];
        QCOMPARE(home.name, QStringLiteral("Home"));
        QCOMPARE(board.rootPageId, home.id);

        auto b = buttonsByLabel();
        QCOMPARE(b["ich"].symbolPath, QString());
        QCOMPARE(b["ich"].colorKey, QStringLiteral("people"));
        // A bare symbol file name gains the mulberry folder, while one with a subfolder such as
        // animals/cat.svg goes straight under assets/symbols.
        QCOMPARE(b["will"].symbolPath, QStringLiteral("assets/symbols/mulberry/want_,_to.svg"));
        QCOMPARE(b["cat"].symbolPath, QStringLiteral("assets/symbols/animals/cat.svg"));
        // Without a colour or kind, a button becomes a word coloured as a noun.
        QCOMPARE(b["cat"].colorKey, QStringLiteral("noun"));
        QCOMPARE(b["cat"].kind, QStringLiteral("word"));
        QCOMPARE(b["cat"].targetPageId, std::nullopt);
        QCOMPARE(b["Essen"].kind, QStringLiteral("folder"));
        // The starter's target "food" becomes the generated id of the food page, not the starter
        // key.
        QCOMPARE(b["Essen"].targetPageId, std::optional<QString>(pages[1].id));
        // An empty sym string gives an empty path, just like a missing one.
        QCOMPARE(b["Essen"].symbolPath, QString());
        // Lost is a folder whose target "nowhere" names no page, so it is kept with no target
        // instead of failing the seeding.
        QCOMPARE(b["Lost"].targetPageId, std::nullopt);
        QCOMPARE(b["5"].kind, QStringLiteral("word")); // null kind, colour and symbol take their defaults
        QCOMPARE(b["5"].colorKey, QStringLiteral("noun"));
        QCOMPARE(b["Apfel"].pageId, pages[1].id);
        QCOMPARE(b["Apfel"].row, 0);
        QCOMPARE(b["Apfel"].hidden, false);
        // Button ids are fresh random UUIDs, not the starter's own keys such as "i" or "want".
        for (const auto& [label, button] : b)
            QCOMPARE(QUuid::fromString(button.id).version(), QUuid::Random);
    }

    // Each row breaks one rule; seeding must then fail and leave all four tables empty, so nothing
    // from a partly read starter is kept.
    void malformedStarterWritesNothing_data() {
        QTest::addColumn<QByteArray>("starter");
        QTest::newRow("not JSON") << QByteArray("{\"pages\": [");
        QTest::newRow("pages not an array") << QByteArray(R"({"pages": {}})");
        QTest::newRow("no home page") << starterWith([](auto& j) { j["pages"][0]["id"] = "start"; });
        QTest::newRow("button without id") << starterWith([](auto& j) { j["pages"][1]["buttons"][0].erase("id"); });
        QTest::newRow("button without r") << starterWith([](auto& j) { j["pages"][1]["buttons"][0].erase("r"); });
        QTest::newRow("c not an integer") << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["c"] = "1"; });
        QTest::newRow("button without labels")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0].erase("labels"); });
        // The seeder asks for German, so a button whose only label is Italian has neither its
        // language nor the English fallback.
        QTest::newRow("no label for the language or English")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["labels"] = {{"it", "mela"}}; });
        QTest::newRow("a label that is a number")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["labels"]["de"] = 5; });
        QTest::newRow("only null labels") << starterWith([](auto& j) {
            j["pages"][1]["buttons"][0]["labels"] = {{"de", nullptr}, {"en", nullptr}};
        });
        // Renaming the empty page to food gives two pages the key food, which a folder target
        // could not tell apart.
        QTest::newRow("a page key used twice") << starterWith([](auto& j) { j["pages"][2]["id"] = "food"; });
        // The grid lays out a page by its largest position, so a huge one would exhaust memory on the board.
        QTest::newRow("a row below 0") << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["r"] = -1; });
        QTest::newRow("a column beyond any board")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["c"] = 10000; });
        QTest::newRow("a row too large for a signed integer")
            << starterWith([](auto& j) { j["pages"][1]["buttons"][0]["r"] = 18446744073709551615u; });
        // Adds an Italian label to apple whose value is a 100,000-level array, so only the depth
        // makes the file invalid.
        QTest::newRow("nested deeper than any real file")
            << QByteArray(kStarter).replace(R"("fr": "pomme")", R"("fr": "pomme", "it": )" + nested(100000));
    }
    void malformedStarterWritesNothing() {
        QFETCH(QByteArray, starter);
        _assets.files[QStringLiteral("assets/vocab/starter.json")] = starter;
        QVERIFY(!failureOf(seeder().createSeededProfile(QStringLiteral("de"), QStringLiteral("Kalvo"))).isEmpty());
        QCOMPARE(await(_db->profiles.get()).size(), size_t(0));
        QCOMPARE(await(_db->boards.get()).size(), size_t(0));
        QCOMPARE(await(_db->pages.get()).size(), size_t(0));
        QCOMPARE(await(_db->boardButtons.get()).size(), size_t(0));
    }

    // Unlike a broken starter, a broken French label file does not stop seeding: the buttons fall
    // back to the starter's labels and then English, so want is seeded as "want".
    void brokenLabelFileFallsBack_data() {
        QTest::addColumn<QByteArray>("labelFile");
        QTest::newRow("not JSON") << QByteArray("[not json");
        QTest::newRow("a label nested 100,000 levels deep") << R"({"i": "moi", "want": )" + nested(100000) + "}";
    }
    void brokenLabelFileFallsBack() {
        QFETCH(QByteArray, labelFile);
        _assets.files[QStringLiteral("assets/vocab/labels_fr.json")] = labelFile;
        await(seeder().createSeededProfile(QStringLiteral("fr"), QStringLiteral("Kim")));
        QVERIFY(buttonsByLabel().count(QStringLiteral("want")) == 1);
    }

    // Only a top-level JSON object is decoded: text values are taken as they are, other values are
    // kept as their compact JSON text, and a malformed, trailing or too deeply nested file yields
    // an empty map rather than a failure.
    void labelFileDecoding_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Labels>("expected");
        QTest::newRow("texts") << QByteArray(R"({"i": "moi", "want": "veux"})")
                               << Labels{{QStringLiteral("i"), QStringLiteral("moi")},
                                         {QStringLiteral("want"), QStringLiteral("veux")}};
        QTest::newRow("a repeated key: the last wins")
            << QByteArray(R"({"i": "moi", "i": "je"})") << Labels{{QStringLiteral("i"), QStringLiteral("je")}};
        QTest::newRow("other values turned into text, after texts")
            << QByteArray(R"({"i": "moi", "n": 5, "b": true, "z": null, "o": {"a": 1}, "l": [1, "x"]})")
            << Labels{{QStringLiteral("i"), QStringLiteral("moi")},         {QStringLiteral("n"), QStringLiteral("5")},
                      {QStringLiteral("b"), QStringLiteral("true")},        {QStringLiteral("z"), QStringLiteral("null")},
                      {QStringLiteral("o"), QStringLiteral(R"({"a":1})")}, {QStringLiteral("l"), QStringLiteral(R"([1,"x"])")}};
        QTest::newRow("not an object") << QByteArray(R"(["moi"])") << Labels{};
        QTest::newRow("a text alone") << QByteArray(R"("moi")") << Labels{};
        QTest::newRow("cut off") << QByteArray(R"({"i": "moi")") << Labels{};
        QTest::newRow("something after the object") << QByteArray(R"({"i": "moi"} x)") << Labels{};
        QTest::newRow("nested too deep") << R"({"i": "moi", "want": )" + nested(40) + "}" << Labels{};
    }
    void labelFileDecoding() {
        QFETCH(QByteArray, file);
        QFETCH(Labels, expected);
        QCOMPARE(decodeLabelFile(file), expected);
    }

    // A label file may hold "feminine" and "masculine" objects whose entries override base labels
    // for that speaker; these members never enter the base, and decodeLabelFile returns the same
    // base.
    void labelFormsDecoding_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Labels>("base");
        QTest::addColumn<Labels>("feminine"); // the labels a feminine speaker gets
        QTest::addColumn<Labels>("masculine");
        const Labels base{{QStringLiteral("i"), QStringLiteral("moi")}, {QStringLiteral("tired"), QStringLiteral("las")}};
        const auto with = [&](const char* key, const char* label) {
            Labels l = base;
            l.insert(QString::fromLatin1(key), QString::fromUtf8(label));
            return l;
        };
        QTest::newRow("feminine and masculine forms beside the base")
            << QByteArray(R"({"i": "moi", "tired": "las", "feminine": {"tired": "lasse"}, "masculine": {"i": "lui"}})")
            << base << with("tired", "lasse") << with("i", "lui");
        // A non-text form is skipped on its own, so i stays "moi" for a feminine speaker while
        // tired still becomes "lasse"; the forms may come before the base labels in the file.
        QTest::newRow("a form that is not text keeps the base, the other forms stay")
            << QByteArray(R"({"feminine": {"i": 5, "tired": "lasse"}, "i": "moi", "tired": "las"})") << base
            << with("tired", "lasse") << base;
        // A forms member that is not an object is dropped entirely; unlike other non-text values
        // at the top level, it is not kept as a label either.
        QTest::newRow("a member that is not an object gives no forms and no label")
            << QByteArray(R"({"i": "moi", "tired": "las", "feminine": "lasse", "masculine": ["las"]})") << base
            << base << base;
        QTest::newRow("no forms: the quick path") << QByteArray(R"({"i": "moi", "tired": "las"})") << base << base
                                                  << base;
    }
    void labelFormsDecoding() {
        QFETCH(QByteArray, file);
        QFETCH(Labels, base);
        const LabelForms forms = decodeLabelForms(file);
        QCOMPARE(forms.base, base);
        // A speaker left unset gets the base labels.
        QCOMPARE(forms.labelsFor(Speaker::unset), base);
        QTEST(forms.labelsFor(Speaker::feminine), "feminine");
        QTEST(forms.labelsFor(Speaker::masculine), "masculine");
        QCOMPARE(decodeLabelFile(file), base);
    }

    // The feminine form makes hasSpeakerForms true for fr; seeding for a feminine speaker then
    // shows "veux bien" instead of "veux", keeps the other label-file entries, and stores the
    // speaker as the profile option "speaker".
    void seedingForASpeaker() {
        _assets.files[QStringLiteral("assets/vocab/labels_fr.json")] =
            R"({"want": "veux", "food": "Manger", "feminine": {"want": "veux bien"}})";
        LabelLanguages languages(_assets);
        QVERIFY(await(languages.hasSpeakerForms(QStringLiteral("fr"))));
        QVERIFY(!await(languages.hasSpeakerForms(QStringLiteral("xx"))));
        const QString id =
            await(seeder().createSeededProfile(QStringLiteral("fr"), QStringLiteral("Kim"), Speaker::feminine));
        const auto b = buttonsByLabel();
        QVERIFY(b.count(QStringLiteral("veux bien")) == 1);
        QVERIFY(b.count(QStringLiteral("Manger")) == 1);
        ProfileStore store(*_db);
        QCOMPARE(await(store.options(id)).at(QStringLiteral("speaker")), QStringLiteral("feminine"));
    }

    // German and English are always in the set, even when listing assets fails; French appears
    // only because the fake holds labels_fr.json.
    void labelLanguagesAlwaysHoldGermanAndEnglish() {
        LabelLanguages languages(_assets);
        QCOMPARE(await(languages.get()),
                 (QSet<QString>{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")}));
        _assets.listFails = true;
        LabelLanguages failing(_assets);
        QCOMPARE(await(failing.get()), (QSet<QString>{QStringLiteral("de"), QStringLiteral("en")}));
    }

    // The shipped vocabulary: seeds in every catalogue language, its symbols exist, its label files fit it.
    // Core words that once read as dictionary forms or lacked their subject.
    void labelsThatReadRightly_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // Each row is named by language code and key, e.g. "tr want".
        const auto row = [](const char* code, const char* key, const QString& label) {
            QTest::addRow("%s %s", code, key) << QString::fromLatin1(code) << QString::fromLatin1(key) << label;
        };
        row("tr", "want", QStringLiteral("istiyorum"));
        row("tr", "like_verb", QStringLiteral("seviyorum"));
        row("tr", "can_verb", QStringLiteral("yapabilirim"));
        row("tr", "help", QStringLiteral("yardım et"));
        row("ru", "like_verb", QStringLiteral("мне нравится"));
        row("uk", "like_verb", QStringLiteral("мені подобається"));
        row("es", "stop", QStringLiteral("basta"));
        row("ta", "no", QStringLiteral("இல்லை"));
        row("mk", "describe_all", QStringLiteral("с\u0450"));
    }
    void labelsThatReadRightly() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        ResourceAssetBundle real;
        // Reads the shipped label file for the code and compares the text under the key; at throws
        // if the key is missing.
        const auto file = nlohmann::json::parse(real.readBytes(labelFilePath(code)).toStdString());
        QTEST(QString::fromStdString(file.at(key.toStdString()).get<std::string>()), "label");
    }

    // The shipped Hebrew board for a feminine speaker: every word about the speaker agrees.
    void shippedHebrewForAFeminineSpeaker() {
        ResourceAssetBundle real;
        VocabSeeder shipped(*_db, real, std::make_shared<LabelLanguages>(real));
        // Seeds from the real bundle, so the check covers whatever feminine forms the shipped
        // Hebrew file holds.
        await(shipped.createSeededProfile(QStringLiteral("he"), QStringLiteral("Noa"), Speaker::feminine));
        QSet<QString> labels;
        for (const auto& b : await(_db->boardButtons.get()))
            labels.insert(b.label);
        // Each word about the speaker must appear in its feminine form, and the next loop requires
        // the masculine form to be absent from the whole board.
        for (const char* expected : {"אוהבת", "רעבה", "עייפה", "מצטערת", "לא יודעת", "אוהבת אותך"})
            QVERIFY2(labels.contains(QString::fromUtf8(expected)), expected);
        for (const char* masculine : {"אוהב", "רעב", "עייף", "מצטער", "לא יודע", "אוהב אותך"})
            QVERIFY2(!labels.contains(QString::fromUtf8(masculine)), masculine);
    }

    // Checks the shipped starter and every label file together: each named symbol exists, each
    // label key is a button id, each value is non-empty text, and each speaker form replaces an
    // existing label with a different text.
    void shippedVocabulary() {
        ResourceAssetBundle real;
        const auto starter =
            nlohmann::json::parse(real.readBytes(QStringLiteral("assets/vocab/starter.json")).toStdString());
        // Collects every button id across all pages, so the label file keys can be checked against
        // them later.
        QSet<QString> keys;
        int buttons = 0;
        for (const auto& page : starter["pages"]) {
            for (const auto& b : page["buttons"]) {
                ++buttons;
                keys.insert(QString::fromStdString(b["id"].get<std::string>()));
                // Buttons without sym are skipped; a named symbol must exist in the bundle under
                // the mulberry folder.
                if (b.contains("sym")) {
                    const QString path = QStringLiteral("assets/symbols/mulberry/") +
                                         QString::fromStdString(b["sym"].get<std::string>());
                    QVERIFY2(real.exists(path), qPrintable(path));
                }
            }
        }
        // The shipped starter must hold between 250 and 400 buttons, and this count is reused to
        // check that seeding writes one row per button.
        QVERIFY(buttons >= 250 && buttons <= 400);

        LabelLanguages labelLanguages(real);
        const QSet<QString> withFiles = await(labelLanguages.get());
        for (const AppLanguage& language : appLanguages()) {
            // German and English are skipped: German labels come from the starter, English is
            // their fallback, and both are always listed.
            if (language.code == QLatin1String("de") || language.code == QLatin1String("en"))
                continue;
            QVERIFY2(withFiles.contains(language.code), qPrintable(language.code));
            const auto file =
                nlohmann::json::parse(real.readBytes(labelFilePath(language.code)).toStdString(), nullptr, false);
            QVERIFY2(file.is_object(), qPrintable(language.code));
            // A label of a Cyrillic or Greek language never mixes in a Latin letter that merely looks the same.
            const bool nonLatin =
                language.script == LanguageScript::cyrillic || language.script == LanguageScript::greek;
            // A failed QVERIFY2 here returns only from the lambda, so the loop goes on checking
            // the remaining keys.
            const auto check = [&](const std::string& key, const nlohmann::json& value) {
                QVERIFY2(keys.contains(QString::fromStdString(key)), key.c_str());
                QVERIFY2(value.is_string() && !value.get<std::string>().empty(), key.c_str());
                const QString label = QString::fromStdString(value.get<std::string>());
                if (nonLatin)
                    QVERIFY2(std::none_of(label.begin(), label.end(),
                                          [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; }),
                             qPrintable(language.code + u' ' + label));
            };
            for (auto it = file.begin(); it != file.end(); ++it) {
                // Top-level members other than feminine and masculine are plain labels.
                if (it.key() != "feminine" && it.key() != "masculine") {
                    check(it.key(), it.value());
                    continue;
                }
                // A speaker's form replaces a label of the same file by a different text.
                QVERIFY2(it->is_object() && !it->empty(), qPrintable(language.code));
                for (auto form = it->begin(); form != it->end(); ++form) {
                    check(form.key(), form.value());
                    // contains is checked first, so the lookup runs only for a key present in the
                    // file.
                    QVERIFY2(file.contains(form.key()) && file[form.key()] != form.value(),
                             qPrintable(language.code + u' ' + QString::fromStdString(form.key())));
                }
            }
        }

        // Seeding Arabic from the real bundle must write exactly one button row per starter
        // button.
        VocabSeeder shipped(*_db, real, std::make_shared<LabelLanguages>(real));
        const QString id = await(shipped.createSeededProfile(QStringLiteral("ar"), QStringLiteral("Kalvo")));
        QCOMPARE(await(_db->boardButtons.get()).size(), size_t(buttons));
        QVERIFY(!id.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVocabSeeder)
#include "tst_vocab_seeder.moc"
