#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kalvo {

// The keys of the on-screen keyboard for one language: its letters from the exemplar characters of the locale
// data (ICU), in the language's alphabetical order, split into rows; its digits; whether it has capital letters.
// Languages written with an input method (Chinese, Japanese, Korean) get no letter keys.
struct KeyLayout {
    QList<QStringList> letterRows;
    QStringList digits;
    bool cased = false;
    bool needsInputMethod = false;

    // The layout for a catalogue language code; at most maxPerRow keys in a row.
    static KeyLayout forLanguage(const QString& languageCode, int maxPerRow = 11);
    // The exemplar letters of a locale, lower case, in collation order; empty when the locale data has none.
    static QStringList exemplarLetters(const QString& localeName);
};

} // namespace kalvo
