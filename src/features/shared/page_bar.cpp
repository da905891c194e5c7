/*
 * Builds the bar that tops a full page: a 48 px back button and a stretching title in a 64 px row.
 * Both a click on the button and Escape anywhere inside the page emit back(). The arrow icon and
 * its spoken name are rebuilt whenever the theme, the UI language or the layout direction changes.
 * The free functions find the KalvoApp that holds a widget and push or pop pages on it.
 */
#include "features/shared/page_bar.h"

#include "app/app_providers.h"
#include "app/kalvo_app.h"
#include "features/shared/icons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace kalvo {

namespace {

// Starts at w itself and climbs the parent chain, returning the first KalvoApp met; a null w, or a
// chain with no KalvoApp, gives nullptr.
KalvoApp* rootOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* root = qobject_cast<KalvoApp*>(w))
            return root;
    return nullptr;
}

} // namespace

PageBar::PageBar(AppScope& scope, QWidget* page)
    : QWidget(page)
    , _scope(scope)
    , _back(new QToolButton(this))
    , _title(new QLabel(this)) {
    setFixedHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 16, 0);
    row->setSpacing(8);
    _back->setIconSize(QSize(24, 24));
    _back->setFixedSize(48, 48);
    row->addWidget(_back);
    QFont font = _title->font();
    font.setPixelSize(22);
    _title->setFont(font);
    row->addWidget(_title, 1);
    connect(_back, &QToolButton::clicked, this, &PageBar::back);
    // The shortcut is parented to the page with WidgetWithChildrenShortcut, so it fires only while
    // focus is inside that page, and Escape on one page never triggers another page's back.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &PageBar::back);
    // A theme change recolours the arrow, since the pixmap is drawn in the theme's onSurface
    // colour.
    connect(&themeProvider(scope), &Cell::changed, this, &PageBar::_applyLook);
    _applyLook();
}

void PageBar::setTitle(const QString& title) {
    _title->setText(title);
}

void PageBar::setTitleWidget(QWidget* widget) {
    _title->hide();
    // The label is only hidden, not removed, and the widget goes after it with stretch 1; the cast
    // holds because the constructor installed a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->addWidget(widget, 1);
}

void PageBar::_applyLook() {
    // Qt's own word for it, in the UI language.
    const QString back = QCoreApplication::translate("QFileDialog", "Back");
    _back->setToolTip(back);
    _back->setAccessibleName(back);
    QPixmap arrow =
        iconPixmap(QStringLiteral("arrow_back"), themeProvider(_scope).get().scheme.onSurface, 24, devicePixelRatioF());
    // A pixmap does not follow the layout direction, so in right-to-left layouts the arrow is
    // flipped horizontally by hand to point the way of going back.
    if (layoutDirection() == Qt::RightToLeft)
        arrow = QPixmap::fromImage(arrow.toImage().mirrored(true, false));
    _back->setIcon(QIcon(arrow));
}

void PageBar::changeEvent(QEvent* event) {
    // LanguageChange re-translates the tooltip and accessible name, and LayoutDirectionChange
    // re-mirrors the arrow.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        _applyLook();
    QWidget::changeEvent(event);
}

bool pushPageOver(QWidget* anyInWindow, QWidget* page) {
    KalvoApp* root = rootOf(anyInWindow);
    if (!root)
        return false;
    root->pushPage(page);
    return true;
}

void closePage(QWidget* page) {
    KalvoApp* root = rootOf(page);
    // A page that is not on top is left alone, so closing a page that is already buried never pops
    // some other page.
    if (root && root->currentPage() == page)
        root->popPage();
}

} // namespace kalvo
