#pragma once

#include <QCoroTask>
#include <QString>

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

    // Refreshes the first board of the profile to languageCode. One update per matched button, each its own
    // statement (no transaction), so the board follows as the buttons are written. Never fails: any error ends
    // the refresh silently and leaves the updates made so far.
    QCoro::Task<void> sync(QString profileId, QString languageCode);

private:
    AppDatabase& _db;
    const AssetBundle& _assets;
    std::shared_ptr<LabelLanguages> _labelLanguages;
};

} // namespace kalvo
