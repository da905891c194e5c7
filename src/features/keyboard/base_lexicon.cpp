/*
 * Reads a lexicon text file into ranked, weighted words plus word pairs, and maps a language code
 * to that file's asset path. File order gives the rank, and keys come from
 * PredictionService::_normalize.
 */
#include "features/keyboard/base_lexicon.h"

#include "features/keyboard/prediction_service.h"

#include <QHash>
#include <QStringView>

#include <cmath>
#include <stdexcept>

namespace kalvo {

BaseLexicon BaseLexicon::parse(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    // Empty data, or a first line other than the header, fails the parse.
    if (lines.isEmpty() || lines.front().trimmed() != u"kalvo-lexicon 1")
        throw std::runtime_error("Not a lexicon file");
    BaseLexicon out;
    QHash<QString, int> index;
    std::vector<std::pair<QString, QString>> pairTexts;
    bool inPairs = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == u"--pairs") {
            inPairs = true;
            continue;
        }
        if (inPairs) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab > 0)
                pairTexts.emplace_back(PredictionService::_normalize(line.left(tab).toString()),
                                       PredictionService::_normalize(line.mid(tab + 1).toString()));
            continue;
        }
        const QString key = PredictionService::_normalize(line.toString());
        // A line whose key normalizes to empty, or repeats an earlier key, is skipped, so the
        // first spelling keeps its rank.
        if (key.isEmpty() || index.contains(key))
            continue;
        index.insert(key, int(out._words.size()));
        out._words.push_back({key, line.toString(), 0.0f});
    }
    // Word frequencies fall roughly with the inverse of the rank (Zipf), so the weight follows the log of the rank.
    const double span = std::log(double(out._words.size()) + 1);
    for (size_t r = 0; r < out._words.size(); ++r)
        out._words[r].weight = float(topWeight * (1.0 - std::log(double(r) + 1) / span));
    for (const auto& [a, b] : pairTexts) {
        const int i = index.value(a, -1), j = index.value(b, -1);
        // Pairs are resolved after all words are read; a pair naming a word not in the list is
        // dropped.
        if (i >= 0 && j >= 0)
            out._pairs.emplace_back(i, j);
    }
    return out;
}

QString BaseLexicon::assetPath(const QString& languageCode) {
    // Example: "pt-BR" gives "assets/lexicon/pt.txt" and "en_US" gives "assets/lexicon/en.txt".
    const QString base = languageCode.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return QStringLiteral("assets/lexicon/%1.txt").arg(base);
}

} // namespace kalvo
