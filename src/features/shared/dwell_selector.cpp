/*
 * Selects controls by resting the pointer on them. A timer polls the pointer, finds the control
 * under it and, after the profile's dwell time, activates it once. Dwell follows the access
 * options and is forced off in edit mode; while it is off the timer stops and the overlay's dwell
 * ring is cleared. Progress is drawn on the window's scan overlay each tick, and a control that
 * has fired must be left before it can fire again.
 */
#include "features/shared/dwell_selector.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/shared/page_scanner.h"
#include "features/shared/scan_overlay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QScrollBar>

#include <algorithm>

namespace kalvo {

DwellSelector::DwellSelector(AppScope& scope, QWidget* window, std::function<QPoint()> pointer)
    : QObject(window)
    , _scope(scope)
    , _window(window)
    , _pointer(pointer ? std::move(pointer) : std::function<QPoint()>([] { return QCursor::pos(); })) {
    _timer.setInterval(kTickMs);
    connect(&_timer, &QTimer::timeout, this, &DwellSelector::_tick);
    connect(&accessOptionsProvider(scope), &Cell::changed, this, &DwellSelector::_follow);
    connect(&editModeProvider(scope), &Cell::changed, this, &DwellSelector::_follow);
    _follow();
}

DwellSelector::~DwellSelector() {
    // Clears any dwell ring that may still be drawn when the selector goes away.
    if (_window)
        if (ScanOverlay* overlay = ScanOverlay::of(_window, false))
            overlay->showDwell({}, -1, {});
}

void DwellSelector::_follow() {
    _dwellMs = editModeProvider(_scope).get() ? 0 : accessOptionsProvider(_scope).get().dwellMs;
    // Any change resets the current target and the fired control, so the new dwell time starts
    // from zero.
    _target = nullptr;
    _fired = nullptr;
    if (_dwellMs > 0) {
        _timer.start();
    } else {
        _timer.stop();
        if (_window)
            if (ScanOverlay* overlay = ScanOverlay::of(_window, false))
                overlay->showDwell({}, -1, {});
    }
}

double DwellSelector::progress() const {
    if (!_target || _dwellMs <= 0)
        return -1;
    // Elapsed time as a share of the dwell, capped at 1; for example, 600 ms into a 1200 ms dwell
    // gives 0.5.
    return std::min(1.0, double(_since.elapsed()) / double(_dwellMs));
}

QWidget* DwellSelector::targetAt(QWidget* under) {
    // Walks from the widget under the pointer up to its window and returns the first control
    // found.
    for (QWidget* w = under; w && !w->isWindow(); w = w->parentWidget()) {
        // Over a scroll bar nothing is targeted.
        if (qobject_cast<QScrollBar*>(w))
            return nullptr;
        // A widget counts as a control if it is a button or combo box, is marked kalvoScanItem, or
        // has an accessiblePress() method.
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             w->property("kalvoScanItem").toBool() ||
                             w->metaObject()->indexOfMethod("accessiblePress()") >= 0;
        if (control)
            return w->isEnabled() && !w->property("kalvoScanSkip").toBool() ? w : nullptr;
        // The modal scrim blocks the widgets behind it.
        if (w->objectName() == QLatin1String("kalvoModalScrim"))
            return nullptr;
    }
    return nullptr;
}

void DwellSelector::_tick() {
    if (!_window)
        return;
    QWidget* top = _window->window();
    if (!top->isVisible())
        return;
    ScanOverlay* overlay = ScanOverlay::of(top);
    const QPoint global = _pointer();
    QWidget* under = nullptr;
    if (top->rect().contains(top->mapFromGlobal(global))) {
        // childAt looks through the overlay, which takes no pointer input.
        under = top->childAt(top->mapFromGlobal(global));
    }
    QWidget* target = targetAt(under);
    // Once the pointer has left the fired control, that control may fire again.
    if (target != _fired)
        _fired = nullptr; // it was left
    if (target != _target) {
        // Staying on the fired control leaves no target, so it does not fire again; moving to
        // another control restarts the clock.
        _target = target == _fired ? nullptr : target;
        _since.start();
    }
    if (!_target) {
        overlay->showDwell({}, -1, {});
        return;
    }
    const QRect area(_target->mapTo(top, QPoint(0, 0)), _target->size());
    const double p = progress();
    if (p < 1.0) {
        overlay->showDwell(area, p, themeProvider(_scope).get().scheme.primary);
        return;
    }
    // Full: act like a press, once.
    QPointer<QWidget> fire = _target.data();
    _fired = fire;
    _target = nullptr;
    overlay->showDwell({}, -1, {});
    activateControl(fire);
}

} // namespace kalvo
