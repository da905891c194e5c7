#pragma once

#include "features/shared/access_options.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kalvo {

class AppScope;

// Dwell selection: while the profile's dwell time is set, resting the pointer on a control of window (a tile, a
// key, a button, the sentence strip) fills a ring over it; when the ring is full the control is activated like a
// press. Moving off resets the ring, and the control that fired needs the pointer to leave it before it fires
// again. Off in edit mode.
class DwellSelector : public QObject {
    Q_OBJECT
public:
    // pointer: the pointer's global position (the cursor; tests pass their own).
    DwellSelector(AppScope& scope, QWidget* window, std::function<QPoint()> pointer = {});
    ~DwellSelector() override;

    // The control under the pointer that the ring is filling for, if any.
    QWidget* target() const { return _target; }
    // 0..1 while filling; negative when no ring shows.
    double progress() const;
    static constexpr int kTickMs = 30;

    // The control dwell acts on at a widget under the pointer: the widget or its nearest ancestor that is a
    // button, a tile, a drop-down or marked as a scan item; nullptr for none (or a disabled one).
    static QWidget* targetAt(QWidget* under);

private:
    void _follow();
    void _tick();

    AppScope& _scope;
    QPointer<QWidget> _window;
    std::function<QPoint()> _pointer;
    QTimer _timer;
    qint64 _dwellMs = 0;
    QPointer<QWidget> _target;
    QPointer<QWidget> _fired; // needs the pointer to leave before it fires again
    QElapsedTimer _since;
};

} // namespace kalvo
