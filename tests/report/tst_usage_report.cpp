/*
 * Checks the usage-report functions against a temporary SQLite database holding a small fixed
 * board: loadUsageReport's totals, per-day counts, top words and never-used buttons for each
 * period, loadUsageEntries' period filter, clearUsageLog's profile scope and the CSV that usageCsv
 * writes. Each test builds its own Fixture, logs entries at times counted back from kNow and
 * passes kNow as the report's "now", so day edges never depend on the real clock. One test feeds
 * the CSV through python3's csv module to show it reads back as the same rows.
 */
#include "data/db/app_database.h"
#include "features/report/usage_report.h"
#include "support/test_util.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace kalvo;

namespace {

// Noon of a fixed local day, so that "today" and the day starts do not depend on when the test runs.
const QDateTime kNow(QDate(2026, 3, 20), QTime(12, 0));

// Whole-hour times on a day counted back from kNow's day; hour 0 is the first minute of that day
// and hour 23 its last hour, which the period tests use to probe both edges of a window.
QDateTime daysAgo(int days, int hour = 10) {
    return QDateTime(kNow.date().addDays(-days), QTime(hour, 0));
}

// Profile "p" with a home page (hi, more, folder) and a page "more" (water, juice); profile "q" beside it.
struct Fixture {
    // Declared before db, so the directory already exists when db opens its file inside it, and it
    // lives as long as the fixture.
    QTemporaryDir dir;
    AppDatabase db{dir.filePath(QStringLiteral("t.sqlite")), dir.path()};

    Fixture() {
        // All rows go in one transaction. Both profiles get the same board shape, so a report can
        // tell them apart only by profile id.
        test::await(db.transaction([](DbSession& s) {
            for (const char* id : {"p", "q"}) {
                const QString p = QString::fromLatin1(id);
                s.insert(ProfilesCompanion{.id = p, .name = p});
                s.insert(BoardsCompanion{.id = p + QStringLiteral("-b"), .profileId = p, .name = p, .rootPageId = p + QStringLiteral("-home")});
                s.insert(PagesCompanion{.id = p + QStringLiteral("-home"), .boardId = p + QStringLiteral("-b"), .name = QStringLiteral("Home")});
                s.insert(PagesCompanion{.id = p + QStringLiteral("-more"), .boardId = p + QStringLiteral("-b"), .name = QStringLiteral("More")});
            }
            // Every button sits in row 0 and only the column differs; kind and hidden decide which
            // buttons a report may list as never used.
            const auto button = [&s](const char* id, const char* page, int col, const char* label, const char* kind,
                                     bool hidden = false) {
                s.insert(BoardButtonsCompanion{.id = QString::fromLatin1(id),
                                               .pageId = QString::fromLatin1(page),
                                               .row = 0,
                                               .col = col,
                                               .label = QString::fromLatin1(label),
                                               .kind = QString::fromLatin1(kind),
                                               .hidden = hidden});
            };
            button("1", "p-home", 0, "hi", "word");
            button("2", "p-home", 1, "more", "word");
            button("3", "p-home", 2, "More", "folder");
            button("4", "p-more", 0, "water", "word");
            button("5", "p-more", 1, "juice", "word");
            // The hidden word button, which must never show up in neverUsed.
            button("6", "p-more", 2, "secret", "word", true);
        }));
    }

    void log(const QString& profile, const QString& word, const QDateTime& at) {
        const UsageLogsCompanion row{.profileId = profile, .word = word, .at = at};
        test::await(db.usageLogs.insert(row));
    }
};

} // namespace

class TestUsageReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sumsOfAPeriod_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("fromHome");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("neverUsed");
        // Traced from the entries below: seven days holds today's two "hi" plus six days ago
        // "water" at 00:00 and "hi" at 23:00, so 4; thirty days adds "typed word" from seven days
        // ago, so 5; All reaches the "juice" of forty days ago, so 6, and spans 41 days, from
        // forty days ago through today.
        QTest::newRow("7 days: the week up to today") << int(UsagePeriod::Days7) << 4 << 3 << 7
                                                      << QStringList{"juice", "more"};
        QTest::newRow("30 days") << int(UsagePeriod::Days30) << 5 << 3 << 30 << QStringList{"juice", "more"};
        // Visible word buttons are hi, more, water and juice; seven and thirty days use only hi
        // and water, leaving juice and more, while All also uses juice, leaving more.
        QTest::newRow("all: from the oldest entry") << int(UsagePeriod::All) << 6 << 3 << 41 << QStringList{"more"};
    }
    void sumsOfAPeriod() {
        QFETCH(int, period);
        QFETCH(int, total);
        QFETCH(int, fromHome);
        QFETCH(int, days);
        QFETCH(QStringList, neverUsed);
        // fromHome is 3 in every row: the three "hi" entries are the only logged words among the
        // home page's buttons, "water" and "juice" sit on the other page and "typed word" on no
        // button.
        Fixture f;
        f.log(QStringLiteral("p"), QStringLiteral("hi"), daysAgo(0));
        f.log(QStringLiteral("p"), QStringLiteral("hi"), daysAgo(0, 11));
        f.log(QStringLiteral("p"), QStringLiteral("water"), daysAgo(6, 0)); // the first minute of the week
        f.log(QStringLiteral("p"), QStringLiteral("hi"), daysAgo(6, 23));
        f.log(QStringLiteral("p"), QStringLiteral("typed word"), daysAgo(7, 23));
        f.log(QStringLiteral("p"), QStringLiteral("juice"), daysAgo(40));
        // Profile q's "more" must not count for p, which is why p's "more" stays in neverUsed in
        // every row.
        f.log(QStringLiteral("q"), QStringLiteral("more"), daysAgo(0)); // another profile's
        const UsageReport r = test::await(loadUsageReport(f.db, QStringLiteral("p"), UsagePeriod(period), kNow));
        QCOMPARE(r.total, total);
        QCOMPARE(r.fromHome, fromHome);
        // One perDay slot per day from firstDay to lastDay inclusive, with lastDay being kNow's
        // own date.
        QCOMPARE(int(r.perDay.size()), days);
        QCOMPARE(r.lastDay, kNow.date());
        QCOMPARE(r.firstDay, r.lastDay.addDays(1 - days));
        QCOMPARE(r.perDay.back(), 2);
        // Index days - 7 is six days before the last slot: slot 0 for seven days, slot 23 for
        // thirty days, slot 34 for 41 days.
        QCOMPARE(r.perDay[size_t(days - 7)], 2); // six days ago: water and hi
        // The slots must add up to total, so no counted entry falls outside the day range.
        QCOMPARE(std::accumulate(r.perDay.begin(), r.perDay.end(), 0), total);
        // "hi" leads with 3 entries in every period.
        QCOMPARE(r.topWords.front(), (std::pair<QString, int>{QStringLiteral("hi"), 3}));
        QCOMPARE(r.neverUsed, neverUsed); // hidden buttons and folders are left out
    }

    void emptyLog() {
        Fixture f;
        const UsageReport r = test::await(loadUsageReport(f.db, QStringLiteral("p"), UsagePeriod::All, kNow));
        QCOMPARE(r.total, 0);
        // With no entries, All spans only today, giving one zero slot; neverUsed lists the four
        // visible word buttons sorted, leaving out the folder and the hidden button.
        QCOMPARE(r.perDay, std::vector<int>{0});
        QCOMPARE(r.neverUsed, (QStringList{"hi", "juice", "more", "water"}));
    }

    void topWordsTieAlphabetically() {
        Fixture f;
        for (const char* w : {"b", "a", "c", "c"})
            f.log(QStringLiteral("p"), QString::fromLatin1(w), daysAgo(1));
        const UsageReport r = test::await(loadUsageReport(f.db, QStringLiteral("p"), UsagePeriod::Days7, kNow));
        // "c" leads with 2; the tie of "a" and "b" at 1 follows alphabetical order, not log order,
        // which had "b" first.
        QCOMPARE(r.topWords, (std::vector<std::pair<QString, int>>{{"c", 2}, {"a", 1}, {"b", 1}}));
    }

    void csvFields_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("water") << QByteArray("water");
        // A field with a comma, a quote or a line break is wrapped in double quotes, each inner
        // quote doubled; other fields, including non-Latin text and one starting with "=", are
        // written unchanged.
        QTest::newRow("comma") << QStringLiteral("yes, please") << QByteArray("\"yes, please\"");
        QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("Arabic") << QStringLiteral("ماء") << QStringLiteral("ماء").toUtf8();
        QTest::newRow("formula-like, kept as said") << QStringLiteral("=1+1") << QByteArray("=1+1");
    }
    void csvFields() {
        QFETCH(QString, word);
        QFETCH(QByteArray, field);
        const QByteArray csv = usageCsv({UsageEntry{word, QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))}});
        // Every output starts with the byte order mark and the header, ends each row with CRLF and
        // writes the time as year-month-day hour:minute:second.
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBFword,time\r\n") + field + ",2026-03-01 09:05:07\r\n");
    }

    // Python's csv reader, as spreadsheet imports read it, gets the same rows back.
    void csvRoundTripsThroughPython() {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // Skipped rather than failed where python3 is not on the path.
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const std::vector<UsageEntry> entries{
            {QStringLiteral("hi"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))},
            {QStringLiteral("a, \"b\"\r\nc"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6))},
            {QStringLiteral("ماء"), QDateTime(QDate(2026, 1, 3), QTime(0, 0))}};
        QProcess process;
        // The script decodes with utf-8-sig, which drops the leading byte order mark, reads with
        // newline='' so the CRLF inside a quoted field stays data, and prints the rows as JSON.
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import csv,io,json,sys\n"
                                              "t=sys.stdin.buffer.read().decode('utf-8-sig')\n"
                                              "print(json.dumps(list(csv.reader(io.StringIO(t, newline='')))))")});
        process.write(usageCsv(entries));
        process.closeWriteChannel();
        // Gives the script at most 30 seconds.
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        // The second entry returns whole with its comma, quotes and CRLF, and the Arabic word
        // arrives as JSON escapes, so the quoting round-trips.
        QCOMPARE(out, QStringLiteral("[[\"word\", \"time\"], [\"hi\", \"2026-01-02 03:04:05\"], "
                                     "[\"a, \\\"b\\\"\\r\\nc\", \"2026-01-02 03:04:06\"], "
                                     "[\"\\u0645\\u0627\\u0621\", \"2026-01-03 00:00:00\"]]"));
    }

    void entriesOfAPeriodOldestFirst() {
        Fixture f;
        f.log(QStringLiteral("p"), QStringLiteral("old"), daysAgo(9));
        // Nine days ago lies outside the seven-day window; the entry of one day ago keeps its
        // exact time.
        f.log(QStringLiteral("p"), QStringLiteral("new"), daysAgo(1));
        const auto week = test::await(loadUsageEntries(f.db, QStringLiteral("p"), UsagePeriod::Days7, kNow));
        QCOMPARE(week.size(), size_t(1));
        QCOMPARE(week.front().word, QStringLiteral("new"));
        QCOMPARE(week.front().at, daysAgo(1));
        // All takes both entries.
        QCOMPARE(test::await(loadUsageEntries(f.db, QStringLiteral("p"), UsagePeriod::All, kNow)).size(), size_t(2));
    }

    void clearingTakesOnlyThisProfile() {
        Fixture f;
        f.log(QStringLiteral("p"), QStringLiteral("hi"), daysAgo(1));
        f.log(QStringLiteral("p"), QStringLiteral("hi"), daysAgo(2));
        f.log(QStringLiteral("q"), QStringLiteral("hi"), daysAgo(1));
        // clearUsageLog yields the number of rows it deleted, p's two, while q's single entry
        // stays.
        QCOMPARE(test::await(clearUsageLog(f.db, QStringLiteral("p"))), 2);
        QCOMPARE(test::await(loadUsageReport(f.db, QStringLiteral("p"), UsagePeriod::All, kNow)).total, 0);
        QCOMPARE(test::await(loadUsageReport(f.db, QStringLiteral("q"), UsagePeriod::All, kNow)).total, 1);
    }
};

QTEST_GUILESS_MAIN(TestUsageReport)
#include "tst_usage_report.moc"
