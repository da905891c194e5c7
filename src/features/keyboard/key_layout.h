#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLocale;

namespace kalvo {

class BaseLexicon;

// The keys of the on-screen keyboard for one language: its letters from the exemplar characters of the locale
// data (ICU), in the language's alphabetical order or by how often they are written, split into rows; its digits;
// whether it has capital letters.
// Languages written with an input method (Chinese, Japanese, Korean) get no letter keys.
struct KeyLayout {
    QList<QStringList> letterRows;
    QStringList digits;
    bool cased = false;
    bool needsInputMethod = false;

    // The layout for a catalogue language code; at most maxPerRow keys in a row. With a lexicon of the language,
    // the letters go by frequency (see byFrequency).
    static KeyLayout forLanguage(const QString& languageCode, int maxPerRow = 11,
                                 const BaseLexicon* frequencies = nullptr);
    // letters, the most written first: each word of the lexicon counts with its share of use (1 / rank, as word
    // frequencies fall), each letter as often as it occurs in the word's lower-case form. Letters the words never
    // use keep their order after the others.
    static QStringList byFrequency(const QStringList& letters, const BaseLexicon& lexicon, const QLocale& locale);
    // The exemplar letters of a locale, lower case, in collation order; empty when the locale data has none.
    static QStringList exemplarLetters(const QString& localeName);
};

} // namespace kalvo
