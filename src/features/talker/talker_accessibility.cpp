/*
 * Lets any widget flagged by markAsAccessibleButton appear to assistive technology as a button
 * with a press action. The first call installs a factory once per process. The factory answers
 * only for widgets carrying the property and returns nullptr for all others, so Qt's other
 * factories and defaults still apply. A press queues the widget's accessiblePress slot when it has
 * one, and otherwise sends a left press and release at the widget's centre.
 */
#include "features/talker/talker_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <mutex>

namespace kalvo {

namespace {

constexpr char kButtonProperty[] = "kalvoAccessibleButton";

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QWidget* w = widget();
        // Queued, so the action call returns before the widget reacts.
        if (w->metaObject()->indexOfMethod("accessiblePress()") >= 0) {
            QMetaObject::invokeMethod(w, "accessiblePress", Qt::QueuedConnection);
            return;
        }
        // Both events hit the centre, so a handler that requires the release to land inside the
        // widget, like the sentence bar's filter, accepts them.
        const QPointF centre = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }
};

QAccessibleInterface* buttonFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kButtonProperty).toBool())
        return new AccessibleButton(widget);
    return nullptr;
}

} // namespace

void markAsAccessibleButton(QWidget* widget) {
    // Installs the factory once however many widgets are marked, possibly from several callers.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(buttonFactory); });
    widget->setProperty(kButtonProperty, true);
}

} // namespace kalvo
