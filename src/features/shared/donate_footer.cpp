/*
 * Counts the program's runs in the preferences and shows a donation line once the count passes
 * ten. The count is a scope-wide async cell computed once, the first time a footer asks for it.
 * The footer watches that cell, hides its line until the value exceeds kFreeRuns, and reports a
 * zero size while hidden so layouts give it no room. Theme and language changes rebuild texts and
 * styles, and each resize re-elides the plain text. Either link first asks the parent gate and
 * opens the donation address only when the gate is passed.
 */
#include "features/shared/donate_footer.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "build_settings.h"
#include "features/shared/icons.h"
#include "features/shared/parent_gate.h"
#include "platform/preferences_store.h"
#include "platform/url_launcher.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <stdexcept>

namespace kalvo {

namespace {

const QString kLaunchCount = QStringLiteral("kalvo_launch_count");
// Runs up to this count show no footer; the eleventh run is the first to show it.
constexpr qint64 kFreeRuns = 10;
constexpr int kHeartSize = 14;
const QColor kHeartColor(0xE5, 0x39, 0x35);

QCoro::Task<qint64> countThisRun(PreferencesStore* preferences) {
    if (!preferences)
        throw std::runtime_error("The preferences store is not available");
    // A missing stored count starts at 0, so the first run stores 1.
    const qint64 next = preferences->getInt(kLaunchCount).value_or(0) + 1;
    preferences->setInt(kLaunchCount, next);
    co_return next;
}

} // namespace

AsyncCell<qint64>& launchCountProvider(AppScope& scope) {
    // The cell is created once per scope, so the counter goes up once per scope however many
    // footers are built.
    return scope.cell<AsyncCell<qint64>>("launchCountProvider", [&scope] {
        PreferencesStore* preferences = scope.platform().preferences;
        auto cell = std::make_unique<AsyncCell<qint64>>([preferences] { return countThisRun(preferences); });
        // Computed at creation, so the increment happens as soon as the first footer asks, not
        // when it is shown.
        cell->recompute();
        return cell;
    });
}

QUrl donationUrl() { return QUrl(QString::fromUtf8(build::kDonateUrl)); }

DonateFooter::DonateFooter(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _line(new QWidget(this))
    , _free(new QLabel(_line))
    , _link(new QPushButton(_line))
    , _heart(new QToolButton(_line)) {
    setObjectName(QStringLiteral("donateFooter"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_line);

    auto* row = new QHBoxLayout(_line);
    row->setContentsMargins(12, 4, 12, 6);
    row->setSpacing(2);
    row->addStretch(1);
    row->addWidget(_free);
    row->addWidget(_link);
    row->addWidget(_heart);
    row->addStretch(1);

    QFont small = font();
    small.setPointSize(11);
    _free->setFont(small);
    _free->setTextFormat(Qt::PlainText);
    _link->setFont(small);
    _link->setCursor(Qt::PointingHandCursor);
    _link->setFlat(true);
    _heart->setCursor(Qt::PointingHandCursor);
    _heart->setIcon(themedIcon(QStringLiteral("favorite"), kHeartColor, kHeartSize));
    _heart->setIconSize(QSize(kHeartSize, kHeartSize));
    _heart->setAutoRaise(true);
    connect(_link, &QPushButton::clicked, this, [this] { ignoreFailure(_openDonation()); });
    connect(_heart, &QToolButton::clicked, this, [this] { ignoreFailure(_openDonation()); });

    auto& count = launchCountProvider(scope);
    // Until the count arrives, _refresh keeps the line hidden; the change signal shows it later.
    connect(&count, &Cell::changed, this, &DonateFooter::_refresh);
    // Colours come from the theme, so a theme change re-runs _retranslate, which also restyles.
    connect(&themeProvider(scope), &Cell::changed, this, &DonateFooter::_retranslate);
    _retranslate();
    _refresh();
}

void DonateFooter::_refresh() {
    const auto& count = launchCountProvider(_scope);
    // Without a value yet, the count is taken as 0, which keeps the footer hidden.
    const qint64 runs = count.hasValue() ? count.value() : 0;
    _line->setVisible(runs > kFreeRuns);
    // Tells the layout that the size hints changed, since they collapse to zero while the line is
    // hidden.
    updateGeometry();
}

void DonateFooter::_retranslate() {
    const AppLocalizations t = l10n(_scope);
    const KalvoTheme& theme = themeProvider(_scope).get();
    // The spaced dash separates the plain text from the link that follows it.
    _freeText = t.donateFree() + QStringLiteral(" \u2013 ");
    _link->setText(t.donateSupport());
    _link->setAccessibleName(t.donateSupport());
    _heart->setAccessibleName(t.donateSupport());
    _heart->setToolTip(t.donateSupport());
    _line->setStyleSheet(QStringLiteral("background-color: %1;").arg(theme.scheme.surfaceContainerLow.name()));
    _free->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(theme.scheme.onSurfaceVariant.name()));
    _link->setStyleSheet(QStringLiteral("QPushButton { color: %1; text-decoration: underline; background: transparent;"
                                        " border: none; padding: 0px; min-height: 0px; }")
                             .arg(theme.scheme.primary.name()));
    _heart->setStyleSheet(QStringLiteral("QToolButton { padding: 2px; border-radius: 10px; }"));
    _elide();
}

void DonateFooter::_elide() {
    // One line at most: the plain text gives way first, so that the link stays whole.
    const int others = _link->sizeHint().width() + _heart->sizeHint().width() + 32;
    // Clamped at 0 so that a very narrow footer elides the text to nothing instead of passing a
    // negative width.
    const int room = std::max(0, width() - others);
    _free->setText(_free->fontMetrics().elidedText(_freeText, Qt::ElideRight, room));
}

// Zero while hidden, so the parent layout gives the footer no space.
QSize DonateFooter::sizeHint() const { return _line->isVisible() ? QWidget::sizeHint() : QSize(0, 0); }

QSize DonateFooter::minimumSizeHint() const {
    // The minimum width is 0 so that the footer can shrink by eliding its text; only the height is
    // kept.
    return _line->isVisible() ? QSize(0, QWidget::minimumSizeHint().height()) : QSize(0, 0);
}

void DonateFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void DonateFooter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs on every resize, since the room for the text depends on the width.
    _elide();
}

QCoro::Task<void> DonateFooter::_openDonation() {
    QPointer<DonateFooter> self(this);
    const bool grownUp = co_await showParentGate(this, _scope);
    // The widget may have been destroyed while the gate was open.
    if (!self || !grownUp)
        co_return;
    // Without a URL launcher on this platform, nothing opens.
    if (UrlLauncher* urls = _scope.platform().urls)
        co_await urls->openUrl(donationUrl()); // the outcome is not reported
}

} // namespace kalvo
