#pragma once

#include "data/db/companions.h"
#include "data/db/db_session.h"

#include <vector>

namespace kalvo::test {

// Inside a transaction: the given profile (its id and name filled in when absent: "p", "P"), with a board "b" whose
// home page "r" holds the buttons (their page set to "r").
inline void insertOnePageBoard(DbSession& s, ProfilesCompanion profile, std::vector<BoardButtonsCompanion> buttons) {
    if (!profile.id.present())
        profile.id = QStringLiteral("p");
    if (!profile.name.present())
        profile.name = QStringLiteral("P");
    s.insert(profile);
    s.insert(BoardsCompanion{.id = QStringLiteral("b"),
                             .profileId = profile.id.get(),
                             .name = QStringLiteral("B"),
                             .rootPageId = QStringLiteral("r")});
    s.insert(PagesCompanion{.id = QStringLiteral("r"), .boardId = QStringLiteral("b"), .name = QStringLiteral("Home")});
    for (BoardButtonsCompanion& button : buttons) {
        button.pageId = QStringLiteral("r");
        s.insert(button);
    }
}

} // namespace kalvo::test
