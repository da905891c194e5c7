/*
 * Holds the talker's shared state: the sentence being built, the active board, the shown page id,
 * the buttons of the shown page and the extent of the home page. Each provider asks the scope for
 * a cell under a fixed name, passing a factory that builds it, declares the cells it depends on
 * with dependOn and starts the first load. The profile feeds the board, and the board together
 * with the page id feeds the button stream. Stream cells get their data from database watches
 * opened by the subscribe coroutines, which push every new result set or pass on the error.
 */
#include "features/talker/board_state.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"
#include "data/repositories/profile_store.h"

#include <QStringList>

namespace kalvo {

void SentenceNotifier::add(SentenceItem item) {
    // The new list is built in a copy and then assigned whole, so a change replaces the list
    // instead of altering it in place.
    auto next = _items;
    next.push_back(std::move(item));
    _items = std::move(next);
    Q_EMIT changed();
}

void SentenceNotifier::removeLast() {
    if (_items.empty())
        return;
    // Rebuilds the list without its last item, keeping the replace-whole-list pattern; the empty
    // check above keeps end() - 1 valid.
    _items = std::vector<SentenceItem>(_items.begin(), _items.end() - 1);
    Q_EMIT changed();
}

void SentenceNotifier::clear() {
    // Emits changed even when the sentence was already empty.
    _items = {};
    Q_EMIT changed();
}

QString SentenceNotifier::sentenceText() const {
    QStringList parts;
    for (const auto& item : _items)
        parts << item.speakText;
    return parts.join(QLatin1Char(' '));
}

// The extent is one past the largest row and column, so buttons at (0, 5) and (3, 2) give 6
// columns and 4 rows. An empty list keeps RootGrid's default size.
RootGrid rootGridOf(const std::vector<BoardButton>& buttons) {
    if (buttons.empty())
        return RootGrid{};
    qint64 rows = 0, cols = 0;
    for (const auto& b : buttons) {
        rows = std::max(rows, b.row + 1);
        cols = std::max(cols, b.col + 1);
    }
    return RootGrid{cols, rows};
}

namespace {

using ButtonsCell = StreamCell<std::vector<BoardButton>>;
using RootGridCell = StreamCell<RootGrid>;

QCoro::Task<Board> loadActiveBoard(AppScope* scope) {
    // Waits for the active profile, then fetches one board with that profile id. Because of
    // limit(1), a profile with several boards gets just one of them.
    const Profile profile = co_await activeProfileProvider(*scope).future();
    co_return co_await databaseProvider(*scope).boards.getSingle(
        Query().where(QStringLiteral("profile_id"), profile.id).limit(1));
}

// Plain functions: the watch callbacks capture the sink, which must not be a coroutine's own parameter.
std::unique_ptr<QObject> watchButtons(AppDatabase& db, const QString& pageId, bool includeHidden,
                                      ButtonsCell::Sink sink) {
    Query query = Query().where(QStringLiteral("page_id"), pageId);
    // Hidden buttons are filtered out in the query itself unless includeHidden is set.
    if (!includeHidden)
        query.where(QStringLiteral("hidden"), false);
    // The row, then col ordering gives callers the buttons in reading order. Results go to the
    // sink through push and errors through fail, and the watch object is returned to the stream
    // cell.
    return db.boardButtons.watch(query.orderBy(QStringLiteral("row")).orderBy(QStringLiteral("col")),
                                 [sink](std::vector<BoardButton> rows) { sink.push(std::move(rows)); },
                                 [sink](std::exception_ptr e) { sink.fail(e); });
}

std::unique_ptr<QObject> watchRootGrid(AppDatabase& db, const QString& rootPageId, RootGridCell::Sink sink) {
    // Watches the root page with no hidden filter, so hidden buttons also widen the extent, and
    // converts each result set to its extent before pushing it.
    return db.boardButtons.watch(
        Query().where(QStringLiteral("page_id"), rootPageId),
        [sink](std::vector<BoardButton> rows) { sink.push(rootGridOf(rows)); },
        [sink](std::exception_ptr e) { sink.fail(e); });
}

QCoro::Task<std::unique_ptr<QObject>> subscribeButtons(AppScope* scope, bool includeHidden, ButtonsCell::Sink sink) {
    const Board board = co_await activeBoardProvider(*scope).future();
    // A page id of nullopt means the board's root page.
    const QString page = currentPageIdProvider(*scope).get().value_or(board.rootPageId);
    co_return watchButtons(databaseProvider(*scope), page, includeHidden, sink);
}

QCoro::Task<std::unique_ptr<QObject>> subscribeRootGrid(AppScope* scope, RootGridCell::Sink sink) {
    const Board board = co_await activeBoardProvider(*scope).future();
    co_return watchRootGrid(databaseProvider(*scope), board.rootPageId, sink);
}

} // namespace

AsyncCell<Board>& activeBoardProvider(AppScope& scope) {
    // The loader is stored in the cell and runs after this factory returns, so it captures the
    // scope by pointer rather than through the factory's reference capture.
    return scope.cell<AsyncCell<Board>>("activeBoardProvider", [&] {
        auto& profile = activeProfileProvider(scope);
        AppScope* s = &scope;
        auto cell = std::make_unique<AsyncCell<Board>>([s] { return loadActiveBoard(s); });
        cell->dependOn(profile);
        cell->recompute();
        return cell;
    });
}

ValueCell<std::optional<QString>>& currentPageIdProvider(AppScope& scope) {
    // Starts at nullopt, which means the root page.
    return scope.cell<ValueCell<std::optional<QString>>>(
        "currentPageIdProvider", [] { return std::make_unique<ValueCell<std::optional<QString>>>(std::nullopt); });
}

// Not registered in the scope: each call builds a fresh cell owned by the caller, unlike the
// shared currentButtonsProvider instance.
std::unique_ptr<StreamCell<std::vector<BoardButton>>> makePageButtonsCell(AppScope& scope, bool includeHidden) {
    auto& board = activeBoardProvider(scope);
    auto& page = currentPageIdProvider(scope);
    AppScope* s = &scope;
    auto cell = std::make_unique<ButtonsCell>(
        [s, includeHidden](ButtonsCell::Sink sink) { return subscribeButtons(s, includeHidden, sink); });
    // Depends on both the board and the page id, because the subscription reads both of them.
    cell->dependOn(board);
    cell->dependOn(page);
    cell->resubscribe();
    return cell;
}

StreamCell<std::vector<BoardButton>>& currentButtonsProvider(AppScope& scope) {
    // The shared instance shows visible buttons only.
    return scope.cell<ButtonsCell>("currentButtonsProvider", [&] { return makePageButtonsCell(scope, false); });
}

StreamCell<RootGrid>& rootGridProvider(AppScope& scope) {
    return scope.cell<RootGridCell>("rootGridProvider", [&] {
        auto& board = activeBoardProvider(scope);
        AppScope* s = &scope;
        // Depends only on the board: the extent always comes from the root page, whatever page is
        // shown.
        auto cell = std::make_unique<RootGridCell>([s](RootGridCell::Sink sink) { return subscribeRootGrid(s, sink); });
        cell->dependOn(board);
        cell->resubscribe();
        return cell;
    });
}

namespace {

QCoro::Task<std::optional<RootGrid>> loadChosenGrid(AppScope* scope) {
    const Profile profile = co_await activeProfileProvider(*scope).future();
    const std::map<QString, QString> options = co_await profileStoreProvider(*scope).options(profile.id);
    const auto chosen = options.find(QString::fromLatin1(kGridChosenOption));
    // Only the exact value "1" marks the size as chosen; a missing option or any other value gives
    // nullopt.
    if (chosen == options.end() || chosen->second != QLatin1String("1"))
        co_return std::nullopt;
    // Clamped to 1..12 columns and 1..10 rows, so gridCols 20 and gridRows 0 give 12 x 1.
    co_return RootGrid{std::clamp<qint64>(profile.gridCols, 1, 12), std::clamp<qint64>(profile.gridRows, 1, 10)};
}

} // namespace

AsyncCell<std::optional<RootGrid>>& chosenGridProvider(AppScope& scope) {
    using ChosenCell = AsyncCell<std::optional<RootGrid>>;
    return scope.cell<ChosenCell>("chosenGridProvider", [&] {
        AppScope* s = &scope;
        auto cell = std::make_unique<ChosenCell>([s] { return loadChosenGrid(s); });
        cell->dependOn(activeProfileProvider(scope));
        cell->recompute();
        return cell;
    });
}

SentenceNotifier& sentenceProvider(AppScope& scope) {
    return scope.cell<SentenceNotifier>("sentenceProvider", [] { return std::make_unique<SentenceNotifier>(); });
}

} // namespace kalvo
