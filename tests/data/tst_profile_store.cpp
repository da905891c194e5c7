/*
 * Tests the profile store against a real database file. Each test gets a fresh database holding
 * two parallel profiles, p1 and p2, written in one transaction. The tests check renaming, deletion
 * of everything a profile owns, the remembered active profile and per-profile options. The count
 * helper queries a table by one column value, so a test can show that one profile's rows are gone
 * while the other's remain. Each test runs between init and cleanup, and the database is released
 * before the next test opens its own file.
 */
#include "data/db/app_database.h"
#include "data/repositories/profile_store.h"
#include "support/test_util.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Two profiles, each with a board of two pages, buttons, a phrase, an option and a logged word.
QCoro::Task<void> writeProfiles(AppDatabase& db) {
    // Each id prefixes the keys of its rows, e.g. "p1" gives board "p1b", pages "p1home" and
    // "p1food" and buttons "p1x" and "p1y", so the deletion checks can query by these keys.
    return db.transaction([](DbSession& s) {
        for (const char* id : {"p1", "p2"}) {
            const QString p = q(id);
            s.insert(ProfilesCompanion{.id = p, .name = p});
            s.insert(BoardsCompanion{.id = p + q("b"), .profileId = p, .name = q("B"), .rootPageId = p + q("home")});
            for (const char* page : {"home", "food"})
                s.insert(PagesCompanion{.id = p + q(page), .boardId = p + q("b"), .name = q(page)});
            s.insert(BoardButtonsCompanion{.id = p + q("x"), .pageId = p + q("home"), .row = 0, .col = 0,
                                           .label = q("x")});
            s.insert(BoardButtonsCompanion{.id = p + q("y"), .pageId = p + q("food"), .row = 0, .col = 0,
                                           .label = q("y")});
            s.insert(PhrasesCompanion{.id = p + q("t"), .profileId = p, .textContent = q("Hi")});
            s.insert(ProfileOptionsCompanion{.profileId = p, .key = q("k"), .value = q("v")});
            s.insert(UsageLogsCompanion{.profileId = p, .word = q("x")});
        }
    });
}

} // namespace

class TestProfileStore : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    int _files = 0;

    ProfileStore store() { return ProfileStore(*_db); }
    // Returns how many rows of the table have the column equal to the value, waiting for the query
    // to finish first.
    template <class R> size_t count(const Table<R>& table, const char* column, const char* value) {
        return await(table.get(Query().where(q(column), q(value)))).size();
    }

private Q_SLOTS:
    void init() {
        // The counter gives each test its own file in the shared temporary directory, e.g.
        // db1.sqlite then db2.sqlite, so no test sees rows written by another.
        _db = std::make_unique<AppDatabase>(_dir.filePath(q("db%1.sqlite").arg(++_files)), _dir.path());
        await(writeProfiles(*_db));
    }
    void cleanup() { _db.reset(); }

    // Surrounding spaces are trimmed, a blank name leaves the stored name unchanged, and an
    // unknown id fails.
    void renameTrimsAndIgnoresBlank() {
        await(store().rename(q("p1"), q("  Kim  ")));
        QCOMPARE(await(_db->profiles.getSingle(Query().where(q("id"), q("p1")))).name, q("Kim"));
        await(store().rename(q("p1"), q("   ")));
        QCOMPARE(await(_db->profiles.getSingle(Query().where(q("id"), q("p1")))).name, q("Kim"));
        QVERIFY(!failureOf(store().rename(q("nobody"), q("X"))).isEmpty());
    }

    void deleteTakesEverythingOfThatProfileOnly() {
        await(store().rememberActive(q("p1")));
        await(store().deleteProfile(q("p1")));
        QCOMPARE(count(_db->profiles, "id", "p1"), size_t(0));
        QCOMPARE(count(_db->boards, "profile_id", "p1"), size_t(0));
        QCOMPARE(count(_db->pages, "board_id", "p1b"), size_t(0));
        QCOMPARE(count(_db->boardButtons, "page_id", "p1home") + count(_db->boardButtons, "page_id", "p1food"),
                 size_t(0));
        QCOMPARE(count(_db->phrases, "profile_id", "p1"), size_t(0));
        QCOMPARE(count(_db->usageLogs, "profile_id", "p1"), size_t(0));
        QCOMPARE(count(_db->profileOptions, "profile_id", "p1"), size_t(0));
        // Deleting the remembered profile also clears the remembered active id.
        QCOMPARE(await(store().rememberedActive()), std::nullopt);
        // The other profile is whole.
        QCOMPARE(await(_db->boardButtons.get()).size(), size_t(2));
        QCOMPARE(await(_db->pages.get()).size(), size_t(2));
        QCOMPARE(count(_db->profileOptions, "profile_id", "p2"), size_t(1));

        // With only p2 left, deleting it must fail with a message naming the last profile and
        // leave its buttons in place.
        const QString last = failureOf(store().deleteProfile(q("p2")));
        QVERIFY2(last.contains(QLatin1String("last profile")), qPrintable(last));
        QCOMPARE(await(_db->boardButtons.get()).size(), size_t(2));
    }

    void unknownProfileDeletesNothing() {
        QVERIFY(!failureOf(store().deleteProfile(q("nobody"))).isEmpty());
        QCOMPARE(await(_db->profiles.get()).size(), size_t(2));
    }

    void rememberedActiveAndOptions() {
        QCOMPARE(await(store().rememberedActive()), std::nullopt);
        await(store().rememberActive(q("p2")));
        // The later call wins: remembering p1 after p2 leaves p1 as the active one.
        await(store().rememberActive(q("p1")));
        QCOMPARE(await(store().rememberedActive()), std::optional<QString>(q("p1")));
        // Setting k again replaces the value v written by writeProfiles instead of adding a second
        // entry, so p1 ends with two options while p2 keeps its single one.
        await(store().setOption(q("p1"), q("k"), q("w")));
        await(store().setOption(q("p1"), q("other"), q("1")));
        const std::map<QString, QString> expected{{q("k"), q("w")}, {q("other"), q("1")}};
        QCOMPARE(await(store().options(q("p1"))), expected);
        QCOMPARE(await(store().options(q("p2"))).size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profile_store.moc"
