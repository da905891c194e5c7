/*
 * A full page made of a column: the bar, a body area and a hidden footer slot. The body is a stack
 * with fixed indices: 0 is the busy page, 1 the message, 2 the content. The show methods switch
 * between these indices, and loading and messageText read them back. pushFullPage attaches an
 * optional footer and hands the page to pushPageOver, deleting it if that fails.
 */
#include "features/shared/full_page.h"

#include "features/shared/busy_indicator.h"
#include "features/shared/page_bar.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kalvo {

FullPage::FullPage(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _bar(new PageBar(scope, this))
    , _bodyArea(new QWidget(this))
    , _body(new QStackedWidget(_bodyArea))
    , _busy(new BusyIndicator)
    , _message(new QLabel)
    , _footerSlot(new QWidget(this)) {
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_bar);
    column->addWidget(_bodyArea, 1);
    column->addWidget(_footerSlot);
    // closeRequested is emitted before closePage runs, so listeners still see the page in place.
    connect(_bar, &PageBar::back, this, [this] {
        Q_EMIT closeRequested();
        closePage(this);
    });

    auto* bodyLayout = new QVBoxLayout(_bodyArea);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(_body);
    // Adding the busy page first and the message second fixes them at indices 0 and 1, which
    // loading and showContent rely on.
    auto* busyPage = new QWidget;
    (new QVBoxLayout(busyPage))->addWidget(_busy, 0, Qt::AlignCenter);
    _body->addWidget(busyPage);
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    _message->setContentsMargins(32, 0, 32, 0);
    _message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _body->addWidget(_message);

    auto* footerLayout = new QVBoxLayout(_footerSlot);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    _footerSlot->hide();
}

void FullPage::setFooter(QWidget* footer) {
    // Any previous footer is taken out and its widget deleted, because the page owns it. Passing
    // nullptr just clears the slot.
    while (QLayoutItem* item = _footerSlot->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (footer)
        _footerSlot->layout()->addWidget(footer);
    // The slot takes no room while there is no footer.
    _footerSlot->setVisible(footer != nullptr);
}

bool FullPage::loading() const {
    return _body->currentIndex() == 0;
}

QString FullPage::messageText() const {
    return _body->currentWidget() == _message ? _message->text() : QString();
}

void FullPage::setContent(QWidget* content) {
    // Only one content widget is kept, at index 2; whatever is already there is removed and
    // deleted before the new one is added.
    while (_body->count() > 2) {
        QWidget* old = _body->widget(2);
        _body->removeWidget(old);
        delete old;
    }
    _body->addWidget(content);
}

void FullPage::showLoading() {
    _body->setCurrentIndex(0);
}

void FullPage::showMessage(const QString& text, const QColor& color) {
    QPalette palette = _message->palette();
    palette.setColor(QPalette::WindowText, color);
    _message->setPalette(palette);
    _message->setText(text);
    _body->setCurrentWidget(_message);
}

void FullPage::showContent() {
    // With no content set this does nothing, and the current busy page or message stays on screen.
    if (_body->count() > 2)
        _body->setCurrentIndex(2);
}

void pushFullPage(QWidget* anyInWindow, FullPage* page, const std::function<QWidget*()>& footer) {
    if (footer)
        page->setFooter(footer());
    if (!pushPageOver(anyInWindow, page))
        delete page;
}

} // namespace kalvo
