/*
 * Checks the language catalogue and the lookups built on it. appLanguages() is a fixed table of
 * 100 AppLanguage rows with English first. languageFor and isSupportedLanguage find a row by its
 * exact code, and localeTagFor gives a row's speech locale. detectSystemLanguage picks a catalogue
 * code from a QLocale and its raw locale name, and matches filters rows by a query. Several tests
 * take their expected rows by index, so they pin the order of the table as well as its content.
 */
#include "core/languages.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kalvo;

namespace kalvo {

// Lets QCOMPARE print a row that differs.
char* toString(const AppLanguage& language) {
    // Joins all six fields, script and direction included, into one line; qstrdup hands QTest a
    // heap copy, which QTest frees after printing.
    const QString text = QStringList{language.code,
                                     language.nativeName,
                                     language.englishName,
                                     language.speechLocale,
                                     toString(language.script),
                                     language.rtl ? QStringLiteral("rtl") : QStringLiteral("ltr")}
                             .join(QStringLiteral(", "));
    return qstrdup(text.toUtf8().constData());
}

} // namespace kalvo

namespace {

// Codes of every row in catalogue order, which is what an empty or blank query must match.
QStringList allCodes() {
    QStringList codes;
    for (const AppLanguage& language : appLanguages()) {
        codes << language.code;
    }
    return codes;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void tableInvariants();
    void sampleRows();
    void scriptText();
    void languageFor_data();
    void languageFor();
    void localeTagFor_data();
    void localeTagFor();
    void qtCanonicalisesDeprecatedSubtags();
    void detectSystemLanguage_data();
    void detectSystemLanguage();
    void catalogueLocalesDetectAsThemselves();
    void matches_data();
    void matches();
};

// Every row must have a lower-case code of two or three letters, a speech locale such as en-US,
// non-empty names and an English name made only of printable ASCII.
void TestLanguages::tableInvariants() {
    const auto& languages = appLanguages();
    QCOMPARE(languages.size(), std::size_t{100});
    QCOMPARE(languages.front().code, QStringLiteral("en"));

    const QRegularExpression codePattern(QStringLiteral("^[a-z]{2,3}$"));
    const QRegularExpression tagPattern(QStringLiteral("^[a-z]{2,3}-[A-Z]{2}$"));
    QSet<QString> codes;
    QSet<QString> rtlCodes;
    for (const AppLanguage& language : languages) {
        QVERIFY2(codePattern.match(language.code).hasMatch(), qPrintable(language.code));
        QVERIFY2(tagPattern.match(language.speechLocale).hasMatch(), qPrintable(language.speechLocale));
        QVERIFY2(!language.nativeName.isEmpty(), qPrintable(language.code));
        QVERIFY2(!language.englishName.isEmpty(), qPrintable(language.code));
        // The class covers space through tilde, so any accent or non-Latin letter in an English
        // name fails.
        QVERIFY2(!language.englishName.contains(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]"))),
                 qPrintable(language.englishName));
        codes.insert(language.code);
        if (language.rtl) {
            rtlCodes.insert(language.code);
        }
    }
    // 100 distinct codes in 100 rows means no code is repeated.
    QCOMPARE(codes.size(), 100);
    // Exactly these eight codes are right-to-left; any other row marked rtl, or any of these
    // missing, fails the comparison.
    const QSet<QString> expectedRtl{QStringLiteral("ar"),  QStringLiteral("ur"), QStringLiteral("fa"),
                                    QStringLiteral("pnb"), QStringLiteral("ps"), QStringLiteral("sd"),
                                    QStringLiteral("ug"),  QStringLiteral("he")};
    QCOMPARE(rtlCodes, expectedRtl);
}

// Whole rows in several scripts, to catch a mangled or reordered field.
void TestLanguages::sampleRows() {
    const auto& languages = appLanguages();
    const AppLanguage english{QStringLiteral("en"),    QStringLiteral("English"), QStringLiteral("English"),
                              QStringLiteral("en-US"), LanguageScript::latin,     false};
    QCOMPARE(languages.at(0), english);
    const AppLanguage mandarin{QStringLiteral("zh"),
                               QStringLiteral("中文（普通话）"),
                               QStringLiteral("Chinese (Mandarin)"),
                               QStringLiteral("zh-CN"),
                               LanguageScript::han,
                               false};
    QCOMPARE(languages.at(1), mandarin);
    const AppLanguage cantonese{QStringLiteral("yue"),   QStringLiteral("粵語"), QStringLiteral("Cantonese"),
                                QStringLiteral("zh-HK"), LanguageScript::han,    false};
    QCOMPARE(languages.at(17), cantonese);
    const AppLanguage westernPunjabi{
        QStringLiteral("pnb"),   QStringLiteral("پنجابی"), QStringLiteral("Punjabi (Western)"),
        QStringLiteral("pa-PK"), LanguageScript::arabic,   true};
    QCOMPARE(languages.at(26), westernPunjabi);
    const AppLanguage hebrew{QStringLiteral("he"),    QStringLiteral("עברית"), QStringLiteral("Hebrew"),
                             QStringLiteral("he-IL"), LanguageScript::hebrew,  true};
    QCOMPARE(languages.at(69), hebrew);
    const AppLanguage basque{QStringLiteral("eu"),    QStringLiteral("Euskara"), QStringLiteral("Basque"),
                             QStringLiteral("eu-ES"), LanguageScript::latin,     false};
    QCOMPARE(languages.at(99), basque);
    QCOMPARE(languages.at(22).englishName, QStringLiteral("Hausa")); // same name in English and natively
    // QCOMPARE cannot print a LanguageScript: ADL finds kalvo::toString, which returns a QString.
    QVERIFY(languages.at(40).script == LanguageScript::myanmar);
}

// Script names are written as the enum name, a dot and the enumerator.
void TestLanguages::scriptText() {
    QCOMPARE(toString(LanguageScript::latin), QStringLiteral("LanguageScript.latin"));
    QCOMPARE(toString(LanguageScript::odia), QStringLiteral("LanguageScript.odia"));
    QCOMPARE(toString(LanguageScript::japanese), QStringLiteral("LanguageScript.japanese"));
}

// Lookup is by exact code: case, region suffixes and padding all make it fail, and a row of -1
// means no match.
void TestLanguages::languageFor_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row"); // index in the catalogue, -1 for none

    QTest::newRow("en") << QStringLiteral("en") << 0;
    QTest::newRow("de") << QStringLiteral("de") << 11;
    QTest::newRow("three letters") << QStringLiteral("yue") << 17;
    QTest::newRow("last row") << QStringLiteral("eu") << 99;
    QTest::newRow("upper case") << QStringLiteral("EN") << -1;
    QTest::newRow("with region") << QStringLiteral("en-US") << -1;
    QTest::newRow("underscore region") << QStringLiteral("de_AT") << -1;
    QTest::newRow("padded") << QStringLiteral(" en") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("unknown") << QStringLiteral("xx") << -1;
}

void TestLanguages::languageFor() {
    QFETCH(QString, code);
    QFETCH(int, row);

    const auto language = kalvo::languageFor(code);
    // isSupportedLanguage must agree with languageFor for every code.
    QCOMPARE(isSupportedLanguage(code), row >= 0);
    if (row < 0) {
        QVERIFY(!language.has_value());
    } else {
        QVERIFY(language.has_value());
        QCOMPARE(*language, appLanguages().at(static_cast<std::size_t>(row)));
    }
}

// A code not in the catalogue, including one in the wrong case, comes back unchanged. A known code
// gives its row's speech locale, whose language part can differ from the code, as yue gives zh-HK.
void TestLanguages::localeTagFor_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tag");

    QTest::newRow("unknown passes through") << QStringLiteral("xx") << QStringLiteral("xx");
    QTest::newRow("wrong case passes through") << QStringLiteral("EN") << QStringLiteral("EN");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("en-US");
    QTest::newRow("pt is European") << QStringLiteral("pt") << QStringLiteral("pt-PT");
    QTest::newRow("es is Castilian") << QStringLiteral("es") << QStringLiteral("es-ES");
    QTest::newRow("yue") << QStringLiteral("yue") << QStringLiteral("zh-HK");
    QTest::newRow("wuu") << QStringLiteral("wuu") << QStringLiteral("zh-CN");
    QTest::newRow("nan") << QStringLiteral("nan") << QStringLiteral("zh-TW");
    QTest::newRow("hak") << QStringLiteral("hak") << QStringLiteral("zh-TW");
    QTest::newRow("bho") << QStringLiteral("bho") << QStringLiteral("hi-IN");
    QTest::newRow("mai") << QStringLiteral("mai") << QStringLiteral("hi-IN");
    QTest::newRow("pnb") << QStringLiteral("pnb") << QStringLiteral("pa-PK");
    QTest::newRow("fil") << QStringLiteral("fil") << QStringLiteral("fil-PH");
}

void TestLanguages::localeTagFor() {
    QFETCH(QString, code);
    QFETCH(QString, tag);
    QCOMPARE(kalvo::localeTagFor(code), tag);
}

// Detection relies on QLocale replacing deprecated subtags; this pins that behaviour of Qt.
void TestLanguages::qtCanonicalisesDeprecatedSubtags() {
    QCOMPARE(QLocale(QStringLiteral("iw")).language(), QLocale::Hebrew);
    QCOMPARE(QLocale(QStringLiteral("in")).language(), QLocale::Indonesian);
    QCOMPARE(QLocale(QStringLiteral("mo")).language(), QLocale::Romanian);
    QCOMPARE(QLocale(QStringLiteral("my_BU")).territory(), QLocale::Myanmar);
    // Qt reads the macrolanguage "no" as Bokmål.
    QCOMPARE(QLocale(QStringLiteral("no")).language(), QLocale::NorwegianBokmal);
}

// Pairs a locale name with the catalogue code it should detect; anything without a catalogue match
// falls back to en.
void TestLanguages::detectSystemLanguage_data() {
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("code");

    QTest::newRow("iw") << QStringLiteral("iw") << QStringLiteral("he");
    QTest::newRow("iw_IL") << QStringLiteral("iw_IL") << QStringLiteral("he");
    QTest::newRow("in") << QStringLiteral("in") << QStringLiteral("id");
    QTest::newRow("mo") << QStringLiteral("mo") << QStringLiteral("ro");
    // Chinese in Hong Kong or Macau, with or without a script part, detects as Cantonese, while
    // Taiwan, mainland China and Singapore detect as zh.
    QTest::newRow("zh_HK") << QStringLiteral("zh_HK") << QStringLiteral("yue");
    QTest::newRow("zh_MO") << QStringLiteral("zh_MO") << QStringLiteral("yue");
    QTest::newRow("zh_Hant_HK") << QStringLiteral("zh_Hant_HK") << QStringLiteral("yue");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("zh");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("zh");
    QTest::newRow("zh") << QStringLiteral("zh") << QStringLiteral("zh");
    QTest::newRow("zh_SG") << QStringLiteral("zh_SG") << QStringLiteral("zh");
    QTest::newRow("yue_HK") << QStringLiteral("yue_HK") << QStringLiteral("yue");
    QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << QStringLiteral("pt");
    QTest::newRow("de_AT") << QStringLiteral("de_AT") << QStringLiteral("de");
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << QStringLiteral("en");
    QTest::newRow("fil_PH") << QStringLiteral("fil_PH") << QStringLiteral("fil");
    // nn has no row of its own and falls back to en, whereas Qt reads no as Bokmål, so it detects
    // as nb.
    QTest::newRow("nn") << QStringLiteral("nn") << QStringLiteral("en");
    QTest::newRow("no is read as nb") << QStringLiteral("no") << QStringLiteral("nb");
    QTest::newRow("nb_NO") << QStringLiteral("nb_NO") << QStringLiteral("nb");
    QTest::newRow("not in catalogue") << QStringLiteral("fo_FO") << QStringLiteral("en");
    // The C and POSIX locales, with or without an encoding, name no language and fall back to en.
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("en");
    QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8") << QStringLiteral("en");
    QTest::newRow("POSIX") << QStringLiteral("POSIX") << QStringLiteral("en");
    // Catalogue languages that Qt has no data for: read from the raw name.
    QTest::newRow("hak_TW.UTF-8") << QStringLiteral("hak_TW.UTF-8") << QStringLiteral("hak");
    QTest::newRow("nan_TW") << QStringLiteral("nan_TW") << QStringLiteral("nan");
    QTest::newRow("wuu_CN.UTF-8") << QStringLiteral("wuu_CN.UTF-8") << QStringLiteral("wuu");
    QTest::newRow("pnb_PK") << QStringLiteral("pnb_PK") << QStringLiteral("pnb");
    QTest::newRow("bho_IN") << QStringLiteral("bho_IN") << QStringLiteral("bho");
    QTest::newRow("hmn") << QStringLiteral("hmn") << QStringLiteral("hmn");
    QTest::newRow("ht_HT") << QStringLiteral("ht_HT") << QStringLiteral("ht");
    // The old code jw in the raw name is read as jv, and the @latin modifier does not get in the
    // way.
    QTest::newRow("old tag jw_ID@latin") << QStringLiteral("jw_ID@latin") << QStringLiteral("jv");
    // A raw name the catalogue does not know gives en, not its own code.
    QTest::newRow("unknown raw name") << QStringLiteral("tlh_QO.UTF-8") << QStringLiteral("en");
    QTest::newRow("garbage") << QStringLiteral("xx_YY") << QStringLiteral("en");
}

void TestLanguages::detectSystemLanguage() {
    QFETCH(QString, localeName);
    QFETCH(QString, code);
    // The system hands Qt the same name it keeps as its raw locale name.
    QCOMPARE(kalvo::detectSystemLanguage(QLocale(localeName), localeName), code);
}

// Catches a catalogue code that differs from the code Qt reports for the same language. Languages Qt has no
// locale data for come out as the C locale and are read from the raw locale name.
void TestLanguages::catalogueLocalesDetectAsThemselves() {
    int known = 0;
    for (const AppLanguage& language : appLanguages()) {
        // Builds a raw locale name from the row's code and the region of its speech locale: pnb
        // with pa-PK gives pnb_PK, passed on as pnb_PK.UTF-8.
        const QString raw = language.speechLocale.section(QLatin1Char('-'), 1).prepend(language.code + u'_');
        const QLocale locale(raw);
        QCOMPARE(kalvo::detectSystemLanguage(locale, raw + QStringLiteral(".UTF-8")), language.code);
        if (locale.language() != QLocale::C)
            ++known;
    }
    // At least 90 of the 100 rows must be known to Qt, so no more than ten depend on reading the
    // raw name.
    QVERIFY(known >= 90);
}

void TestLanguages::matches_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("codes"); // every matching row, in catalogue order

    // An empty or all-space query filters nothing out.
    QTest::newRow("empty") << QString() << allCodes();
    QTest::newRow("spaces") << QStringLiteral("   ") << allCodes();
    QTest::newRow("native name") << QStringLiteral("deu") << QStringList{QStringLiteral("de")};
    QTest::newRow("english name") << QStringLiteral("ger") << QStringList{QStringLiteral("de")};
    // de matches the de row by its code and the nl row through a name containing de, since nl's
    // code does not start with de.
    QTest::newRow("code and native name")
        << QStringLiteral("de") << QStringList{QStringLiteral("de"), QStringLiteral("nl")};
    QTest::newRow("inside a name") << QStringLiteral("eutsch") << QStringList{QStringLiteral("de")};
    QTest::newRow("trimmed and lower-cased") << QStringLiteral("  GERMAN ") << QStringList{QStringLiteral("de")};
    // The query is lower-cased beyond ASCII, so upper-case Greek finds the Greek row.
    QTest::newRow("non-Latin upper case") << QStringLiteral("ΕΛΛΗΝΙΚΆ") << QStringList{QStringLiteral("el")};
    QTest::newRow("code prefix") << QStringLiteral("yue") << QStringList{QStringLiteral("yue")};
    // A code matches only from its start, so ue does not find yue; the two hits come from names.
    QTest::newRow("code is not searched inside")
        << QStringLiteral("ue") << QStringList{QStringLiteral("pt"), QStringLiteral("eu")};
    // Characters are compared as they are: without the tilde, the Spanish row is not found.
    QTest::newRow("no accent folding") << QStringLiteral("espanol") << QStringList{};
    QTest::newRow("accented") << QStringLiteral("español") << QStringList{QStringLiteral("es")};
    QTest::newRow("ara") << QStringLiteral("ara")
                         << QStringList{QStringLiteral("ar"), QStringLiteral("mr"), QStringLiteral("gu"),
                                        QStringLiteral("eu")};
    QTest::newRow("zh") << QStringLiteral("zh") << QStringList{QStringLiteral("zh")};
    // One query can hit several rows; here it finds zh and three other rows, in catalogue order.
    QTest::newRow("chinese") << QStringLiteral("chinese")
                             << QStringList{QStringLiteral("zh"), QStringLiteral("wuu"), QStringLiteral("nan"),
                                            QStringLiteral("hak")};
}

// Runs matches over the whole catalogue and collects the hits in order, so both membership and
// order are compared.
void TestLanguages::matches() {
    QFETCH(QString, query);
    QFETCH(QStringList, codes);

    QStringList actual;
    for (const AppLanguage& language : appLanguages()) {
        if (language.matches(query)) {
            actual << language.code;
        }
    }
    QCOMPARE(actual, codes);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
