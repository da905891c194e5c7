#include "features/keyboard/prediction_service.h"

#include "data/db/app_database.h"
#include "data/db/schema.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kalvo {

namespace {

// Keeps each IN (...) list far below SQLite's limit on bound values.
constexpr size_t kInChunk = 500;

template <class R>
std::vector<R> selectIn(DbSession& s, const QString& column, const QStringList& values, const Query& extra = {}) {
    std::vector<R> out;
    for (qsizetype from = 0; from < values.size(); from += qsizetype(kInChunk)) {
        const QStringList chunk = values.mid(from, qsizetype(kInChunk));
        Query q = extra;
        q.whereIn(column, std::vector<QString>(chunk.begin(), chunk.end()));
        for (auto& r : s.select<R>(q))
            out.push_back(std::move(r));
    }
    return out;
}

// Reads a profile's word buttons and usage log and counts them, all on the database thread: one request, so the
// board and the log are read at one moment, and the user-interface thread only merges the result.
QCoro::Task<PredictionService::Counts> fetchCounts(AppDatabase& db, const QString& profileId) {
    return db.transaction([profileId](DbSession& s) {
        QStringList boardIds;
        for (const Board& b : s.select<Board>(Query().where(QStringLiteral("profile_id"), profileId)))
            boardIds << b.id;
        QStringList pageIds;
        for (const Page& p : selectIn<Page>(s, QStringLiteral("board_id"), boardIds))
            pageIds << p.id;
        QStringList buttonTexts;
        const Query words = Query().where(QStringLiteral("kind"), QStringLiteral("word"));
        for (const BoardButton& b : selectIn<BoardButton>(s, QStringLiteral("page_id"), pageIds, words))
            buttonTexts << (b.speakText.isEmpty() ? b.label : b.speakText);

        // Only the word column is needed; raw rows spare the date conversion of a full record for every entry.
        const TableDef& logs = schema::usageLogs();
        const size_t wordColumn = size_t(logs.indexOf(QStringLiteral("word")));
        QStringList logWords;
        for (const SqlRow& row :
             s.selectRows(logs, Query().where(QStringLiteral("profile_id"), profileId).orderBy(QStringLiteral("id"))))
            logWords << sqlText(row[wordColumn]);
        return PredictionService::_count(buttonTexts, logWords);
    });
}

// Appends to result the best candidates (highest count first, ties alphabetically) whose text starts with prefix
// and is not in result yet, until result holds max entries. Sorts only as many as it needs.
void takeBest(QStringList& result, std::vector<std::pair<int, const QString*>>& candidates, const QString& prefix,
              qsizetype max) {
    std::erase_if(candidates, [&](const auto& c) {
        return (!prefix.isEmpty() && !c.second->startsWith(prefix)) || result.contains(*c.second);
    });
    const size_t want = std::min(candidates.size(), size_t(max - result.size()));
    const auto better = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : *a.second < *b.second;
    };
    std::partial_sort(candidates.begin(), candidates.begin() + qsizetype(want), candidates.end(), better);
    for (size_t i = 0; i < want; ++i)
        result << *candidates[i].second;
}

} // namespace

PredictionService::PredictionService(AppDatabase& db)
    : _db(db) {}

QString PredictionService::_normalize(const QString& text) {
    return text.trimmed().toLower();
}

int PredictionService::Counts::indexOf(const QString& key) {
    auto it = index.constFind(key);
    if (it != index.cend())
        return *it;
    keys << key;
    words << 0;
    return *index.insert(key, int(keys.size() - 1));
}

void PredictionService::Counts::add(const Counts& other) {
    QList<int> map(other.keys.size());
    for (qsizetype i = 0; i < other.keys.size(); ++i) {
        map[i] = indexOf(other.keys[i]);
        words[map[i]] += other.words[i];
    }
    for (auto it = other.followers.cbegin(); it != other.followers.cend(); ++it) {
        QHash<int, int>& into = followers[map[it.key()]];
        for (auto f = it.value().cbegin(); f != it.value().cend(); ++f)
            into[map[f.key()]] += f.value();
    }
}

PredictionService::Counts PredictionService::_count(const QStringList& buttonTexts, const QStringList& logWords) {
    Counts c;
    for (const QString& text : buttonTexts) {
        const QString key = _normalize(text);
        if (!key.isEmpty())
            c.words[c.indexOf(key)] += 1;
    }
    // Logs repeat a few thousand words many times: each distinct text is normalised once (-1: blank).
    QHash<QString, int> seen;
    int previous = -1;
    for (const QString& word : logWords) {
        auto found = seen.constFind(word);
        if (found == seen.cend()) {
            const QString key = _normalize(word);
            found = seen.insert(word, key.isEmpty() ? -1 : c.indexOf(key));
        }
        const int i = *found;
        if (i < 0)
            continue; // a blank entry does not break the chain
        c.words[i] += 3;
        if (previous >= 0)
            c.followers[previous][i] += 1;
        previous = i;
    }
    return c;
}

QCoro::Task<void> PredictionService::ensureLoaded(QString profileId) {
    if (_loadedProfileId == profileId)
        co_return;
    const quint64 generation = ++_generation;
    _loadedProfileId.reset();
    _counts = Counts();

    Counts counts = co_await fetchCounts(_db, profileId);
    if (generation != _generation)
        co_return; // a later load, for this or another profile, owns the counts now

    // Words learned while the store was read stay counted.
    if (_counts.keys.isEmpty())
        _counts = std::move(counts);
    else
        _counts.add(counts);
    _loadedProfileId = profileId;
}

void PredictionService::forget(const QString& profileId) {
    if (_loadedProfileId != profileId)
        return;
    ++_generation;
    _loadedProfileId.reset();
    _counts = Counts();
}

QStringList PredictionService::suggest(const QString& typedWord, const std::optional<QString>& previousWord) const {
    const QString prefix = _normalize(typedWord);
    QStringList result;
    std::vector<std::pair<int, const QString*>> candidates;
    if (previousWord) {
        const int previous = _counts.index.value(_normalize(*previousWord), -1);
        const auto followers = _counts.followers.constFind(previous);
        if (followers != _counts.followers.cend()) {
            candidates.reserve(size_t(followers->size()));
            for (auto it = followers->cbegin(); it != followers->cend(); ++it)
                candidates.emplace_back(it.value(), &_counts.keys[it.key()]);
            takeBest(result, candidates, prefix, maxSuggestions);
        }
    }
    if (result.size() < maxSuggestions) {
        candidates.clear();
        candidates.reserve(size_t(_counts.keys.size()));
        for (qsizetype i = 0; i < _counts.keys.size(); ++i)
            if (_counts.words[i] > 0) // a word known only as the one before another
                candidates.emplace_back(_counts.words[i], &_counts.keys[i]);
        takeBest(result, candidates, prefix, maxSuggestions);
    }
    return result;
}

void PredictionService::learn(const std::optional<QString>& previousWord, const QString& word) {
    const QString key = _normalize(word);
    if (key.isEmpty())
        return;
    const int i = _counts.indexOf(key);
    _counts.words[i] += 3;
    const QString previous = previousWord ? _normalize(*previousWord) : QString();
    if (!previous.isEmpty())
        _counts.followers[_counts.indexOf(previous)][i] += 1;
}

int PredictionService::wordCount(const QString& word) const {
    const int i = _counts.index.value(_normalize(word), -1);
    return i < 0 ? 0 : _counts.words[i];
}

int PredictionService::followerCount(const QString& previous, const QString& word) const {
    const int p = _counts.index.value(_normalize(previous), -1);
    const int w = _counts.index.value(_normalize(word), -1);
    return p < 0 || w < 0 ? 0 : _counts.followers.value(p).value(w);
}

} // namespace kalvo
