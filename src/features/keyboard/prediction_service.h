#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalvo {

class AppDatabase;

// Word suggestions for one profile: how often each word occurs on its boards (+1 per word button) and in its usage
// log (+3 per entry), and which word followed which in the log (+1 per pair). Built from the store on demand, then
// kept in memory and updated by learn(); never written back, since the usage log is the durable record.
// UI thread only. suggest() and learn() never wait.
class PredictionService {
public:
    static constexpr int maxSuggestions = 8;

    // The store is not owned and must outlive the service.
    explicit PredictionService(AppDatabase& db);

    // Completes when the counts hold that profile's data. Does nothing when they already do, so words learned since
    // stay. A failure leaves no profile loaded, so the next call starts again; the caller receives the error.
    QCoro::Task<void> ensureLoaded(QString profileId);
    // Drops the counts when they hold that profile, so that the next ensureLoaded() counts its board and log anew
    // (after the board's labels changed).
    void forget(const QString& profileId);
    // At most 8 normalised words or phrases starting with the typed word (trimmed, lower-cased): first those that
    // followed previousWord, most frequent first, then the rest by overall count. No word is offered twice.
    QStringList suggest(const QString& typedWord, const std::optional<QString>& previousWord) const;
    // Counts a word spoken from the keyboard (+3) and its pair with the word before it (+1).
    void learn(const std::optional<QString>& previousWord, const QString& word);

    // The profile whose data the counts hold, if any.
    const std::optional<QString>& loadedProfileId() const { return _loadedProfileId; }
    int wordCount(const QString& word) const;
    int followerCount(const QString& previous, const QString& word) const;

    // Trimmed and lower-cased; the form of every key.
    static QString _normalize(const QString& text);

    // Word counts and follower counts. Each key is stored once and known by its index, so that counting a long
    // log hashes each entry's text once and the pairs only by number.
    struct Counts {
        QHash<QString, int> index; // key -> position in keys and words
        QStringList keys;
        QList<int> words;
        QHash<int, QHash<int, int>> followers; // previous -> (next -> count), by index

        // The index of key (normalised, not empty), added with count 0 when new.
        int indexOf(const QString& key);
        void add(const Counts& other);
    };
    // The counts of a profile's word-button texts and its usage-log words (in the order they were written).
    static Counts _count(const QStringList& buttonTexts, const QStringList& logWords);

private:
    AppDatabase& _db;
    std::optional<QString> _loadedProfileId;
    quint64 _generation = 0; // a load started later supersedes an earlier one still in flight
    Counts _counts;
};

} // namespace kalvo
