#pragma once

#include <QTimer>
#include <QWidget>

namespace kalvo {

// A small spinning arc shown while something loads.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer _timer;
    int _angle = 0;
};

} // namespace kalvo
