/*
 * Shows a profile's usage report behind the PIN: a period choice, the share of words said from the
 * home page, a bar chart of words per day, the top words and the labels never used, with buttons
 * to export the period as CSV and to clear the log. Each period change starts reload, which loads
 * a report on the database and shows it only if no newer load has started and the dialog still
 * exists. WordsPerDayChart only paints the counts it is given. The coroutines hold a QPointer to
 * the dialog and copy what they need before awaiting, since the dialog may close meanwhile.
 */
#include "features/report/usage_report_dialog.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/repositories/export_names.h"
#include "features/edit/pin_dialog.h"
#include "features/keyboard/prediction_provider.h"
#include "features/keyboard/prediction_service.h"
#include "features/settings/profile_manage.h"
#include "features/settings/settings_controls.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"
#include "l10n/app_localizations.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvo {

namespace {

constexpr int kTableRowHeight = 26;

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(titleMediumFont(label->font()));
    return label;
}

// A platform clock, when present, replaces the system time, so the report's today follows it.
QDateTime nowOf(AppScope& scope) {
    return scope.platform().clock ? scope.platform().clock->now() : QDateTime::currentDateTime();
}

} // namespace

WordsPerDayChart::WordsPerDayChart(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height is fixed; the width follows the layout.
    setFixedHeight(180);
}

void WordsPerDayChart::setDays(QDate firstDay, std::vector<int> counts) {
    _firstDay = firstDay;
    _counts = std::move(counts);
    update();
}

void WordsPerDayChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics m(font());
    // most sets the scale: a day with the largest count fills the plot area's height.
    const int most = _counts.empty() ? 0 : *std::max_element(_counts.begin(), _counts.end());
    const QString top = locale().toString(most);
    // The axis strip holds the largest count's text plus 8 pixels of gap.
    const int axisWidth = m.horizontalAdvance(top) + 8;
    const bool rtl = isRightToLeft();
    // The plot area leaves the axis strip on the leading side, half a text line above, and a text
    // line plus 6 pixels below for the dates.
    const QRect area = rect().adjusted(rtl ? 0 : axisWidth, m.height() / 2, rtl ? -axisWidth : 0, -m.height() - 6);
    const QColor text = palette().color(QPalette::WindowText);
    QColor grid = text;
    grid.setAlphaF(0.25f);
    p.setPen(grid);
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.topLeft(), area.topRight());
    p.setPen(text);
    // The largest count is written at the top of the axis strip, aligned toward the plot.
    const QRect axis = rtl ? QRect(area.right() + 4, 0, axisWidth - 4, m.height())
                           : QRect(0, 0, axisWidth - 4, m.height());
    p.drawText(axis, Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), top);
    // With no days or no room, only the two lines and the top number are drawn.
    if (_counts.empty() || area.width() <= 0 || area.height() <= 0)
        return;

    // Each day gets an equal slot and a bar 70% of it, at least one pixel wide. Example: a
    // 700-pixel area with 7 days gives slots of 100 and bars of 70, the first bar starting 15
    // pixels in.
    const double slot = double(area.width()) / double(_counts.size());
    const double bar = std::max(1.0, slot * 0.7);
    const QColor fill = palette().color(QPalette::Highlight);
    for (size_t i = 0; i < _counts.size(); ++i) {
        if (_counts[i] <= 0 || most <= 0)
            continue;
        // Height scales with count over most: 3 of a most of 12 in a 120-pixel area is 30 pixels,
        // drawn upward from the bottom line.
        const double h = double(area.height()) * _counts[i] / most;
        const double start = double(i) * slot + (slot - bar) / 2;
        // In right-to-left the same offset is taken from the right edge, so the first day is on
        // the right.
        const double x = rtl ? area.right() + 1 - start - bar : area.left() + start;
        p.fillRect(QRectF(x, area.bottom() + 1 - h, bar, h), fill);
    }
    // The first and the last day under their ends.
    const QString first = locale().toString(_firstDay, QLocale::ShortFormat);
    // The last day is derived from the number of counts, so firstDay and the counts must describe
    // the same range.
    const QString last = locale().toString(_firstDay.addDays(qint64(_counts.size()) - 1), QLocale::ShortFormat);
    const QRect dates(area.left(), area.bottom() + 4, area.width(), m.height());
    p.drawText(dates, Qt::AlignVCenter | Qt::AlignLeading, first);
    // With one day the first and last dates are the same, so the date is drawn once.
    if (_counts.size() > 1)
        p.drawText(dates, Qt::AlignVCenter | Qt::AlignTrailing, last);
}

UsageReportDialog::UsageReportDialog(AppScope& scope, Profile profile, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _profile(std::move(profile)) {
    setObjectName(QStringLiteral("UsageReportDialog"));
    const AppLocalizations texts = l10n(scope);
    setAccessibleName(texts.usageReport());
    QVBoxLayout* column = dialogColumn(this, texts.usageReport());

    _incognito = new QLabel(texts.usageIncognito(), this);
    _incognito->setWordWrap(true);
    _incognito->setVisible(_profile.incognito);
    column->addWidget(_incognito);

    auto* periods = new QHBoxLayout;
    periods->setSpacing(16);
    _periods = new QButtonGroup(this);
    const std::pair<UsagePeriod, QString> choices[] = {{UsagePeriod::Days7, texts.usageDays7()},
                                                       {UsagePeriod::Days30, texts.usageDays30()},
                                                       {UsagePeriod::All, texts.usageAll()}};
    for (const auto& [period, label] : choices) {
        auto* button = new QRadioButton(label, this);
        // Each button's id is its period's integer, so idClicked hands back the period.
        _periods->addButton(button, int(period));
        periods->addWidget(button);
    }
    periods->addStretch(1);
    // Checking the button from code starts no load, since idClicked is emitted only on a click.
    _periods->button(int(_period))->setChecked(true);
    column->addLayout(periods);
    column->addSpacing(8);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumSize(480, 300);
    // No parent: setWidget below gives the scroll area ownership.
    auto* body = new QWidget;
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 8, 0);
    // _empty and _content take turns in _show, by whether any word was said in the period.
    _empty = new QLabel(texts.usageNoWords(), body);
    _empty->setWordWrap(true);
    list->addWidget(_empty);
    _content = new QWidget(body);
    auto* content = new QVBoxLayout(_content);
    content->setContentsMargins(0, 0, 0, 0);
    _homeShare = new QLabel(_content);
    _homeShare->setWordWrap(true);
    content->addWidget(_homeShare);
    content->addSpacing(12);
    content->addWidget(heading(texts.usageWordsPerDay(), _content));
    _chart = new WordsPerDayChart(_content);
    _chart->setAccessibleName(texts.usageWordsPerDay());
    content->addWidget(_chart);
    content->addSpacing(12);
    content->addWidget(heading(texts.usageTopWords(), _content));
    _top = new QTableWidget(0, 2, _content);
    _top->setAccessibleName(texts.usageTopWords());
    _top->horizontalHeader()->hide();
    _top->verticalHeader()->hide();
    _top->setShowGrid(false);
    _top->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _top->setSelectionMode(QAbstractItemView::NoSelection);
    _top->setFocusPolicy(Qt::NoFocus);
    _top->setFrameShape(QFrame::NoFrame);
    _top->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _top->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
    _top->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    _top->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    content->addWidget(_top);
    content->addSpacing(12);
    content->addWidget(heading(texts.usageNeverUsed(), _content));
    _neverUsed = new QLabel(_content);
    _neverUsed->setWordWrap(true);
    // Plain text, so labels are shown as typed even when they look like markup.
    _neverUsed->setTextFormat(Qt::PlainText);
    content->addWidget(_neverUsed);
    list->addWidget(_content);
    list->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    column->addSpacing(12);

    // Clear, export and ok, in that order; the indices below rely on it.
    const auto actions = addDialogActions(column, {texts.usageClearLog(), texts.usageExportCsv(), texts.ok()});
    _clear = actions[0];
    _export = actions[1];
    connect(actions[2], &QPushButton::clicked, this, &QDialog::accept);
    connect(_export, &QPushButton::clicked, this, [this] { ignoreFailure(_exportCsv()); });
    connect(_clear, &QPushButton::clicked, this, [this] { ignoreFailure(_clearLog()); });
    connect(_periods, &QButtonGroup::idClicked, this, [this](int id) { setPeriod(UsagePeriod(id)); });
    // The first show uses the empty default report, so the dialog shows its empty state until
    // reload fills it.
    _show();
}

QRadioButton* UsageReportDialog::periodButton(UsagePeriod period) const {
    return qobject_cast<QRadioButton*>(_periods->button(int(period)));
}

void UsageReportDialog::setPeriod(UsagePeriod period) {
    _period = period;
    // Checks the button too, so a call from code keeps the radio buttons in step with _period.
    _periods->button(int(period))->setChecked(true);
    ignoreFailure(reload());
}

QCoro::Task<void> UsageReportDialog::reload() {
    QPointer<UsageReportDialog> self(this);
    // Each call takes a new number; its result is shown only if no later call started meanwhile,
    // so a slow load for an old period cannot overwrite a newer one.
    const quint64 load = ++_loads;
    UsageReport report;
    try {
        // On failure the default report stays, with total zero.
        report = co_await loadUsageReport(databaseProvider(_scope), _profile.id, _period, nowOf(_scope));
    } catch (...) {
        // A report that cannot be read shows as empty.
    }
    // self is checked before any member is touched, since the dialog may have been deleted during
    // the await.
    if (!self || load != self->_loads)
        co_return;
    self->_report = std::move(report);
    self->_show();
}

void UsageReportDialog::_show() {
    const AppLocalizations texts = l10n(_scope);
    const bool any = _report.total > 0;
    _empty->setVisible(!any);
    _content->setVisible(any);
    _export->setEnabled(any);
    const QLocale here = locale();
    // Rounded to a whole percent: 7 of 9 words from home is 77.8, shown as 78. With a total of
    // zero nothing is divided.
    const int percent = any ? int(std::lround(100.0 * _report.fromHome / _report.total)) : 0;
    // The digits and the percent sign follow the widget's locale.
    _homeShare->setText(texts.usageHomeShare(here.toString(percent) + here.percent()));
    _chart->setDays(_report.firstDay, _report.perDay);
    _top->setRowCount(int(_report.topWords.size()));
    for (int row = 0; row < int(_report.topWords.size()); ++row) {
        const auto& [word, count] = _report.topWords[size_t(row)];
        _top->setItem(row, 0, new QTableWidgetItem(word));
        auto* number = new QTableWidgetItem(here.toString(count));
        number->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        _top->setItem(row, 1, number);
    }
    // The table is sized to its rows, at least one, so the outer scroll area does the scrolling.
    _top->setFixedHeight(std::max(1, _top->rowCount()) * kTableRowHeight + 2);
    _neverUsed->setText(_report.neverUsed.join(QStringLiteral(" · ")));
}

QCoro::Task<void> UsageReportDialog::_exportCsv() {
    QPointer<UsageReportDialog> self(this);
    // Kept in locals so nothing after the first await reads members of the dialog.
    AppScope& scope = _scope;
    ShareSheet* share = scope.platform().share;
    if (!share)
        co_return;
    // The file name and the entries follow the period shown at the click.
    const QString name = exportFileStem(_profile.name) + QStringLiteral("_usage.csv");
    const QString mime = QStringLiteral("text/csv");
    try {
        const auto entries = co_await loadUsageEntries(databaseProvider(scope), _profile.id, _period, nowOf(scope));
        co_await share->share(usageCsv(entries), name, mime);
    } catch (...) {
        // Nothing was written; the button can be pressed again.
    }
    Q_UNUSED(self);
}

QCoro::Task<void> UsageReportDialog::_clearLog() {
    QPointer<UsageReportDialog> self(this);
    AppScope& scope = _scope;
    // Copied so the clear still targets this profile after the confirmation's await.
    const QString profileId = _profile.id;
    const AppLocalizations texts = l10n(scope);
    const QStringList answers{texts.cancel(), texts.usageClearLog()};
    auto* confirm = new ChoiceDialog(texts.usageClearLog(), texts.usageClearConfirm(), answers);
    // A cancelled confirmation, or a dialog closed while asking, ends here without deleting
    // anything.
    if (!co_await showDialog(this, confirm) || !self)
        co_return;
    try {
        // Uses only the copied scope and id, so it completes even if the dialog closes during it.
        co_await clearUsageLog(databaseProvider(scope), profileId);
        // What prediction learned from the log goes with it.
        predictionServiceProvider(scope).forget(profileId);
    } catch (...) {
        // The failure message goes to the dialog's window only while the dialog still exists.
        if (self)
            showSnackbar(self->window(), texts.editFailed());
        co_return;
    }
    if (!self)
        co_return;
    showSnackbar(self->window(), texts.usageCleared());
    // Reloading shows the now empty report for the current period.
    co_await self->reload();
}

QCoro::Task<void> showUsageReport(QWidget* anchor, AppScope& scope) {
    const Profile* active = activeProfileProvider(scope).valueOrNull();
    if (!active || !anchor)
        co_return;
    const Profile profile = *active;
    QPointer<QWidget> from(anchor);
    // The PIN is asked before the dialog is built; a refused PIN or a vanished anchor ends the
    // flow.
    if (!co_await showPinDialog(anchor, scope) || !from)
        co_return;
    // No parent, so it is deleted here if the anchor disappears before it is shown.
    auto* dialog = new UsageReportDialog(scope, profile);
    // Filled before it opens, so it opens at its size.
    co_await dialog->reload();
    if (!from) {
        delete dialog;
        co_return;
    }
    co_await showDialog(from, dialog);
}

} // namespace kalvo
