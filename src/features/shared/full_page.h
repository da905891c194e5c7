#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;

namespace kalvo {

class AppScope;
class BusyIndicator;
class PageBar;

// A full page over the home: the top bar with its back control and title, a body that shows a progress indicator,
// a centred message (such as a load error) or the page's content, and a slot for a footer at the bottom. The back
// control closes the page.
class FullPage : public QWidget {
    Q_OBJECT
public:
    explicit FullPage(AppScope& scope, QWidget* parent = nullptr);

    // A widget at the bottom of the page (the donation footer); the page owns it.
    void setFooter(QWidget* footer);

    PageBar* pageBar() const { return _bar; }
    bool loading() const;
    // The message shown in place of the content; empty while the content or the progress indicator shows.
    QString messageText() const;

Q_SIGNALS:
    // The back control was used.
    void closeRequested();

protected:
    // The content, shown by showContent(); the page owns it.
    void setContent(QWidget* content);
    // The area below the bar and above the footer, for widgets that float over the content.
    QWidget* bodyArea() const { return _bodyArea; }
    void showLoading();
    void showMessage(const QString& text, const QColor& color);
    void showContent();

private:
    PageBar* _bar;
    QWidget* _bodyArea;
    QStackedWidget* _body;
    BusyIndicator* _busy;
    QLabel* _message;
    QWidget* _footerSlot;
};

// Pushes page over the home of the application root that holds anyInWindow, with a footer made by footer when one
// is given; deletes the page when there is no such root.
void pushFullPage(QWidget* anyInWindow, FullPage* page, const std::function<QWidget*()>& footer);

} // namespace kalvo
