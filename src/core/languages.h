#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace kalvo {

// Writing system of a language; informational only.
enum class LanguageScript {
    latin,
    cyrillic,
    greek,
    arabic,
    hebrew,
    devanagari,
    bengali,
    gurmukhi,
    gujarati,
    odia,
    tamil,
    telugu,
    kannada,
    malayalam,
    sinhala,
    thai,
    lao,
    myanmar,
    georgian,
    armenian,
    ethiopic,
    han,
    hangul,
    japanese,
};

// "LanguageScript.latin" and so on.
QString toString(LanguageScript script);

// One row of the fixed catalogue of supported languages.
struct AppLanguage {
    QString code;         // 2 or 3 lower-case letters; stored in profiles and names the UI locale
    QString nativeName;   // the name written in the language itself
    QString englishName;  // ASCII
    QString speechLocale; // BCP 47 language-REGION tag for the speech engine
    LanguageScript script = LanguageScript::latin;
    bool rtl = false;

    bool operator==(const AppLanguage&) const = default;

    // Search predicate of the language picker: the trimmed, lower-cased query is found in either name, or
    // starts the code. An empty query matches every row.
    bool matches(const QString& query) const;
};

// The 100 supported languages in display order, English first.
const std::vector<AppLanguage>& appLanguages();

// The row whose code equals `code` exactly (case-sensitive, no region stripping).
std::optional<AppLanguage> languageFor(const QString& code);

// The speech locale of the language, or `code` itself when it is not in the catalogue.
QString localeTagFor(const QString& code);

bool isSupportedLanguage(const QString& code);

// The catalogue code to start a new installation in, from the system's UI locale; "en" when the system language
// is not supported.
QString detectSystemLanguage();
// rawLocaleName: the system's own locale name ("hak_TW.UTF-8"), read when Qt has no data for the language and
// reports its C locale.
QString detectSystemLanguage(const QLocale& locale, const QString& rawLocaleName = {});

} // namespace kalvo
