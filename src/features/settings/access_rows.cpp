/*
 * Keeps the accessibility rows and the active profile's access options in step. User signals from
 * each control go to _store, which starts a setAccessOption coroutine and returns at once. Changes
 * to the options or to the active profile come back through _refresh, which shows the stored
 * values and then calls _retranslate. _retranslate sets every text, including the dwell title,
 * whose number follows the slider's current step.
 */
#include "features/settings/access_rows.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/settings/settings_controls.h"
#include "features/shared/access_options.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvo {

namespace {

constexpr int kInset = 8;

} // namespace

// Rounds to the nearest step, halves up. After clamping, kDwellMin gives step 1, kDwellMin + 149
// ms gives (149 + 50) / 100 + 1 = 2, and kDwellMin + 150 ms gives 3. A clamped 0 is step 0, which
// is off.
int AccessRows::dwellStep(qint64 ms) {
    const qint64 clamped = AccessOptions::clampDwell(ms);
    return clamped == 0 ? 0 : int((clamped - AccessOptions::kDwellMin + 50) / 100) + 1;
}

// Inverse of dwellStep: a step of 0 or below is 0 ms, and step n is kDwellMin + (n - 1) × 100 ms,
// clamped, so step 3 is kDwellMin + 200 ms.
qint64 AccessRows::dwellOf(int step) {
    return step <= 0 ? 0 : AccessOptions::clampDwell(AccessOptions::kDwellMin + qint64(step - 1) * 100);
}

AccessRows::AccessRows(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _scanOnly(new QWidget(this))
    , _orderTitle(new QLabel(_scanOnly))
    , _order(new DropDown(_scanOnly))
    , _pause(new SwitchRow(_scanOnly))
    , _startOnPress(new SwitchRow(_scanOnly))
    , _highVisibility(new SwitchRow(_scanOnly))
    , _dwellTitle(new QLabel(this))
    , _dwell(new StepSlider(0, dwellStep(AccessOptions::kDwellMax), this))
    , _keyOrderTitle(new QLabel(this))
    , _keyOrder(new DropDown(this)) {
    setObjectName(QStringLiteral("AccessRows"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The scanning-only rows share _scanOnly so that _refresh can hide them all with one call.
    auto* scanColumn = new QVBoxLayout(_scanOnly);
    scanColumn->setContentsMargins(0, 0, 0, 0);
    scanColumn->setSpacing(0);
    auto* orderRow = new QHBoxLayout;
    orderRow->setContentsMargins(kInset, 8, kInset, 8);
    orderRow->setSpacing(16);
    _orderTitle->setWordWrap(true);
    orderRow->addWidget(_orderTitle, 1);
    _order->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Item texts stay empty until _retranslate fills them; each item's data is the stored option
    // value, which is written back as is when the item is activated.
    _order->addItem(QString(), QStringLiteral("rowColumn"));
    _order->addItem(QString(), QStringLiteral("linear"));
    orderRow->addWidget(_order);
    scanColumn->addLayout(orderRow);
    scanColumn->addWidget(_pause);
    scanColumn->addWidget(_startOnPress);
    scanColumn->addWidget(_highVisibility);
    column->addWidget(_scanOnly);
    auto* dwellRow = new QVBoxLayout;
    dwellRow->setContentsMargins(kInset, 8, kInset, 0);
    dwellRow->setSpacing(0);
    _dwellTitle->setWordWrap(true);
    dwellRow->addWidget(_dwellTitle);
    dwellRow->addWidget(_dwell);
    column->addLayout(dwellRow);
    auto* keyOrderRow = new QHBoxLayout;
    keyOrderRow->setContentsMargins(kInset, 8, kInset, 8);
    keyOrderRow->setSpacing(16);
    _keyOrderTitle->setWordWrap(true);
    keyOrderRow->addWidget(_keyOrderTitle, 1);
    _keyOrder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _keyOrder->addItem(QString(), QStringLiteral("alphabetical"));
    _keyOrder->addItem(QString(), QStringLiteral("frequency"));
    keyOrderRow->addWidget(_keyOrder);
    column->addLayout(keyOrderRow);

    // activated fires only on a user's choice, not on setCurrentIndex, so _refresh showing a
    // stored value never writes that value back.
    connect(_order, &QComboBox::activated, this,
            [this](int index) { _store(kScanOrderOption, _order->itemData(index).toString()); });
    connect(_pause, &SwitchRow::changedByUser, this,
            [this](bool on) { _store(kScanPauseOption, on ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(_startOnPress, &SwitchRow::changedByUser, this,
            [this](bool on) { _store(kScanStartOnPressOption, on ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(_highVisibility, &SwitchRow::changedByUser, this,
            [this](bool on) { _store(kHighVisibilityOption, on ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(_keyOrder, &QComboBox::activated, this,
            [this](int index) { _store(kKeyOrderOption, _keyOrder->itemData(index).toString()); });
    // valueChanged also fires on programmatic changes, which is why _refresh blocks this slider's
    // signals.
    connect(_dwell, &QSlider::valueChanged, this, [this](int step) {
        _retranslate(); // the title shows the time at once
        _store(kDwellOption, QString::number(dwellOf(step)));
    });
    connect(&accessOptionsProvider(scope), &Cell::changed, this, &AccessRows::_refresh);
    connect(&activeProfileProvider(scope), &Cell::changed, this, &AccessRows::_refresh);
    _retranslate();
    _refresh();
}

void AccessRows::changeEvent(QEvent* event) {
    // Direction matters as well, because the dwell value is wrapped in isolate marks only in
    // right-to-left layouts.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void AccessRows::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _orderTitle->setText(texts.settingsScanOrder());
    _order->setAccessibleName(texts.settingsScanOrder());
    _order->setItemText(0, texts.scanOrderRowColumn());
    _order->setItemText(1, texts.scanOrderLinear());
    _pause->setTexts(texts.settingsScanPause());
    _startOnPress->setTexts(texts.settingsScanStartOnPress());
    _highVisibility->setTexts(texts.settingsHighVisibility());
    // The title follows the slider's step rather than the stored option, so it shows a step that
    // is still being dragged.
    const qint64 ms = dwellOf(_dwell->value());
    QString value = texts.dwellOff();
    if (ms > 0) {
        // For example, 1500 ms prints as 1.5 s.
        value = QString::number(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
        // U+2066 opens a left-to-right isolate and U+2069 closes it.
        if (isRightToLeft())
            value = QChar(0x2066) + value + QChar(0x2069); // the number keeps its unit on its right
    }
    _dwellTitle->setText(texts.settingsDwell() + QStringLiteral(": ") + value);
    _dwell->setAccessibleName(texts.settingsDwell());
    _keyOrderTitle->setText(texts.settingsKeyOrder());
    _keyOrder->setAccessibleName(texts.settingsKeyOrder());
    _keyOrder->setItemText(0, texts.keyOrderAlphabetical());
    _keyOrder->setItemText(1, texts.keyOrderFrequency());
}

void AccessRows::_refresh() {
    const AccessOptions& o = accessOptionsProvider(_scope).get();
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    // No active profile counts as scanning off.
    _scanOnly->setVisible(profile && profile->scanningEnabled);
    _order->setCurrentIndex(o.scanOrder == ScanOrder::linear ? 1 : 0);
    _pause->setValue(o.scanPause);
    _startOnPress->setValue(o.scanStartOnPress);
    _highVisibility->setValue(o.highVisibility);
    _keyOrder->setCurrentIndex(o.keysByFrequency ? 1 : 0);
    {
        // With the slider's signals blocked, showing the stored step cannot store it again. The
        // _retranslate call below then updates the dwell title, which the blocked handler would
        // otherwise have done.
        const QSignalBlocker quiet(_dwell);
        _dwell->showStep(dwellStep(o.dwellMs));
    }
    _retranslate();
}

void AccessRows::_store(const char* key, QString value) {
    ignoreFailure(_storeTask(QString::fromLatin1(key), std::move(value)));
}

QCoro::Task<void> AccessRows::_storeTask(QString key, QString value) {
    // key and value are held by value in the coroutine frame, so they stay alive across the await
    // after _store has returned.
    co_await setAccessOption(_scope, key, value);
}

} // namespace kalvo
