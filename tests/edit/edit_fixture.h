/*
 * Builds a running app with the talker screen and its editing actions over a fixed small board, so
 * edit tests can drive real widgets and read the database. The constructor writes the profile,
 * board, two pages and five buttons in one transaction before it creates the app. It then blocks
 * until the grid shows tiles. Tests look up tiles, stored rows and the open dialog by label or
 * type.
 */
#pragma once

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "features/edit/edit_actions.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>

namespace kalvo::test {

// The talker screen with its editing actions over a small board: a home page of 2 x 3 with the words "I" (0,0)
// and "me" (0,1, spoken "I am"), the folder "Food" (1,2) to a sub-page, and the hidden word "secret" (1,0).
class EditFixture {
public:
    const QString profile = QStringLiteral("p1");
    const QString board = QStringLiteral("b1");
    const QString root = QStringLiteral("root");
    const QString sub = QStringLiteral("sub");

    TestPlatform fakes;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<WatchBridge> bridge;
    std::unique_ptr<KalvoApp> app;
    TalkerScreen* screen = nullptr;

    // Callers may pass profile columns and a replacement asset bundle; id and name are always
    // overwritten, and the language becomes English only when the caller set none.
    explicit EditFixture(ProfilesCompanion profileValues = {}, AssetBundle* assets = nullptr) {
        Platform platform = fakes.platform();
        if (assets)
            platform.assets = assets;
        scope = std::make_unique<AppScope>(platform);
        profileValues.id = profile;
        profileValues.name = QStringLiteral("Test");
        if (!profileValues.languageCode.present())
            profileValues.languageCode = QStringLiteral("en");
        await(db().transaction([profileValues, board = board, root = root, sub = sub, profile = profile](DbSession& s) {
            s.insert(profileValues);
            s.insert(BoardsCompanion{
                .id = board, .profileId = profile, .name = QStringLiteral("Starter"), .rootPageId = root});
            // Page names outside the starter vocabulary: the board refresh at start-up leaves these buttons alone.
            s.insert(PagesCompanion{.id = root, .boardId = board, .name = QStringLiteral("Test home")});
            s.insert(PagesCompanion{.id = sub, .boardId = board, .name = QStringLiteral("Test food")});
            s.insert(word(QStringLiteral("w1"), root, 0, 0, QStringLiteral("I")));
            BoardButtonsCompanion me = word(QStringLiteral("w2"), root, 0, 1, QStringLiteral("me"));
            me.speakText = QStringLiteral("I am");
            s.insert(me);
            BoardButtonsCompanion secret = word(QStringLiteral("w3"), root, 1, 0, QStringLiteral("secret"));
            secret.hidden = true;
            s.insert(secret);
            BoardButtonsCompanion folder = word(QStringLiteral("f1"), root, 1, 2, QStringLiteral("Food"));
            folder.kind = QStringLiteral("folder");
            folder.colorKey = QStringLiteral("folder");
            folder.targetPageId = sub;
            s.insert(folder);
            // The sub-page holds one word, apple, reached through the Food folder.
            s.insert(word(QStringLiteral("s1"), sub, 0, 0, QStringLiteral("apple")));
        }));
        bridge = std::make_unique<WatchBridge>();
        app = std::make_unique<KalvoApp>(*scope, *bridge);
        screen = new TalkerScreen(*scope);
        installEditingActions(*screen, *scope);
        app->setHome(screen);
        app->resize(1000, 700);
        app->show();
        // Waits for the window to be exposed and for the grid to show at least one tile; if either
        // wait fails the process stops, since every test relies on the board.
        if (!QTest::qWaitForWindowExposed(app.get()) || !QTest::qWaitFor([this] {
                return screen->grid()->isVisible() && !screen->grid()->visibleTiles().isEmpty();
            }))
            qFatal("The board did not show");
    }

    // The app is released first, then the scope it was built over; the bridge goes afterwards with
    // the remaining members.
    ~EditFixture() {
        app.reset();
        scope.reset();
    }

    // Every word starts with the verb colour; callers change kind, colour, target, spoken text or
    // hidden on the returned row before inserting it.
    static BoardButtonsCompanion word(const QString& id, const QString& page, int row, int col, const QString& label) {
        return BoardButtonsCompanion{
            .id = id, .pageId = page, .row = row, .col = col, .label = label, .colorKey = QStringLiteral("verb")};
    }

    AppDatabase& db() { return databaseProvider(*scope); }
    bool editMode() { return editModeProvider(*scope).get(); }
    QToolButton* lockButton() { return screen->actionButton(TalkerScreen::Action::EditMode); }

    // Searches only the tiles the grid currently shows, so a word on a page not shown gives null.
    BoardButtonTile* tile(const QString& label) {
        for (auto* t : screen->grid()->visibleTiles())
            if (t->button().label == label)
                return t;
        return nullptr;
    }
    // getSingle expects one row with that label; the fixture's labels are distinct.
    BoardButton button(const QString& label) {
        return await(db().boardButtons.getSingle(Query().where(QStringLiteral("label"), label)));
    }

    // The dialog on top, as the expected type (null when another or none is open).
    template <class D> D* dialog() { return qobject_cast<D*>(openDialog(screen)); }
};

} // namespace kalvo::test
