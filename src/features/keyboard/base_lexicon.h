#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace kalvo {

// The most frequent words of a language, shipped as "assets/lexicon/<code>.txt" (made by tools/lexicon): a first
// line "kalvo-lexicon 1", comment lines starting with "#", then one word per line, most frequent first, in its usual
// written form; optionally a line "--pairs" followed by "word<TAB>next" lines, most frequent first. Blank lines are
// skipped. Gives prediction something to offer before a person has used a word.
class BaseLexicon {
public:
    // The weight of the most frequent word. Below two uses from the keyboard (3 each), so that a person's own words
    // overtake the lexicon within days, and above a board word (1), so that frequent words of the language are
    // offered beside the board's.
    static constexpr float topWeight = 6.0f;

    struct Word {
        QString key;   // normalised as prediction keys are
        QString shown; // the usual written form
        float weight;  // topWeight for the first word, falling with the logarithm of the rank towards 0
    };

    // Throws std::runtime_error when the data does not start with the format line.
    static BaseLexicon parse(const QByteArray& data);
    // The asset of a catalogue language ("de", "pt"); the same file whatever the region.
    static QString assetPath(const QString& languageCode);

    const std::vector<Word>& words() const { return _words; }
    // Indexes into words(), most frequent pair first.
    const std::vector<std::pair<int, int>>& pairs() const { return _pairs; }

private:
    std::vector<Word> _words;
    std::vector<std::pair<int, int>> _pairs;
};

} // namespace kalvo
