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

// Appends to result the best of counts (highest first, ties alphabetically) that start with prefix and are not in
// result yet, until result holds max entries. Sorts only as many as it needs.
void takeBest(QStringList& result, const QHash<QString, int>& counts, const QString& prefix, qsizetype max) {
    std::vector<std::pair<int, const QString*>> matches;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if ((prefix.isEmpty() || it.key().startsWith(prefix)) && !result.contains(it.key()))
            matches.emplace_back(it.value(), &it.key());
    const size_t want = std::min(matches.size(), size_t(max - result.size()));
    const auto better = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : *a.second < *b.second;
    };
    std::partial_sort(matches.begin(), matches.begin() + qsizetype(want), matches.end(), better);
    for (size_t i = 0; i < want; ++i)
        result << *matches[i].second;
}

} // namespace

PredictionService::PredictionService(AppDatabase& db)
    : _db(db) {}

QString PredictionService::_normalize(const QString& text) {
    return text.trimmed().toLower();
}

PredictionService::Counts PredictionService::_count(const QStringList& buttonTexts, const QStringList& logWords) {
    Counts c;
    for (const QString& text : buttonTexts) {
        const QString key = _normalize(text);
        if (!key.isEmpty())
            c.words[key] += 1;
    }
    QString previous;
    for (const QString& word : logWords) {
        const QString key = _normalize(word);
        if (key.isEmpty())
            continue; // a blank entry does not break the chain
        c.words[key] += 3;
        if (!previous.isEmpty())
            c.followers[previous][key] += 1;
        previous = key;
    }
    return c;
}

QCoro::Task<void> PredictionService::ensureLoaded(QString profileId) {
    if (_loadedProfileId == profileId)
        co_return;
    const quint64 generation = ++_generation;
    _loadedProfileId.reset();
    _wordCounts.clear();
    _followerCounts.clear();

    Counts counts = co_await fetchCounts(_db, profileId);
    if (generation != _generation)
        co_return; // a later load, for this or another profile, owns the maps now

    // Words learned while the store was read stay counted.
    if (_wordCounts.isEmpty() && _followerCounts.isEmpty()) {
        _wordCounts = std::move(counts.words);
        _followerCounts = std::move(counts.followers);
    } else {
        for (auto it = counts.words.cbegin(); it != counts.words.cend(); ++it)
            _wordCounts[it.key()] += it.value();
        for (auto it = counts.followers.cbegin(); it != counts.followers.cend(); ++it) {
            QHash<QString, int>& into = _followerCounts[it.key()];
            for (auto f = it.value().cbegin(); f != it.value().cend(); ++f)
                into[f.key()] += f.value();
        }
    }
    _loadedProfileId = profileId;
}

QStringList PredictionService::suggest(const QString& typedWord, const std::optional<QString>& previousWord) const {
    const QString prefix = _normalize(typedWord);
    QStringList result;
    if (previousWord) {
        const QString previous = _normalize(*previousWord);
        const auto followers = previous.isEmpty() ? _followerCounts.cend() : _followerCounts.constFind(previous);
        if (followers != _followerCounts.cend())
            takeBest(result, followers.value(), prefix, maxSuggestions);
    }
    if (result.size() < maxSuggestions)
        takeBest(result, _wordCounts, prefix, maxSuggestions);
    return result;
}

void PredictionService::learn(const std::optional<QString>& previousWord, const QString& word) {
    const QString key = _normalize(word);
    if (key.isEmpty())
        return;
    _wordCounts[key] += 3;
    const QString previous = previousWord ? _normalize(*previousWord) : QString();
    if (!previous.isEmpty())
        _followerCounts[previous][key] += 1;
}

int PredictionService::followerCount(const QString& previous, const QString& word) const {
    return _followerCounts.value(_normalize(previous)).value(_normalize(word));
}

} // namespace kalvo
