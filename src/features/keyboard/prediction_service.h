#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace kalvo {

class AppDatabase;
class AssetBundle;
class BaseLexicon;

// Word suggestions for one profile: how often each word occurs on its boards (+1 per word button) and in its usage
// log (+3 per entry), and which word followed which in the log (+1 per pair), on top of the base lexicon of the
// profile's language where one is shipped (BaseLexicon: below 6 for the most frequent word). Built from the store
// on demand, then kept in memory and updated by learn(); never written back, since the usage log is the durable
// record. UI thread only. suggest() and learn() never wait.
class PredictionService {
public:
    static constexpr int maxSuggestions = 8;

    // The store and the assets are not owned and must outlive the service; without assets there is no base lexicon.
    explicit PredictionService(AppDatabase& db, const AssetBundle* assets = nullptr);
    ~PredictionService();

    // Completes when the counts hold that profile's data. Does nothing when they already do, so words learned since
    // stay. A failure leaves no profile loaded, so the next call starts again; the caller receives the error.
    QCoro::Task<void> ensureLoaded(QString profileId);
    // Drops the counts when they hold that profile, so that the next ensureLoaded() counts its board and log anew
    // (after the board's labels changed).
    void forget(const QString& profileId);
    // At most 8 normalised words or phrases starting with the typed word (trimmed, lower-cased): first those that
    // followed previousWord, most frequent first, then the rest by overall count. No word is offered twice.
    QStringList suggest(const QString& typedWord, const std::optional<QString>& previousWord) const;
    // Counts a word spoken from the keyboard (+3) and its pair with the word before it (+1). A word written with
    // capitals where the sentence does not ask for them (a name) is offered that way from then on.
    void learn(const std::optional<QString>& previousWord, const QString& word, bool sentenceStart = false);
    // How a key is written: as learned, as the base lexicon writes it, "I" and its forms in English, else the key.
    QString shownForm(const QString& key) const;

    // The profile whose data the counts hold, if any.
    const std::optional<QString>& loadedProfileId() const { return _loadedProfileId; }
    int wordCount(const QString& word) const;
    int followerCount(const QString& previous, const QString& word) const;

    // Trimmed of white space and of the punctuation around it ("hello," is "hello"), lower-cased; the form of
    // every key.
    static QString _normalize(const QString& text);
    // The word without surrounding white space and punctuation, case kept.
    static QString _strip(const QString& text);

    // Word counts and follower counts. Each key is stored once and known by its index, so that counting a long
    // log hashes each entry's text once and the pairs only by number.
    struct Counts {
        QHash<QString, int> index; // key -> position in keys, words and base
        QStringList keys;
        QList<int> words;
        QList<float> base;                     // the base lexicon's weight, 0 for a word it lacks
        QHash<int, QString> shown;             // a written form other than the key, by index
        QHash<int, QHash<int, int>> followers; // previous -> (next -> count), by index

        // The index of key (normalised, not empty), added with count 0 when new.
        int indexOf(const QString& key);
        void add(const Counts& other);
    };
    // The counts of a profile's word-button texts and its usage-log words (in the order they were written).
    // A word logged only with a capital keeps it as its written form. With keepCase (a language that capitalises
    // its nouns) a button's capital is kept too, unless the log writes the word otherwise.
    static Counts _count(const QStringList& buttonTexts, const QStringList& logWords, bool keepCase = false);
    // Adds a base lexicon to counts; a capital learned only from the log gives way to a lexicon's lower case, except
    // with keepCase: there a capital mid-sentence is how the word is written ("Essen" beside "essen").
    static void _addLexicon(Counts& counts, const BaseLexicon& lexicon, bool keepCase = false);
    // Whether the language writes its nouns with a capital, so that a capital says nothing about a sentence start.
    static bool _capitalisesNouns(const QString& languageCode);

    // The loaded profile's language ("" before a load).
    const QString& language() const { return _language; }

private:
    const BaseLexicon* _lexiconFor(const QString& languageCode);

    AppDatabase& _db;
    const AssetBundle* _assets;
    QString _language;
    std::map<QString, std::shared_ptr<const BaseLexicon>> _lexicons; // by asset path; null: none shipped
    std::optional<QString> _loadedProfileId;
    quint64 _generation = 0; // a load started later supersedes an earlier one still in flight
    Counts _counts;
};

} // namespace kalvo
