#pragma once

#include <QPointer>
#include <QWidget>

namespace kalvo {

class AppScope;

// Shows its child unchanged; on a run where the introduction has never been closed, shows the introduction dialog
// over it once the child has been drawn. Closing the dialog in any way stores that it was seen.
class OnboardingGate : public QWidget {
    Q_OBJECT
public:
    OnboardingGate(AppScope& scope, QWidget* child, QWidget* parent = nullptr);

    QWidget* child() const { return _child; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _introduce();

    AppScope& _scope;
    QPointer<QWidget> _child;
    bool _scheduled = false;
};

} // namespace kalvo
