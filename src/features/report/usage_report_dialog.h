#pragma once

#include "data/db/records.h"
#include "features/report/usage_report.h"

#include <QCoroTask>
#include <QDialog>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kalvo {

class AppScope;

// Words per day as bars, painted in the palette's colours (so it follows dark mode); right to left the days run
// from the right.
class WordsPerDayChart : public QWidget {
    Q_OBJECT
public:
    explicit WordsPerDayChart(QWidget* parent = nullptr);

    void setDays(QDate firstDay, std::vector<int> counts);
    const std::vector<int>& counts() const { return _counts; }

    QSize sizeHint() const override { return {480, 180}; }
    QSize minimumSizeHint() const override { return {200, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDate _firstDay;
    std::vector<int> _counts;
};

// The usage report of one profile: the period, the home page's share, words per day, the most said words and the
// board's words never said; exports the period as CSV and clears the profile's log after a confirmation.
class UsageReportDialog : public QDialog {
    Q_OBJECT
public:
    UsageReportDialog(AppScope& scope, Profile profile, QWidget* parent = nullptr);

    // Loads the report of the chosen period and shows it.
    QCoro::Task<void> reload();

    UsagePeriod period() const { return _period; }
    void setPeriod(UsagePeriod period);
    const UsageReport& report() const { return _report; }
    QLabel* incognitoNote() const { return _incognito; }
    QLabel* homeShareLine() const { return _homeShare; }
    QLabel* emptyNote() const { return _empty; }
    WordsPerDayChart* chart() const { return _chart; }
    QTableWidget* topWordsTable() const { return _top; }
    QLabel* neverUsedText() const { return _neverUsed; }
    QPushButton* exportButton() const { return _export; }
    QPushButton* clearButton() const { return _clear; }
    QRadioButton* periodButton(UsagePeriod period) const;

private:
    void _show();
    QCoro::Task<void> _exportCsv();
    QCoro::Task<void> _clearLog();

    AppScope& _scope;
    Profile _profile;
    UsagePeriod _period = UsagePeriod::Days30;
    UsageReport _report;
    quint64 _loads = 0; // a newer load wins over one still running
    QButtonGroup* _periods;
    QLabel* _incognito;
    QLabel* _empty;
    QWidget* _content;
    QLabel* _homeShare;
    WordsPerDayChart* _chart;
    QTableWidget* _top;
    QLabel* _neverUsed;
    QPushButton* _export;
    QPushButton* _clear;
};

// Usage report: the PIN, then the report of the profile active at the call.
QCoro::Task<void> showUsageReport(QWidget* anchor, AppScope& scope);

} // namespace kalvo
