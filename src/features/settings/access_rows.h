#pragma once

#include <QCoroTask>
#include <QWidget>

class QComboBox;
class QLabel;

namespace kalvo {

class AppScope;
class StepSlider;
class SwitchRow;

// The accessibility rows beyond the profile's columns: scanning order, pause after a selection, start on the first
// press and the high-visibility highlight (shown while scanning is on), the dwell time and the order of the
// on-screen letter keys. Each change is stored at once as an option of the active profile.
class AccessRows : public QWidget {
    Q_OBJECT
public:
    explicit AccessRows(AppScope& scope, QWidget* parent = nullptr);

    QComboBox* order() const { return _order; }
    SwitchRow* pause() const { return _pause; }
    SwitchRow* startOnPress() const { return _startOnPress; }
    SwitchRow* highVisibility() const { return _highVisibility; }
    StepSlider* dwell() const { return _dwell; }
    QLabel* dwellTitle() const { return _dwellTitle; }
    // Alphabetical (index 0) or most used first (index 1).
    QComboBox* keyOrder() const { return _keyOrder; }

    // Slider steps: 0 is off, then 300 ms to 3,000 ms in steps of 100 ms.
    static int dwellStep(qint64 ms);
    static qint64 dwellOf(int step);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _retranslate();
    void _store(const char* key, QString value);
    QCoro::Task<void> _storeTask(QString key, QString value);

    AppScope& _scope;
    QWidget* _scanOnly;
    QLabel* _orderTitle;
    QComboBox* _order;
    SwitchRow* _pause;
    SwitchRow* _startOnPress;
    SwitchRow* _highVisibility;
    QLabel* _dwellTitle;
    StepSlider* _dwell;
    QLabel* _keyOrderTitle;
    QComboBox* _keyOrder;
};

} // namespace kalvo
