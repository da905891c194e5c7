/*
 * Turns a profile's usage log into a report, an entry list and a CSV, and clears the log. readLog
 * takes the period's rows straight from the table. summarize buckets them into local days, counts
 * words, picks the top ones and compares the words with the buttons of the profile's board;
 * entriesOf only converts times. The public loaders run these inside a database transaction with
 * everything captured by copy.
 */
#include "features/report/usage_report.h"

#include "data/db/app_database.h"
#include "data/db/schema.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace kalvo {

namespace {

struct RawEntry {
    QString word;
    qint64 at = 0; // seconds since the epoch
};

// The period's entries of a profile, oldest first, and the period's first day.
struct LogSlice {
    std::vector<RawEntry> entries;
    QDate firstDay;
};

LogSlice readLog(DbSession& s, const QString& profileId, UsagePeriod period, const QDate& today) {
    // Raw rows: only two columns are needed, and a full record would convert every date.
    const TableDef& logs = schema::usageLogs();
    // Column positions are found by name once, then used to index every raw row.
    const size_t wordColumn = size_t(logs.indexOf(QStringLiteral("word")));
    const size_t atColumn = size_t(logs.indexOf(QStringLiteral("at")));
    LogSlice slice;
    slice.firstDay = periodStart(period, today);
    // For All there is no lower bound, so every row passes the check below.
    const qint64 from = period == UsagePeriod::All ? std::numeric_limits<qint64>::min()
                                                   : slice.firstDay.startOfDay().toSecsSinceEpoch();
    qint64 oldest = std::numeric_limits<qint64>::max();
    const auto rows =
        s.selectRows(logs, Query().where(QStringLiteral("profile_id"), profileId).orderBy(QStringLiteral("id")));
    slice.entries.reserve(rows.size());
    for (const SqlRow& row : rows) {
        const qint64 at = sqlInt(row[atColumn]);
        if (at < from)
            continue;
        // oldest is tracked over kept rows only, since id order need not match time order.
        oldest = std::min(oldest, at);
        slice.entries.push_back(RawEntry{sqlText(row[wordColumn]), at});
    }
    if (period == UsagePeriod::All)
        slice.firstDay = slice.entries.empty() ? today
                                               : std::min(today, QDateTime::fromSecsSinceEpoch(oldest).date());
    return slice;
}

// A button's word is its spoken text, or its label when that text is empty; this is what gets
// matched against logged words.
QString spokenText(const BoardButton& b) {
    return b.speakText.isEmpty() ? b.label : b.speakText;
}

UsageReport summarize(DbSession& s, const QString& profileId, UsagePeriod period, const QDate& today) {
    LogSlice slice = readLog(s, profileId, period, today);
    UsageReport report;
    report.firstDay = slice.firstDay;
    report.lastDay = today;
    report.total = int(slice.entries.size());

    // Day starts as epoch seconds: one time-zone conversion per day, not per entry.
    const qint64 days = std::max<qint64>(1, report.firstDay.daysTo(today) + 1);
    std::vector<qint64> starts;
    starts.reserve(size_t(days));
    for (qint64 d = 0; d < days; ++d)
        starts.push_back(report.firstDay.addDays(d).startOfDay().toSecsSinceEpoch());
    report.perDay.assign(size_t(days), 0);

    QHash<QString, int> counts;
    for (const RawEntry& e : slice.entries) {
        ++counts[e.word];
        // Entries from a clock that ran ahead count on the last day.
        const auto next = std::upper_bound(starts.begin(), starts.end(), e.at);
        // upper_bound finds the first day starting after the entry, and the day before it is the
        // entry's day. With starts 0, 86400 and 172800, an entry at 86400 gives index 2, so day 1;
        // an entry before the first start goes to day 0.
        const size_t day = next == starts.begin() ? 0 : size_t(next - starts.begin() - 1);
        ++report.perDay[day];
    }
    report.topWords.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        report.topWords.emplace_back(it.key(), it.value());
    const size_t top = std::min(report.topWords.size(), size_t(UsageReport::kTopWords));
    // Only the first top places are sorted: higher count first, equal counts by QString order,
    // which compares code units, not the locale's order.
    std::partial_sort(report.topWords.begin(), report.topWords.begin() + qsizetype(top), report.topWords.end(),
                      [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    report.topWords.resize(top);

    // Only one board of the profile is read; without a board the report has no home share and no
    // unused labels.
    const auto boards = s.select<Board>(Query().where(QStringLiteral("profile_id"), profileId).limit(1));
    if (boards.empty())
        return report;
    QSet<QString> homeWords;
    QSet<QString> unused;
    for (const Page& page : s.select<Page>(Query().where(QStringLiteral("board_id"), boards.front().id))) {
        const auto buttons = s.select<BoardButton>(Query()
                                                       .where(QStringLiteral("page_id"), page.id)
                                                       .where(QStringLiteral("kind"), QStringLiteral("word"))
                                                       .where(QStringLiteral("hidden"), false));
        for (const BoardButton& b : buttons) {
            const QString text = spokenText(b);
            // Home words are the spoken texts of the visible word buttons on the board's root
            // page.
            if (page.id == boards.front().rootPageId)
                homeWords.insert(text);
            // A button counts as unused when its spoken text was never logged in the period; its
            // label is listed, the set drops repeated labels, and buttons with blank labels are
            // left out.
            if (!counts.contains(text) && !b.label.trimmed().isEmpty())
                unused.insert(b.label);
        }
    }
    // fromHome adds each home word's whole count, including times it was said from other pages.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (homeWords.contains(it.key()))
            report.fromHome += it.value();
    report.neverUsed = QStringList(unused.cbegin(), unused.cend());
    report.neverUsed.sort(Qt::CaseInsensitive);
    return report;
}

std::vector<UsageEntry> entriesOf(DbSession& s, const QString& profileId, UsagePeriod period, const QDate& today) {
    const LogSlice slice = readLog(s, profileId, period, today);
    std::vector<UsageEntry> out;
    out.reserve(slice.entries.size());
    for (const RawEntry& e : slice.entries)
        out.push_back(UsageEntry{e.word, QDateTime::fromSecsSinceEpoch(e.at)});
    return out;
}

void appendField(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Quoting is needed only for these four characters; any other field is written as its UTF-8
    // bytes.
    const bool quoted = bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n');
    if (!quoted) {
        out += bytes;
        return;
    }
    out += '"';
    for (const char c : bytes) {
        // Each quote is doubled inside the quoted field, so say "hi" becomes "say ""hi""".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

QDate periodStart(UsagePeriod period, const QDate& today) {
    switch (period) {
    case UsagePeriod::Days7:
        // Seven days counting today: today minus six. Days30 likewise is today minus 29.
        return today.addDays(-6);
    case UsagePeriod::Days30:
        return today.addDays(-29);
    case UsagePeriod::All:
        break;
    }
    // For All readLog replaces this with the oldest entry's day.
    return today;
}

QCoro::Task<UsageReport> loadUsageReport(AppDatabase& db, QString profileId, UsagePeriod period, QDateTime now) {
    const QDate today = now.date();
    // Captured by value so the work refers to none of the caller's locals.
    return db.transaction([profileId, period, today](DbSession& s) { return summarize(s, profileId, period, today); });
}

QCoro::Task<std::vector<UsageEntry>> loadUsageEntries(AppDatabase& db, QString profileId, UsagePeriod period,
                                                      QDateTime now) {
    const QDate today = now.date();
    return db.transaction(
        [profileId, period, today](DbSession& s) { return entriesOf(s, profileId, period, today); });
}

QByteArray usageCsv(const std::vector<UsageEntry>& entries) {
    // The three bytes of the UTF-8 byte-order mark come first, then the header row.
    QByteArray out("\xEF\xBB\xBF" "word,time\r\n");
    // A rough guess of bytes per row; the array grows past it when needed.
    out.reserve(out.size() + qsizetype(entries.size()) * 32);
    for (const UsageEntry& e : entries) {
        appendField(out, e.word);
        out += ',';
        out += e.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        // Every row ends with CRLF, the last one too.
        out += "\r\n";
    }
    return out;
}

QCoro::Task<int> clearUsageLog(AppDatabase& db, QString profileId) {
    // The returned count is the number of rows removed.
    return db.usageLogs.remove(Query().where(QStringLiteral("profile_id"), profileId));
}

} // namespace kalvo
