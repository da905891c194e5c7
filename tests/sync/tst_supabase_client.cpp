/*
 * Exercises SupabaseClient against a FakeBackend that answers real HTTP requests, together with a
 * FakeSecretStore and a FakeClock. The tests cover which settings count as configured, sign-up and
 * sign-in, how refusals and transport faults turn into BackendError kinds, and token refresh,
 * including concurrent and failed refreshes. They also cover keeping the session in the secret
 * store across restarts, table and rpc calls, server checks, changing servers, and keeping secrets
 * out of error texts and the log. init gives every test a new backend, store and clock, and
 * cleanup fails the test if the backend recorded any protocol violations. The helpers client() and
 * signedInClient() build clients on the shared fixtures, and errorOf lets a test inspect the
 * BackendError a call ends with.
 */
#include "fake_backend.h"
#include "features/sync/supabase_client.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::FakeBackend;
using json = nlohmann::ordered_json;

// QTest data columns and QFETCH need these types registered as metatypes; without this the fault
// and kind columns would not compile.
Q_DECLARE_METATYPE(FakeBackend::Fault)
Q_DECLARE_METATYPE(BackendError::Kind)

namespace {

const QString kEmail = QStringLiteral("ana@example.org");
// The password contains spaces and a digit, so anything that trims or splits it would break
// sign-in.
const QString kPassword = QStringLiteral("correct horse 42");

// A secret store that does not work (no keychain service on this machine).
class BrokenSecretStore : public SecretStore {
public:
    // Every method throws on its first resumption, so each read, write or remove the client awaits
    // fails; withoutAWorkingSecretStoreTheSessionLastsForTheRun uses this to show the session is
    // then kept in memory only.
    QCoro::Task<std::optional<QString>> read(QString) override { throw std::runtime_error("no keychain"); }
    QCoro::Task<void> write(QString, QString) override { throw std::runtime_error("no keychain"); }
    QCoro::Task<void> remove(QString) override { throw std::runtime_error("no keychain"); }
};

// Awaits the task and returns the BackendError it threw. If the task finishes normally, a
// runtime_error is thrown so the test fails instead of comparing a default-made error. Exceptions
// of other types pass through untouched.
template <class T> BackendError errorOf(QCoro::Task<T> task) {
    try {
        await(std::move(task));
    } catch (const BackendError& e) {
        return e;
    }
    throw std::runtime_error("the call did not fail");
}

} // namespace

class TestSupabaseClient : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> _backend;
    // One store per test, shared by every client the test builds, so a second client sees what the
    // first one saved, as a restart would.
    std::unique_ptr<test::FakeSecretStore> _secrets;
    // The client's notion of "now": expiresAt is checked against it, and advancing it pushes a
    // session into its refresh margin without waiting.
    std::unique_ptr<test::FakeClock> _clock;

    // The secret store is a parameter so a test can pass BrokenSecretStore. The 2000 ms transfer
    // timeout keeps a stalled request from hanging the run, and tests that expect a stall lower it
    // further.
    std::unique_ptr<SupabaseClient> client(SecretStore* secrets) {
        auto made =
            std::make_unique<SupabaseClient>(BackendSettings{_backend->url(), _backend->apiKey}, secrets, _clock.get());
        made->setTransferTimeout(2000);
        return made;
    }
    // Registers kEmail with the backend, then signs in with the password grant, so the returned
    // client already holds a session and the store already holds its stored form.
    std::unique_ptr<SupabaseClient> signedInClient() {
        _backend->addUser(kEmail, kPassword);
        auto made = client(_secrets.get());
        await(made->signInWithPassword(kEmail, kPassword));
        return made;
    }

private Q_SLOTS:
    // Fresh objects per test, so users, rows, request logs, faults and stored secrets never leak
    // from one test into the next.
    void init() {
        _backend = std::make_unique<FakeBackend>();
        _secrets = std::make_unique<test::FakeSecretStore>();
        _clock = std::make_unique<test::FakeClock>();
    }
    void cleanup() {
        // The backend collects requests that break its protocol rules (for example a missing
        // apikey) instead of failing them loudly; checking here makes any such request fail the
        // test that sent it.
        QVERIFY2(_backend->violations.isEmpty(), qPrintable(_backend->violations.join(QLatin1Char('\n'))));
        _backend.reset();
    }

    void settingsNeedAnAddressAKeyAndEncryptedTransport_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("configured");
        QTest::newRow("hosted project") << "https://abc.supabase.co"
                                        << "sb_publishable_x" << true;
        QTest::newRow("no address") << ""
                                    << "sb_publishable_x" << false;
        QTest::newRow("no key") << "https://abc.supabase.co"
                                << "" << false;
        QTest::newRow("plain http to another host") << "http://abc.supabase.co"
                                                    << "k" << false;
        QTest::newRow("plain http on loopback") << "http://127.0.0.1:5000"
                                                << "k" << true;
        QTest::newRow("plain http on localhost") << "http://localhost:5000"
                                                 << "k" << true;
        QTest::newRow("not a web address") << "ftp://abc.supabase.co"
                                           << "k" << false;
    }
    void settingsNeedAnAddressAKeyAndEncryptedTransport() {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(bool, configured);
        // The extra parentheses keep the comma inside the braces from splitting the QCOMPARE macro
        // arguments.
        QCOMPARE((BackendSettings{QUrl(url), key}.isConfigured()), configured);
    }

    // With empty settings, ensureInitialized still completes but leaves the client uninitialized.
    // Every call then fails with NotConfigured before any request, which the empty request log
    // confirms.
    void withoutSettingsEverythingFailsAndNothingIsSent() {
        SupabaseClient unset(BackendSettings{}, _secrets.get(), _clock.get());
        await(unset.ensureInitialized());
        QVERIFY(!unset.isInitialized());
        QVERIFY(!unset.session());
        QCOMPARE(errorOf(unset.signInWithPassword(kEmail, kPassword)).kind(), BackendError::Kind::NotConfigured);
        QCOMPARE(errorOf(unset.from(QStringLiteral("profile_snapshots")).rows()).kind(),
                 BackendError::Kind::NotConfigured);
        QVERIFY(_backend->requests.isEmpty());
    }

    void signInStoresTheSessionInTheSecretStoreOnly() {
        auto c = signedInClient();
        QVERIFY(c->session());
        QCOMPARE(c->session()->email, kEmail);
        QCOMPARE(c->session()->userId, _backend->userByEmail(kEmail)->id);
        // The expected value is the FakeClock time plus 3600 s, so expiresAt has to be counted on
        // the injected clock rather than copied from the server's expires_at, which
        // theDoubleAnswersLikeTheRealBackend shows follows the real clock.
        QCOMPARE(c->session()->expiresAt, _clock->now().toSecsSinceEpoch() + 3600);
        // Reads back what the client wrote under kSessionKey and parses it with fromStored, so the
        // stored refresh token must equal the one in memory.
        const auto stored = AuthSession::fromStored(_secrets->secrets.value(SupabaseClient::kSessionKey).toUtf8());
        QVERIFY(stored);
        QCOMPARE(stored->refreshToken, c->session()->refreshToken);
        QCOMPARE(_backend->requests.last(), QStringLiteral("POST /auth/v1/token?grant_type=password"));
    }

    void signUpWithOrWithoutConfirmation_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("account ready at once") << false;
        QTest::newRow("account waits for its confirmation") << true;
    }
    // signUp's result says whether a session exists at once. With confirmEmails set, it returns
    // false, no session is held or stored, and a sign-in is refused with email_not_confirmed until
    // the address is confirmed.
    void signUpWithOrWithoutConfirmation() {
        QFETCH(bool, confirm);
        _backend->confirmEmails = confirm;
        auto c = client(_secrets.get());
        QCOMPARE(await(c->signUp(kEmail, kPassword)), !confirm);
        QCOMPARE(c->session().has_value(), !confirm);
        QCOMPARE(_secrets->secrets.contains(SupabaseClient::kSessionKey), !confirm);
        if (confirm) // an unconfirmed account cannot sign in yet
            QCOMPARE(errorOf(c->signInWithPassword(kEmail, kPassword)).code(), QStringLiteral("email_not_confirmed"));
    }

    // legacy switches the backend to an older error vocabulary, so a wrong password reports
    // invalid_grant instead of invalid_credentials. Sign-in refusals come with 400 and sign-up
    // refusals with 422.
    void backendRefusalsBecomeOneErrorType_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong password") << kEmail << "wrong" << false << false << 400 << "invalid_credentials";
        QTest::newRow("unknown address") << "nobody@example.org" << kPassword << false << false << 400
                                         << "invalid_credentials";
        QTest::newRow("wrong password, older server") << kEmail << "wrong" << false << true << 400 << "invalid_grant";
        QTest::newRow("address taken") << kEmail << kPassword << true << false << 422 << "user_already_exists";
        QTest::newRow("short password") << "new@example.org"
                                        << "abc" << true << false << 422 << "weak_password";
    }
    // kEmail always exists, so the "address taken" row collides with it and the "unknown address"
    // row does not. Every refusal must become Kind::Rejected carrying the HTTP status and the
    // backend's code, with a non-empty message and no session.
    void backendRefusalsBecomeOneErrorType() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, signUp);
        QFETCH(bool, legacy);
        QFETCH(int, status);
        QFETCH(QString, code);
        _backend->addUser(kEmail, kPassword);
        _backend->legacyErrors = legacy;
        auto c = client(_secrets.get());
        const BackendError error =
            signUp ? errorOf(c->signUp(email, password)) : errorOf(c->signInWithPassword(email, password));
        QCOMPARE(error.kind(), BackendError::Kind::Rejected);
        QCOMPARE(error.httpStatus(), status);
        QCOMPARE(error.code(), code);
        QVERIFY(!error.message().isEmpty());
        QVERIFY(!c->session());
    }

    // Status 0 means no HTTP status was received. A stall must end as Timeout, a dropped
    // connection or a non-HTTP answer as Network, and a real HTTP error page as Rejected with its
    // status.
    void transportFaultsFailWithoutChangingTheSession_data() {
        QTest::addColumn<FakeBackend::Fault>("fault");
        QTest::addColumn<BackendError::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("no answer") << FakeBackend::Fault::Stall << BackendError::Kind::Timeout << 0;
        QTest::newRow("connection dropped") << FakeBackend::Fault::Drop << BackendError::Kind::Network << 0;
        QTest::newRow("not HTTP") << FakeBackend::Fault::Garbage << BackendError::Kind::Network << 0;
        QTest::newRow("gateway error page") << FakeBackend::Fault::ServerError << BackendError::Kind::Rejected << 502;
        QTest::newRow("rate limited") << FakeBackend::Fault::RateLimit << BackendError::Kind::Rejected << 429;
    }
    void transportFaultsFailWithoutChangingTheSession() {
        QFETCH(FakeBackend::Fault, fault);
        QFETCH(BackendError::Kind, kind);
        QFETCH(int, status);
        auto c = signedInClient();
        // 300 ms keeps the Stall row short. The fault is set only after signedInClient, so the
        // sign-in itself succeeded.
        c->setTransferTimeout(300);
        const AuthSession before = *c->session();
        _backend->fault = fault;
        const BackendError error = errorOf(c->from(QStringLiteral("profile_snapshots")).rows());
        QCOMPARE(error.kind(), kind);
        QCOMPARE(error.httpStatus(), status);
        QVERIFY(c->session());
        // The same refresh token afterwards shows the failed call neither refreshed nor dropped
        // the session.
        QCOMPARE(c->session()->refreshToken, before.refreshToken);
        // The same faults on sign-in leave the client signed out.
        auto fresh = client(_secrets.get());
        fresh->setTransferTimeout(300);
        // Clearing the store keeps the fresh client from restoring the session signedInClient
        // saved, so a failed sign-in must leave it with no session at all.
        _secrets->secrets.clear();
        QCOMPARE(errorOf(fresh->signInWithPassword(kEmail, kPassword)).kind(), kind);
        QVERIFY(!fresh->session());
    }

    // The inner block destroys the first client, and the second one, built on the same store,
    // restores its session. It emits sessionChanged exactly once when ensureInitialized loads it,
    // and the one token request in the log is the original password grant, so nothing signed in or
    // refreshed again.
    void aRestartRestoresTheStoredSession() {
        QString userId;
        {
            auto first = signedInClient();
            userId = first->session()->userId;
        }
        auto second = client(_secrets.get());
        QVERIFY(!second->session());
        QSignalSpy changed(second.get(), &SupabaseClient::sessionChanged);
        await(second->ensureInitialized());
        QVERIFY(second->session());
        QCOMPARE(second->session()->userId, userId);
        QCOMPARE(changed.count(), 1);
        // The restored session works without signing in again.
        await(second->from(QStringLiteral("profile_snapshots")).rows());
        QCOMPARE(_backend->count(QStringLiteral("POST /auth/v1/token")), 1);
    }

    // Stored values that are not JSON or lack a refresh token or a user must be dropped. The
    // client still ends up initialized, just without a session.
    void unusableStoredSessionsAreIgnored_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "{{{";
        QTest::newRow("no refresh token") << R"({"access_token":"a","expires_at":1,"user":{"id":"u"}})";
        QTest::newRow("no user") << R"({"access_token":"a","refresh_token":"r","expires_at":1})";
    }
    void unusableStoredSessionsAreIgnored() {
        QFETCH(QString, stored);
        _secrets->secrets.insert(SupabaseClient::kSessionKey, stored);
        auto c = client(_secrets.get());
        await(c->ensureInitialized());
        QVERIFY(c->isInitialized());
        QVERIFY(!c->session());
    }

    // Sign-in succeeds although writing the session throws, and the session works for calls in the
    // same run. A second client on the same broken store has nothing to restore.
    void withoutAWorkingSecretStoreTheSessionLastsForTheRun() {
        BrokenSecretStore broken;
        _backend->addUser(kEmail, kPassword);
        auto c = client(&broken);
        await(c->signInWithPassword(kEmail, kPassword));
        QVERIFY(c->session());
        await(c->from(QStringLiteral("profile_snapshots")).rows());
        auto restarted = client(&broken);
        await(restarted->ensureInitialized());
        QVERIFY(!restarted->session());
    }

    // The backend reports an expired token in two ways: the data API with 401, and Auth with 403
    // and the code bad_jwt. Both must lead to one refresh and one retry.
    void anExpiredTokenIsRefreshedOnceAndTheCallRetried_data() {
        QTest::addColumn<bool>("dataCall");
        QTest::newRow("data API answers 401") << true;
        QTest::newRow("Auth answers 403 bad_jwt") << false;
    }
    void anExpiredTokenIsRefreshedOnceAndTheCallRetried() {
        QFETCH(bool, dataCall);
        auto c = signedInClient();
        const QString oldRefresh = c->session()->refreshToken;
        // Only the backend forgets the access tokens; by the FakeClock the session is still far
        // from its deadline, so the client learns of the expiry only from the refused call.
        _backend->expireAccessTokens();
        if (dataCall)
            await(c->from(QStringLiteral("profile_snapshots")).rows());
        else
            QCOMPARE(QString::fromStdString(await(c->fetchUser())["email"].get<std::string>()), kEmail);
        QCOMPARE(_backend->count(QStringLiteral("POST /auth/v1/token?grant_type=refresh_token")), 1);
        // Two requests of the original kind: the refused first attempt and the retry after the
        // refresh.
        QCOMPARE(_backend->count(dataCall ? QStringLiteral("GET /rest/v1/") : QStringLiteral("GET /auth/v1/user")), 2);
        QVERIFY(c->session()->refreshToken != oldRefresh);
        // The new refresh token is stored at once: refresh tokens are single-use.
        QCOMPARE(AuthSession::fromStored(_secrets->secrets.value(SupabaseClient::kSessionKey).toUtf8())->refreshToken,
                 c->session()->refreshToken);
    }

    // Both queries are created before either is awaited, so both run into the expired token. Still
    // only one refresh may be sent, because a second refresh would spend the single-use token
    // again.
    void concurrentCallsShareOneRefresh() {
        auto c = signedInClient();
        _backend->expireAccessTokens();
        auto first = c->from(QStringLiteral("profile_snapshots")).rows();
        auto second = c->from(QStringLiteral("profile_snapshots")).select(QStringLiteral("id")).rows();
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(_backend->count(QStringLiteral("POST /auth/v1/token?grant_type=refresh_token")), 1);
    }

    void aSessionNearItsDeadlineIsRefreshedBeforeUse() {
        auto c = signedInClient();
        // Advancing by 3600 − kRefreshMarginSecs + 1 seconds leaves kRefreshMarginSecs − 1 seconds
        // before expiry, one second inside the margin. For a margin of 60 that is 3541 s, leaving
        // 59 s. The client must then refresh before sending, so only one data request reaches the
        // backend.
        _clock->dateTime = _clock->dateTime.addSecs(3600 - SupabaseClient::kRefreshMarginSecs + 1);
        await(c->from(QStringLiteral("profile_snapshots")).rows());
        QCOMPARE(_backend->count(QStringLiteral("POST /auth/v1/token?grant_type=refresh_token")), 1);
        QCOMPARE(_backend->count(QStringLiteral("GET /rest/v1/")), 1);
    }

    // When the backend refuses the refresh token, the call fails with the backend's
    // refresh_token_not_found code. The session is cleared in memory and in the store, with one
    // sessionChanged. Later calls fail locally with NotSignedIn.
    void aRefusedRefreshSignsOut() {
        auto c = signedInClient();
        QSignalSpy changed(c.get(), &SupabaseClient::sessionChanged);
        _backend->expireAccessTokens();
        _backend->revokeRefreshTokens();
        const BackendError error = errorOf(c->from(QStringLiteral("profile_snapshots")).rows());
        QCOMPARE(error.code(), QStringLiteral("refresh_token_not_found"));
        QVERIFY(!c->session());
        QVERIFY(!_secrets->secrets.contains(SupabaseClient::kSessionKey));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(errorOf(c->from(QStringLiteral("profile_snapshots")).rows()).kind(), BackendError::Kind::NotSignedIn);
    }

    // The fault hits only the first request under /auth/v1/token, so the refresh fails with a 502
    // but the following one succeeds. A transport failure must not be treated like a refusal, so
    // the session survives and the next call refreshes normally.
    void aRefreshThatFailsOnTheWayKeepsTheSession() {
        auto c = signedInClient();
        _backend->expireAccessTokens();
        _backend->fault = FakeBackend::Fault::ServerError;
        _backend->faultPath = QStringLiteral("/auth/v1/token");
        _backend->faultCount = 1;
        QCOMPARE(errorOf(c->from(QStringLiteral("profile_snapshots")).rows()).httpStatus(), 502);
        QVERIFY(c->session());
        // Once the backend is back the next call refreshes and succeeds.
        await(c->from(QStringLiteral("profile_snapshots")).rows());
    }

    // Sign-out clears the session and the stored copy even when the logout request is dropped.
    // With a working backend, the last request is a logout with scope=local.
    void signOutEndsTheSessionEvenWhenTheBackendIsGone() {
        auto c = signedInClient();
        _backend->fault = FakeBackend::Fault::Drop;
        await(c->signOut());
        QVERIFY(!c->session());
        QVERIFY(!_secrets->secrets.contains(SupabaseClient::kSessionKey));
        _backend->fault = FakeBackend::Fault::None;
        auto normal = signedInClient();
        await(normal->signOut());
        QCOMPARE(_backend->requests.last(), QStringLiteral("POST /auth/v1/logout?scope=local"));
        QVERIFY(!normal->session());
    }

    // Characters that carry meaning in URL queries or in PostgREST filter syntax, and non-Latin
    // text, must arrive as literal filter values.
    void filterValuesArriveExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plus, dot and comma") << "a.b,c+d";
        QTest::newRow("query delimiters") << "Home & Co = 100% #1?";
        QTest::newRow("PostgREST syntax") << "eq.(x)*:\"y\"";
        QTest::newRow("non-Latin") << "الصفحة الرئيسية 家";
    }
    void filterValuesArriveExactly() {
        QFETCH(QString, name);
        auto c = signedInClient();
        const QString userId = c->session()->userId;
        _backend->addRow(userId, name, json::object(), QStringLiteral("ABCDEFGH"), std::nullopt);
        // A second row whose name differs only by a trailing space: finding exactly one row shows
        // the value matched exactly, neither trimmed nor treated as a pattern.
        _backend->addRow(userId, name + QLatin1Char(' '), json::object(), QStringLiteral("ABCDEFGJ"), std::nullopt);
        const json found = await(c->from(QStringLiteral("profile_snapshots"))
                                     .select(QStringLiteral("id,profile_name"))
                                     .eq(QStringLiteral("user_id"), userId)
                                     .eq(QStringLiteral("profile_name"), name)
                                     .rows());
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(QString::fromStdString(found[0]["profile_name"].get<std::string>()), name);
    }

    // Covers insert with a select returning the new row, update by id, single() returning one
    // object, and single() on no match. The data members are deliberately out of alphabetical
    // order to check that their order is kept.
    void tableOperationsRoundTrip() {
        auto c = signedInClient();
        const QString userId = c->session()->userId;
        const json inserted = await(c->from(QStringLiteral("profile_snapshots"))
                                        .select(QStringLiteral("id,updated_at"))
                                        .insert({{"user_id", userId.toStdString()},
                                                 {"profile_name", "Home"},
                                                 {"data", {{"format", "kalvo-profile"}, {"b", 1}, {"a", 2}}},
                                                 {"share_code", "ABCDEFGH"}}));
        QCOMPARE(inserted.size(), size_t(1));
        const QString id = QString::fromStdString(inserted[0]["id"].get<std::string>());

        const json updated = await(c->from(QStringLiteral("profile_snapshots"))
                                       .eq(QStringLiteral("id"), id)
                                       .update({{"data", {{"format", "kalvo-profile"}, {"z", 1}, {"y", 2}}}}));
        QCOMPARE(updated.size(), size_t(1));

        const json one = await(c->from(QStringLiteral("profile_snapshots"))
                                   .select(QStringLiteral("data"))
                                   .eq(QStringLiteral("id"), id)
                                   .single());
        // Member order survives the round trip.
        QCOMPARE(one["data"].dump(), std::string(R"({"format":"kalvo-profile","z":1,"y":2})"));

        // An id that matches no row: single() must fail with the backend's 406 and its code
        // PGRST116, not return an empty result.
        const BackendError none =
            errorOf(c->from(QStringLiteral("profile_snapshots"))
                        .select(QStringLiteral("data"))
                        .eq(QStringLiteral("id"), QStringLiteral("0b7c5e0e-0000-4000-8000-000000000000"))
                        .single());
        QCOMPARE(none.httpStatus(), 406);
        QCOMPARE(none.code(), QStringLiteral("PGRST116"));
    }

    // Where official clients showed the real backend differs from what a double might do.
    void theDoubleAnswersLikeTheRealBackend() {
        _backend->addUser(kEmail, kPassword);
        QNetworkAccessManager network;
        // Posts straight to the backend without SupabaseClient and waits up to 5 s. parse is
        // called without exceptions, so a body that is not JSON gives a discarded value and the
        // checks fail instead of throwing. The reply is scheduled for deletion but stays alive
        // until control returns to the event loop, so readAll still works.
        const auto post = [&](const QString& path, const json& body, bool versioned) {
            QNetworkRequest request(QUrl(_backend->url().toString() + path));
            request.setRawHeader("apikey", _backend->apiKey.toUtf8());
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            if (versioned)
                request.setRawHeader("X-Supabase-Api-Version", SupabaseClient::kAuthApiVersion);
            QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body.dump()));
            QSignalSpy finished(reply, &QNetworkReply::finished);
            if (!reply->isFinished())
                finished.wait(5000);
            reply->deleteLater();
            return json::parse(reply->readAll().toStdString(), nullptr, false);
        };
        const QString password = QStringLiteral("/auth/v1/token?grant_type=password");
        const QString refresh = QStringLiteral("/auth/v1/token?grant_type=refresh_token");
        const json session = post(password, {{"email", kEmail.toStdString()}, {"password", kPassword.toStdString()}}, false);
        // expires_at on the real clock, not the double's fixed one.
        const qint64 expiresAt = session["expires_at"].get<qint64>();
        // A 60-second tolerance allows for the time between the request and this check.
        QVERIFY(std::abs(expiresAt - (QDateTime::currentSecsSinceEpoch() + 3600)) < 60);

        // A refresh token just exchanged works once more within the reuse interval, not after it.
        const json parent = {{"refresh_token", session["refresh_token"]}};
        const json child = post(refresh, parent, false);
        QVERIFY(child.contains("access_token"));
        // Reusing the parent token right after exchanging it still yields tokens, because it is
        // within the reuse interval.
        QVERIFY(post(refresh, parent, false).contains("access_token"));
        // With the interval at zero and 5 ms waited, any reuse falls outside it, so the same
        // parent is refused with refresh_token_not_found.
        _backend->refreshReuseIntervalMs = 0;
        QTest::qWait(5);
        QCOMPARE(post(refresh, parent, false).value("error_code", ""), std::string("refresh_token_not_found"));

        // Errors: {"code","error_code","msg"} without the version header, {"code","message"} with it.
        const json wrong = {{"email", kEmail.toStdString()}, {"password", "wrong"}};
        // The same wrong password is sent without and then with the version header, to check both
        // error body forms.
        const json old = post(password, wrong, false);
        QCOMPARE(old.value("error_code", ""), std::string("invalid_credentials"));
        QVERIFY(old.contains("msg"));
        const json current = post(password, wrong, true);
        QCOMPARE(current.value("code", ""), std::string("invalid_credentials"));
        QVERIFY(current.contains("message") && !current.contains("msg") && !current.contains("error_code"));
    }

    // After one refresh the store is rewritten with the current session but the parent refresh
    // token, as another client copy would still hold it. Refreshing from it must still succeed
    // within the backend's reuse interval and yield a different token.
    void aRefreshWhoseAnswerWasLostCanBeRepeated() {
        auto c = signedInClient();
        const QString parent = c->session()->refreshToken;
        await(c->refreshSession());
        // Another copy of the client (a second window, an answer lost on the way) still holds the parent token.
        AuthSession stale = *c->session();
        stale.refreshToken = parent;
        _secrets->secrets.insert(SupabaseClient::kSessionKey, QString::fromUtf8(stale.toStored()));
        auto other = client(_secrets.get());
        await(other->ensureInitialized());
        await(other->refreshSession());
        QVERIFY(other->session());
        QVERIFY(other->session()->refreshToken != parent);
    }

    // kind is an int so that -1 can mean "accepted". The requests column says whether any request
    // may reach the server at all, not how many.
    void aServerIsCheckedBeforeItIsUsed_data() {
        QTest::addColumn<QString>("path");   // appended to the double's address; "-" for an address that is not one
        QTest::addColumn<QString>("key");
        QTest::addColumn<FakeBackend::Fault>("fault");
        QTest::addColumn<int>("kind");       // -1: accepted
        QTest::addColumn<int>("requests"); // 1: some (Qt repeats a GET whose answer was not HTTP)
        QTest::newRow("the double") << "" << "test-publishable-key" << FakeBackend::Fault::None << -1 << 1;
        QTest::newRow("a wrong key") << "" << "other-key" << FakeBackend::Fault::None
                                     << int(BackendError::Kind::Rejected) << 1;
        QTest::newRow("another site on that server") << "/blog" << "test-publishable-key" << FakeBackend::Fault::None
                                                     << int(BackendError::Kind::Rejected) << 1;
        QTest::newRow("an error page") << "" << "test-publishable-key" << FakeBackend::Fault::ServerError
                                       << int(BackendError::Kind::Rejected) << 1;
        QTest::newRow("not HTTP") << "" << "test-publishable-key" << FakeBackend::Fault::Garbage
                                  << int(BackendError::Kind::Network) << 1;
        QTest::newRow("no answer") << "" << "test-publishable-key" << FakeBackend::Fault::Stall
                                   << int(BackendError::Kind::Timeout) << 1;
        QTest::newRow("plain http elsewhere") << "-" << "test-publishable-key" << FakeBackend::Fault::None
                                              << int(BackendError::Kind::NotConfigured) << 0;
    }
    void aServerIsCheckedBeforeItIsUsed() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(FakeBackend::Fault, fault);
        QFETCH(int, kind);
        QFETCH(int, requests);
        _backend->fault = fault;
        // "-" stands for plain http to a host that is not loopback. isConfigured refuses that, so
        // checkServer must fail with NotConfigured before sending anything.
        const QUrl url = path == QLatin1String("-") ? QUrl(QStringLiteral("http://example.org"))
                                                    : QUrl(_backend->url().toString() + path);
        try {
            await(SupabaseClient::checkServer(BackendSettings{url, key}, 300));
            // Reached only if checkServer accepted the server, so the row must expect acceptance;
            // a thrown error is compared by kind instead.
            QCOMPARE(kind, -1);
        } catch (const BackendError& e) {
            QCOMPARE(int(e.kind()), kind);
        }
        QCOMPARE(_backend->requests.isEmpty(), requests == 0);
        // Whatever happens, the check may only ever ask for the Auth settings endpoint.
        for (const QString& request : std::as_const(_backend->requests))
            QVERIFY2(request.endsWith(QLatin1String("/auth/v1/settings")), qPrintable(request));
        // The wrong-key row makes the backend log an apikey violation on purpose; removing it
        // keeps cleanup from failing that row.
        _backend->violations.removeIf([](const QString& v) { return v.startsWith(QLatin1String("no or wrong apikey")); });
    }

    // Switching servers logs out on the old server with scope=local, clears the session and the
    // stored copy, and emits settingsChanged once. Later sign-ins go to the new server.
    void changingTheServerSignsOut() {
        auto c = signedInClient();
        QSignalSpy changed(c.get(), &SupabaseClient::settingsChanged);
        // A second backend on the stack, separate from _backend, so requests to each server can be
        // counted apart.
        FakeBackend other;
        await(c->changeSettings(BackendSettings{other.url(), other.apiKey}));
        QVERIFY(!c->session());
        QVERIFY(!_secrets->secrets.contains(SupabaseClient::kSessionKey));
        QCOMPARE(_backend->requests.last(), QStringLiteral("POST /auth/v1/logout?scope=local"));
        QCOMPARE(changed.count(), 1);
        // From now on the client talks to the other server.
        other.addUser(kEmail, kPassword);
        await(c->signInWithPassword(kEmail, kPassword));
        QCOMPARE(other.count(QStringLiteral("POST /auth/v1/token")), 1);
        QCOMPARE(c->session()->userId, other.userByEmail(kEmail)->id);
    }

    void functionsAndDeletesRoundTrip() {
        auto c = signedInClient();
        const QString userId = c->session()->userId;
        const QString id = _backend->addRow(userId, QStringLiteral("Home"), json::object(), QStringLiteral("ABCDEFGH"),
                                            std::nullopt).id;
        // The rpc result is the JSON array the function returns. An unknown code comes back as a
        // 404 with the code PT404.
        const json opened = await(c->rpc(QStringLiteral("open_shared_snapshot"), json{{"code", "ABCDEFGH"}}));
        QCOMPARE(opened.dump(), std::string(R"([{"profile_name":"Home","data":{}}])"));
        const BackendError missing = errorOf(c->rpc(QStringLiteral("open_shared_snapshot"), json{{"code", "ABCDEFGJ"}}));
        QCOMPARE(missing.httpStatus(), 404);
        QCOMPARE(missing.code(), QStringLiteral("PT404"));
        // A function name containing path characters must be refused with invalid_argument, since
        // otherwise it could reach a table path instead of a function.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, await(c->rpc(QStringLiteral("../profile_snapshots"), json::object())));

        const json removed =
            await(c->from(QStringLiteral("profile_snapshots")).select(QStringLiteral("id")).eq(QStringLiteral("id"), id).remove());
        QCOMPARE(removed.size(), size_t(1));
        QVERIFY(_backend->rows.empty());
        // A delete without any filter would remove every row, so it must be refused with
        // invalid_argument rather than sent.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, await(c->from(QStringLiteral("profile_snapshots")).remove()));
    }

    void secretsNeverReachErrorTextsOrTheLog() {
        QStringList logged;
        // A message handler must be a plain function pointer, so the lambda cannot capture; the
        // static pointer is how it reaches the local list.
        static QStringList* sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
        // The backend copies the request into its error bodies, so a client that passed raw bodies
        // into messages or the log would leak the password, the key or the tokens.
        _backend->echoRequestsInErrors = true;
        _backend->addUser(kEmail, kPassword);
        auto c = client(_secrets.get());
        QStringList texts;
        texts << errorOf(c->signInWithPassword(kEmail, QStringLiteral("my secret words"))).message();
        await(c->signInWithPassword(kEmail, kPassword));
        const AuthSession session = *c->session();
        _backend->expireAccessTokens();
        _backend->revokeRefreshTokens();
        texts << errorOf(c->from(QStringLiteral("profile_snapshots")).rows()).message();
        // The previous handler is restored before any check can return early, so a failed check
        // does not leave log capture on for later tests.
        qInstallMessageHandler(previous);

        const QString all = texts.join(QLatin1Char('\n')) + logged.join(QLatin1Char('\n'));
        // Checks that the backend's own message did reach the collected text, so the absence
        // checks below are not passing on empty text.
        QVERIFY2(all.contains(QLatin1String("Invalid login credentials")), qPrintable(all));
        for (const QString& secret :
             {QStringLiteral("my secret words"), _backend->apiKey, session.accessToken, session.refreshToken})
            QVERIFY2(!all.contains(secret), qPrintable(all));
    }
};

// The client needs only an event loop and networking, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestSupabaseClient)
#include "tst_supabase_client.moc"
