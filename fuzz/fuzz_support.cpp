/*
 * Implements the shared fuzz helpers: a QCoreApplication made on demand, abort-on-failure
 * reporting, a blocking runner that spins a local event loop until a coroutine ends, and the
 * process-wide FuzzStore. The store opens the application's database in a temporary folder and
 * lets the application migrate it through a first query. It then opens a second raw SQLite
 * connection used only to count, check and delete rows. Callers take counts() before an operation,
 * compare afterwards with expectNothingNew or expectOneProfile, and then call removeProfile so the
 * store stays small between inputs.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kalvo::fuzz {

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    // These are static because QCoreApplication keeps using argc and argv for its whole life;
    // locals would dangle once this function returns.
    static int argc = 1;
    static char name[] = "kalvo_fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv); // lives until the process ends
}

bool verbose = false;

void note(const QString& what) {
    if (verbose)
        std::fprintf(stderr, "  %s\n", what.toUtf8().constData());
}

// Standard error is flushed before abort() so that the message is not lost when the process dies.
void fail(const char* target, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", target, what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

namespace detail {
// The captured exception is rethrown to recover its type: a std::exception yields its what() text,
// anything else a fixed text. An empty what() is replaced so that runVoid's empty result keeps
// meaning success.
QString errorText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        const QString text = QString::fromUtf8(x.what());
        return text.isEmpty() ? QStringLiteral("(empty message)") : text;
    } catch (...) {
        return QStringLiteral("(an exception that is not a std::exception)");
    }
}
} // namespace detail

QString runVoid(QCoro::Task<void> task) {
    QString error;
    QEventLoop loop;
    bool done = false;
    // If the task never suspends, the capturing coroutine finishes inside this call and sets done
    // before exec() could start. A quit() issued before exec() would not stop a loop started
    // later, hence the check. t must stay alive while the loop runs.
    auto t = detail::captureVoid(std::move(task), &error, &loop, &done);
    if (!done)
        loop.exec();
    return error;
}

// Subtracts field by field to give the change over one input; for example 4 profiles after and 3
// before yields profiles 1.
RowCounts RowCounts::operator-(const RowCounts& o) const {
    return {profiles - o.profiles, boards - o.boards,   pages - o.pages,
            buttons - o.buttons,   phrases - o.phrases, usageLogs - o.usageLogs};
}

QString RowCounts::toString() const {
    return QStringLiteral("profiles %1, boards %2, pages %3, buttons %4, phrases %5, usage logs %6")
        .arg(profiles)
        .arg(boards)
        .arg(pages)
        .arg(buttons)
        .arg(phrases)
        .arg(usageLogs);
}

// An unknown path throws instead of returning empty bytes, so readers fail as they would on a
// missing resource.
QByteArray MapAssets::readBytes(const QString& path) const {
    const auto it = files.constFind(path);
    if (it == files.constEnd())
        throw std::runtime_error(("No asset " + path).toStdString());
    return *it;
}

FuzzStore& FuzzStore::instance() {
    static FuzzStore* store = new FuzzStore; // never destroyed: the worker thread may outlive static destructors
    return *store;
}

FuzzStore::FuzzStore() {
    ensureApplication();
    if (!_dir.isValid())
        fail("store", QStringLiteral("no temporary folder"));
    const QString path = _dir.filePath(QStringLiteral("kalvo_aac.sqlite"));
    _db = std::make_unique<AppDatabase>(path, _dir.path());
    // The first request opens and migrates the file.
    const QString error = runVoid(_db->customStatement(QStringLiteral("SELECT 1")));
    if (!error.isEmpty())
        fail("store", error);
    // The file already exists after migration, so no create flag is needed. The busy timeout lets
    // this connection wait up to 5000 ms for the application's locks instead of failing at once
    // with SQLITE_BUSY.
    if (sqlite3_open_v2(path.toUtf8().constData(), &_check, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail("store", QStringLiteral("cannot open the checking connection"));
    sqlite3_busy_timeout(_check, 5000);
    // The checks write only to clear up after an input; they need no durability.
    exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

// Prepares and steps once, then finalizes. With SQLITE_ROW the first column of the first row is
// returned, otherwise -1. scalar expects SQLITE_ROW and exec expects SQLITE_DONE, so a SELECT
// passed to exec aborts, as does any prepare error.
qint64 FuzzStore::step(const QString& sql, const QString& arg, int expected) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(_check, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        fail("store", QString::fromUtf8(sqlite3_errmsg(_check)));
    const QByteArray a = arg.toUtf8();
    // Only parameter 1 is ever bound, and only when the statement has parameters, so statements
    // such as BEGIN run unchanged.
    if (sqlite3_bind_parameter_count(st) > 0)
        sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    const qint64 v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    if (rc != expected)
        fail("store", QString::fromUtf8(sqlite3_errmsg(_check)));
    return v;
}

qint64 FuzzStore::scalar(const QString& sql, const QString& arg) {
    return step(sql, arg, SQLITE_ROW);
}

void FuzzStore::exec(const QString& sql, const QString& arg) {
    step(sql, arg, SQLITE_DONE);
}

RowCounts FuzzStore::counts() {
    const auto rows = [this](const char* table) {
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    };
    return {rows("profiles"),      rows("boards"),  rows("pages"),
            rows("board_buttons"), rows("phrases"), rows("usage_logs")};
}

// Buttons are found through their pages and pages through their boards, so children go first;
// deleting the boards first would leave these subqueries nothing to reach. All of it runs as one
// transaction.
void FuzzStore::removeProfile(const QString& profileId) {
    exec(QStringLiteral("BEGIN"));
    // Rows the import left without a board or page (ids it could not translate) are stored with an empty id.
    exec(QString::fromLatin1(
             "DELETE FROM board_buttons WHERE page_id = '' OR page_id IN (SELECT id FROM pages WHERE board_id = '' OR "
             "board_id IN (SELECT id FROM boards WHERE profile_id = ?1))"),
         profileId);
    exec(QString::fromLatin1(
             "DELETE FROM pages WHERE board_id = '' OR board_id IN (SELECT id FROM boards WHERE profile_id = ?1)"),
         profileId);
    exec(QString::fromLatin1("DELETE FROM boards WHERE profile_id = ?1"), profileId);
    exec(QString::fromLatin1("DELETE FROM phrases WHERE profile_id = ?1"), profileId);
    exec(QString::fromLatin1("DELETE FROM profile_options WHERE profile_id = ?1"), profileId);
    exec(QString::fromLatin1("DELETE FROM profiles WHERE id = ?1"), profileId);
    exec(QStringLiteral("COMMIT"));
}

QString FuzzStore::integrity() {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(_check, "PRAGMA integrity_check", -1, &st, nullptr);
    QStringList lines;
    while (sqlite3_step(st) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return lines.join(QLatin1Char('\n'));
}

// Every one of the six counts, usage logs included, must match.
void FuzzStore::expectNothingNew(const char* target, const RowCounts& before, const QString& error) {
    const RowCounts after = counts();
    if (after != before)
        fail(target, QStringLiteral("a failed import (%1) left rows behind: before %2; after %3")
                         .arg(error, before.toString(), after.toString()));
}

void FuzzStore::expectOneProfile(const char* target, const RowCounts& before, const RowCounts& added,
                                 const QString& id, bool bounded) {
    // delta is the change across the whole store, while owned counts only the rows reachable from
    // this profile id.
    const RowCounts delta = counts() - before;
    const RowCounts owned{
        scalar("SELECT count(*) FROM profiles WHERE id = ?1", id),
        scalar("SELECT count(*) FROM boards WHERE profile_id = ?1", id),
        scalar("SELECT count(*) FROM pages WHERE board_id IN (SELECT id FROM boards WHERE profile_id = ?1)", id),
        scalar("SELECT count(*) FROM board_buttons WHERE page_id IN (SELECT p.id FROM pages p JOIN boards b ON "
               "p.board_id = b.id WHERE b.profile_id = ?1)",
               id),
        scalar("SELECT count(*) FROM phrases WHERE profile_id = ?1", id),
        0};
    // A negative expected count falls back to what the profile owns.
    const auto pick = [](qint64 expected, qint64 belonging) { return expected >= 0 ? expected : belonging; };
    const RowCounts expected{1,
                             pick(added.boards, owned.boards),
                             pick(added.pages, owned.pages),
                             pick(added.buttons, owned.buttons),
                             pick(added.phrases, owned.phrases),
                             0};
    // The profile must exist once, every new board must be its own, and the whole delta must equal
    // expected. With added {1,1,-1,-1,0,0} and a profile owning 3 pages and 20 buttons, the delta
    // must be {1,1,3,20,0,0}; one stray page written elsewhere makes delta.pages 4 and fails.
    if (owned.profiles != 1 || owned.boards != delta.boards || delta != expected)
        fail(target, QStringLiteral("the import of profile %1 is incomplete or wrote elsewhere: added %2; expected %3; "
                                    "belonging to it %4")
                         .arg(id, delta.toString(), expected.toString(), owned.toString()));
    if (!bounded)
        return;
    // Both ends are inclusive: row or column -1, or kMaxButtonPosition + 1, counts as misplaced.
    const qint64 misplaced =
        scalar(QStringLiteral("SELECT count(*) FROM board_buttons WHERE page_id IN (SELECT p.id FROM pages p JOIN "
                              "boards b ON p.board_id = b.id WHERE b.profile_id = ?1) AND (row < 0 OR row > %1 OR "
                              "col < 0 OR col > %1)")
                   .arg(kMaxButtonPosition),
               id);
    if (misplaced != 0)
        fail(target,
             QStringLiteral("%1 imported buttons lie outside the rows and columns a board can place").arg(misplaced));
}

} // namespace kalvo::fuzz
