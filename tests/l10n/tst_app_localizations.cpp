/*
 * Tests the localization layer: the per-language text catalogue, the two ways of looking it up,
 * and the UiLanguage switcher that installs translators and sets the default QLocale.
 * lookupAppLocalizations throws std::logic_error for any code outside the catalogue, while
 * appLocalizationsFor falls back to English. Keys are read once from the English translation file,
 * so every language is checked against the same list of messages. Most test slots pair with a
 * _data function, and cleanup restores the default locale that exactTexts and switchLanguage
 * change. Helpers detect Qt's own translations through a line edit's context menu and record
 * LanguageChange events on a widget.
 */
#include "core/languages.h"
#include "l10n/app_localizations.h"
#include "l10n/ui_language.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace kalvo;

using Message = std::function<QString(const AppLocalizations&)>;
// Registers the std::function type with the meta-type system so it can be a QTest data column;
// without this, QFETCH of a Message does not compile.
Q_DECLARE_METATYPE(Message)

namespace {

// The path of the English translation source, taken from the KALVO_ENGLISH_TS macro; readKeys
// parses it and initTestCase names it when the key count is wrong.
const QString kEnglishTs = QStringLiteral(KALVO_ENGLISH_TS);

// The message keys, in the order of the English translation file.
QStringList readKeys() {
    QFile file(kEnglishTs);
    // A file that cannot be opened yields an empty list, which initTestCase reports through its
    // key-count check.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList keys;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Each message element adds its id attribute, in file order; the elements nested inside a
        // message are passed over.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"message") {
            keys << xml.attributes().value(QLatin1StringView("id")).toString();
        }
    }
    return keys;
}

// Builds the exact error text that lookupAppLocalizations is expected to throw, with the requested
// code inserted through %1; for a QLocale the tests pass locale.name().
QString unsupportedMessage(const QString& locale) {
    return QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                          "Please report this problem to the Kalvo AAC developers.")
        .arg(locale);
}

// The error text of a call, or an empty string when it does not throw std::logic_error.
template <class Fn> QString logicErrorOf(Fn&& call) {
    // Only std::logic_error is caught, so any other exception escapes and fails the test function;
    // a call that returns normally gives the empty string, which never equals unsupportedMessage's
    // text.
    try {
        call();
    } catch (const std::logic_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The first entry of a line edit's standard context menu ("&Undo" plus its shortcut in English).
QString undoActionText() {
    QLineEdit edit;
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it;
    // its action texts come from Qt's own translations and so show which Qt translator is
    // installed.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // value(0) gives nullptr for an empty action list, so an empty menu yields an empty string
    // instead of a crash.
    return menu->actions().value(0) ? menu->actions().value(0)->text() : QString();
}

// Looks in Qt's translations folder for any qtbase file of the language; the trailing wildcard
// lets code "zh" match a file such as qtbase_zh_CN.qm.
bool qtShipsTexts(const QString& code) {
    return !QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                .entryList({QStringLiteral("qtbase_%1*.qm").arg(code)})
                .isEmpty();
}

// Records what a screen would see when it retranslates.
class RetranslatingLabel : public QWidget {
public:
    using QWidget::QWidget;
    // Gains one entry per LanguageChange event, so tests can count events and see the text in
    // force when each one arrived.
    QStringList seen;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            // Reads the text while the event is handled, so the entry shows which translators were
            // installed at delivery time.
            seen << qtTrId("goHome");
        }
        // Passes the event on so that QWidget's own handling still runs.
        QWidget::changeEvent(event);
    }
};

} // namespace

class TestAppLocalizations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyLocaleIsComplete_data();
    void everyLocaleIsComplete();
    void exactTexts_data();
    void exactTexts();
    void textsThatReadRightly_data();
    void textsThatReadRightly();
    void codesOutsideTheCatalogue_data();
    void codesOutsideTheCatalogue();
    void localeOverloads_data();
    void localeOverloads();
    void supportedLocales();

    void switchLanguage_data();
    void switchLanguage();
    void widgetsRetranslateOnSwitch();
    void translatorsLiveWithTheSwitcher();

private:
    // Message ids read in initTestCase and shared by every row of everyLocaleIsComplete.
    QStringList _keys;
    // The default locale found at start; cleanup restores it after each test function.
    QLocale _defaultLocale;
};

void TestAppLocalizations::initTestCase() {
    _keys = readKeys();
    // The fixed count catches a file that failed to load or parsed only in part; adding or
    // removing a message means changing it.
    QVERIFY2(_keys.size() == 207, qPrintable(QStringLiteral("%1 keys read from %2").arg(_keys.size()).arg(kEnglishTs)));
    _defaultLocale = QLocale();
}

void TestAppLocalizations::cleanup() {
    QLocale::setDefault(_defaultLocale);
}

void TestAppLocalizations::everyLocaleIsComplete_data() {
    QTest::addColumn<QString>("code");
    // One row per catalogue language, named by its code.
    for (const AppLanguage& language : appLanguages()) {
        QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

void TestAppLocalizations::everyLocaleIsComplete() {
    QFETCH(QString, code);

    // For a catalogued code, all three entry points must agree and report the code unchanged.
    QVERIFY(hasUiTranslation(code));
    QCOMPARE(appLocalizationsFor(code).localeCode(), code);
    const AppLocalizations texts = lookupAppLocalizations(code);
    QCOMPARE(texts.localeCode(), code);
    for (const QString& key : std::as_const(_keys)) {
        // A translation that is empty or only whitespace fails, with the key as the message.
        QVERIFY2(!texts.text(qPrintable(key)).trimmed().isEmpty(), qPrintable(key));
    }

    // The title is identical in every language.
    QCOMPARE(texts.appTitle(), QStringLiteral("Kalvo AAC"));
    QVERIFY2(texts.onboardingTitle().contains(u"Kalvo AAC"), qPrintable(texts.onboardingTitle()));
    // The body must split into six pieces: four numbered lines, a blank line, then a closing line.
    const QStringList lines = texts.onboardingBody().split(u'\n');
    QCOMPARE(lines.size(), 6);
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(lines.at(i).startsWith(QString::number(i + 1) + u'.'), qPrintable(lines.at(i)));
    }
    QVERIFY2(lines.at(2).contains(u"7096"), "the edit-mode line names the default PIN");
    QVERIFY(lines.at(4).isEmpty());
    QVERIFY2(lines.at(5).contains(u"Kalvo AAC"), qPrintable(lines.at(5)));

    // The typed accessors fill the placeholders in braces, so each placeholder must appear exactly
    // once in every language; a translation that drops or doubles one fails here.
    const QString question = texts.text("parentGateQuestion");
    QCOMPARE(question.count(u"{a}"), 1);
    QCOMPARE(question.count(u"{b}"), 1);
    QCOMPARE(texts.text("syncSignedInAs").count(u"{email}"), 1);
    QCOMPARE(texts.text("deleteProfileConfirm").count(u"{name}"), 1);
    QCOMPARE(texts.text("importExistingText").count(u"{name}"), 1);
    QCOMPARE(texts.text("restoreConfirm").count(u"{name}"), 1);
    QCOMPARE(texts.text("restoreConfirm").count(u"{time}"), 1);
    QCOMPARE(texts.text("snapshotButtons").count(u"{count}"), 1);
    QCOMPARE(texts.text("deleteButtonConfirm").count(u"{name}"), 1);
    QCOMPARE(texts.text("deleteSnapshotConfirm").count(u"{name}"), 1);
    QCOMPARE(texts.text("deleteFolderPages").count(u"{name}"), 1);
    QCOMPARE(texts.text("printFolderTarget").count(u"{page}"), 1);
    QCOMPARE(texts.text("printFolderTarget").count(u"{sheet}"), 1);
    QCOMPARE(texts.text("usageHomeShare").count(u"{percent}"), 1);
    // After formatting, no brace may remain, which shows both {a} and {b} were replaced.
    QVERIFY(!texts.parentGateQuestion(3, 7).contains(u'{'));
    QVERIFY(texts.syncSignedInAs(QStringLiteral("ann")).contains(u"ann"));
    QVERIFY(!texts.syncSignedInAs(QStringLiteral("ann")).contains(u'{'));
}

void TestAppLocalizations::exactTexts_data() {
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // Each row pairs an accessor, wrapped as a Message, with the expected English and German
    // texts; the comparison is exact, so dashes, ellipses and apostrophes must match character for
    // character.
    QTest::newRow("goHome") << Message(&AppLocalizations::goHome) << QStringLiteral("Home")
                            << QStringLiteral("Startseite");
    QTest::newRow("appTitle") << Message(&AppLocalizations::appTitle) << QStringLiteral("Kalvo AAC")
                              << QStringLiteral("Kalvo AAC");
    QTest::newRow("hideHint, en dash") << Message(&AppLocalizations::hideHint)
                                       << QStringLiteral("Hidden buttons keep their slot so nothing moves.")
                                       << QStringLiteral(
                                              "Ausgeblendete Tasten behalten ihren Platz – nichts verrutscht.");
    QTest::newRow("keyboardHint, ellipsis")
        << Message(&AppLocalizations::keyboardHint) << QStringLiteral("Type your message…")
        << QStringLiteral("Nachricht eingeben…");
    QTest::newRow("phrasesEmpty, em dash")
        << Message(&AppLocalizations::phrasesEmpty)
        << QStringLiteral("No phrases yet. Add sentences you use often — one tap speaks them.")
        << QStringLiteral("Noch keine Sätze. Speichere häufige Sätze – ein Tipp spricht sie aus.");
    QTest::newRow("onboardingStart, apostrophe") << Message(&AppLocalizations::onboardingStart)
                                                 << QStringLiteral("Let's talk!") << QStringLiteral("Los geht's!");
    // The accessor carries a trailing underscore because delete is a reserved word.
    QTest::newRow("delete, a C++ keyword")
        << Message(&AppLocalizations::delete_) << QStringLiteral("Delete") << QStringLiteral("Löschen");
    QTest::newRow("onboardingBody")
        << Message(&AppLocalizations::onboardingBody)
        << QStringLiteral("1. Tap symbols – they are spoken and collected at the top.\n"
                          "2. Tap the sentence bar to speak the whole sentence.\n"
                          "3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.\n"
                          "4. Everything works offline – cloud sync is optional.\n"
                          "\n"
                          "Kalvo AAC is free forever.")
        << QStringLiteral("1. Tippe Symbole an – sie werden gesprochen und oben gesammelt.\n"
                          "2. Tippe die Satzleiste, um den ganzen Satz zu sprechen.\n"
                          "3. Bearbeitungsmodus (Schloss-Symbol, PIN 7096): Tasten ändern, Fotos hinzufügen, "
                          "Profile verwalten.\n"
                          "4. Alles funktioniert offline – Cloud-Sync ist optional.\n"
                          "\n"
                          "Kalvo AAC ist für immer kostenlos.");
    QTest::newRow("parentGateQuestion 3, 7")
        << Message([](const AppLocalizations& texts) { return texts.parentGateQuestion(3, 7); })
        << QStringLiteral("Please solve: 3 × 7 = ?") << QStringLiteral("Bitte rechnen: 3 × 7 = ?");
    // Under the German default locale, QLocale formatting would give 12.345; the expected text
    // keeps 12345 and a plain minus sign.
    QTest::newRow("parentGateQuestion without group separators")
        << Message([](const AppLocalizations& texts) { return texts.parentGateQuestion(12345, -6); })
        << QStringLiteral("Please solve: 12345 × -6 = ?") << QStringLiteral("Bitte rechnen: 12345 × -6 = ?");
    QTest::newRow("syncSignedInAs ann") << Message([](const AppLocalizations& texts) {
        return texts.syncSignedInAs(QStringLiteral("ann"));
    }) << QStringLiteral("Signed in as ann")
                                        << QStringLiteral("Angemeldet als ann");
    // The argument is inserted literally: a %1 or {email} inside it must not be expanded a second
    // time.
    QTest::newRow("syncSignedInAs inserts verbatim") << Message([](const AppLocalizations& texts) {
        return texts.syncSignedInAs(QStringLiteral("a%1{email}@example.org"));
    }) << QStringLiteral("Signed in as a%1{email}@example.org")
                                                     << QStringLiteral("Angemeldet als a%1{email}@example.org");
}

void TestAppLocalizations::exactTexts() {
    QFETCH(Message, message);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // The German default locale shows that the numbers do not follow QLocale's formatting.
    QLocale::setDefault(QLocale(QLocale::German));
    // Both lookups name their code explicitly, so the German default locale does not choose the
    // language.
    QCOMPARE(message(lookupAppLocalizations(QStringLiteral("en"))), english);
    QCOMPARE(message(lookupAppLocalizations(QStringLiteral("de"))), german);
}

// Translations that once read wrongly: a question shouted, a tooltip that said the wrong thing, a missing noun,
// a title that promised adults only, pitch that read as volume.
void TestAppLocalizations::textsThatReadRightly_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");
    // Each row gives a language code, a raw key and the exact text expected; the key is a
    // QByteArray because text is passed a C string.
    QTest::newRow("tr attentionText") << "tr" << QByteArray("attentionText") << QStringLiteral("Bakar mısınız?");
    QTest::newRow("pl attentionButton") << "pl" << QByteArray("attentionButton") << QStringLiteral("Zawołaj");
    QTest::newRow("el languageNoVoice")
        << "el" << QByteArray("languageNoVoice")
        << QStringLiteral("Αυτή η συσκευή δεν έχει φωνή για αυτή τη γλώσσα. Μπορείς να εγκαταστήσεις μία φωνή από τις "
                          "ρυθμίσεις συστήματος.");
    QTest::newRow("zh parentGateTitle") << "zh" << QByteArray("parentGateTitle") << QStringLiteral("家长验证");
    QTest::newRow("ko parentGateTitle") << "ko" << QByteArray("parentGateTitle") << QStringLiteral("보호자 확인");
    QTest::newRow("es attentionText") << "es" << QByteArray("attentionText") << QStringLiteral("¡Disculpe!");
    QTest::newRow("sw boardExchange") << "sw" << QByteArray("boardExchange")
                                      << QStringLiteral("Kubadilishana mbao za mawasiliano (Open Board Format)");
    QTest::newRow("sw settingsPitch") << "sw" << QByteArray("settingsPitch") << QStringLiteral("Mwinuko wa sauti");
}

void TestAppLocalizations::textsThatReadRightly() {
    QFETCH(QString, code);
    QFETCH(QByteArray, key);
    // QTEST fetches the "text" column and compares it with the translation looked up.
    QTEST(lookupAppLocalizations(code).text(key.constData()), "text");
}

void TestAppLocalizations::codesOutsideTheCatalogue_data() {
    QTest::addColumn<QString>("code");

    // Lookup by string is exact: region suffixes, a different case, padding and the empty string
    // are rejected rather than normalised.
    QTest::newRow("unknown") << QStringLiteral("xx");
    QTest::newRow("with region") << QStringLiteral("en-US");
    QTest::newRow("underscore region") << QStringLiteral("de_AT");
    QTest::newRow("upper case") << QStringLiteral("DE");
    QTest::newRow("padded") << QStringLiteral(" de");
    QTest::newRow("empty") << QString();
}

void TestAppLocalizations::codesOutsideTheCatalogue() {
    QFETCH(QString, code);

    QVERIFY(!hasUiTranslation(code));
    // The throwing lookup must quote the code verbatim; for example, " de" appears with its
    // leading space.
    QCOMPARE(logicErrorOf([&] { lookupAppLocalizations(code); }), unsupportedMessage(code));
    // The non-throwing lookup falls back to English for each of these codes.
    const AppLocalizations fallback = appLocalizationsFor(code);
    QCOMPARE(fallback.localeCode(), QStringLiteral("en"));
    QCOMPARE(fallback.goHome(), QStringLiteral("Home"));
}

void TestAppLocalizations::localeOverloads_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code"); // empty: not in the catalogue

    // The QLocale overloads reduce a locale to its language: region and script are dropped, the
    // old iw maps to he, and three-letter codes such as fil and yue are kept.
    QTest::newRow("region ignored") << QLocale(QStringLiteral("de_AT")) << QStringLiteral("de");
    QTest::newRow("pt_BR") << QLocale(QStringLiteral("pt_BR")) << QStringLiteral("pt");
    QTest::newRow("zh_HK is still zh") << QLocale(QStringLiteral("zh_HK")) << QStringLiteral("zh");
    QTest::newRow("script ignored") << QLocale(QStringLiteral("sr_Latn_RS")) << QStringLiteral("sr");
    QTest::newRow("deprecated iw") << QLocale(QStringLiteral("iw_IL")) << QStringLiteral("he");
    QTest::newRow("three letters") << QLocale(QStringLiteral("fil_PH")) << QStringLiteral("fil");
    QTest::newRow("yue") << QLocale(QStringLiteral("yue")) << QStringLiteral("yue");
    // An empty expected code means neither overload may find a catalogue entry; QLocale::c() and
    // wuu are expected to land here as well.
    QTest::newRow("not in catalogue") << QLocale(QStringLiteral("fo_FO")) << QString();
    QTest::newRow("C locale") << QLocale::c() << QString();
    QTest::newRow("language Qt lacks") << QLocale(QStringLiteral("wuu")) << QString();
}

void TestAppLocalizations::localeOverloads() {
    QFETCH(QLocale, locale);
    QFETCH(QString, code);

    // The failure branch expects locale.name() in the error and English from the fallback.
    if (code.isEmpty()) {
        QCOMPARE(logicErrorOf([&] { lookupAppLocalizations(locale); }), unsupportedMessage(locale.name()));
        QCOMPARE(appLocalizationsFor(locale).localeCode(), QStringLiteral("en"));
    } else {
        QCOMPARE(lookupAppLocalizations(locale).localeCode(), code);
        QCOMPARE(appLocalizationsFor(locale).localeCode(), code);
    }
}

void TestAppLocalizations::supportedLocales() {
    // One QLocale per catalogue language, in catalogue order, which lets index i be matched with
    // appLanguages().at(i).
    const QList<QLocale> locales = kalvoSupportedLocales();
    QCOMPARE(locales.size(), qsizetype(appLanguages().size()));
    int unknownToQt = 0;
    for (qsizetype i = 0; i < locales.size(); ++i) {
        const QString code = appLanguages().at(std::size_t(i)).code;
        // A language Qt has no data for comes back as QLocale::C and is counted instead of
        // compared; every other entry must map back to its catalogue code exactly.
        if (locales.at(i).language() == QLocale::C) {
            ++unknownToQt;
        } else {
            QCOMPARE(QLocale::languageToCode(locales.at(i).language()), code);
        }
    }
    // At most ten such languages are tolerated.
    QVERIFY2(unknownToQt <= 10, "only a few catalogue languages lack Qt locale data");
    // English must come first in the list.
    QCOMPARE(locales.first().language(), QLocale::English);
}

void TestAppLocalizations::switchLanguage_data() {
    QTest::addColumn<QString>("code");
    // installed is the code the switcher ends on, toolkitTranslated says whether Qt's own widget
    // texts should differ from English, and defaultLanguage is what QLocale() reports afterwards.
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("toolkitTranslated");
    QTest::addColumn<QLocale::Language>("defaultLanguage");

    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("de") << true << QLocale::German;
    QTest::newRow("zh finds Qt's zh_CN") << QStringLiteral("zh") << QStringLiteral("zh") << true << QLocale::Chinese;
    QTest::newRow("sw, no Qt texts") << QStringLiteral("sw") << QStringLiteral("sw") << false << QLocale::Swahili;
    // A code Qt has no locale data for still installs the app texts, but the default QLocale is
    // expected to stay English.
    QTest::newRow("wuu, unknown to Qt") << QStringLiteral("wuu") << QStringLiteral("wuu") << false << QLocale::English;
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("en") << false << QLocale::English;
    // A code outside the catalogue leaves the switcher on English.
    QTest::newRow("outside the catalogue") << QStringLiteral("xx") << QStringLiteral("en") << false << QLocale::English;
}

// Starts from French, so a translator left over from the previous language would show.
void TestAppLocalizations::switchLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, installed);
    QFETCH(bool, toolkitTranslated);
    QFETCH(QLocale::Language, defaultLanguage);

    // Taken before any switch, so it is the untranslated text; the "&Undo" prefix confirms it is
    // English.
    const QString englishUndo = undoActionText();
    QVERIFY2(englishUndo.startsWith(u"&Undo"), qPrintable(englishUndo));
    // Without Qt's French and German texts, neither the French start nor the de row could show a
    // change.
    QVERIFY2(qtShipsTexts(QStringLiteral("fr")) && qtShipsTexts(QStringLiteral("de")),
             "Qt's own translations (Debian package qt6-translations-l10n) are installed");
    // The sw row only proves something when Qt lacks Swahili texts, so it is skipped otherwise.
    if (code == u"sw" && qtShipsTexts(code)) {
        QSKIP("This Qt ships Swahili texts; the row needs a language without them.");
    }

    UiLanguage ui;
    ui.setLanguage(QStringLiteral("fr"));
    // The French start must already translate Qt's menu, otherwise a translator left over from it
    // could not be detected.
    QVERIFY(!undoActionText().startsWith(u"&Undo"));
    QSignalSpy changed(&ui, &UiLanguage::changed);

    // Exactly one changed signal is expected for this switch, whatever the target.
    ui.setLanguage(code);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ui.current().localeCode(), installed);
    QCOMPARE(qtTrId("goHome"), lookupAppLocalizations(installed).goHome());
    // A French Qt translator left installed would make this differ from English even in rows that
    // expect false.
    QCOMPARE(undoActionText() != englishUndo, toolkitTranslated);
    QCOMPARE(QLocale().language(), defaultLanguage);
}

void TestAppLocalizations::widgetsRetranslateOnSwitch() {
    QWidget window;
    auto* label = new RetranslatingLabel(&window);
    // Delivers the events posted while the widget was built, then clears its record, so only
    // events caused by a switch are counted.
    QCoreApplication::sendPostedEvents();
    label->seen.clear();

    UiLanguage ui;
    QSignalSpy changed(&ui, &UiLanguage::changed);
    ui.setLanguage(QStringLiteral("de"));
    // QTRY_VERIFY spins the event loop until the posted LanguageChange arrives.
    QTRY_VERIFY(!label->seen.isEmpty());
    // Delivers any further posted events before the recorded texts are checked.
    QCoreApplication::sendPostedEvents();
    // The event is posted, so even a screen nested in another sees the whole new language, never a mix.
    for (const QString& text : std::as_const(label->seen)) {
        QCOMPARE(text, QStringLiteral("Startseite"));
    }

    label->seen.clear();
    // Switching again to the language already installed must neither emit changed nor post an
    // event.
    ui.setLanguage(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(changed.size(), 1);
    QVERIFY2(label->seen.isEmpty(), "switching to the installed language does nothing");

    ui.setLanguage(QStringLiteral("sw"));
    QTRY_VERIFY(!label->seen.isEmpty());
    // The last event must see the Swahili texts, and changed has fired exactly twice.
    QCOMPARE(label->seen.last(), lookupAppLocalizations(QStringLiteral("sw")).goHome());
    QCOMPARE(changed.size(), 2);
}

// The switcher owns its translators: they exist only from its first setLanguage until it is
// destroyed.
void TestAppLocalizations::translatorsLiveWithTheSwitcher() {
    {
        UiLanguage ui;
        QCOMPARE(ui.current().localeCode(), QStringLiteral("en"));
        // qtTrId returns the id itself when no translator knows it.
        QVERIFY2(qtTrId("goHome") == u"goHome", "nothing is installed before the first switch");

        QSignalSpy changed(&ui, &UiLanguage::changed);
        // Even a switch to en, which current already reports, emits changed once, because nothing
        // was installed yet.
        ui.setLanguage(QStringLiteral("en"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(qtTrId("goHome"), QStringLiteral("Home"));
        ui.setLanguage(QStringLiteral("de"));
        QCOMPARE(qtTrId("goHome"), QStringLiteral("Startseite"));
    }
    // After the switcher is destroyed, ids translate to themselves and Qt's menu is English again,
    // so every translator it installed was removed.
    QCOMPARE(qtTrId("goHome"), QStringLiteral("goHome"));
    QVERIFY(undoActionText().startsWith(u"&Undo"));
}

QTEST_MAIN(TestAppLocalizations)
#include "tst_app_localizations.moc"
