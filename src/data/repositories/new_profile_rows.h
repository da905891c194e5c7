#pragma once

#include "data/db/companions.h"

#include <QCoroTask>

#include <memory>
#include <vector>

namespace kalvo {

class AppDatabase;

// The rows of a new profile with its one board, as seeding and imports build them.
struct NewProfileRows {
    ProfilesCompanion profile;
    BoardsCompanion board;
    std::vector<PagesCompanion> pages;
    std::vector<BoardButtonsCompanion> buttons;
    std::vector<ProfileOptionsCompanion> options;
};

// Inserts the rows in one transaction: all of them take effect, or none does.
QCoro::Task<void> insertNewProfile(AppDatabase& db, std::shared_ptr<const NewProfileRows> rows);

} // namespace kalvo
