#pragma once

#include "core/state_cell.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace kalvo {

class AppScope;

// How many runs have built a screen with a donation footer, this one included. Computed once per run, by the
// first footer: reads the stored count and stores it plus one. Fails when the preferences cannot be read.
AsyncCell<qint64>& launchCountProvider(AppScope& scope);

// The donation page of the build.
QUrl donationUrl();

// A discreet line at the bottom of the main screens, shown from the eleventh run on: a short text, a link and a
// heart, both links behind the grown-ups question.
class DonateFooter : public QWidget {
    Q_OBJECT
public:
    explicit DonateFooter(AppScope& scope, QWidget* parent = nullptr);

    QPushButton* supportLink() const { return _link; }
    QToolButton* heartLink() const { return _heart; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _refresh();
    void _retranslate();
    void _elide();
    QCoro::Task<void> _openDonation();

    AppScope& _scope;
    QWidget* _line;
    QLabel* _free;
    QPushButton* _link;
    QToolButton* _heart;
    QString _freeText;
};

} // namespace kalvo
