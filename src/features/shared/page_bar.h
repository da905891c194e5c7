#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace kalvo {

class AppScope;

// The top bar of a full page over the home: a back control (also Escape) and the page's title.
class PageBar : public QWidget {
    Q_OBJECT
public:
    PageBar(AppScope& scope, QWidget* page);

    void setTitle(const QString& title);
    // Puts a widget (such as a search field) in the title's place; the bar owns it.
    void setTitleWidget(QWidget* widget);
    QToolButton* backButton() const { return _back; }
    QLabel* title() const { return _title; }

Q_SIGNALS:
    void back();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _applyLook();

    AppScope& _scope;
    QToolButton* _back;
    QLabel* _title;
};

// Pushes page over the pages of the application root that holds anyInWindow; returns false when there is none.
bool pushPageOver(QWidget* anyInWindow, QWidget* page);
// Closes page when it is the top page of its application root.
void closePage(QWidget* page);

} // namespace kalvo
