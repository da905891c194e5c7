/*
 * Tests the text-to-speech service against a fake speech engine that records each engine call as
 * one text line and can be told to fail on one named call. Each test compares that recorded list
 * with the list it expects. Each `_data` slot fills a table of rows, and its partner slot runs
 * once per row after fetching that row's columns. `await` runs a returned call to completion.
 * `failureOf` yields the call's error text, which is empty when it succeeded. The tests cover
 * voice scoring and ranking, the language and voice that configure remembers between calls, rate
 * clamping, speaking and cues, error paths, and the provider in an app scope.
 */
#include "app/app_scope.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

// One profile's speech settings, as handed to configure.
struct Settings {
    // A short code such as "de", not a full tag; the service sends the tag itself, as in
    // "setLanguage de-DE".
    QString languageCode;
    // Empty asks the service to choose the best installed voice for the language.
    QString voiceName;
    // These defaults produce the "setSpeechRate 0.5" and "setPitch 1" lines of the expected call
    // lists. Note that pitch comes before speechRate in brace initialisation.
    double pitch = 1.0;
    double speechRate = 0.5;
};
using SettingsList = QList<Settings>;


// The map shape that the voice list holds; other rows build maps without a name, or with a number
// as the name, to test skipping and conversion.
QVariantMap voice(const QString& name, const QString& locale) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("locale"), locale}};
}

// German, Austrian, American English and French voices, as one engine might report them.
QVariantList installedVoices() {
    // For "de", Petra scores 3 and wins; Anna and Petra are exact matches (de-DE and de_DE),
    // Yannick (de-AT) is not. Samantha and Thomas fall outside German.
    return {voice("Anna", "de-DE"), voice("Petra (Premium)", "de_DE"), voice("Yannick", "de-AT"),
            voice("Samantha", "en-US"), voice("Thomas", "fr-FR")};
}

// "name|locale|exact|quality" per voice, so that a failed comparison shows every field.
QStringList describe(const QList<TtsVoice>& voices) {
    QStringList out;
    // Quality goes through a separate arg(int) because the first arg call takes only strings.
    for (const TtsVoice& v : voices)
        out << QStringLiteral("%1|%2|%3|%4").arg(v.name, v.locale, v.exactMatch ? "exact" : "-").arg(v.quality);
    return out;
}

// The engine calls of configuring with German and Anna for the first time.
const QStringList firstAnna{"setLanguage de-DE", "voices", "setVoice Anna|de-DE", "setSpeechRate 0.5", "setPitch 1"};
// The engine calls of configuring German with an automatic voice for the first time.
const QStringList firstGermanAuto{"setLanguage de-DE", "voices",    "voices", "setVoice Petra (Premium)|de_DE",
                                  "setSpeechRate 0.5", "setPitch 1"};

} // namespace

// Needed so addColumn<SettingsList> and QFETCH can store the list inside the test table's
// QVariants.
Q_DECLARE_METATYPE(SettingsList)

class TestTtsService : public QObject {
    Q_OBJECT

private slots:
    void quality_data();
    void quality();
    void voicesFor_data();
    void voicesFor();
    void configure_data();
    void configure();
    void platformRate_data();
    void platformRate();
    void speaking_data();
    void speaking();
    void engineErrorStopsConfigure_data();
    void engineErrorStopsConfigure();
    void engineErrorStopsSpeaking_data();
    void engineErrorStopsSpeaking();
    void providerMakesOneServiceOverThePlatformEngine();
    void providerWithoutEngineFailsEveryCall();
};

// The rows imply the scores: neural or natural 4, enhanced or premium 3, google 2, online 1, no
// marker 0. Compact, eSpeak and Hedda give -1 and beat any bonus. Otherwise the highest marker
// wins, and matching ignores case.
void TestTtsService::quality_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");

    QTest::newRow("enhanced") << "Anna (Enhanced)" << 3;
    QTest::newRow("google") << "Google Deutsch" << 2;
    QTest::newRow("compact wins over natural") << "Compact Natural" << -1;
    QTest::newRow("hedda") << "Microsoft Hedda Desktop" << -1;
    QTest::newRow("espeak wins over premium") << "eSpeak Premium" << -1;
    QTest::newRow("plain name") << "Petra" << 0;
    QTest::newRow("online") << "Online Voice" << 1;
    QTest::newRow("natural wins over online") << "Microsoft Katja Online (Natural)" << 4;
    QTest::newRow("neural in capitals") << "NEURAL Vicki" << 4;
    QTest::newRow("premium wins over google") << "Google Premium" << 3;
    QTest::newRow("empty name") << "" << 0;
}

void TestTtsService::quality() {
    QFETCH(QString, name);
    QFETCH(int, score);
    // _quality is static, so no engine is needed.
    QCOMPARE(TtsService::_quality(name), score);
}

// The rows imply the rules: a locale belongs to the language when its part before "-" or "_"
// equals the tag's base, ignoring case. It is exact when it equals the tag itself, ignoring case
// and separator. Order is quality descending, then exact first, then name.
void TestTtsService::voicesFor_data() {
    QTest::addColumn<QVariant>("rawVoices");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("ranked by quality, then exact match; other languages dropped")
        << QVariant(QVariantList{voice("Anna", "de-DE"), voice("Petra (Premium)", "de_DE"), voice("Yannick", "de-AT"),
                                 voice("Samantha", "en-US")})
        << "de" << QStringList{"Petra (Premium)|de_DE|exact|3", "Anna|de-DE|exact|0", "Yannick|de-AT|-|0"};
    QTest::newRow("equal score: the exact match first though its name sorts later")
        << QVariant(QVariantList{voice("Alma", "de-CH"), voice("Zora", "de-DE")}) << "de"
        << QStringList{"Zora|de-DE|exact|0", "Alma|de-CH|-|0"};
    // UTF-16 code units: "B" (0x42) sorts before "a" (0x61), which sorts before "Ä" (0xC4), so no
    // locale-aware collation is used.
    QTest::newRow("equal score and match: names in code-unit order")
        << QVariant(QVariantList{voice("anna", "de-DE"), voice("Bert", "de-DE"), voice("Ärmel", "de-DE")}) << "de"
        << QStringList{"Bert|de-DE|exact|0", "anna|de-DE|exact|0", "Ärmel|de-DE|exact|0"};
    QTest::newRow("penalised voices stay, last")
        << QVariant(QVariantList{voice("eSpeak German", "de-DE"), voice("Yannick", "de-AT")}) << "de"
        << QStringList{"Yannick|de-AT|-|0", "eSpeak German|de-DE|exact|-1"};
    // "deu" and "en-DE" are dropped because their base is not "de"; "DE_de" counts as exact, while
    // bare "de" does not.
    QTest::newRow("base language and its regions only")
        << QVariant(QVariantList{voice("A", "de"), voice("B", "de-AT"), voice("C", "de_CH"), voice("D", "deu"),
                                 voice("E", "en-DE"), voice("F", "DE_de")})
        << "de" << QStringList{"F|DE_de|exact|0", "A|de|-|0", "B|de-AT|-|0", "C|de_CH|-|0"};
    QTest::newRow("empty or missing name skipped")
        << QVariant(QVariantList{voice("", "de-DE"), QVariantMap{{"locale", "de-DE"}}, voice("Anna", "de-DE")}) << "de"
        << QStringList{"Anna|de-DE|exact|0"};
    QTest::newRow("a number as name is taken as text")
        << QVariant(QVariantList{QVariantMap{{"name", 7}, {"locale", "de-DE"}}}) << "de"
        << QStringList{"7|de-DE|exact|0"};
    // For "yue" the base is taken from its tag zh-HK, not from the code, so zh-CN is kept as a
    // non-exact match and German is dropped.
    QTest::newRow("catalogue tag differs from the code")
        << QVariant(QVariantList{voice("Sin-ji", "zh-HK"), voice("Ting-Ting", "zh-CN"), voice("Anna", "de-DE")})
        << "yue" << QStringList{"Sin-ji|zh-HK|exact|0", "Ting-Ting|zh-CN|-|0"};
    QTest::newRow("code outside the catalogue is its own tag")
        << QVariant(QVariantList{voice("X1", "xx-YY"), voice("X2", "xx")}) << "xx"
        << QStringList{"X2|xx|exact|0", "X1|xx-YY|-|0"};
    QTest::newRow("no voice of the language") << QVariant(installedVoices()) << "it" << QStringList{};
    // A voice list that is not a list of maps yields no voices rather than an error.
    QTest::newRow("voice list is text") << QVariant(QStringLiteral("Anna")) << "de" << QStringList{};
    QTest::newRow("voice list is a single map") << QVariant(voice("Anna", "de-DE")) << "de" << QStringList{};
    QTest::newRow("no voice list at all") << QVariant() << "de" << QStringList{};
}

// A fresh service per row; _bestVoiceName must name the first ranked voice, and must be empty
// exactly when the ranked list is empty.
void TestTtsService::voicesFor() {
    QFETCH(QVariant, rawVoices);
    QFETCH(QString, languageCode);
    QFETCH(QStringList, expected);

    test::FakeSpeechEngine engine;
    engine.voiceList = rawVoices;
    TtsService tts(engine);

    QCOMPARE(describe(await(tts._voicesFor(languageCode))), expected);
    const std::optional<QString> best = await(tts._bestVoiceName(languageCode));
    QCOMPARE(best.has_value(), !expected.isEmpty());
    if (best)
        QCOMPARE(*best, expected.first().section('|', 0, 0));
    // Each of the two calls queries the engine once, so no voice list is cached between them.
    QCOMPARE(engine.calls, (QStringList{"voices", "voices"}));
}

// Each row runs its configure calls in order on one service, so later calls see what earlier ones
// remembered. Rate and pitch are sent on every call.
void TestTtsService::configure_data() {
    QTest::addColumn<QVariant>("rawVoices");
    QTest::addColumn<SettingsList>("calls");
    QTest::addColumn<QStringList>("expected");

    const QVariant installed = installedVoices();
    const QStringList rateAndPitch{"setSpeechRate 0.5", "setPitch 1"};

    QTest::newRow("first call with a named voice") << installed << SettingsList{{"de", "Anna"}} << firstAnna;
    QTest::newRow("first call picks the best voice") << installed << SettingsList{{"de", ""}} << firstGermanAuto;
    // The second call sends no language or voice, because both match what was last set.
    QTest::newRow("same named voice twice: only rate and pitch")
        << installed << SettingsList{{"de", "Anna"}, {"de", "Anna"}} << firstAnna + rateAndPitch;
    // The second automatic call lists voices once, finds Petra again and skips setVoice.
    QTest::newRow("same automatic voice twice: looks for the best voice again")
        << installed << SettingsList{{"de", ""}, {"de", ""}} << firstGermanAuto + QStringList{"voices"} + rateAndPitch;
    const QStringList frenchAuto{"setLanguage fr-FR", "voices", "voices", "setVoice Thomas|fr-FR"};
    // Switching to French sets fr-FR and Thomas. Returning to German repeats the whole first
    // sequence, because the remembered German voice was dropped.
    QTest::newRow("de, fr and back to de") << installed << SettingsList{{"de", ""}, {"fr", ""}, {"de", ""}}
                                           << firstGermanAuto + frenchAuto + rateAndPitch + firstGermanAuto;
    // French has no Anna, so no setVoice happens there. Back in German, Anna is set again although
    // the name never changed.
    QTest::newRow("language change forgets the voice, even under the same name")
        << installed << SettingsList{{"de", "Anna"}, {"fr", "Anna"}, {"de", "Anna"}}
        << firstAnna + QStringList{"setLanguage fr-FR", "voices"} + rateAndPitch + firstAnna;
    QTest::newRow("voice installed only for another language")
        << installed << SettingsList{{"de", "Thomas"}} << QStringList{"setLanguage de-DE", "voices"} + rateAndPitch;
    QTest::newRow("voice names match case-sensitively")
        << installed << SettingsList{{"de", "anna"}} << QStringList{"setLanguage de-DE", "voices"} + rateAndPitch;
    // "Nobody" is not found, so Anna stays set and the third call sends only rate and pitch.
    QTest::newRow("unknown voice keeps the voice already set")
        << installed << SettingsList{{"de", "Anna"}, {"de", "Nobody"}, {"de", "Anna"}}
        << firstAnna + QStringList{"voices"} + rateAndPitch + rateAndPitch;
    QTest::newRow("automatic voice with no voice for the language")
        << installed << SettingsList{{"it", ""}} << QStringList{"setLanguage it-IT", "voices"} + rateAndPitch;
    // With no candidate voice, the automatic path queries the voice list once and sends no
    // setVoice.
    QTest::newRow("automatic voice when the voice list is not a list")
        << QVariant(QStringLiteral("Anna")) << SettingsList{{"de", ""}}
        << QStringList{"setLanguage de-DE", "voices"} + rateAndPitch;
    // Settings order is pitch then rate: {2.5, 0.05} sends rate 0.1 and pitch 2.5. {0.2, 1.5}
    // sends rate 1 and pitch 0.2, with no language or voice because Anna is still set.
    QTest::newRow("rate clamped, pitch passed through unlimited")
        << installed << SettingsList{{"de", "Anna", 2.5, 0.05}, {"de", "Anna", 0.2, 1.5}}
        << firstAnna.mid(0, 3) + QStringList{"setSpeechRate 0.1", "setPitch 2.5", "setSpeechRate 1", "setPitch 0.2"};
}

void TestTtsService::configure() {
    QFETCH(QVariant, rawVoices);
    QFETCH(SettingsList, calls);
    QFETCH(QStringList, expected);

    test::FakeSpeechEngine engine;
    engine.voiceList = rawVoices;
    TtsService tts(engine);
    for (const Settings& s : calls)
        await(tts.configure(s.languageCode, s.voiceName, s.pitch, s.speechRate));

    QCOMPARE(engine.calls, expected);
}

// Clamps to [0.1, 1.0]; values inside the range pass unchanged.
void TestTtsService::platformRate_data() {
    QTest::addColumn<double>("speechRate");
    QTest::addColumn<double>("expected");

    QTest::newRow("below the range") << 0.05 << 0.1;
    QTest::newRow("negative") << -1.0 << 0.1;
    QTest::newRow("lowest") << 0.1 << 0.1;
    QTest::newRow("normal pace unchanged") << 0.5 << 0.5;
    QTest::newRow("highest") << 1.0 << 1.0;
    QTest::newRow("above the range") << 1.5 << 1.0;
}

void TestTtsService::platformRate() {
    QFETCH(double, speechRate);
    QFETCH(double, expected);
    QCOMPARE(TtsService::platformRate(speechRate), expected);
}

// Speaking sets volume 1 and a cue sets 0.35. Then stop, then speak with the text untouched. Text
// that is empty or only whitespace causes no engine call at all, not even setVolume.
void TestTtsService::speaking_data() {
    QTest::addColumn<bool>("isCue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("speak at full volume") << false << "Hallo" << QStringList{"setVolume 1", "stop", "speak Hallo"};
    QTest::newRow("cue at the lower volume") << true << "Essen" << QStringList{"setVolume 0.35", "stop", "speak Essen"};
    // The recorded line is "speak " followed by the text, hence two spaces.
    QTest::newRow("surrounding spaces are sent")
        << false << " ich will " << QStringList{"setVolume 1", "stop", "speak  ich will "};
    QTest::newRow("three spaces: no engine call") << false << "   " << QStringList{};
    QTest::newRow("empty text: no engine call") << false << "" << QStringList{};
    QTest::newRow("tabs and line breaks: no engine call") << false << "\t\n " << QStringList{};
    QTest::newRow("blank cue: no engine call") << true << "  " << QStringList{};
}

void TestTtsService::speaking() {
    QFETCH(bool, isCue);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    test::FakeSpeechEngine engine;
    TtsService tts(engine);
    await(isCue ? tts.cue(text) : tts.speak(text));
    QCOMPARE(engine.calls, expected);
}

// The failing call is still recorded. The retry column shows what the service kept: a failed
// setLanguage or setVoice is sent again, while a failed voice list leaves the language as set.
void TestTtsService::engineErrorStopsConfigure_data() {
    QTest::addColumn<QString>("failOn");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("expectedRetry");

    QTest::newRow("set language fails: the language is sent again")
        << "setLanguage" << QStringList{"setLanguage de-DE"} << firstAnna;
    QTest::newRow("voice list fails") << "voices" << QStringList{"setLanguage de-DE", "voices"} << firstAnna.mid(1);
    QTest::newRow("set voice fails: the voice is sent again") << "setVoice" << firstAnna.mid(0, 3) << firstAnna.mid(1);
    // Pitch is never sent after the rate fails; on retry the language and voice are remembered, so
    // only rate and pitch follow.
    QTest::newRow("set speech rate fails: no pitch")
        << "setSpeechRate" << firstAnna.mid(0, 4) << QStringList{"setSpeechRate 0.5", "setPitch 1"};
}

void TestTtsService::engineErrorStopsConfigure() {
    QFETCH(QString, failOn);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, expectedRetry);

    test::FakeSpeechEngine engine;
    engine.voiceList = installedVoices();
    engine.failOn = failOn;
    TtsService tts(engine);

    // The error text must contain the failing call's name, proving the engine's error is what
    // completed configure.
    QVERIFY2(failureOf(tts.configure("de", "Anna", 1.0, 0.5)).contains(failOn),
             "the engine's error completes configure");
    QCOMPARE(engine.calls, expected);

    // Only what the engine took is remembered.
    engine.failOn.clear();
    // Cleared so that only the retry's calls are compared.
    engine.calls.clear();
    await(tts.configure("de", "Anna", 1.0, 0.5));
    QCOMPARE(engine.calls, expectedRetry);
}

// Speaking stops at the first failing engine call; calls after it never reach the engine.
void TestTtsService::engineErrorStopsSpeaking_data() {
    QTest::addColumn<bool>("isCue");
    QTest::addColumn<QString>("failOn");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("set volume fails") << false << "setVolume" << QStringList{"setVolume 1"};
    QTest::newRow("stop fails") << false << "stop" << QStringList{"setVolume 1", "stop"};
    QTest::newRow("speak fails") << false << "speak" << QStringList{"setVolume 1", "stop", "speak Hallo"};
    QTest::newRow("cue: stop fails") << true << "stop" << QStringList{"setVolume 0.35", "stop"};
}

void TestTtsService::engineErrorStopsSpeaking() {
    QFETCH(bool, isCue);
    QFETCH(QString, failOn);
    QFETCH(QStringList, expected);

    test::FakeSpeechEngine engine;
    engine.failOn = failOn;
    TtsService tts(engine);

    QVERIFY2(failureOf(isCue ? tts.cue("Hallo") : tts.speak("Hallo")).contains(failOn),
             "the engine's error completes the call");
    QCOMPARE(engine.calls, expected);
}

// The provider returns one service per scope; making it must not touch the engine, and speaking
// goes through the platform's speech engine.
void TestTtsService::providerMakesOneServiceOverThePlatformEngine() {
    test::TestPlatform platform;
    AppScope scope(platform.platform());

    TtsService& first = ttsProvider(scope);
    QCOMPARE(&ttsProvider(scope), &first);
    QVERIFY2(platform.speech.calls.isEmpty(), "nothing is sent to the engine when the service is made");

    await(first.speak("Hallo"));
    QCOMPARE(platform.speech.spoken(), QStringList{"Hallo"});
}

// With no speech engine every call that needs one fails, while blank text returns before any
// engine use.
void TestTtsService::providerWithoutEngineFailsEveryCall() {
    test::TestPlatform platform;
    Platform withoutSpeech = platform.platform();
    withoutSpeech.speech = nullptr;
    AppScope scope(withoutSpeech);
    TtsService& tts = ttsProvider(scope);

    QVERIFY(!failureOf(tts.speak("Hallo")).isEmpty());
    QVERIFY(!failureOf(tts.cue("Hallo")).isEmpty());
    QVERIFY(!failureOf(tts.configure("de", "", 1.0, 0.5)).isEmpty());
    QVERIFY(!failureOf(tts._voicesFor("de")).isEmpty());
    QVERIFY2(failureOf(tts.speak("  ")).isEmpty(), "blank text still makes no engine call, so it cannot fail");
}

// Runs the slots under a QCoreApplication without a GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestTtsService)
#include "tst_tts_service.moc"
