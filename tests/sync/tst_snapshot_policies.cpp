// Runs the backend's table and row-level-security SQL on a real PostgreSQL server, started here on a private Unix
// socket (no TCP port) and stopped at the end, and proves that one user can neither read nor change another's rows,
// and reads another's snapshot only through its exact share code.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Fixed ids for the two users and for one row of each; the :A_ROW, :B_ROW, :A and :B placeholders
// in the test statements are replaced by these, quoted as SQL literals.
const QString kUserA = QStringLiteral("a0000000-0000-4000-8000-00000000000a");
const QString kUserB = QStringLiteral("b0000000-0000-4000-8000-00000000000b");
const QString kRowA = QStringLiteral("a0000000-0000-4000-8000-0000000000a1");
const QString kRowB = QStringLiteral("b0000000-0000-4000-8000-0000000000b1");

// What a hosted Supabase project provides before our SQL runs: the API roles, the auth schema with its users table
// and auth.uid() (the "sub" claim of the request's token), and default privileges that give the API roles every
// right on new tables in "public".
const char* kSupabaseEnvironment = R"sql(
create role anon nologin noinherit;
create role authenticated nologin noinherit;
create schema auth;
create table auth.users (id uuid primary key, email text);
create function auth.uid() returns uuid language sql stable as $$
    select nullif(coalesce(nullif(current_setting('request.jwt.claim.sub', true), ''),
                           (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'sub')), '')::uuid
$$;
grant usage on schema auth, public to anon, authenticated;
alter default privileges in schema public grant all on tables to anon, authenticated;
alter default privileges in schema public grant all on functions to anon, authenticated;
)sql";

// What a server program or psql run left behind: exitCode is -1 when the process did not exit
// normally, and output is the text to show when a check fails.
struct Result {
    int exitCode = -1;
    QString output;
};

// The PostgreSQL server programs of the newest installed version (Debian keeps them off the PATH).
QString serverBinDir() {
    // Looks through the version folders of /usr/lib/postgresql first and falls back to an initdb
    // on the PATH; an empty result makes initTestCase fail with a message.
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorts by number, newest first, so "16" comes before "9", which a plain text sort would
    // reverse; a name that is not a number counts as 0 and sorts last.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : found) {
        // A version folder counts only if it holds initdb, so a folder left behind with no server
        // programs is skipped.
        if (QFile::exists(versions.filePath(v + QStringLiteral("/bin/initdb"))))
            return versions.filePath(v + QStringLiteral("/bin"));
    }
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    // psql and pg_ctl are then looked up in the same folder as initdb.
    return onPath.isEmpty() ? QString() : QFileInfo(onPath).absolutePath();
}

} // namespace

// QTest runs the slots in the order they are declared, which this class relies on: initTestCase
// starts and seeds the server, each policies row runs inside a transaction that is rolled back,
// refusedChangesLeftTheRowsAlone proves the seed is still intact, and renewedCodeStopsTheOldOne
// commits last.
class TestSnapshotPolicies : public QObject {
    Q_OBJECT

    QTemporaryDir _dir{QStringLiteral("/tmp/kalvo-pg-XXXXXX")};
    // Folder of the server programs, found by initTestCase; _server and _psql build every program
    // path from it.
    QString _bin;
    // Empty when the test does not run as root, and then _server starts the programs directly.
    QString _runAs; // the unprivileged user that runs the server when the test runs as root
    // True only once pg_ctl start has succeeded, so _stop never tries to stop a server that is not
    // running, and calling it a second time does nothing.
    bool _started = false;

    // The cluster lives inside the temporary folder, so it is deleted along with that folder.
    QString _data() const { return _dir.filePath(QStringLiteral("data")); }

    // Runs a server program, as the unprivileged user when we are root (PostgreSQL refuses to run as root).
    Result _server(const QString& program, const QStringList& args) {
        QProcess process;
        process.setWorkingDirectory(_dir.path());
        // Merged channels put stderr into the output, so a failing initdb or pg_ctl reports its
        // reasons through QVERIFY2.
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString path = QDir(_bin).filePath(program);
        if (_runAs.isEmpty())
            process.start(path, args);
        else
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), _runAs, QStringLiteral("--"), path} + args);
        // initdb and a waiting pg_ctl can take a while, so the limit is generous.
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    // Runs a script through psql as kalvo_admin, the superuser created by initdb. A host that is a
    // folder path makes psql connect through the Unix socket in that folder, and the port number
    // picks the socket file.
    Result _psql(const QString& sql) {
        QProcess process;
        process.setWorkingDirectory(_dir.path());
        // -X ignores any psqlrc, -q drops command tags, -A and -t print bare values with "|"
        // between columns, so an expected output can be "Home|{...}". ON_ERROR_STOP makes psql
        // exit with a nonzero code at the first error, which policies reads as a refusal. -f -
        // reads the script from stdin.
        process.start(QDir(_bin).filePath(QStringLiteral("psql")),
                      {QStringLiteral("-h"), _dir.path(), QStringLiteral("-p"), QStringLiteral("54329"),
                       QStringLiteral("-U"), QStringLiteral("kalvo_admin"), QStringLiteral("-d"),
                       QStringLiteral("postgres"), QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                       QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                       QStringLiteral("-f"), QStringLiteral("-")});
        // The script goes in through stdin, and closing the write channel ends it so that psql can
        // finish.
        process.write(sql.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(60000);
        // Error text is put after the normal output, on a new line, so that refusal checks can
        // look for "ERROR:" with contains().
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                err.isEmpty() ? out : out + QLatin1Char('\n') + err};
    }

    // One statement as a user of the API ("A", "B" or "anon"), in a transaction that is rolled back afterwards.
    Result _as(const QString& who, const QString& statement) {
        // Because the role and claims are set with set local, they last only until the rollback at
        // the end, and the next row starts again as kalvo_admin.
        QString sql = QStringLiteral("begin;\n");
        if (who == QLatin1String("anon")) {
            sql += QStringLiteral("set local role anon;\n");
        } else {
            const QString id = who == QLatin1String("A") ? kUserA : kUserB;
            // auth.uid() reads "sub" from request.jwt.claims, so this makes the user id the
            // signed-in user for the policies; the role itself comes from the set local role that
            // follows.
            sql += QStringLiteral("set local request.jwt.claims to '{\"sub\":\"%1\",\"role\":\"authenticated\"}';\n"
                                  "set local role authenticated;\n")
                       .arg(id);
        }
        // :A_ROW and :B_ROW have to be replaced before :A and :B, because ":A" is a prefix of
        // ":A_ROW": done the other way round, ":A_ROW" would become the user id followed by
        // "_ROW".
        QString body = statement;
        body.replace(QLatin1String(":A_ROW"), QLatin1Char('\'') + kRowA + QLatin1Char('\''));
        body.replace(QLatin1String(":B_ROW"), QLatin1Char('\'') + kRowB + QLatin1Char('\''));
        body.replace(QLatin1String(":A"), QLatin1Char('\'') + kUserA + QLatin1Char('\''));
        body.replace(QLatin1String(":B"), QLatin1Char('\'') + kUserB + QLatin1Char('\''));
        // The rollback undoes any change that was allowed. If the statement fails, ON_ERROR_STOP
        // ends psql before the rollback, and PostgreSQL discards the open transaction when the
        // connection closes.
        return _psql(sql + body + QStringLiteral(";\nrollback;\n"));
    }

    // Immediate mode stops the server without waiting for clients or a checkpoint, which is enough
    // because the data folder is thrown away, and -w waits until the stop has finished.
    void _stop() {
        if (_started)
            _server(QStringLiteral("pg_ctl"),
                    {QStringLiteral("-D"), _data(), QStringLiteral("-m"), QStringLiteral("immediate"),
                     QStringLiteral("-w"), QStringLiteral("stop")});
        _started = false;
    }

public:
    // Stops the server also when the object is destroyed, so a server started here is not left
    // running; after cleanupTestCase has run this is a no-op because _started is false.
    ~TestSnapshotPolicies() override { _stop(); }

private Q_SLOTS:
    void initTestCase() {
        _bin = serverBinDir();
        QVERIFY2(!_bin.isEmpty(), "PostgreSQL is not installed (scripts/install-deps.sh test installs it)");
        QVERIFY(_dir.isValid());
        // When running as root, the server runs as "postgres" if that user exists and as "nobody"
        // otherwise; the temporary folder is given to that user so that initdb can create the
        // cluster in it.
        if (geteuid() == 0) {
            const passwd* user = getpwnam("postgres");
            if (!user)
                user = getpwnam("nobody");
            QVERIFY2(user, "no unprivileged user to run the server as");
            _runAs = QString::fromLocal8Bit(user->pw_name);
            QVERIFY(::chown(QFile::encodeName(_dir.path()).constData(), user->pw_uid, user->pw_gid) == 0);
        }

        // Trust authentication lets psql connect without a password, --no-sync skips flushing to
        // disk, and --no-locale keeps the results from depending on the machine's locale.
        Result init = _server(QStringLiteral("initdb"),
                              {QStringLiteral("-D"), _data(), QStringLiteral("-U"), QStringLiteral("kalvo_admin"),
                               QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"), QStringLiteral("-E"),
                               QStringLiteral("UTF8"), QStringLiteral("--no-locale")});
        QVERIFY2(init.exitCode == 0, qPrintable(init.output));
        // Only a socket in our own folder: no TCP port, nothing shared with another server on this machine.
        const QString options = QStringLiteral("-c listen_addresses='' -k %1 -p 54329 -c fsync=off").arg(_dir.path());
        // -w together with -t 60 makes pg_ctl return only once the server accepts connections, or
        // fail after 60 seconds, so the first psql call cannot run ahead of the server.
        Result start =
            _server(QStringLiteral("pg_ctl"),
                    {QStringLiteral("-D"), _data(), QStringLiteral("-l"), _dir.filePath(QStringLiteral("server.log")),
                     QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                     QStringLiteral("start")});
        _started = start.exitCode == 0;
        QVERIFY2(_started, qPrintable(start.output));

        // The platform environment and the two auth users are set up before the schema, because
        // the snapshot SQL is written against that environment.
        Result env =
            _psql(QString::fromUtf8(kSupabaseEnvironment) +
                  QStringLiteral("insert into auth.users values ('%1', 'a@example.org'), ('%2', 'b@example.org');")
                      .arg(kUserA, kUserB));
        QVERIFY2(env.exitCode == 0, qPrintable(env.output));

        // KALVO_SNAPSHOT_SQL is a path supplied by the build: the schema and policy SQL that this
        // test checks.
        QFile file(QStringLiteral(KALVO_SNAPSHOT_SQL));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Result schema = _psql(QString::fromUtf8(file.readAll()));
        QVERIFY2(schema.exitCode == 0, qPrintable(schema.output));

        // The seed is written as kalvo_admin, a superuser, so row-level security does not apply to
        // it; each user gets one row with its own share code.
        Result seed = _psql(
            QStringLiteral("insert into public.profile_snapshots (id, user_id, profile_name, data, share_code) values "
                           "('%1', '%2', 'Home', '{\"format\":\"kalvo-profile\"}', 'AAAAAAAA'), "
                           "('%3', '%4', 'Garden', '{\"format\":\"kalvo-profile\"}', 'BBBBBBBB');")
                .arg(kRowA, kUserA, kRowB, kUserB));
        QVERIFY2(seed.exitCode == 0, qPrintable(seed.output));
    }

    void cleanupTestCase() { _stop(); }

    void policies_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("statement");
        // Together with the expected column, who and statement are passed to _as.
        QTest::addColumn<QString>("expected"); // the output, or for a refusal "ERROR:" and part of the message

        // What the application does.
        QTest::newRow("a user lists their own rows") << "A"
                                                     << "select profile_name from public.profile_snapshots where "
                                                        "user_id = :A order by updated_at desc nulls last"
                                                     << "Home";
        QTest::newRow("a user reads their own row by id")
            << "A"
            << "select data->>'format' from public.profile_snapshots where id = :A_ROW"
            << "kalvo-profile";
        // No user_id is given, so the row takes its default; "t" means that default is the id of
        // the signed-in user A.
        QTest::newRow("an insert takes the signed-in user by default")
            << "A"
            << "insert into public.profile_snapshots (profile_name, data, share_code) values ('Home 2', '{}', "
               "'ABCDEFGH') returning user_id = :A"
            << "t";
        // Wrapping the change in a CTE makes the output the number of rows changed: 1 when
        // allowed, and 0 when the policy silently hides the row.
        QTest::newRow("a user updates their own row")
            << "A"
            << "with u as (update public.profile_snapshots set data = '{\"x\":1}', updated_at = now() "
               "where id = :A_ROW returning 1) select count(*) from u"
            << "1";

        // Another user's rows.
        QTest::newRow("another user's rows are not listed")
            << "B"
            << "select count(*) from public.profile_snapshots where user_id = :A"
            << "0";
        // string_agg over the whole table gives only "Garden", B's own row, even though A's "Home"
        // row exists as well.
        QTest::newRow("all rows shows only one's own")
            << "B"
            << "select string_agg(profile_name, ',') from public.profile_snapshots"
            << "Garden";
        QTest::newRow("another user's row cannot be read by id")
            << "B"
            << "select count(*) from public.profile_snapshots where id = :A_ROW"
            << "0";
        QTest::newRow("another user's row cannot be updated")
            << "B"
            << "with u as (update public.profile_snapshots set data = '{\"x\":1}' where id = :A_ROW "
               "returning 1) select count(*) from u"
            << "0";
        QTest::newRow("another user's row cannot be deleted")
            << "B"
            << "with d as (delete from public.profile_snapshots where id = :A_ROW returning 1) "
               "select count(*) from d"
            << "0";
        // Unlike a hidden row, an insert that fails the check of a policy is an error.
        QTest::newRow("a row cannot be inserted for another user")
            << "B"
            << "insert into public.profile_snapshots (user_id, profile_name, share_code) values (:A, 'X', 'CCCCCCCC')"
            << "ERROR:  new row violates row-level security policy";
        // This refusal comes from a privilege check, which is why the message is "permission
        // denied" and not the policy message.
        QTest::newRow("an own row cannot be handed to another user")
            << "A"
            << "update public.profile_snapshots set user_id = :B where id = :A_ROW"
            << "ERROR:  permission denied";
        QTest::newRow("a share code is not changed directly")
            << "A"
            << "update public.profile_snapshots set share_code = 'DDDDDDDD' where id = :A_ROW"
            << "ERROR:  permission denied";

        QTest::newRow("a user deletes their own row")
            << "A"
            << "with d as (delete from public.profile_snapshots where id = :A_ROW returning 1) "
               "select count(*) from d"
            << "1";

        // Opening by share code: only name and document, only for the exact code.
        QTest::newRow("another user opens a row by its exact code")
            << "B" << "select * from public.open_shared_snapshot('AAAAAAAA')"
            << "Home|{\"format\": \"kalvo-profile\"}";
        // The owner may open their own row through the code in the same way.
        QTest::newRow("the owner opens their own row by its code")
            << "A" << "select profile_name from public.open_shared_snapshot('AAAAAAAA')"
            << "Home";
        // The comparison respects case, so the lower-case form of a real code is not found.
        QTest::newRow("a code in other letter case is not found")
            << "B" << "select * from public.open_shared_snapshot('aaaaaaaa')"
            << "ERROR:  not found";
        QTest::newRow("an unused code is not found")
            << "B" << "select * from public.open_shared_snapshot('CCCCCCCC')"
            << "ERROR:  not found";
        QTest::newRow("a pattern is not a code")
            << "B" << "select * from public.open_shared_snapshot('%')"
            << "ERROR:  not found";
        // The doubled quotes are escapes within one SQL literal, so the whole text, quotes
        // included, reaches the function as a single code.
        QTest::newRow("a code of another shape is not found")
            << "B" << "select * from public.open_shared_snapshot('AAAAAAAA'' or ''1''=''1')"
            << "ERROR:  not found";
        // Two statements, so two output lines: the function result shown as a record, then a count
        // of 0 for A's rows.
        QTest::newRow("opening by code still lists nothing of others")
            << "B"
            << "select public.open_shared_snapshot('AAAAAAAA'); "
               "select count(*) from public.profile_snapshots where user_id = :A"
            << "(Home,\"{\"\"format\"\": \"\"kalvo-profile\"\"}\")\n0";

        // Renewing a code.
        QTest::newRow("the owner renews a code from the alphabet")
            << "A"
            << "select public.renew_share_code(:A_ROW) ~ '^[A-HJ-NP-Z2-9]{8}$'; "
               "select share_code <> 'AAAAAAAA' from public.profile_snapshots where id = :A_ROW"
            << "t\nt";
        // Renewing someone else's row gives the same "not found" as a row that does not exist.
        QTest::newRow("another user cannot renew a code")
            << "B" << "select public.renew_share_code(:A_ROW)"
            << "ERROR:  not found";

        // Without a signed-in user.
        QTest::newRow("anonymous callers read nothing") << "anon"
                                                        << "select count(*) from public.profile_snapshots"
                                                        << "ERROR:  permission denied";
        // anon lacks EXECUTE on the function, so the call fails before the function body runs.
        QTest::newRow("anonymous callers cannot open by code")
            << "anon" << "select * from public.open_shared_snapshot('AAAAAAAA')"
            << "ERROR:  permission denied for function open_shared_snapshot";
        QTest::newRow("anonymous callers cannot renew a code")
            << "anon" << "select public.renew_share_code(:A_ROW)"
            << "ERROR:  permission denied for function renew_share_code";
        QTest::newRow("anonymous callers write nothing")
            << "anon"
            << "insert into public.profile_snapshots (user_id, profile_name, share_code) values (:A, 'X', "
               "'CCCCCCCC')"
            << "ERROR:  permission denied";

        // The table's own rules.
        QTest::newRow("one row per user and profile name")
            << "A"
            << "insert into public.profile_snapshots (profile_name, share_code) values ('Home', 'CCCCCCCC')"
            << "ERROR:  duplicate key value violates unique constraint";
        QTest::newRow("share codes only from the alphabet")
            << "A"
            << "insert into public.profile_snapshots (profile_name, share_code) values ('Other', 'CCCCCCC1')"
            << "ERROR:  new row for relation \"profile_snapshots\" violates check constraint";
        QTest::newRow("the document is an object")
            << "A"
            << "insert into public.profile_snapshots (profile_name, data, share_code) values ('Other', '[]', "
               "'CCCCCCCC')"
            << "ERROR:  new row for relation \"profile_snapshots\" violates check constraint";
    }
    // A row that expects an error passes on a nonzero exit whose output contains the expected
    // text; any other row needs exit code 0 and output equal to the expected text.
    void policies() {
        QFETCH(QString, who);
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        const Result result = _as(who, statement);
        if (expected.startsWith(QLatin1String("ERROR:"))) {
            QVERIFY2(result.exitCode != 0 && result.output.contains(expected), qPrintable(result.output));
        } else {
            QVERIFY2(result.exitCode == 0, qPrintable(result.output));
            QCOMPARE(result.output, expected);
        }
    }

    // Seen as kalvo_admin after all the policies rows: the two seeded rows, ordered by name, must
    // be exactly as seeded. This also proves the allowed update and delete were rolled back.
    void refusedChangesLeftTheRowsAlone() {
        const Result rows =
            _psql(QStringLiteral("select string_agg(user_id || ' ' || profile_name || ' ' || share_code "
                                 "|| ' ' || data::text, ' | ' order by profile_name) "
                                 "from public.profile_snapshots"));
        // jsonb prints a space after the colon, hence that form of the data.
        QCOMPARE(rows.output, QStringLiteral("%1 Garden BBBBBBBB {\"format\": \"kalvo-profile\"} | %2 Home AAAAAAAA "
                                             "{\"format\": \"kalvo-profile\"}")
                                  .arg(kUserB, kUserA));
    }

    // Runs after the refused changes were checked: this one commits.
    void renewedCodeStopsTheOldOne() {
        // Run by hand instead of through _as, because this renewal has to commit. With -q, -t and
        // -A, the only output is the new code.
        const Result renewed = _psql(
            QStringLiteral("begin;\nset local request.jwt.claims to '{\"sub\":\"%1\",\"role\":\"authenticated\"}';\n"
                           "set local role authenticated;\nselect public.renew_share_code('%2');\ncommit;\n")
                .arg(kUserA, kRowA));
        QVERIFY2(renewed.exitCode == 0, qPrintable(renewed.output));
        const QString code = renewed.output;
        QCOMPARE(code.size(), 8);

        // After the commit, the code from the seed no longer opens the row.
        const Result old = _as(QStringLiteral("B"), QStringLiteral("select * from public.open_shared_snapshot('AAAAAAAA')"));
        QVERIFY2(old.exitCode != 0 && old.output.contains(QLatin1String("ERROR:  not found")), qPrintable(old.output));
        // The renewed code opens the same row for another user.
        const Result current = _as(QStringLiteral("B"),
                                   QStringLiteral("select profile_name from public.open_shared_snapshot('%1')").arg(code));
        QVERIFY2(current.exitCode == 0, qPrintable(current.output));
        QCOMPARE(current.output, QStringLiteral("Home"));
    }
};

// Creates a QCoreApplication without a GUI and runs every slot of the class in order.
QTEST_GUILESS_MAIN(TestSnapshotPolicies)
#include "tst_snapshot_policies.moc"
