#pragma once

#include <QCoroTask>
#include <QMap>
#include <QSet>
#include <QString>

#include "data/repositories/starter_format.h"

#include <memory>
#include <optional>

namespace kalvo {

class AppDatabase;
class AssetBundle;

inline constexpr const char* kStarterVocabularyPath = "assets/vocab/starter.json";

// "assets/vocab/labels_<code>.json"
QString labelFilePath(const QString& languageCode);

// The languages that ship a label file for the starter vocabulary, always with "de" and "en". Computed from the
// asset list on first use and then kept for the run; share one instance between everyone who asks.
class LabelLanguages {
public:
    explicit LabelLanguages(const AssetBundle& assets) : _assets(assets) {}
    QCoro::Task<QSet<QString>> get();

    // The button key -> label map of a language's label file, with the speaker's forms where the file has them;
    // empty for "de" and "en", for a language without a file, and for a file that cannot be read or decoded.
    // Values that are not strings are turned into text.
    QCoro::Task<QMap<QString, QString>> overridesFor(QString languageCode, Speaker speaker = Speaker::unset);
    // Whether the language's label file has feminine or masculine forms (the speaker setting is offered then).
    QCoro::Task<bool> hasSpeakerForms(QString languageCode);

private:
    const AssetBundle& _assets;
    std::optional<QSet<QString>> _languages;
};

// Creates profiles with the starter board, from the shipped starter vocabulary.
class VocabSeeder {
public:
    VocabSeeder(AppDatabase& db, const AssetBundle& assets, std::shared_ptr<LabelLanguages> labelLanguages);

    // A new profile named name in languageCode with its board, pages and buttons (and the speaker option when one
    // is given), written in one transaction. Returns the new profile's id; fails, writing nothing, on a missing or
    // malformed starter vocabulary.
    QCoro::Task<QString> createSeededProfile(QString languageCode, QString name, Speaker speaker = Speaker::unset);
    QCoro::Task<QSet<QString>> translatedLabelLanguages() { return _labelLanguages->get(); }

private:
    AppDatabase& _db;
    const AssetBundle& _assets;
    std::shared_ptr<LabelLanguages> _labelLanguages;
};

} // namespace kalvo
