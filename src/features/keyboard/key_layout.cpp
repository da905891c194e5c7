/*
 * Derives the letter, digit and case set of an on-screen keyboard from ICU locale data.
 * exemplarLetters reads a locale's standard exemplar set and sorts it by the language's collation.
 * byFrequency reorders those letters by lexicon counts weighted by word rank. forLanguage chooses
 * the locale with fallbacks, decides casing and splits the letters into rows of even length.
 * Scripts written through an input method stop after the digits.
 */
#include "features/keyboard/key_layout.h"

#include "core/languages.h"
#include "features/keyboard/base_lexicon.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <algorithm>
#include <memory>

namespace kalvo {

namespace {

// Deleters for unique_ptr, so the ICU handles are closed on every return path.
struct LocaleDataCloser {
    void operator()(ULocaleData* data) const { ulocdata_close(data); }
};
struct SetCloser {
    void operator()(USet* set) const { uset_close(set); }
};

// A UChar is one UTF-16 code unit, so the buffer can be read as char16_t.
QString fromUChars(const UChar* text, int32_t length) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

} // namespace

QStringList KeyLayout::exemplarLetters(const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = localeName.toLatin1();
    std::unique_ptr<ULocaleData, LocaleDataCloser> data(ulocdata_open(name.constData(), &status));
    if (U_FAILURE(status) || !data)
        return {};
    // ULOCDATA_ES_STANDARD is the main exemplar set, not the auxiliary or punctuation sets.
    std::unique_ptr<USet, SetCloser> set(ulocdata_getExemplarSet(data.get(), nullptr, 0, ULOCDATA_ES_STANDARD, &status));
    // Locale data that falls back to the root has no letters of its own.
    if (U_FAILURE(status) || !set || status == U_USING_DEFAULT_WARNING)
        return {};
    QStringList letters;
    const int32_t items = uset_getItemCount(set.get());
    // At most 400 keys are taken, however wide the set's ranges are.
    for (int32_t i = 0; i < items && letters.size() < 400; ++i) {
        UChar32 start = 0, end = 0;
        UChar buffer[32];
        UErrorCode itemStatus = U_ZERO_ERROR;
        // For a string item the call returns its length; for a range it returns 0 and fills start
        // and end. A string longer than the 32-unit buffer sets an error status and is skipped.
        const int32_t length = uset_getItem(set.get(), i, &start, &end, buffer, 32, &itemStatus);
        if (U_FAILURE(itemStatus))
            continue;
        if (length > 0) {
            letters << fromUChars(buffer, length); // a sequence taught as one letter ("ch", "ng")
            continue;
        }
        // A range is expanded one code point at a time; fromUcs4 yields a surrogate pair above
        // U+FFFF.
        for (UChar32 c = start; c <= end && letters.size() < 400; ++c) {
            const char32_t code = char32_t(c);
            letters << QString::fromUcs4(&code, 1);
        }
    }
    QCollator collator{QLocale(localeName)};
    // The locale's collator gives the alphabetical order of the language rather than code point
    // order.
    std::stable_sort(letters.begin(), letters.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    // Vowel signs and other marks sort first in collation; on the keys they follow the letters.
    std::stable_partition(letters.begin(), letters.end(), [](const QString& key) { return !key.front().isMark(); });
    return letters;
}

QStringList KeyLayout::byFrequency(const QStringList& letters, const BaseLexicon& lexicon, const QLocale& locale) {
    QHash<QString, double> weight;
    QStringList sequences; // keys of more than one character ("ch"), counted as they occur
    for (const QString& letter : letters) {
        weight.insert(letter, 0.0);
        // Keys of more than one UTF-16 unit are sequences, except a single code point stored as a
        // surrogate pair.
        if (letter.size() > 1 && !(letter.size() == 2 && letter.front().isHighSurrogate()))
            sequences << letter;
    }
    double rank = 0;
    for (const BaseLexicon::Word& word : lexicon.words()) {
        // The word at rank r counts 1/r: 1, then 0.5, then 0.333.
        const double share = 1.0 / ++rank;
        const QString text = locale.toLower(word.shown);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The text is walked by code point so letters outside the BMP match their two-unit
            // keys; a lone high surrogate at the end counts as one unit.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (auto it = weight.find(text.mid(i, length)); it != weight.end())
                *it += share;
            i += length - 1;
        }
        // Sequences are counted separately, so "ch" occurring twice in a word adds twice the
        // share, while its c and h still count as letters too.
        for (const QString& sequence : sequences)
            if (const qsizetype n = text.count(sequence); n > 0)
                weight[sequence] += share * double(n);
    }
    QStringList ordered = letters;
    // Stable, so ties, including letters at weight 0, keep the collation order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&weight](const QString& a, const QString& b) { return weight.value(a) > weight.value(b); });
    // Marks are moved after the letters again, whatever their weight.
    std::stable_partition(ordered.begin(), ordered.end(), [](const QString& key) { return !key.front().isMark(); });
    return ordered;
}

KeyLayout KeyLayout::forLanguage(const QString& languageCode, int maxPerRow, const BaseLexicon* frequencies) {
    KeyLayout layout;
    const auto language = languageFor(languageCode);
    // A code unknown to the catalogue is treated as Latin.
    const LanguageScript script = language ? language->script : LanguageScript::latin;
    layout.needsInputMethod =
        script == LanguageScript::han || script == LanguageScript::hangul || script == LanguageScript::japanese;
    const QLocale locale(languageCode);
    // The digits come in the locale's own numeral characters where it has them.
    for (int d = 0; d <= 9; ++d)
        layout.digits << locale.toString(d);
    if (layout.needsInputMethod)
        return layout;
    // Western Punjabi is written in the Arabic script, which the locale data files under Punjabi.
    QStringList letters = exemplarLetters(languageCode == QLatin1String("pnb") ? QStringLiteral("pa_Arab") : languageCode);
    if (letters.isEmpty() && language) {
        // A language the locale data lacks: the letters of its speech locale's language, if that has them.
        const QString speech = language->speechLocale.section(QLatin1Char('-'), 0, 0);
        if (speech != languageCode)
            letters = exemplarLetters(speech);
    }
    // The English letters are the last fallback, so a non-input-method layout is not left without
    // letter keys.
    if (letters.isEmpty())
        letters = exemplarLetters(QStringLiteral("en"));
    if (frequencies && !frequencies->words().empty())
        letters = byFrequency(letters, *frequencies, locale);
    // A layout is cased if any letter changes when upper-cased; a script without case leaves it
    // false.
    for (const QString& letter : letters)
        if (locale.toUpper(letter) != letter) {
            layout.cased = true;
            break;
        }
    // At least 4 per row, which also keeps the division below from running on zero or a negative
    // count.
    maxPerRow = std::max(4, maxPerRow);
    // Rows are first counted, then evened out. Example: 26 letters, at most 11 give 3 rows of 9, 9
    // and 8 rather than 11, 11 and 4. No letters give no rows.
    const int rows = int((letters.size() + maxPerRow - 1) / maxPerRow);
    const int perRow = rows > 0 ? int((letters.size() + rows - 1) / rows) : maxPerRow; // rows of even length
    for (qsizetype i = 0; i < letters.size(); i += perRow)
        layout.letterRows << letters.mid(i, perRow);
    return layout;
}

} // namespace kalvo
