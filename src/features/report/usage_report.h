#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace kalvo {

class AppDatabase;

enum class UsagePeriod { Days7, Days30, All };

// What a profile said in a period, from its usage log.
struct UsageReport {
    QDate firstDay; // the period's first day (for All: the day of the oldest entry, or today)
    QDate lastDay;  // today
    int total = 0;
    int fromHome = 0;                      // entries whose word is spoken by a button of the home page
    std::vector<std::pair<QString, int>> topWords; // most said first, ties alphabetically; at most kTopWords
    std::vector<int> perDay;               // words per local day, firstDay .. lastDay
    QStringList neverUsed;                 // labels of the board's word buttons whose words were never said, sorted

    static constexpr int kTopWords = 20;
};

// One entry of the log: the word and its local time.
struct UsageEntry {
    QString word;
    QDateTime at;
};

// The local day that starts a period ending today (`now`'s local date).
QDate periodStart(UsagePeriod period, const QDate& today);

// Reads the profile's log and board on the database thread and sums them there, so that only the report crosses to
// the user-interface thread.
QCoro::Task<UsageReport> loadUsageReport(AppDatabase& db, QString profileId, UsagePeriod period, QDateTime now);

// The entries of the period, oldest first.
QCoro::Task<std::vector<UsageEntry>> loadUsageEntries(AppDatabase& db, QString profileId, UsagePeriod period,
                                                      QDateTime now);

// The entries as CSV that spreadsheet programs open as they are: UTF-8 with a byte-order mark, a header row
// "word,time", CRLF line ends, fields quoted by RFC 4180 when they hold a comma, a quote or a line break; times as
// local "yyyy-MM-dd HH:mm:ss". Words are written as said, never rewritten.
QByteArray usageCsv(const std::vector<UsageEntry>& entries);

// Deletes every log entry of the profile; returns how many went.
QCoro::Task<int> clearUsageLog(AppDatabase& db, QString profileId);

} // namespace kalvo
