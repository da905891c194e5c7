#pragma once

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QString>

#include "data/repositories/starter_format.h"

#include <memory>

namespace kalvo {

class AppDatabase;
class AssetBundle;
class LabelLanguages;

// Keeps a seeded board in step with the starter vocabulary: buttons that still show a starter label (in any
// language) get the label of the refresh language, and built-in or missing symbols the starter's symbol. Buttons
// are matched by their page's name and their position; nothing is added, removed, moved or recoloured. What a
// person changed by hand is never written: a button added or relabelled by hand is skipped, and a spoken text or
// symbol changed by hand stays.
class BoardRefresher {
public:
    BoardRefresher(AppDatabase& db, const AssetBundle& assets, std::shared_ptr<LabelLanguages> labelLanguages);

    // Refreshes the first board of the profile to languageCode, in the forms of the profile's speaker option. One update per matched button, each its own
    // statement (no transaction), so the board follows as the buttons are written. Never fails: any error ends
    // the refresh silently and leaves the updates made so far. True when it ran to the end; then the profile
    // records which vocabulary and language it is in step with.
    QCoro::Task<bool> sync(QString profileId, QString languageCode);
    // The same, unless the profile is already in step with the shipped vocabulary in that language (the usual
    // case at start: nothing is parsed or written then).
    QCoro::Task<void> syncIfChanged(QString profileId, QString languageCode);

private:
    // What a refresh reads: the starter file, the label files, and the stamp they give for the language.
    struct Inputs {
        QByteArray starter;
        QHash<QString, QByteArray> labelFiles;
        QString stamp;
        Speaker speaker = Speaker::unset;
    };
    QCoro::Task<Inputs> _inputs(QString languageCode, Speaker speaker);
    // Static: the refresher may be gone by the time the inputs are read; the store is checked instead.
    static QCoro::Task<bool> _apply(QPointer<AppDatabase> db, QString profileId, QString languageCode, Inputs in);

    AppDatabase& _db;
    const AssetBundle& _assets;
    std::shared_ptr<LabelLanguages> _labelLanguages;
};

} // namespace kalvo
