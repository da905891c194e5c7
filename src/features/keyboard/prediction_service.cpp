/*
 * Keeps word and word-pair counts for one profile at a time and ranks completions from them.
 * ensureLoaded reads the profile's word buttons and usage log on the database thread, counts them
 * with _count, adds the language's base lexicon and merges in what learn added meanwhile. suggest
 * ranks the followers of the previous word first, then overall scores. Counts maps each
 * lower-cased, stripped key to one index that is shared by words, base, shown and followers.
 */
#include "features/keyboard/prediction_service.h"

#include "data/db/app_database.h"
#include "data/db/schema.h"
#include "features/keyboard/base_lexicon.h"
#include "platform/asset_bundle.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace kalvo {

namespace {

// Keeps each IN (...) list far below SQLite's limit on bound values.
constexpr size_t kInChunk = 500;

// Runs one query for each chunk of at most kInChunk values and concatenates the rows; every chunk
// gets its own copy of extra, and an empty values list runs no query.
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
struct Fetched {
    PredictionService::Counts counts;
    QString language;
};

QCoro::Task<Fetched> fetchCounts(AppDatabase& db, const QString& profileId) {
    return db.transaction([profileId](DbSession& s) {
        QString language;
        // With no matching profile the language stays empty, which _lexiconFor treats as having no
        // lexicon and _capitalisesNouns as false.
        for (const Profile& p : s.select<Profile>(Query().where(QStringLiteral("id"), profileId)))
            language = p.languageCode;
        QStringList boardIds;
        for (const Board& b : s.select<Board>(Query().where(QStringLiteral("profile_id"), profileId)))
            boardIds << b.id;
        QStringList pageIds;
        for (const Page& p : selectIn<Page>(s, QStringLiteral("board_id"), boardIds))
            pageIds << p.id;
        QStringList buttonTexts;
        const Query words = Query().where(QStringLiteral("kind"), QStringLiteral("word"));
        // A word button counts by the text it speaks, and by its label when that text is empty.
        for (const BoardButton& b : selectIn<BoardButton>(s, QStringLiteral("page_id"), pageIds, words))
            buttonTexts << (b.speakText.isEmpty() ? b.label : b.speakText);

        // Only the word column is needed; raw rows spare the date conversion of a full record for every entry.
        const TableDef& logs = schema::usageLogs();
        const size_t wordColumn = size_t(logs.indexOf(QStringLiteral("word")));
        // The log is read ordered by id, and follower pairs are counted between consecutive
        // entries in that order.
        QStringList logWords;
        for (const SqlRow& row :
             s.selectRows(logs, Query().where(QStringLiteral("profile_id"), profileId).orderBy(QStringLiteral("id"))))
            logWords << sqlText(row[wordColumn]);
        return Fetched{
            PredictionService::_count(buttonTexts, logWords, PredictionService::_capitalisesNouns(language)),
            language};
    });
}

bool hasUpper(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isUpper(); });
}

// Appends to result the best candidates (highest score first, ties alphabetically) whose text starts with prefix
// and is not in result yet, until result holds max entries. Sorts only as many as it needs.
void takeBest(QStringList& result, std::vector<std::pair<float, const QString*>>& candidates, const QString& prefix,
              qsizetype max) {
    // Drops candidates that miss the prefix or are already in result; an empty prefix keeps all of
    // them. With three results already and a max of 5, want is at most 2.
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

PredictionService::PredictionService(AppDatabase& db, const AssetBundle* assets)
    : _db(db)
    , _assets(assets) {}

PredictionService::~PredictionService() = default;

QString PredictionService::_strip(const QString& text) {
    qsizetype from = 0, to = text.size();
    // Only the ends are trimmed of white space and punctuation, so "don't!" becomes "don't".
    while (from < to && (text.at(from).isSpace() || text.at(from).isPunct()))
        ++from;
    while (to > from && (text.at(to - 1).isSpace() || text.at(to - 1).isPunct()))
        --to;
    return text.mid(from, to - from);
}

QString PredictionService::_normalize(const QString& text) {
    return _strip(text).toLower();
}

int PredictionService::Counts::indexOf(const QString& key) {
    auto it = index.constFind(key);
    if (it != index.cend())
        return *it;
    // An unknown key gets the next index and a zero in words and in base, which keeps the three
    // lists the same length.
    keys << key;
    words << 0;
    base << 0.0f;
    return *index.insert(key, int(keys.size() - 1));
}

void PredictionService::Counts::add(const Counts& other) {
    // map turns each index of other into the index here; every key of other is added first so the
    // shown and follower maps below can be translated.
    QList<int> map(other.keys.size());
    for (qsizetype i = 0; i < other.keys.size(); ++i) {
        map[i] = indexOf(other.keys[i]);
        words[map[i]] += other.words[i];
        base[map[i]] = std::max(base[map[i]], other.base[i]);
    }
    // A written form already held here wins over the one in other, so forms learned during a load
    // survive the merge.
    for (auto it = other.shown.cbegin(); it != other.shown.cend(); ++it)
        if (!shown.contains(map[it.key()]))
            shown.insert(map[it.key()], it.value());
    for (auto it = other.followers.cbegin(); it != other.followers.cend(); ++it) {
        QHash<int, int>& into = followers[map[it.key()]];
        for (auto f = it.value().cbegin(); f != it.value().cend(); ++f)
            into[map[f.key()]] += f.value();
    }
}

PredictionService::Counts PredictionService::_count(const QStringList& buttonTexts, const QStringList& logWords,
                                                    bool keepCase) {
    Counts c;
    QHash<int, QString> onBoard; // a capital as the board writes it, where the case is kept
    for (const QString& text : buttonTexts) {
        const QString stripped = _strip(text);
        if (stripped.isEmpty())
            continue;
        const int i = c.indexOf(stripped.toLower());
        // A board button counts as one use and a logged use counts as three, so speaking a word
        // weighs more than having it on a board.
        c.words[i] += 1;
        // Board capitals are kept only for noun-capitalising languages, and the first capitalised
        // form found for a key wins.
        if (keepCase && hasUpper(stripped) && !onBoard.contains(i))
            onBoard.insert(i, stripped);
    }
    // Logs repeat a few thousand words many times: each distinct text is normalised once (-1: blank).
    QHash<QString, int> seen;
    QSet<int> lower; // written in lower case at least once
    int previous = -1;
    for (const QString& word : logWords) {
        auto found = seen.constFind(word);
        if (found == seen.cend()) {
            const QString stripped = _strip(word);
            const int at = stripped.isEmpty() ? -1 : c.indexOf(stripped.toLower());
            found = seen.insert(word, at);
            // A capitalised log form is remembered as written, but any lower-case occurrence of
            // the same key removes it after the loop, so "Paris" stays only if "paris" was never
            // logged.
            if (at >= 0 && hasUpper(stripped))
                c.shown.insert(at, stripped);
            else if (at >= 0)
                lower.insert(at);
        }
        const int i = *found;
        if (i < 0)
            continue; // a blank entry does not break the chain
        c.words[i] += 3;
        // Each non-blank entry follows the previous non-blank one: the log [I, want, "", tea] adds
        // I→want and want→tea.
        if (previous >= 0)
            c.followers[previous][i] += 1;
        previous = i;
    }
    for (int i : lower)
        c.shown.remove(i);
    // Board capitals only fill keys that the log leaves without a form, including those it wrote
    // in lower case.
    for (auto it = onBoard.cbegin(); it != onBoard.cend(); ++it)
        if (!c.shown.contains(it.key()))
            c.shown.insert(it.key(), it.value());
    return c;
}

QCoro::Task<void> PredictionService::ensureLoaded(QString profileId) {
    if (_loadedProfileId == profileId)
        co_return;
    // Bumping the generation before awaiting marks any earlier load still in flight as stale.
    const quint64 generation = ++_generation;
    _loadedProfileId.reset();
    // The counts are emptied at once, so during the read suggest sees only what learn adds
    // meanwhile.
    _counts = Counts();

    Fetched fetched = co_await fetchCounts(_db, profileId);
    if (generation != _generation)
        co_return; // a later load, for this or another profile, owns the counts now
    Counts counts = std::move(fetched.counts);
    if (const BaseLexicon* lexicon = _lexiconFor(fetched.language))
        _addLexicon(counts, *lexicon, _capitalisesNouns(fetched.language));
    _language = fetched.language;

    // Words learned while the store was read stay counted.
    if (_counts.keys.isEmpty())
        _counts = std::move(counts);
    else
        _counts.add(counts);
    // Set only once the counts are complete; a second call for the same profile during the read
    // starts its own load, which makes this one stale.
    _loadedProfileId = profileId;
}

void PredictionService::forget(const QString& profileId) {
    // Only acts when this profile is fully loaded; during a load the loaded id is unset, so forget
    // then does nothing.
    if (_loadedProfileId != profileId)
        return;
    ++_generation;
    _loadedProfileId.reset();
    _counts = Counts();
}

QStringList PredictionService::suggest(const QString& typedWord, const std::optional<QString>& previousWord) const {
    const QString prefix = _normalize(typedWord);
    QStringList result;
    std::vector<std::pair<float, const QString*>> candidates;
    // Followers of the previous word are ranked by pair count alone; a previous word with no key
    // gets -1, which has no followers.
    if (previousWord) {
        const int previous = _counts.index.value(_normalize(*previousWord), -1);
        const auto followers = _counts.followers.constFind(previous);
        if (followers != _counts.followers.cend()) {
            candidates.reserve(size_t(followers->size()));
            for (auto it = followers->cbegin(); it != followers->cend(); ++it)
                candidates.emplace_back(float(it.value()), &_counts.keys[it.key()]);
            takeBest(result, candidates, prefix, maxSuggestions);
        }
    }
    // The remaining places are filled by overall score, uses plus lexicon weight, skipping words
    // already chosen; if two followers match, the general list only fills the places left after
    // them.
    if (result.size() < maxSuggestions) {
        candidates.clear();
        candidates.reserve(size_t(_counts.keys.size()));
        for (qsizetype i = 0; i < _counts.keys.size(); ++i) {
            const float score = float(_counts.words[i]) + _counts.base[i];
            if (score > 0) // not a word known only as the one before another
                candidates.emplace_back(score, &_counts.keys[i]);
        }
        takeBest(result, candidates, prefix, maxSuggestions);
    }
    return result;
}

void PredictionService::learn(const std::optional<QString>& previousWord, const QString& word, bool sentenceStart) {
    const QString stripped = _strip(word);
    const QString key = stripped.toLower();
    if (key.isEmpty())
        return;
    const int i = _counts.indexOf(key);
    // A spoken word counts three, as a logged one does in _count; below, a word written all in
    // lower case mid-sentence drops any remembered capital, while a lone first capital at a
    // sentence start changes nothing.
    _counts.words[i] += 3;
    // At a sentence start only capitals after the first letter say how the word is written.
    if (hasUpper(sentenceStart ? stripped.mid(1) : stripped))
        _counts.shown.insert(i, stripped);
    else if (!sentenceStart)
        _counts.shown.remove(i);
    const QString previous = previousWord ? _normalize(*previousWord) : QString();
    // An unseen previous word gets a key with no uses, so it can lead pairs without being
    // suggested itself.
    if (!previous.isEmpty())
        _counts.followers[_counts.indexOf(previous)][i] += 1;
}

QString PredictionService::shownForm(const QString& key) const {
    const int i = _counts.index.value(key, -1);
    if (i >= 0) {
        const auto found = _counts.shown.constFind(i);
        if (found != _counts.shown.cend())
            return *found;
    }
    if (_language.section(QLatin1Char('-'), 0, 0) == u"en" &&
        (key == u"i" || key.startsWith(u"i'") || key.startsWith(u"i\u2019")))
        return QLatin1Char('I') + key.mid(1);
    return key;
}

bool PredictionService::_capitalisesNouns(const QString& languageCode) {
    const QString base = languageCode.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return base == u"de" || base == u"lb";
}

void PredictionService::_addLexicon(Counts& counts, const BaseLexicon& lexicon, bool keepCase) {
    for (const BaseLexicon::Word& w : lexicon.words()) {
        const int i = counts.indexOf(w.key);
        counts.base[i] = std::max(counts.base[i], w.weight);
        const auto learned = counts.shown.constFind(i);
        // A lexicon form fills in only where nothing was learned; for languages that don't
        // capitalise nouns, a learned form whose only capital is its first letter gives way to a
        // lower-case lexicon form.
        if (learned == counts.shown.cend()) {
            if (w.shown != w.key)
                counts.shown.insert(i, w.shown);
        } else if (!keepCase && w.shown == w.key && !hasUpper(learned->mid(1))) {
            counts.shown.remove(i); // logged at the start of a sentence, most likely
        }
    }
    // Pairs count as one use each, so that a person's own pairs soon outrank them.
    for (const auto& [a, b] : lexicon.pairs()) {
        // Pair entries are positions in the lexicon's word list and are mapped here to this
        // Counts' keys.
        QHash<int, int>& next = counts.followers[counts.indexOf(lexicon.words()[size_t(a)].key)];
        next[counts.indexOf(lexicon.words()[size_t(b)].key)] += 1;
    }
}

const BaseLexicon* PredictionService::_lexiconFor(const QString& languageCode) {
    if (!_assets || languageCode.isEmpty())
        return nullptr;
    const QString path = BaseLexicon::assetPath(languageCode);
    // Lexicons are cached by asset path, including a null entry for a missing or broken file, so
    // each path is read at most once per service.
    auto found = _lexicons.find(path);
    if (found == _lexicons.end()) {
        std::shared_ptr<const BaseLexicon> lexicon;
        if (_assets->exists(path)) {
            try {
                lexicon = std::make_shared<const BaseLexicon>(BaseLexicon::parse(_assets->readBytes(path)));
            } catch (const std::exception&) {
                // A broken file leaves the language as it is without one.
            }
        }
        found = _lexicons.emplace(path, std::move(lexicon)).first;
    }
    return found->second.get();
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
