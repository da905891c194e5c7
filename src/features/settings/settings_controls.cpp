/*
 * Provides settings-sheet widgets painted by hand from palette roles, so they follow the theme and
 * mirror in right-to-left layouts. They include font helpers for a small type scale, a toggle
 * switch and the row that carries it, a navigation row, a radio row with a subtitle, a combo box
 * with a painted arrow, a stepped slider and a divider. SwitchRow and NavRow share rowLayout: a
 * title over a muted subtitle, with the trailing widget added by the caller. StepSlider's showStep
 * ignores outside values while the user drags, or while _pendingWrites is above zero.
 */
#include "features/settings/settings_controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace kalvo {

namespace {

// The font is taken by value, so the caller's font is unchanged.
QFont sized(QFont font, int pixels, QFont::Weight weight = QFont::Normal) {
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QLabel* rowLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Clicks pass through the labels to the row, so SwitchRow's mouse handlers and NavRow's button
    // receive them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setWordWrap(true);
    return label;
}

void mutedText(QLabel* label) {
    QPalette p = label->palette();
    // Muted text uses the placeholder colour of the label's palette.
    p.setColor(QPalette::WindowText, p.color(QPalette::PlaceholderText));
    label->setPalette(p);
}

// A list row's layout: the title over its muted subtitle, taking the width; the caller adds what comes at the end.
QHBoxLayout* rowLayout(QWidget* row, QLabel* title, QLabel* subtitle) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    mutedText(subtitle);
    layout->addLayout(texts, 1);
    return layout;
}

} // namespace

// Sizes are in pixels: 22 here, 16 medium-weight, and 12 for small text.
QFont titleLargeFont(const QFont& base) {
    return sized(base, 22);
}
QFont titleMediumFont(const QFont& base) {
    return sized(base, 16, QFont::Medium);
}
QFont bodySmallFont(const QFont& base) {
    return sized(base, 12);
}

// --- ToggleSwitch ---

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    // A disabled switch draws everything at 38 % opacity.
    if (!isEnabled())
        p.setOpacity(0.38);
    // The track is inset 2 px, which leaves room for the focus ring drawn around it.
    const QRectF track = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal radius = track.height() / 2;
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 1.5, radius + 1.5);
    }
    const bool on = isChecked();
    const QRectF inner = track.adjusted(1, 1, -1, -1);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::Highlight));
    } else {
        p.setPen(QPen(pal.color(QPalette::Dark), 2));
        p.setBrush(pal.color(QPalette::Midlight));
    }
    p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    // The thumb sits at the end when on; the end is the left in a right-to-left layout.
    const bool atRight = on != (layoutDirection() == Qt::RightToLeft);
    // Example: an inner height of 28 gives a 22 px thumb when on and a 14 px thumb when off.
    // Either way it is centred half the height in from its end.
    const qreal d = on ? inner.height() - 6 : inner.height() - 14;
    const qreal cx = atRight ? inner.right() - inner.height() / 2 : inner.left() + inner.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Dark));
    p.drawEllipse(QPointF(cx, inner.center().y()), d / 2, d / 2);
}

// --- SwitchRow ---

SwitchRow::SwitchRow(QWidget* parent)
    : QWidget(parent)
    , _title(rowLabel(this))
    , _subtitle(rowLabel(this))
    , _switch(new ToggleSwitch(this)) {
    auto* row = rowLayout(this, _title, _subtitle);
    _subtitle->setFont(bodySmallFont(_subtitle->font()));
    // Stays hidden until setTexts gives a non-empty subtitle.
    _subtitle->hide();
    row->addWidget(_switch, 0, Qt::AlignVCenter);
    setMinimumHeight(56);
    setCursor(Qt::PointingHandCursor);
    // clicked comes only from clicks and click(), not from setChecked. Values set in code
    // therefore never report as a user change.
    connect(_switch, &QAbstractButton::clicked, this, &SwitchRow::changedByUser);
}

void SwitchRow::setTexts(const QString& title, const QString& subtitle) {
    _title->setText(title);
    _subtitle->setText(subtitle);
    _subtitle->setVisible(!subtitle.isEmpty());
    _switch->setAccessibleName(title);
    _switch->setAccessibleDescription(subtitle);
}

void SwitchRow::setValue(bool on) {
    // The blocker also stops toggled, so showing a stored value triggers nothing.
    QSignalBlocker block(_switch);
    _switch->setChecked(on);
    _switch->update();
}

bool SwitchRow::value() const {
    return _switch->isChecked();
}
QString SwitchRow::title() const {
    return _title->text();
}

// Accepting the press makes the release come to this row instead of going to the parent.
void SwitchRow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void SwitchRow::mouseReleaseEvent(QMouseEvent* event) {
    // Like a button, the switch flips only when the release is inside the row. click() emits
    // clicked, which becomes changedByUser.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _switch->click();
    event->accept();
}

// --- NavRow ---

NavRow::NavRow(QWidget* parent)
    : QAbstractButton(parent)
    , _title(rowLabel(this))
    , _subtitle(rowLabel(this))
    , _trailing(new QLabel(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = rowLayout(this, _title, _subtitle);
    row->addWidget(_trailing, 0, Qt::AlignVCenter);
    setMinimumHeight(56);
}

void NavRow::setTexts(const QString& title, const QString& subtitle) {
    _title->setText(title);
    _subtitle->setText(subtitle);
    _subtitle->setVisible(!subtitle.isEmpty());
    // Keeps the button's own text equal to the visible title.
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
}

void NavRow::setTrailingIcon(const QPixmap& icon) {
    _trailing->setPixmap(icon);
}
QString NavRow::title() const {
    return _title->text();
}
QString NavRow::subtitle() const {
    return _subtitle->text();
}

void NavRow::paintEvent(QPaintEvent*) {
    // Nothing is painted at rest; the labels draw the texts.
    if (!underMouse() && !hasFocus() && !isDown())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor overlay = palette().color(QPalette::Highlight);
    // A pressed row gets a 16 % overlay, and a hovered or focused row gets 8 %.
    overlay.setAlphaF(isDown() ? 0.16f : 0.08f);
    p.setPen(hasFocus() ? QPen(palette().color(QPalette::Highlight), 2) : Qt::NoPen);
    p.setBrush(overlay);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

bool NavRow::event(QEvent* event) {
    // The paint depends on underMouse, so entering or leaving needs a repaint.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update();
    return QAbstractButton::event(event);
}

// --- RadioRow ---

namespace {
constexpr int kRadioSize = 20;
constexpr int kRadioGap = 16;
} // namespace

RadioRow::RadioRow(const QString& title, const QString& subtitle, QWidget* parent)
    : QRadioButton(title, parent)
    , _subtitle(subtitle) {
    setAccessibleDescription(subtitle);
    // Without WA_Hover, moving the mouse would not repaint the hover overlay.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RadioRow::sizeHint() const {
    const QFontMetrics title(font());
    const QFontMetrics small(bodySmallFont(font()));
    // Example: 8 px padding on each side, a 20 px indicator, a 16 px gap, and the wider of the
    // title and subtitle.
    const int width =
        2 * 8 + kRadioSize + kRadioGap + std::max(title.horizontalAdvance(text()), small.horizontalAdvance(_subtitle));
    // The height is 12 px of padding plus the two text lines and the 2 px between them, never
    // below 48.
    return {width, std::max(48, 12 + title.height() + 2 + small.height())};
}

void RadioRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRect r = rect();
    if (underMouse() || hasFocus()) {
        QColor overlay = pal.color(QPalette::Highlight);
        overlay.setAlphaF(0.08f);
        p.setPen(hasFocus() ? QPen(pal.color(QPalette::Highlight), 2) : Qt::NoPen);
        p.setBrush(overlay);
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
    }
    const QRect indicator =
        QStyle::visualRect(layoutDirection(), r, QRect(8, (r.height() - kRadioSize) / 2, kRadioSize, kRadioSize));
    const QColor ring = isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::PlaceholderText);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(indicator).adjusted(1, 1, -1, -1));
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        // Insetting by 5 px on each side leaves a 10 px dot inside the 20 px ring.
        p.drawEllipse(QRectF(indicator).adjusted(5, 5, -5, -5));
    }
    const QFont smallFont = bodySmallFont(font());
    const int titleHeight = QFontMetrics(font()).height();
    const int smallHeight = QFontMetrics(smallFont).height();
    // Centres the two-line block of title, gap and subtitle vertically.
    const int top = (r.height() - titleHeight - 2 - smallHeight) / 2;
    const QRect textArea = QStyle::visualRect(
        layoutDirection(), r, QRect(8 + kRadioSize + kRadioGap, 0, r.width() - 16 - kRadioSize - kRadioGap, 0));
    // AlignLeading puts the text next to the indicator in either direction.
    const int align = int(Qt::AlignLeading | Qt::AlignVCenter);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(textArea.left(), top, textArea.width(), titleHeight), align, text());
    p.setPen(pal.color(QPalette::PlaceholderText));
    p.setFont(smallFont);
    p.drawText(QRect(textArea.left(), top + titleHeight + 2, textArea.width(), smallHeight), align, _subtitle);
}

// --- DropDown ---

DropDown::DropDown(QWidget* parent)
    : QComboBox(parent) {
    // The style sheet draws the box; the arrow is painted below in the text colour, which follows the theme.
    setStyleSheet(
        QStringLiteral("QComboBox { padding-right: 28px; } QComboBox::drop-down { border: none; width: 28px; }"
                       "QComboBox::down-arrow { image: none; width: 0; height: 0; }"));
}

void DropDown::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The arrow is placed where the style puts the drop-down part, which is 28 px wide because of
    // the style sheet.
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF c = QRectF(arrow).center();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // A downward triangle 10 px wide and 5 px tall, centred in that area.
    const QPointF points[] = {{c.x() - 5, c.y() - 2.5}, {c.x() + 5, c.y() - 2.5}, {c.x(), c.y() + 2.5}};
    p.drawPolygon(points, 3);
}

// --- StepSlider ---

StepSlider::StepSlider(int first, int last, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(first, last);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true); // a write for every step passed while dragging
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(36);
    _applyStyle();
}

void StepSlider::changeEvent(QEvent* event) {
    // The style sheet depends on the direction, so it is rebuilt when the direction changes.
    if (event->type() == QEvent::LayoutDirectionChange)
        _applyStyle();
    QSlider::changeEvent(event);
}

void StepSlider::_applyStyle() {
    // The style sheet's sub-page is the groove left of the handle in either direction; the filled part runs
    // from the minimum, which is on the right in a right-to-left layout.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString filled = QStringLiteral("palette(highlight)");
    const QString empty = QStringLiteral("palette(mid)");
    setStyleSheet(
        QStringLiteral(
            "QSlider::groove:horizontal { height: 4px; background: palette(mid); border-radius: 2px; }"
            "QSlider::sub-page:horizontal { height: 4px; background: %1; border-radius: 2px; }"
            "QSlider::add-page:horizontal { height: 4px; background: %2; border-radius: 2px; }"
            "QSlider::handle:horizontal { background: palette(highlight); width: 20px; height: 20px; margin: -8px 0;"
            " border-radius: 10px; }"
            "QSlider::handle:horizontal:focus { border: 3px solid palette(midlight); }")
            .arg(rtl ? empty : filled, rtl ? filled : empty));
}

void StepSlider::showStep(int step) {
    // A value from outside is ignored while the handle is held, or while the user's writes are
    // still pending. This keeps an older stored step from pulling the handle back.
    if (isSliderDown() || _pendingWrites > 0)
        return;
    // Blocking signals keeps the shown value from emitting valueChanged, which would write the
    // step again.
    QSignalBlocker block(this);
    setValue(step);
}

// A 1 px line filled with the palette's Mid colour.
QWidget* makeDivider(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::Mid);
    return line;
}

} // namespace kalvo
