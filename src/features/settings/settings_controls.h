#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

class QLabel;

namespace kalvo {

// Text styles of the settings screens, as pixel sizes of the interface font.
QFont titleLargeFont(const QFont& base);
QFont titleMediumFont(const QFont& base);
QFont bodySmallFont(const QFont& base);

// An on/off switch: a rounded track with a thumb. Space toggles it when focused.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A list row with a title, an optional subtitle under it and a switch at its end; a click anywhere on the row
// toggles the switch.
class SwitchRow : public QWidget {
    Q_OBJECT
public:
    explicit SwitchRow(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle = QString());
    // Shows a stored value; emits nothing.
    void setValue(bool on);
    bool value() const;
    ToggleSwitch* toggle() const { return _switch; }
    QString title() const;

Q_SIGNALS:
    // The user turned the switch.
    void changedByUser(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* _title;
    QLabel* _subtitle;
    ToggleSwitch* _switch;
};

// A tappable list row: a title, an optional subtitle and an icon at its end (for example a drop-down arrow).
class NavRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit NavRow(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle);
    void setTrailingIcon(const QPixmap& icon);
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* _title;
    QLabel* _subtitle;
    QLabel* _trailing;
};

// A radio row: the indicator, then a title with a small subtitle under it. A click anywhere on the row selects it.
class RadioRow : public QRadioButton {
    Q_OBJECT
public:
    RadioRow(const QString& title, const QString& subtitle, QWidget* parent = nullptr);
    QString subtitle() const { return _subtitle; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QString _subtitle;
};

// A drop-down list drawn like the text fields, with a plain arrow at its end.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A slider over whole steps first..last; the caller maps a step to its value.
class StepSlider : public QSlider {
    Q_OBJECT
public:
    StepSlider(int first, int last, QWidget* parent = nullptr);
    // Shows a stored step, unless the user is dragging the handle or a step's write is still running (a re-read
    // older than the handle would pull it back); emits nothing.
    void showStep(int step);
    // Around each write of a step. writeFinished() tells whether none is running any more.
    void writeStarted() { ++_pendingWrites; }
    bool writeFinished() { return --_pendingWrites == 0; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyStyle();

    int _pendingWrites = 0;
};

// A thin horizontal line between sections.
QWidget* makeDivider(QWidget* parent = nullptr);

} // namespace kalvo
