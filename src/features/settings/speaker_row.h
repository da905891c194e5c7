#pragma once

#include <QCoroTask>
#include <QWidget>

class QComboBox;
class QLabel;

namespace kalvo {

class AppScope;

// The speaker setting of the active profile (not set, feminine, masculine): whose forms the board's words about
// the speaker take. Shown only while the profile's language has a label file with such forms; a choice stores the
// option and waits for the board to be relabelled.
class SpeakerRow : public QWidget {
    Q_OBJECT
public:
    explicit SpeakerRow(AppScope& scope, QWidget* parent = nullptr);

    QComboBox* choices() const { return _choices; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    QCoro::Task<void> _refresh();
    QCoro::Task<void> _choose(QString speaker);

    AppScope& _scope;
    QLabel* _title;
    QComboBox* _choices;
    quint64 _generation = 0; // a later refresh wins over one still reading
};

} // namespace kalvo
