/*
 * Shows the current sentence as a horizontal, scrollable row of word views inside a rounded box,
 * each word a shipped drawing over its label, with backspace and clear buttons beside the row. The
 * constructor builds the widgets and connects two signals: the sentence provider's change signal
 * goes to _rebuild, which deletes and recreates every word view, and the theme provider's goes to
 * _retranslate, which resets icons and texts. The scroll viewport is the sentence's single tap
 * target. An event filter pairs a left press with a left release inside it and then speaks the
 * whole sentence, and the word views ignore the mouse so every press reaches that viewport.
 */
#include "features/talker/sentence_bar.h"

#include "app/app_providers.h"
#include "features/shared/icons.h"
#include "features/talker/board_state.h"
#include "features/talker/symbol_cache.h"
#include "features/talker/talker_accessibility.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace kalvo {

namespace {

// Height of the box's content; the widget adds the 8-pixel top and 4-pixel bottom box margins
// around it, giving 88 + 8 + 4 = 100.
constexpr int kBarHeight = 88;
// Side of the square reserved for a symbol, in logical pixels; paintEvent derives the device-pixel
// request from it.
constexpr int kSymbolSide = 40;

// One word: its drawing (or an empty space of the same height) over its label.
class SentenceItemView : public QWidget {
public:
    // Keeps its own copy of the item and repaints on every finished render of the cache, since a
    // lookup that answered Loading is only asked again on the next paint.
    SentenceItemView(const SentenceItem& item, SymbolCache& symbols, QWidget* parent)
        : QWidget(parent)
        , _item(item)
        , _symbols(symbols) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        connect(&symbols, &SymbolCache::ready, this, qOverload<>(&QWidget::update));
    }
    // Width is the wider of the symbol square and the label plus 4 pixels; height stacks the
    // square, a 2-pixel gap and one text line, and paintEvent centres exactly this block.
    QSize sizeHint() const override {
        const QFontMetrics m(font());
        return {std::max(kSymbolSide, m.horizontalAdvance(_item.label) + 4), kSymbolSide + 2 + m.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QSize hint = sizeHint();
        // Centres the symbol-and-label block: a widget 70 high with a hint 58 high starts the
        // block at 6.
        const int top = (height() - hint.height()) / 2;
        // Photos are not shown here, only drawings shipped with the application.
        if (_item.symbolPath.startsWith(QLatin1String("assets/"))) {
            const qreal dpr = devicePixelRatioF();
            QPixmap pixmap;
            // Asked at device-pixel size so the drawing stays sharp on dense screens; while
            // loading or missing nothing is drawn and the square stays empty above the label.
            if (_symbols.lookup(_item.symbolPath, QSize(qRound(kSymbolSide * dpr), qRound(kSymbolSide * dpr)),
                                &pixmap) == SymbolCache::State::Ready) {
                pixmap.setDevicePixelRatio(dpr);
                // Back to logical size, so a picture whose aspect ratio leaves it narrower or
                // shorter than the square is still centred in it.
                const QSizeF shown = QSizeF(pixmap.size()) / dpr;
                p.drawPixmap(QPointF((width() - shown.width()) / 2, top + (kSymbolSide - shown.height()) / 2), pixmap);
            }
        }
        p.setPen(palette().color(QPalette::WindowText));
        // The label takes the rest of the height below the square and its 2-pixel gap, on one line
        // only.
        p.drawText(QRect(0, top + kSymbolSide + 2, width(), height() - top - kSymbolSide - 2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, _item.label);
    }

private:
    SentenceItem _item;
    SymbolCache& _symbols;
};

} // namespace

SentenceBar::SentenceBar(AppScope& scope, SymbolCache& symbols, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _symbols(symbols)
    , _scroll(new QScrollArea(this))
    , _items(new QWidget)
    , _itemsLayout(new QHBoxLayout(_items))
    , _backspace(new QToolButton(this))
    , _clear(new QToolButton(this)) {
    // The same 8-pixel top and 4-pixel bottom margins that paintEvent leaves around the box.
    setFixedHeight(kBarHeight + 8 + 4);
    auto* row = new QHBoxLayout(this);
    // The box has margins 8 left, top and right and 4 at the bottom; its content sits inside it.
    row->setContentsMargins(8 + 8, 8 + 4, 8 + 4, 4 + 4);
    row->setSpacing(4);

    _scroll->setFrameShape(QFrame::NoFrame);
    // The items widget follows the viewport's size, so the trailing stretch keeps a short sentence
    // at the left, while a longer one exceeds it and scrolls horizontally.
    _scroll->setWidgetResizable(true);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The items sit on the bar's own fill.
    _scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget "
                                          "{ background: transparent; border: none; }"));
    _scroll->viewport()->setAutoFillBackground(false);
    _items->setAutoFillBackground(false);
    // Presses pass through the word views and their container to the viewport, where the event
    // filter handles them.
    _items->setAttribute(Qt::WA_TransparentForMouseEvents);
    _itemsLayout->setContentsMargins(0, 0, 0, 0);
    _itemsLayout->setSpacing(6);
    // The stretch is the layout's last item; _rebuild inserts words before it and never removes
    // it.
    _itemsLayout->addStretch(1);
    _scroll->setWidget(_items);
    // The filter turns taps on the viewport into speaking the sentence.
    _scroll->viewport()->installEventFilter(this);
    markAsAccessibleButton(_scroll->viewport()); // one tap target that speaks the sentence
    _scroll->viewport()->setProperty("kalvoScanItem", true); // and one for scanning and dwell
    _scroll->viewport()->setCursor(Qt::PointingHandCursor);
    _scroll->setFocusPolicy(Qt::NoFocus);
    row->addWidget(_scroll, 1);

    for (QToolButton* b : {_backspace, _clear}) {
        b->setIconSize(QSize(28, 28));
        b->setFixedSize(48, 48);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b, 0, Qt::AlignVCenter);
    }
    // Both buttons only change the sentence provider; the bar redraws through the provider's
    // changed signal like any other change.
    connect(_backspace, &QToolButton::clicked, this, [this] { sentenceProvider(_scope).removeLast(); });
    connect(_clear, &QToolButton::clicked, this, [this] { sentenceProvider(_scope).clear(); });
    connect(&sentenceProvider(scope), &Cell::changed, this, &SentenceBar::_rebuild);
    connect(&themeProvider(scope), &Cell::changed, this, &SentenceBar::_retranslate);
    // Run once here so icons, texts and word views exist before the first change signal.
    _retranslate();
    _rebuild();
}

QWidget* SentenceBar::sentenceArea() const { return _scroll->viewport(); }

QStringList SentenceBar::shownLabels() const {
    QStringList out;
    for (const auto& item : sentenceProvider(_scope).items())
        out << item.label;
    return out;
}

void SentenceBar::_rebuild() {
    // Removes every item but the last, the stretch; takeAt only detaches the layout item, so both
    // the widget and the item are deleted here.
    while (_itemsLayout->count() > 1) {
        QLayoutItem* item = _itemsLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    int i = 0;
    // The running index keeps the sentence order ahead of the stretch.
    for (const auto& item : sentenceProvider(_scope).items())
        _itemsLayout->insertWidget(i++, new SentenceItemView(item, _symbols, _items), 0, Qt::AlignVCenter);
    // Keep the newest word in view.
    QMetaObject::invokeMethod(
        this, [this] { _scroll->horizontalScrollBar()->setValue(_scroll->horizontalScrollBar()->maximum()); },
        Qt::QueuedConnection);
}

void SentenceBar::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    // Icons are recoloured from the current scheme, so a theme change and a language change both
    // come through here.
    const QColor iconColor = themeProvider(_scope).get().scheme.onSurfaceVariant;
    _backspace->setIcon(themedIcon(QStringLiteral("backspace"), iconColor, 28));
    _clear->setIcon(themedIcon(QStringLiteral("clear_sentence"), iconColor, 28));
    _backspace->setToolTip(texts.deleteLastWord());
    _backspace->setAccessibleName(texts.deleteLastWord());
    _clear->setToolTip(texts.clearSentence());
    _clear->setAccessibleName(texts.clearSentence());
    _scroll->viewport()->setAccessibleName(texts.speakSentence());
    _scroll->setAccessibleName(texts.speakSentence());
    update();
}

void SentenceBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

bool SentenceBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _scroll->viewport()) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            _pressed = true;
        // Only a left press that began on the viewport and a left release inside it speak;
        // std::exchange clears the flag so one press speaks at most once, and a release dragged
        // outside is dropped.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && std::exchange(_pressed, false) &&
            _scroll->viewport()->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            _speakSentence();
    }
    // Nothing is consumed, so the viewport still handles every event itself.
    return QWidget::eventFilter(watched, event);
}

void SentenceBar::_speakSentence() {
    // Without configuring first: the voice and rate of the last word press.
    ignoreFailure(ttsProvider(_scope).speak(sentenceProvider(_scope).sentenceText()));
}

void SentenceBar::paintEvent(QPaintEvent*) {
    const auto& scheme = themeProvider(_scope).get().scheme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel insets put the 1-pixel outline on pixel centres and match the 8, 8, 8, 4 margins
    // the layout leaves.
    const QRectF box = QRectF(rect()).adjusted(8.5, 8.5, -8.5, -4.5);
    p.setPen(QPen(scheme.outlineVariant, 1));
    // Falls back to the plain surface colour when the scheme has no valid highest container
    // colour.
    p.setBrush(scheme.surfaceContainerHighest.isValid() ? scheme.surfaceContainerHighest : scheme.surface);
    p.drawRoundedRect(box, 12, 12);
}

} // namespace kalvo
