/*
 * Holds the fixed catalogue of supported languages and answers lookups on it. The rows are kept as
 * constexpr UTF-16 views, and appLanguages copies them once, on its first call, into AppLanguage
 * values. languageFor, localeTagFor and isSupportedLanguage all search that vector by exact code.
 * detectSystemLanguage reads the process environment and the system QLocale and reduces them to a
 * catalogue code, falling back to "en".
 */
#include "core/languages.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <string_view>

namespace kalvo {
namespace {

// One catalogue entry as compile-time views, so the table allocates nothing until appLanguages
// converts it. Row order is display order. Several codes share a speech locale (yue uses zh-HK,
// wuu shares zh-CN with zh, bho and mai use hi-IN), so a speech locale does not identify a
// language.
struct Row {
    std::u16string_view code, nativeName, englishName, speechLocale;
    LanguageScript script;
    bool rtl;
};

using enum LanguageScript;

// clang-format off
constexpr std::array kRows = std::to_array<Row>({
    {u"en", u"English", u"English", u"en-US", latin, false},
    {u"zh", u"中文（普通话）", u"Chinese (Mandarin)", u"zh-CN", han, false},
    {u"hi", u"हिन्दी", u"Hindi", u"hi-IN", devanagari, false},
    {u"es", u"Español", u"Spanish", u"es-ES", latin, false},
    {u"ar", u"العربية", u"Arabic", u"ar-SA", arabic, true},
    {u"fr", u"Français", u"French", u"fr-FR", latin, false},
    {u"bn", u"বাংলা", u"Bengali", u"bn-BD", bengali, false},
    {u"pt", u"Português", u"Portuguese", u"pt-PT", latin, false},
    {u"ru", u"Русский", u"Russian", u"ru-RU", cyrillic, false},
    {u"ur", u"اردو", u"Urdu", u"ur-PK", arabic, true},
    {u"id", u"Bahasa Indonesia", u"Indonesian", u"id-ID", latin, false},
    {u"de", u"Deutsch", u"German", u"de-DE", latin, false},
    {u"ja", u"日本語", u"Japanese", u"ja-JP", japanese, false},
    {u"mr", u"मराठी", u"Marathi", u"mr-IN", devanagari, false},
    {u"te", u"తెలుగు", u"Telugu", u"te-IN", telugu, false},
    {u"tr", u"Türkçe", u"Turkish", u"tr-TR", latin, false},
    {u"ta", u"தமிழ்", u"Tamil", u"ta-IN", tamil, false},
    {u"yue", u"粵語", u"Cantonese", u"zh-HK", han, false},
    {u"vi", u"Tiếng Việt", u"Vietnamese", u"vi-VN", latin, false},
    {u"wuu", u"吳語", u"Wu Chinese", u"zh-CN", han, false},
    {u"ko", u"한국어", u"Korean", u"ko-KR", hangul, false},
    {u"fa", u"فارسی", u"Persian", u"fa-IR", arabic, true},
    {u"ha", u"Hausa", u"Hausa", u"ha-NG", latin, false},
    {u"sw", u"Kiswahili", u"Swahili", u"sw-KE", latin, false},
    {u"jv", u"Basa Jawa", u"Javanese", u"jv-ID", latin, false},
    {u"it", u"Italiano", u"Italian", u"it-IT", latin, false},
    {u"pnb", u"پنجابی", u"Punjabi (Western)", u"pa-PK", arabic, true},
    {u"gu", u"ગુજરાતી", u"Gujarati", u"gu-IN", gujarati, false},
    {u"th", u"ไทย", u"Thai", u"th-TH", thai, false},
    {u"kn", u"ಕನ್ನಡ", u"Kannada", u"kn-IN", kannada, false},
    {u"am", u"አማርኛ", u"Amharic", u"am-ET", ethiopic, false},
    {u"bho", u"भोजपुरी", u"Bhojpuri", u"hi-IN", devanagari, false},
    {u"pa", u"ਪੰਜਾਬੀ", u"Punjabi (Eastern)", u"pa-IN", gurmukhi, false},
    {u"nan", u"閩南語", u"Min Nan Chinese", u"zh-TW", han, false},
    {u"fil", u"Filipino", u"Filipino", u"fil-PH", latin, false},
    {u"ps", u"پښتو", u"Pashto", u"ps-AF", arabic, true},
    {u"ms", u"Bahasa Melayu", u"Malay", u"ms-MY", latin, false},
    {u"yo", u"Yorùbá", u"Yoruba", u"yo-NG", latin, false},
    {u"or", u"ଓଡ଼ିଆ", u"Odia", u"or-IN", odia, false},
    {u"mai", u"मैथिली", u"Maithili", u"hi-IN", devanagari, false},
    {u"my", u"မြန်မာ", u"Burmese", u"my-MM", myanmar, false},
    {u"pl", u"Polski", u"Polish", u"pl-PL", latin, false},
    {u"uk", u"Українська", u"Ukrainian", u"uk-UA", cyrillic, false},
    {u"ig", u"Asụsụ Igbo", u"Igbo", u"ig-NG", latin, false},
    {u"sd", u"سنڌي", u"Sindhi", u"sd-PK", arabic, true},
    {u"ro", u"Română", u"Romanian", u"ro-RO", latin, false},
    {u"nl", u"Nederlands", u"Dutch", u"nl-NL", latin, false},
    {u"su", u"Basa Sunda", u"Sundanese", u"su-ID", latin, false},
    {u"uz", u"Oʻzbekcha", u"Uzbek", u"uz-UZ", latin, false},
    {u"ml", u"മലയാളം", u"Malayalam", u"ml-IN", malayalam, false},
    {u"hak", u"客家話", u"Hakka Chinese", u"zh-TW", han, false},
    {u"om", u"Afaan Oromoo", u"Oromo", u"om-ET", latin, false},
    {u"az", u"Azərbaycan dili", u"Azerbaijani", u"az-AZ", latin, false},
    {u"ku", u"Kurdî", u"Kurdish", u"ku-TR", latin, false},
    {u"ne", u"नेपाली", u"Nepali", u"ne-NP", devanagari, false},
    {u"as", u"অসমীয়া", u"Assamese", u"as-IN", bengali, false},
    {u"ceb", u"Cebuano", u"Cebuano", u"ceb-PH", latin, false},
    {u"so", u"Soomaali", u"Somali", u"so-SO", latin, false},
    {u"el", u"Ελληνικά", u"Greek", u"el-GR", greek, false},
    {u"kk", u"Қазақ тілі", u"Kazakh", u"kk-KZ", cyrillic, false},
    {u"hu", u"Magyar", u"Hungarian", u"hu-HU", latin, false},
    {u"rw", u"Ikinyarwanda", u"Kinyarwanda", u"rw-RW", latin, false},
    {u"zu", u"isiZulu", u"Zulu", u"zu-ZA", latin, false},
    {u"cs", u"Čeština", u"Czech", u"cs-CZ", latin, false},
    {u"si", u"සිංහල", u"Sinhala", u"si-LK", sinhala, false},
    {u"ug", u"ئۇيغۇرچە", u"Uyghur", u"ug-CN", arabic, true},
    {u"sv", u"Svenska", u"Swedish", u"sv-SE", latin, false},
    {u"hmn", u"Hmoob", u"Hmong", u"hmn-CN", latin, false},
    {u"sn", u"ChiShona", u"Shona", u"sn-ZW", latin, false},
    {u"he", u"עברית", u"Hebrew", u"he-IL", hebrew, true},
    {u"ht", u"Kreyòl ayisyen", u"Haitian Creole", u"ht-HT", latin, false},
    {u"sr", u"Српски", u"Serbian", u"sr-RS", cyrillic, false},
    {u"hr", u"Hrvatski", u"Croatian", u"hr-HR", latin, false},
    {u"be", u"Беларуская", u"Belarusian", u"be-BY", cyrillic, false},
    {u"bg", u"Български", u"Bulgarian", u"bg-BG", cyrillic, false},
    {u"ca", u"Català", u"Catalan", u"ca-ES", latin, false},
    {u"xh", u"isiXhosa", u"Xhosa", u"xh-ZA", latin, false},
    {u"da", u"Dansk", u"Danish", u"da-DK", latin, false},
    {u"fi", u"Suomi", u"Finnish", u"fi-FI", latin, false},
    {u"sk", u"Slovenčina", u"Slovak", u"sk-SK", latin, false},
    {u"nb", u"Norsk bokmål", u"Norwegian", u"nb-NO", latin, false},
    {u"tg", u"Тоҷикӣ", u"Tajik", u"tg-TJ", cyrillic, false},
    {u"tk", u"Türkmen dili", u"Turkmen", u"tk-TM", latin, false},
    {u"ka", u"ქართული", u"Georgian", u"ka-GE", georgian, false},
    {u"hy", u"Հայերեն", u"Armenian", u"hy-AM", armenian, false},
    {u"mn", u"Монгол хэл", u"Mongolian", u"mn-MN", cyrillic, false},
    {u"lo", u"ລາວ", u"Lao", u"lo-LA", lao, false},
    {u"lt", u"Lietuvių", u"Lithuanian", u"lt-LT", latin, false},
    {u"ti", u"ትግርኛ", u"Tigrinya", u"ti-ER", ethiopic, false},
    {u"wo", u"Wolof", u"Wolof", u"wo-SN", latin, false},
    {u"sl", u"Slovenščina", u"Slovenian", u"sl-SI", latin, false},
    {u"lv", u"Latviešu", u"Latvian", u"lv-LV", latin, false},
    {u"et", u"Eesti", u"Estonian", u"et-EE", latin, false},
    {u"sq", u"Shqip", u"Albanian", u"sq-AL", latin, false},
    {u"mk", u"Македонски", u"Macedonian", u"mk-MK", cyrillic, false},
    {u"bs", u"Bosanski", u"Bosnian", u"bs-BA", latin, false},
    {u"is", u"Íslenska", u"Icelandic", u"is-IS", latin, false},
    {u"ga", u"Gaeilge", u"Irish", u"ga-IE", latin, false},
    {u"cy", u"Cymraeg", u"Welsh", u"cy-GB", latin, false},
    {u"eu", u"Euskara", u"Basque", u"eu-ES", latin, false},
});
// clang-format on
static_assert(kRows.size() == 100);

QString toQString(std::u16string_view text) {
    // Copies the view's characters into an owned QString; the views point into string literals
    // that last for the whole program.
    return QStringView(text).toString();
}

} // namespace

QString toString(LanguageScript script) {
    // The names must follow the enumerators' order; the assertion below checks only that the count
    // reaches japanese, the last enumerator.
    static constexpr std::array<const char*, 24> kNames{
        "latin",    "cyrillic", "greek",    "arabic",   "hebrew",   "devanagari", "bengali", "gurmukhi",
        "gujarati", "odia",     "tamil",    "telugu",   "kannada",  "malayalam",  "sinhala", "thai",
        "lao",      "myanmar",  "georgian", "armenian", "ethiopic", "han",        "hangul",  "japanese",
    };
    static_assert(kNames.size() == static_cast<std::size_t>(japanese) + 1);
    // at() throws std::out_of_range for a value cast from outside the enumeration instead of
    // reading past the array.
    return QStringLiteral("LanguageScript.") + QLatin1StringView(kNames.at(static_cast<std::size_t>(script)));
}

bool AppLanguage::matches(const QString& query) const {
    // Names match anywhere, codes only from their start. For example, "ar " becomes "ar", which
    // matches Arabic by its code and Marathi by its English name.
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) {
        return true;
    }
    return nativeName.toLower().contains(needle) || englishName.toLower().contains(needle) ||
           code.toLower().startsWith(needle);
}

const std::vector<AppLanguage>& appLanguages() {
    // Built on the first call only, under C++'s thread-safe initialisation of function-local
    // statics; the returned reference stays valid for the rest of the program.
    static const std::vector<AppLanguage> languages = [] {
        std::vector<AppLanguage> result;
        result.reserve(kRows.size());
        for (const Row& row : kRows) {
            result.push_back({toQString(row.code), toQString(row.nativeName), toQString(row.englishName),
                              toQString(row.speechLocale), row.script, row.rtl});
        }
        return result;
    }();
    return languages;
}

std::optional<AppLanguage> languageFor(const QString& code) {
    const auto& languages = appLanguages();
    // A linear search on the code projection, exact and case-sensitive, so "EN" or "en-US" find
    // nothing; the found row is returned as a copy.
    const auto it = std::ranges::find(languages, code, &AppLanguage::code);
    if (it == languages.end()) {
        return std::nullopt;
    }
    return *it;
}

QString localeTagFor(const QString& code) {
    const auto language = languageFor(code);
    // Codes outside the catalogue pass through unchanged: "xx" gives "xx", while "yue" gives
    // "zh-HK".
    return language ? language->speechLocale : code;
}

bool isSupportedLanguage(const QString& code) {
    return languageFor(code).has_value();
}

QString detectSystemLanguage() {
    // POSIX order for the language of messages; Qt reads the same variables for its system locale.
    QString raw;
    // The first non-empty variable wins, so LC_ALL overrides LC_MESSAGES, which overrides LANG. If
    // all are empty, raw stays empty and the C-locale branch below is skipped.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        raw = qEnvironmentVariable(variable);
        if (!raw.isEmpty())
            break;
    }
    return detectSystemLanguage(QLocale::system(), raw);
}

QString detectSystemLanguage(const QLocale& locale, const QString& rawLocaleName) {
    // QLocale has already replaced deprecated subtags ("iw", "in", "BU", ...) by their current forms.
    QString language = QLocale::languageToCode(locale.language()).toLower();
    // The language code is lowered because catalogue codes are lower case and compared exactly;
    // the region matters only for telling Cantonese from Chinese.
    QString region = QLocale::territoryToCode(locale.territory());
    // The raw name is read only when Qt reports its C locale; otherwise its subtags are ignored,
    // even if they differ from the QLocale.
    if (locale.language() == QLocale::C && !rawLocaleName.isEmpty()) {
        // Qt has no data for some catalogue languages (hak, nan, wuu, ...) and reports its C locale for them:
        // read the subtags of the raw name ("hak_TW.UTF-8", "ht-HT", "jw_ID@latin") instead.
        const QStringList parts = rawLocaleName.section(QLatin1Char('.'), 0, 0)
                                      .section(QLatin1Char('@'), 0, 0)
                                      .replace(QLatin1Char('-'), QLatin1Char('_'))
                                      .split(QLatin1Char('_'));
        // Trace: "hak_TW.UTF-8" loses ".UTF-8" and splits at '_' into "hak" and "TW";
        // "jw_ID@latin" loses "@latin" and gives "jw" and "ID". The region is the last part, so
        // "zh_Hant_HK" gives "HK".
        language = parts.value(0).toLower();
        region = parts.size() > 1 ? parts.last() : QString();
        if (language == u"jw") // the withdrawn tag of Javanese
            language = QStringLiteral("jv");
    }
    // Chinese is settled here and returned without the catalogue check; both possible results are
    // catalogue codes.
    if (language == u"zh") {
        // Chinese as used in Hong Kong and Macau is taken to be Cantonese.
        region = region.toUpper();
        return region == u"HK" || region == u"MO" ? QStringLiteral("yue") : QStringLiteral("zh");
    }
    // Any other language missing from the catalogue gives "en", including a raw name such as "C"
    // or "POSIX", which lowers to no catalogue code.
    return isSupportedLanguage(language) ? language : QStringLiteral("en");
}

} // namespace kalvo
