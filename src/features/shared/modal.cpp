/*
 * Shows dialogs inside the window instead of as separate windows. showPanel reparents the dialog
 * into a ModalOverlay covering the anchor's window, opens and places it, then suspends on
 * DialogWaiter's resolved signal. After that it hides the overlay, restores focus and schedules
 * the overlay, dialog included, for deletion. isModalOpen finds visible overlays by their object
 * name, and showSnackbar keeps at most one timed label per window.
 */
#include "features/shared/modal.h"

#include <QApplication>
#include <QCoroSignal>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kalvo {

namespace {

constexpr int kDialogMargin = 24;
constexpr int kSheetMaxWidth = 640;
constexpr int kSnackbarMs = 4000;
constexpr qreal kCornerRadius = 20;

enum class Placement { Centre, Bottom };

// Covers its window, dims it, and holds one panel. Lives exactly as long as the panel's wait.
class ModalOverlay : public QWidget {
public:
    ModalOverlay(QWidget* window, QDialog* panel, Placement placement, double heightFraction)
        : QWidget(window)
        , _panel(panel)
        , _placement(placement)
        , _heightFraction(std::clamp(heightFraction, 0.05, 1.0)) {
        // isModalOpen finds overlays by this object name.
        setObjectName(QStringLiteral("kalvoModalScrim"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // Captured before the panel takes focus, so that focus can be returned to it afterwards.
        _previousFocus = QApplication::focusWidget();
        // Qt::Widget makes the dialog an ordinary child of the overlay instead of a top-level
        // window.
        panel->setParent(this, Qt::Widget);
        // The overlay paints the panel's rounded surface behind it.
        panel->setAutoFillBackground(false);
        panel->installEventFilter(this);
        // The window filter keeps the overlay matching the window's size; the panel filter
        // repaints and re-places the panel.
        window->installEventFilter(this);
        setGeometry(window->rect());
        raise();
        show();
    }

    // Called when the panel has finished, not on destruction: a panel opened in the meantime keeps its focus.
    void restoreFocus() {
        if (_previousFocus)
            _previousFocus->setFocus(Qt::OtherFocusReason);
    }

    QDialog* panel() const { return _panel; }

    void place(bool animate) {
        if (!_panel)
            return;
        const QRect area = rect();
        QRect target;
        if (_placement == Placement::Centre) {
            const QSize limit = area.size() - QSize(2 * kDialogMargin, 2 * kDialogMargin);
            // Example: a window 800 × 600 limits the panel to 752 × 552, so a panel that wants 900
            // × 200 becomes 752 × 200, centred. The second bounding means the limit wins even over
            // the panel's own minimum size.
            QSize size = _panel->sizeHint().expandedTo(_panel->minimumSizeHint()).boundedTo(limit);
            size = size.expandedTo(_panel->minimumSize()).boundedTo(limit);
            target = QRect(QPoint(), size);
            target.moveCenter(area.center());
        } else {
            // Example: a window 1000 × 800 at fraction 0.5 gives a 640 × 400 sheet at x 180, y
            // 400.
            const int width = std::min(area.width(), kSheetMaxWidth);
            const int height = std::max(1, int(area.height() * _heightFraction));
            target = QRect((area.width() - width) / 2, area.height() - height, width, height);
        }
        if (animate && _placement == Placement::Bottom) {
            // The sheet starts one full height below its target and slides up over 180 ms. The
            // animation is parented to the panel and deletes itself when it stops.
            _panel->setGeometry(target.translated(0, target.height()));
            auto* rise = new QPropertyAnimation(_panel, "pos", _panel);
            rise->setDuration(180);
            rise->setEasingCurve(QEasingCurve::OutCubic);
            rise->setEndValue(target.topLeft());
            rise->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            _panel->setGeometry(target);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            place(false);
        } else if (watched == _panel && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // The rounded surface is drawn by the overlay, so it must repaint whenever the panel
            // moves, including during the rise.
            update();
        } else if (watched == _panel && event->type() == QEvent::LayoutRequest && _placement == Placement::Centre) {
            // Content that grows (a text field taking more lines) gets the room, within the window.
            QTimer::singleShot(0, this, [this] { place(false); });
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A black scrim at alpha 138 of 255 dims the window.
        painter.fillRect(rect(), QColor(0, 0, 0, 138));
        if (!_panel || !_panel->isVisible())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The panel no longer fills its own background, so the surface is drawn here in the
        // panel's Window colour.
        painter.setBrush(_panel->palette().color(QPalette::Window));
        QRectF surface = _panel->geometry();
        if (_placement == Placement::Bottom)
            surface.adjust(0, 0, 0, kCornerRadius); // square bottom corners, below the window's edge
        painter.drawRoundedRect(surface, kCornerRadius, kCornerRadius);
    }

    // Presses the panel's widgets leave unhandled arrive here too; only a click beside the panel dismisses it, on
    // its release. The second click of a double click that opened the panel lands here as a press followed by a
    // double-click event: that one must not close what its first click opened.
    void mousePressEvent(QMouseEvent* event) override {
        // Only a left press outside the panel arms dismissal; a press inside clears it.
        _dismissOnRelease =
            _panel && event->button() == Qt::LeftButton && !_panel->geometry().contains(event->position().toPoint());
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        _dismissOnRelease = false;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // exchange clears the flag so that a single press can reject at most once.
        if (std::exchange(_dismissOnRelease, false) && _panel && event->button() == Qt::LeftButton)
            _panel->reject();
        event->accept();
    }
    // Wheel events stop here, so nothing under the scrim scrolls.
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    // Tab cycles inside the panel instead of reaching the widgets under the scrim.
    bool focusNextPrevChild(bool next) override {
        if (!_panel)
            return false;
        QList<QWidget*> chain;
        // The chain holds the panel's visible, enabled, tab-focusable descendants, in the order
        // findChildren returns them.
        for (QWidget* w : _panel->findChildren<QWidget*>()) {
            if (w->isVisibleTo(_panel) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                chain.append(w);
        }
        if (chain.isEmpty())
            return false;
        const int at = chain.indexOf(QApplication::focusWidget());
        const int n = int(chain.size());
        // Moves forward or back with wraparound. With 3 widgets, next from index 2 gives 0 and
        // back from 0 gives (0 + 2) % 3 = 2; focus outside the chain goes to the first widget.
        const int to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
        chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QPointer<QDialog> _panel;
    bool _dismissOnRelease = false;
    Placement _placement;
    double _heightFraction;
    QPointer<QWidget> _previousFocus;
};

// Resolves once with the dialog's result, also when the dialog is destroyed without finishing (the window closed).
class DialogWaiter : public QObject {
    Q_OBJECT
public:
    explicit DialogWaiter(QDialog* dialog) {
        connect(dialog, &QDialog::finished, this, [this](int result) { _resolve(result == QDialog::Accepted); });
        // A dialog destroyed without finishing counts as rejected; _done ensures that only the
        // first of these two signals resolves.
        connect(dialog, &QObject::destroyed, this, [this] { _resolve(false); });
    }
Q_SIGNALS:
    void resolved(bool accepted);

private:
    void _resolve(bool accepted) {
        if (_done)
            return;
        _done = true;
        // Later, so that the awaiting coroutine is already suspended on the signal.
        QTimer::singleShot(0, this, [this, accepted] { Q_EMIT resolved(accepted); });
    }
    bool _done = false;
};

QCoro::Task<bool> showPanel(QWidget* anchor, QDialog* dialog, Placement placement, double heightFraction) {
    QWidget* window = anchor ? anchor->window() : nullptr;
    // Without a window or a dialog the dialog is deleted and the task completes with false at
    // once.
    if (!window || !dialog) {
        delete dialog;
        co_return false;
    }
    QPointer<ModalOverlay> overlay = new ModalOverlay(window, dialog, placement, heightFraction);
    // The waiter lives in the coroutine frame, so it stays connected for the whole wait.
    auto waiter = std::make_unique<DialogWaiter>(dialog);
    dialog->open();
    overlay->place(true);
    dialog->raise();
    // Only when nothing inside the dialog already asked for focus does the dialog take it itself.
    if (!dialog->focusWidget())
        dialog->setFocus(Qt::PopupFocusReason);
    const bool accepted = co_await qCoro(waiter.get(), &DialogWaiter::resolved);
    // The overlay may already be gone with its window, which is why it is held by a QPointer.
    if (overlay) {
        overlay->hide();
        overlay->restoreFocus();
        overlay->deleteLater(); // with the dialog inside it
    }
    co_return accepted;
}

} // namespace

QCoro::Task<bool> showDialog(QWidget* anchor, QDialog* dialog) {
    return showPanel(anchor, dialog, Placement::Centre, 1.0);
}

QCoro::Task<bool> showBottomSheet(QWidget* anchor, QDialog* sheet, double heightFraction) {
    return showPanel(anchor, sheet, Placement::Bottom, heightFraction);
}

bool isModalOpen(QWidget* anyInWindow) {
    QWidget* window = anyInWindow ? anyInWindow->window() : nullptr;
    if (!window)
        return false;
    // Overlays are always direct children of the window, so a shallow search is enough.
    const auto scrims = window->findChildren<QWidget*>(QStringLiteral("kalvoModalScrim"), Qt::FindDirectChildrenOnly);
    return std::any_of(scrims.begin(), scrims.end(), [](const QWidget* scrim) { return scrim->isVisible(); });
}

void showSnackbar(QWidget* anchor, const QString& text) {
    QWidget* window = anchor ? anchor->window() : nullptr;
    if (!window)
        return;
    const QString name = QStringLiteral("kalvoSnackbar");
    // Older snackbars are hidden at once and deleted later, so a new one replaces them.
    for (QWidget* old : window->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    const QPalette palette = window->palette();
    auto* bar = new QLabel(text, window);
    bar->setObjectName(name);
    bar->setWordWrap(true);
    bar->setAccessibleName(text);
    bar->setStyleSheet(QStringLiteral("QLabel#kalvoSnackbar { background-color: %1; color: %2; border-radius: 4px;"
                                      " padding: 14px 16px; }")
                           .arg(palette.color(QPalette::ToolTipBase).name(), palette.color(QPalette::ToolTipText).name()));
    // Example: a window 1000 wide gives 560; a window 100 wide gives 52, raised to the 120
    // minimum.
    const int width = std::min(window->width() - 2 * kDialogMargin, 560);
    bar->setFixedWidth(std::max(120, width));
    bar->adjustSize();
    bar->move((window->width() - bar->width()) / 2, window->height() - bar->height() - kDialogMargin);
    bar->show();
    bar->raise();
    // The bar is its own context, so the timer is dropped if the bar goes away first.
    QTimer::singleShot(kSnackbarMs, bar, &QObject::deleteLater);
}

} // namespace kalvo

#include "modal.moc"
