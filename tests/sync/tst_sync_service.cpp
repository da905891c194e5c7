/*
 * Tests the sync service against an in-process fake backend and checks both the backend's stored
 * rows and the local database after each call. Every test starts from a fresh backend, set of
 * platform fakes and app scope that already holds one local profile "p1", and usually signs in
 * through the service first. The tests cover uploads, pulls, opening by share code, code renewal,
 * deletion and listing. Faults injected into the fake backend confirm that failed calls leave rows
 * and profiles unchanged. cleanup fails any test that left entries in the backend's violations
 * list, then destroys the three objects in the reverse of their creation order.
 */
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "fake_backend.h"
#include "features/sync/supabase_client.h"
#include "features/sync/sync_provider.h"
#include "features/sync/sync_service.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;
using kalvo::test::FakeBackend;
using json = nlohmann::ordered_json;

// Registers the fault enum with Qt's metatype system, which QTest::addColumn needs before it can
// use the enum as a column type in aFailingBackendChangesNothing_data.
Q_DECLARE_METATYPE(FakeBackend::Fault)

namespace {

// The account that signedInUser creates; the second account in some tests reuses kPassword with
// another address.
const QString kEmail = QStringLiteral("carer@example.org");
const QString kPassword = QStringLiteral("s3cret-words");

// A profile with one board, one page, one button and one phrase.
void createProfile(AppDatabase& db, const QString& id, const QString& name, const QString& label) {
    // All five inserts run in one awaited transaction, and child ids are the profile id plus a
    // suffix: for "p1" these are board "p1-b", page "p1-p", button "p1-w" and phrase "p1-f". The
    // board names "p1-p" as its root page before that page row is inserted in the same
    // transaction.
    await(db.transaction([=](DbSession& s) {
        s.insert(ProfilesCompanion{.id = id, .name = name, .languageCode = QStringLiteral("en")});
        s.insert(BoardsCompanion{.id = id + QStringLiteral("-b"),
                                 .profileId = id,
                                 .name = QStringLiteral("Starter"),
                                 .rootPageId = id + QStringLiteral("-p")});
        s.insert(PagesCompanion{
            .id = id + QStringLiteral("-p"), .boardId = id + QStringLiteral("-b"), .name = QStringLiteral("Home")});
        // The label is the only caller-chosen content, so tests tell uploaded documents apart by
        // searching their dumps for it, e.g. "eat", "sleep" or "drink".
        s.insert(BoardButtonsCompanion{.id = id + QStringLiteral("-w"),
                                       .pageId = id + QStringLiteral("-p"),
                                       .row = 0,
                                       .col = 0,
                                       .label = label,
                                       .colorKey = QStringLiteral("verb")});
        s.insert(
            PhrasesCompanion{.id = id + QStringLiteral("-f"), .profileId = id, .textContent = QStringLiteral("Hello")});
    }));
}

// True when the call fails with the backend's "not found" for a share code or snapshot.
template <class T> bool failsNotFound(QCoro::Task<T> task) {
    // Any std::exception thrown while awaiting is classified by SyncService::isNotFound. A task
    // that completes normally counts as not failing, and exceptions not derived from
    // std::exception propagate to the test.
    try {
        await(std::move(task));
    } catch (const std::exception& e) {
        return SyncService::isNotFound(e);
    }
    return false;
}

// Builds a document with only a format string and version 1 and no profile body, so tests can seed
// rows whose format they choose.
json profileDocument(const QString& format) {
    json doc = json::object();
    doc["format"] = format.toStdString();
    doc["version"] = 1;
    return doc;
}

} // namespace

// Each test slot gets its own backend, platform fakes and scope from init, and cleanup destroys
// them.
class TestSyncService : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> _backend;
    // Owns the clock and secret store shared by every scope built in a test, so a replacement
    // scope sees the same stored secrets.
    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<AppScope> _scope;

    // Both accessors resolve through the current _scope, so after aRestartRestoresTheSession
    // replaces the scope they reach the new scope's database and service.
    AppDatabase& db() { return databaseProvider(*_scope); }
    SyncService& sync() { return syncServiceProvider(*_scope); }
    // Builds a scope on the shared platform fakes and points it at the fake backend's URL and API
    // key. The short transfer timeout lets a stalled request end in a failure instead of blocking
    // the test.
    std::unique_ptr<AppScope> newScope() {
        auto scope = std::make_unique<AppScope>(_fakes->platform());
        useBackendSettings(*scope, BackendSettings{_backend->url(), _backend->apiKey});
        supabaseClientProvider(*scope).setTransferTimeout(500);
        return scope;
    }
    // Registers kEmail with the backend, signs in through the service and returns the backend's id
    // for that user, which rowsOf uses to select the user's rows.
    QString signedInUser() {
        _backend->addUser(kEmail, kPassword);
        await(sync().signIn(kEmail, kPassword));
        return _backend->userByEmail(kEmail)->id;
    }
    // Counts every local profile; it is 1 after init because of "p1", so any rise shows that an
    // import created profiles.
    int profileCount() { return int(await(db().profiles.get()).size()); }

private Q_SLOTS:
    // Qt's test mode sends standard-location files to test directories instead of the user's real
    // ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The order is required: newScope reads the backend's URL and the fakes' platform, and
    // createProfile writes through the new scope's database.
    void init() {
        _backend = std::make_unique<FakeBackend>();
        _fakes = std::make_unique<test::TestPlatform>();
        _scope = newScope();
        createProfile(db(), QStringLiteral("p1"), QStringLiteral("Home"), QStringLiteral("eat"));
    }
    void cleanup() {
        // The violations are joined into the failure message, so one failing check reports every
        // recorded violation at once.
        QVERIFY2(_backend->violations.isEmpty(), qPrintable(_backend->violations.join(QLatin1Char('\n'))));
        _scope.reset();
        _fakes.reset();
        _backend.reset();
    }

    // Rows are keyed by profile name: the first push inserts a row with a share code, a repeated
    // push updates that same row, and a push under a new name adds a second row.
    void uploadsInsertOnceThenUpdateTheRowOfTheProfileName() {
        const QString user = signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        QCOMPARE(_backend->rowsOf(user).size(), size_t(1));
        const FakeBackend::Row first = _backend->rowsOf(user)[0];
        QCOMPARE(first.profileName, QStringLiteral("Home"));
        QVERIFY(first.data["format"] == "kalvo-profile");
        QVERIFY(first.shareCode);

        // A changed profile uploaded again replaces the document and the time stamp, keeping row and share code.
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), "p1-w"),
                                       BoardButtonsCompanion{.label = QStringLiteral("drink")}));
        // The expected updatedAt below is this clock value written out, e.g. 2026-03-01 14:05 UTC
        // becomes "2026-03-01T14:05:00.000+00:00" with milliseconds and a numeric offset.
        _fakes->clock.dateTime = QDateTime(QDate(2026, 3, 1), QTime(14, 5), Qt::UTC);
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        QCOMPARE(_backend->rowsOf(user).size(), size_t(1));
        const FakeBackend::Row second = _backend->rowsOf(user)[0];
        QCOMPARE(second.id, first.id);
        QCOMPARE(second.shareCode, first.shareCode);
        QCOMPARE(second.updatedAt, std::optional<QString>(QStringLiteral("2026-03-01T14:05:00.000+00:00")));
        // The stored document now carries the renamed button label, so the update replaced the
        // data and did not just touch the time stamp.
        QVERIFY(second.data.dump().find("drink") != std::string::npos);

        // Renamed, the profile is another snapshot.
        await(db().profiles.update(Query().where(QStringLiteral("id"), "p1"),
                                   ProfilesCompanion{.name = QStringLiteral("Home 2")}));
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home 2")));
        const auto rows = _backend->rowsOf(user);
        QCOMPARE(rows.size(), size_t(2));
        // The new row got a share code of its own, distinct from the first row's code.
        QVERIFY(rows[1].shareCode != rows[0].shareCode);
    }

    // The match is by name, not by profile id, so p2's push overwrites p1's row; the "sleep" label
    // shows the stored document is p2's.
    void twoProfilesWithOneNameShareTheirRow() {
        const QString user = signedInUser();
        createProfile(db(), QStringLiteral("p2"), QStringLiteral("Home"), QStringLiteral("sleep"));
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        await(sync().pushProfile(QStringLiteral("p2"), QStringLiteral("Home")));
        const auto rows = _backend->rowsOf(user);
        QCOMPARE(rows.size(), size_t(1));
        QVERIFY(rows[0].data.dump().find("sleep") != std::string::npos);
    }

    // Every pull imports a copy under a fresh id and never reuses "p1", so two pulls take the
    // count from 1 to 3. Each copy keeps the name "Home" and gets its own board.
    void pullingTwiceMakesTwoNewProfiles() {
        signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        const auto list = await(sync().listSnapshots());
        QCOMPARE(list.size(), size_t(1));
        const QString a = await(sync().pullSnapshot(list[0].id));
        const QString b = await(sync().pullSnapshot(list[0].id));
        QVERIFY(a != b && a != QStringLiteral("p1") && b != QStringLiteral("p1"));
        QCOMPARE(profileCount(), 3);
        for (const QString& id : {a, b}) {
            QCOMPARE(await(db().profiles.getSingle(Query().where(QStringLiteral("id"), id))).name,
                     QStringLiteral("Home"));
            QCOMPARE(await(db().boards.get(Query().where(QStringLiteral("profile_id"), id))).size(), size_t(1));
        }
    }

    // The first four rows fail the format check with a fixed message. The last has the right
    // format but no boards, and its empty expected message means only that some failure is
    // required.
    void aSnapshotThatIsNotAProfileCreatesNothing_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("another format") << QByteArray(R"({"format":"other","version":1})")
                                        << "Not a Kalvo profile file";
        QTest::newRow("no format") << QByteArray(R"({"profile":{}})") << "Not a Kalvo profile file";
        QTest::newRow("an array") << QByteArray("[1,2]") << "Not a Kalvo profile file";
        QTest::newRow("a text") << QByteArray(R"("kalvo-profile")") << "Not a Kalvo profile file";
        QTest::newRow("a profile without boards")
            << QByteArray(
                   R"({"format":"kalvo-profile","version":1,"profile":{"id":"x","name":"X","languageCode":"en"}})")
            << QString();
    }
    void aSnapshotThatIsNotAProfileCreatesNothing() {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        const QString user = signedInUser();
        // Seeds a row directly in the backend, with share code "ABCDEFGH" and no time stamp,
        // bypassing pushProfile.
        const QString id = _backend
                               ->addRow(user, QStringLiteral("Odd"), json::parse(data.toStdString()),
                                        QStringLiteral("ABCDEFGH"), std::nullopt)
                               .id;
        const QString failure = failureOf(sync().pullSnapshot(id));
        QVERIFY(!failure.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(failure, message);
        // The unchanged count shows that a rejected import leaves no partial profile behind.
        QCOMPARE(profileCount(), 1);
    }

    // Another user's row looks absent to this user, and the backend reports error code "PGRST116".
    // An id that is not a uuid fails with a message that mentions "uuid". Neither attempt writes a
    // profile or a row of the caller's.
    void pullingARowThatIsNotThereFails() {
        const QString user = signedInUser();
        const QString theirs = _backend->addUser(QStringLiteral("b@example.org"), kPassword).id;
        const QString otherRow =
            _backend
                ->addRow(theirs, QStringLiteral("Theirs"), profileDocument(QStringLiteral("kalvo-profile")),
                         QStringLiteral("ABCDEFGH"), std::nullopt)
                .id;
        // Another user's row is not readable: the backend answers "no row".
        try {
            await(sync().pullSnapshot(otherRow));
            QFAIL("the pull did not fail");
        } catch (const BackendError& e) {
            QCOMPARE(e.code(), QStringLiteral("PGRST116"));
        }
        QVERIFY(failureOf(sync().pullSnapshot(QStringLiteral("not-a-uuid"))).contains(QLatin1String("uuid")));
        QCOMPARE(profileCount(), 1);
        QVERIFY(_backend->rowsOf(user).empty());
    }

    // Each row pairs typed text with the code it should normalize to, and an empty expected code
    // means the input is refused. Case is folded; spaces, hyphens, an en dash and a tab are
    // dropped; the result must be exactly eight characters of the alphabet, which excludes "O" and
    // "1".
    void typedShareCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code"); // empty: refused
        QTest::newRow("as shown") << "K7M2Q9XZ"
                                  << "K7M2Q9XZ";
        QTest::newRow("small letters") << "k7m2q9xz"
                                       << "K7M2Q9XZ";
        QTest::newRow("spaces and dashes") << " k7m2-q9xz "
                                           << "K7M2Q9XZ";
        QTest::newRow("typographic dash and tab") << "K7M2\u2013Q9\tXZ"
                                                  << "K7M2Q9XZ";
        QTest::newRow("seven characters") << "K7M2Q9X"
                                          << "";
        QTest::newRow("nine characters") << "K7M2Q9XZA"
                                         << "";
        QTest::newRow("letter O") << "K7M2Q9XO"
                                  << "";
        QTest::newRow("digit 1") << "K7M2Q9X1"
                                 << "";
        QTest::newRow("a filter in disguise") << "eq.K7M2Q"
                                              << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void typedShareCodes() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        typed.replace(QStringLiteral("\\u2013"), QString(QChar(0x2013)));
        typed.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        // A refused input yields no value, which value_or turns into the empty string that the
        // data rows expect for refusals.
        QCOMPARE(SyncService::normalizedShareCode(typed).value_or(QString()), code);
        if (!code.isEmpty())
            return;
        // A code that is not one is refused before any request.
        signedInUser();
        // An unchanged request count after the invalid_argument throw proves that openByCode
        // rejects bad codes before it contacts the backend.
        const int before = int(_backend->requests.size());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, await(sync().openByCode(typed)));
        QCOMPARE(int(_backend->requests.size()), before);
        QCOMPARE(profileCount(), 1);
    }

    // A's row stays owned by A, so B can open it by code, but B's own list is empty and B can
    // neither renew nor delete it.
    void anotherAccountOpensASnapshotByItsCodeOnly() {
        // A uploads.
        signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        const QString code = *_backend->rows.back().shareCode;
        await(sync().signOut());
        // B opens it by its code, typed loosely, as a new profile; B's list stays empty.
        _backend->addUser(QStringLiteral("b@example.org"), kPassword);
        await(sync().signIn(QStringLiteral("b@example.org"), kPassword));
        // For a code such as "K7M2Q9XZ" this types "k7m2-Q9XZ", a mix of case and a dash that
        // normalization must undo.
        const QString typed = code.left(4).toLower() + QStringLiteral("-") + code.mid(4);
        const QString opened = await(sync().openByCode(typed));
        QVERIFY(opened != QStringLiteral("p1"));
        QCOMPARE(await(db().profiles.getSingle(Query().where(QStringLiteral("id"), opened))).name,
                 QStringLiteral("Home"));
        // Two buttons exist locally: p1's own and the one in B's imported copy.
        QCOMPARE(await(db().boardButtons.get()).size(), size_t(2));
        QVERIFY(await(sync().listSnapshots()).empty());
        // B can neither renew nor delete A's snapshot.
        const QString rowId = _backend->rows.back().id;
        QVERIFY(failsNotFound((sync().renewShareCode(rowId))));
        QVERIFY(!failureOf(sync().deleteSnapshot(rowId)).isEmpty());
        QCOMPARE(_backend->rows.size(), size_t(1));
        // The row count and share code are both unchanged, so B's failed renew and delete left A's
        // row as it was.
        QCOMPARE(*_backend->rows.back().shareCode, code);
    }

    // The renewed code is a valid code that normalizes to itself and appears in the listing. The
    // old code then fails as not found without importing anything, and the new one imports exactly
    // one profile.
    void aRenewedCodeStopsTheOldOne() {
        const QString user = signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        const QString old = *_backend->rows.back().shareCode;
        const QString renewed = await(sync().renewShareCode(_backend->rows.back().id));
        QVERIFY(renewed != old);
        QCOMPARE(SyncService::normalizedShareCode(renewed).value_or(QString()), renewed);
        QCOMPARE(await(sync().listSnapshots())[0].shareCode.value_or(QString()), renewed);
        QVERIFY(failsNotFound((sync().openByCode(old))));
        QCOMPARE(profileCount(), 1);
        QVERIFY(!await(sync().openByCode(renewed)).isEmpty());
        QCOMPARE(profileCount(), 2);
        QCOMPARE(_backend->rowsOf(user).size(), size_t(1));
    }

    void aCodeOfADocumentThatIsNotAProfileCreatesNothing() {
        const QString user = signedInUser();
        _backend->addRow(user, QStringLiteral("Odd"), profileDocument(QStringLiteral("other")),
                         QStringLiteral("ABCDEFGH"), std::nullopt);
        // "abcd efgh" normalizes to the seeded "ABCDEFGH", so the lookup finds the row and the
        // failure comes from the document's "other" format.
        QCOMPARE(failureOf(sync().openByCode(QStringLiteral("abcd efgh"))), QStringLiteral("Not a Kalvo profile file"));
        QCOMPARE(profileCount(), 1);
    }

    void deletingASnapshotRemovesItsRowOnly() {
        const QString user = signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home 2")));
        const auto list = await(sync().listSnapshots());
        QCOMPARE(list.size(), size_t(2));
        // Removes one of the two rows; the survivor must be the other listed snapshot.
        await(sync().deleteSnapshot(list[1].id));
        const auto after = await(sync().listSnapshots());
        QCOMPARE(after.size(), size_t(1));
        QCOMPARE(after[0].id, list[0].id);
        // Deleting it again fails rather than pretending.
        QVERIFY(!failureOf(sync().deleteSnapshot(list[1].id)).isEmpty());
        // The failed second delete left the remaining row in place.
        QCOMPARE(_backend->rowsOf(user).size(), size_t(1));
    }

    // Listing returns only the caller's rows: the other user's row is left out even though it is
    // the newest. Dated rows come newest first, whatever fractional-second format their stamps
    // use, and the undated row is last. Time stamps come back exactly as stored.
    void listingGivesNewestFirstAndUndatedRowsLast() {
        const QString user = signedInUser();
        QCOMPARE(await(sync().listSnapshots()).size(), size_t(0));
        _backend->addRow(user, QStringLiteral("Old"), json::object(), QStringLiteral("AAAAAAAA"),
                         QStringLiteral("2025-01-01T08:00:00.123456+00:00"));
        _backend->addRow(user, QStringLiteral("Undated"), json::object(), std::nullopt, std::nullopt);
        _backend->addRow(user, QStringLiteral("New"), json::object(), QStringLiteral("BBBBBBBB"),
                         QStringLiteral("2025-03-01T14:05:00+00:00"));
        _backend->addRow(_backend->addUser(QStringLiteral("b@example.org"), kPassword).id, QStringLiteral("Theirs"),
                         json::object(), QStringLiteral("CCCCCCCC"), QStringLiteral("2026-01-01T00:00:00+00:00"));
        const auto rows = await(sync().listSnapshots());
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].profileName, std::optional<QString>(QStringLiteral("New")));
        QCOMPARE(rows[0].shareCode, std::optional<QString>(QStringLiteral("BBBBBBBB")));
        QCOMPARE(rows[0].updatedAt, std::optional<QString>(QStringLiteral("2025-03-01T14:05:00+00:00")));
        QCOMPARE(rows[1].profileName, std::optional<QString>(QStringLiteral("Old")));
        QCOMPARE(rows[2].profileName, std::optional<QString>(QStringLiteral("Undated")));
        QCOMPARE(rows[2].shareCode, std::optional<QString>());
        QCOMPARE(rows[2].updatedAt, std::optional<QString>());
    }

    void shareCodesAreEightCharactersOfTheAlphabet() {
        const QString alphabet = QString::fromLatin1(SyncService::kShareCodeAlphabet);
        QSet<QChar> seen;
        QSet<QString> codes;
        for (int i = 0; i < 2000; ++i) {
            // Each code is checked for length and alphabet membership, while every character seen
            // and every distinct code is collected for the totals below.
            const QString code = SyncService::newShareCode();
            QCOMPARE(code.size(), 8);
            for (QChar c : code) {
                QVERIFY2(alphabet.contains(c), qPrintable(code));
                seen.insert(c);
            }
            codes.insert(code);
        }
        // "I", "O", "0" and "1" are excluded from the alphabet, and none of them may appear in any
        // generated code.
        for (QChar excluded : {QLatin1Char('I'), QLatin1Char('O'), QLatin1Char('0'), QLatin1Char('1')})
            QVERIFY(!seen.contains(excluded));
        // 16,000 draws reach every one of the 32 characters, and 2,000 codes do not repeat.
        QCOMPARE(seen.size(), 32);
        QCOMPARE(codes.size(), 2000);
    }

    // Without a session the service reports no user, every table call fails, and the backend logs
    // no GET or POST request under /rest.
    void withoutASessionNothingReachesTheTable() {
        QVERIFY(!sync().signedIn());
        QCOMPARE(sync().userEmail(), std::optional<QString>());
        QVERIFY(!failureOf(sync().listSnapshots()).isEmpty());
        QVERIFY(!failureOf(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home"))).isEmpty());
        QVERIFY(!failureOf(sync().pullSnapshot(QStringLiteral("x"))).isEmpty());
        QCOMPARE(_backend->count(QStringLiteral("GET /rest")) + _backend->count(QStringLiteral("POST /rest")), 0);
    }

    // An empty BackendSettings gives a scope whose sign-in, sign-up, sign-out, listing and upload
    // all fail with one fixed message. The fake backend receives no request at all. The local
    // scope is destroyed at the end of this test, before cleanup runs.
    void withoutBackendSettingsEveryOperationFails() {
        auto scope = std::make_unique<AppScope>(_fakes->platform());
        useBackendSettings(*scope, BackendSettings{});
        SyncService& unset = syncServiceProvider(*scope);
        await(unset.ensureInitialized());
        QVERIFY(!unset.signedIn());
        for (const QString& failure :
             {failureOf(unset.signIn(kEmail, kPassword)), failureOf(unset.signUp(kEmail, kPassword)),
              failureOf(unset.signOut()), failureOf(unset.listSnapshots()),
              failureOf(unset.pushProfile(QStringLiteral("p1"), QStringLiteral("Home")))})
            QCOMPARE(failure, QStringLiteral("This build has no cloud backend"));
        QVERIFY(_backend->requests.isEmpty());
    }

    void signUpSignsInOnlyWithoutConfirmation_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmation off") << false;
        QTest::newRow("confirmation on") << true;
    }
    // With email confirmation on, signUp completes without opening a session, so the user stays
    // signed out with no email; with it off, the user is signed in at once.
    void signUpSignsInOnlyWithoutConfirmation() {
        QFETCH(bool, confirm);
        _backend->confirmEmails = confirm;
        await(sync().signUp(kEmail, kPassword));
        QCOMPARE(sync().signedIn(), !confirm);
        QCOMPARE(sync().userEmail(), confirm ? std::optional<QString>() : std::optional<QString>(kEmail));
    }

    void aRestartRestoresTheSession() {
        signedInUser();
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        // Only the scope is replaced; _fakes keeps its secret store. The new scope starts signed
        // out until initializeBackend restores the session, and QTRY_VERIFY polls because that
        // restoration finishes later. The listing after it succeeds, showing the restored session
        // reaches the table.
        _scope = newScope(); // the same secret store, as after a restart
        QVERIFY(!sync().signedIn());
        initializeBackend(*_scope);
        QTRY_VERIFY(sync().signedIn());
        QCOMPARE(sync().userEmail(), std::optional<QString>(kEmail));
        QCOMPARE(await(sync().listSnapshots()).size(), size_t(1));
        await(sync().signOut());
        QVERIFY(!sync().signedIn());
        // Signing out empties the secret store that the restart read the session from.
        QVERIFY(_fakes->secrets.secrets.isEmpty());
    }

    // Stall, Drop and ServerError hit the PATCH that updates an existing row, while Garbage
    // corrupts the GET that looks the row up first.
    void aFailingBackendChangesNothing_data() {
        QTest::addColumn<FakeBackend::Fault>("fault");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("upload: no answer to the update") << FakeBackend::Fault::Stall << QByteArray("PATCH");
        QTest::newRow("upload: dropped update") << FakeBackend::Fault::Drop << QByteArray("PATCH");
        QTest::newRow("upload: garbage to the look-up") << FakeBackend::Fault::Garbage << QByteArray("GET");
        QTest::newRow("upload: gateway error on update") << FakeBackend::Fault::ServerError << QByteArray("PATCH");
    }
    void aFailingBackendChangesNothing() {
        QFETCH(FakeBackend::Fault, fault);
        QFETCH(QByteArray, method);
        const QString user = signedInUser();
        // The first push runs before any fault is set, so a row exists and the faulted push is an
        // update of it.
        await(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home")));
        const FakeBackend::Row before = _backend->rowsOf(user)[0];
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), "p1-w"),
                                       BoardButtonsCompanion{.label = QStringLiteral("drink")}));
        _backend->fault = fault;
        // The fault is limited to requests using this method.
        _backend->faultMethod = method;
        QVERIFY(!failureOf(sync().pushProfile(QStringLiteral("p1"), QStringLiteral("Home"))).isEmpty());
        QCOMPARE(_backend->rowsOf(user).size(), size_t(1));
        // The row keeps its old document and time stamp, so a failed update leaves the stored
        // snapshot as it was.
        QVERIFY(_backend->rowsOf(user)[0].data == before.data);
        QCOMPARE(_backend->rowsOf(user)[0].updatedAt, before.updatedAt);
        // A pull against the same failing backend leaves no profile behind.
        _backend->faultMethod.clear();
        QVERIFY(!failureOf(sync().pullSnapshot(before.id)).isEmpty());
        QCOMPARE(profileCount(), 1);
        QVERIFY(sync().signedIn());
    }
};

// Runs the tests under a core application without a GUI; the generated moc file is included
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSyncService)
#include "tst_sync_service.moc"
