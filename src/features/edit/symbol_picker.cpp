/*
 * Shows a full-window symbol search and turns a tap into an asset path for an awaiting coroutine.
 * The picker takes the index from symbolIndexProvider and runs each search text through
 * SymbolIndex::_filter into SymbolResultModel; the grid draws each row with SymbolCellDelegate,
 * whose drawings come from the shared SymbolCache. Viewport resizes set the delegate's cell width
 * and the grid size together. openSymbolPicker places the picker over the window, keeps it sized
 * with CoverWindow and waits on PickWaiter for one outcome before removing the picker and
 * restoring focus.
 */
#include "features/edit/symbol_picker.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/await_signal.h"
#include "features/edit/edit_providers.h"
#include "features/edit/symbol_index.h"
#include "features/shared/page_bar.h"
#include "features/talker/symbol_cache.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <cmath>

namespace kalvo {

// The search result as a list model: the name as its text, the asset path under Qt::UserRole.
class SymbolResultModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The model holds the index itself, so the entries _shown points into stay alive while their
    // rows are shown, even after the picker swaps its index.
    void setResult(std::shared_ptr<const SymbolIndex> index, std::vector<int> shown) {
        beginResetModel();
        _index = std::move(index);
        _shown = std::move(shown);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_shown.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!_index || !index.isValid() || index.row() >= int(_shown.size()))
            return {};
        const SymbolEntry& entry = _index->entries()[size_t(_shown[size_t(index.row())])];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return entry.name;
        case Qt::UserRole:
            return entry.assetPath();
        default:
            return {};
        }
    }

private:
    std::shared_ptr<const SymbolIndex> _index;
    std::vector<int> _shown;
};

namespace {

constexpr int kNamePixels = 11;

// One cell: the drawing over the whole space above the name, the name on one line.
class SymbolCellDelegate : public QStyledItemDelegate {
public:
    SymbolCellDelegate(SymbolCache& symbols, QObject* parent)
        : QStyledItemDelegate(parent)
        , _symbols(symbols) {}

    void setCellWidth(int width) { _cell = width; }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {_cell, _cell}; }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect cell = option.rect;
        const QPalette& palette = option.palette;
        // Hovered or focused cells get a rounded wash of the highlight colour at 12% opacity; the
        // grid uses NoSelection, so there is no selected state to draw.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus)) {
            QColor hover = palette.color(QPalette::Highlight);
            hover.setAlphaF(0.12f);
            p->setPen(Qt::NoPen);
            p->setBrush(hover);
            p->drawRoundedRect(cell, 8, 8);
        }
        QFont f = option.font;
        f.setPixelSize(kNamePixels);
        const QFontMetrics metrics(f);
        // Example: a 119-pixel cell with a 13-pixel line height puts the name in the bottom 13
        // rows, inset 2 pixels each side; the space above keeps 4-pixel margins and 6 pixels above
        // the name, giving 111 by 99, so the drawing is 99 square.
        const QRect nameRect(cell.left() + 2, cell.bottom() - metrics.height(), cell.width() - 4, metrics.height());
        const QRect space(cell.left() + 4, cell.top() + 4, cell.width() - 8, nameRect.top() - cell.top() - 6);
        if (space.width() > 0 && space.height() > 0) {
            const int side = std::min(space.width(), space.height());
            const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
            QPixmap pixmap;
            const QString path = index.data(Qt::UserRole).toString();
            // The drawing is asked for in device pixels, side times the device pixel ratio, so it
            // stays sharp on dense screens; until the cache reports Ready the cell shows only its
            // name, and the ready connection in the constructor repaints the viewport.
            if (_symbols.lookup(path, QSize(qRound(side * dpr), qRound(side * dpr)), &pixmap) ==
                SymbolCache::State::Ready) {
                pixmap.setDevicePixelRatio(dpr);
                const QSizeF size = QSizeF(pixmap.size()) / dpr;
                p->drawPixmap(
                    QPointF(space.center().x() + 1 - size.width() / 2, space.center().y() + 1 - size.height() / 2),
                    pixmap);
            }
        }
        p->setFont(f);
        p->setPen(palette.color(QPalette::Text));
        p->drawText(nameRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                    metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameRect.width()));
        p->restore();
    }

private:
    SymbolCache& _symbols;
    int _cell = SymbolPicker::kMaxCellWidth;
};

} // namespace

SymbolPicker::SymbolPicker(AppScope& scope, QWidget* parent)
    : FullPage(scope, parent)
    , _scope(scope)
    , _symbols(editSymbolsProvider(scope))
    , _search(new QLineEdit(this))
    , _grid(new QListView)
    , _model(new SymbolResultModel(this)) {
    // The search field is the page's title.
    _search->setFrame(false);
    _search->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
    QFont searchFont = _search->font();
    searchFont.setPixelSize(20);
    _search->setFont(searchFont);
    pageBar()->setTitleWidget(_search);

    // _layoutGrid casts the grid's delegate back to SymbolCellDelegate, so this must stay the
    // grid's delegate.
    auto* delegate = new SymbolCellDelegate(_symbols, _grid);
    _grid->setItemDelegate(delegate);
    _grid->setModel(_model);
    _grid->setViewMode(QListView::IconMode);
    _grid->setMovement(QListView::Static);
    _grid->setResizeMode(QListView::Adjust);
    _grid->setUniformItemSizes(true);
    _grid->setWrapping(true);
    _grid->setSelectionMode(QAbstractItemView::NoSelection);
    _grid->setFrameShape(QFrame::NoFrame);
    _grid->setMouseTracking(true);
    _grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _grid->viewport()->installEventFilter(this);
    setContent(_grid);

    connect(_search, &QLineEdit::textChanged, this, &SymbolPicker::_applySearch);
    // Taps and keyboard activation both choose; PickWaiter keeps only the first outcome, so a tap
    // that fires both signals still resolves once.
    const auto choose = [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT chosen(index.data(Qt::UserRole).toString());
    };
    connect(_grid, &QListView::clicked, this, choose);
    connect(_grid, &QListView::activated, this, choose);
    connect(&_symbols, &SymbolCache::ready, _grid->viewport(), qOverload<>(&QWidget::update));
    _retranslate();

    // Each change of the index cell re-runs _refresh, which shows the error, the results or the
    // loading state from the cell's state.
    connect(&symbolIndexProvider(scope), &Cell::changed, this, &SymbolPicker::_refresh);
    _refresh();
    _search->setFocus(Qt::OtherFocusReason);
}

SymbolPicker::~SymbolPicker() = default;

QToolButton* SymbolPicker::backButton() const {
    return pageBar()->backButton();
}

int SymbolPicker::cellWidthFor(int width) {
    if (width <= 0)
        return kMaxCellWidth;
    // Example: a width of 500 gives ceil(500 / 128) = 4 columns and cells of (500 - 3 * 8) / 4 =
    // 119 pixels; a zero or negative width falls back to kMaxCellWidth.
    const int columns = std::max(1, int(std::ceil(double(width) / (kMaxCellWidth + kGap))));
    return std::max(1, (width - (columns - 1) * kGap) / columns);
}

void SymbolPicker::_refresh() {
    auto& cell = symbolIndexProvider(_scope);
    if (cell.hasError()) {
        _index.reset();
        _model->setResult(nullptr, {});
        showMessage(cell.errorText(), themeProvider(_scope).get().scheme.error);
    } else if (cell.hasValue()) {
        _index = cell.value();
        _applySearch();
        showContent();
    } else {
        showLoading();
    }
}

void SymbolPicker::_applySearch() {
    // Typing before the index has loaded changes nothing here; _refresh applies the current text
    // once the index arrives.
    if (!_index)
        return;
    _model->setResult(_index, _index->_filter(_search->text()));
    _grid->scrollToTop();
}

void SymbolPicker::_layoutGrid() {
    // The width less the scroll bar, whether it shows or not: a result that stops needing the bar keeps its
    // columns instead of being laid out again around the bar's space.
    const int width = std::max(1, _grid->width() - _grid->verticalScrollBar()->sizeHint().width() - 2);
    const int cell = cellWidthFor(width);
    static_cast<SymbolCellDelegate*>(_grid->itemDelegate())->setCellWidth(cell);
    // Example: a width of 500 with 119-pixel cells gives 508 / 127 = 4 columns and grid cells 125
    // wide and 127 tall, each holding a 119-pixel drawn cell.
    const int columns = std::max(1, (width + kGap) / (cell + kGap));
    // Grid cells share the width; the drawn cell leaves the gap inside its grid cell.
    _grid->setGridSize(QSize(width / columns, cell + kGap));
}

bool SymbolPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _grid->viewport() && event->type() == QEvent::Resize)
        _layoutGrid();
    return FullPage::eventFilter(watched, event);
}

QStringList SymbolPicker::shownPaths() const {
    QStringList out;
    for (int i = 0; i < _model->rowCount(); ++i)
        out << _model->index(i).data(Qt::UserRole).toString();
    return out;
}

void SymbolPicker::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    FullPage::changeEvent(event);
}

void SymbolPicker::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _search->setPlaceholderText(texts.searchSymbols());
    _search->setAccessibleName(texts.searchSymbols());
}

namespace {

// Keeps the picker covering its window.
class CoverWindow : public QObject {
public:
    CoverWindow(QWidget* window, QWidget* cover)
        : QObject(cover)
        , _window(window)
        , _cover(cover) {
        window->installEventFilter(this);
        cover->setGeometry(window->rect());
    }

protected:
    // Returning false lets the window handle its own resize as well; as a child of cover this
    // object is deleted with the picker, and the QPointers cover a window or picker destroyed
    // first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _window && event->type() == QEvent::Resize && _cover)
            _cover->setGeometry(_window->rect());
        return false;
    }

private:
    QPointer<QWidget> _window;
    QPointer<QWidget> _cover;
};

// Resolves once: with a path, or with nothing when the picker went back or went away.
class PickWaiter : public QObject {
    Q_OBJECT
public:
    explicit PickWaiter(SymbolPicker* picker) {
        connect(picker, &SymbolPicker::chosen, this, [this](const QString& path) { _resolve(path); });
        connect(picker, &SymbolPicker::closeRequested, this, [this] { _resolve(std::nullopt); });
        connect(picker, &QObject::destroyed, this, [this] { _resolve(std::nullopt); });
    }
    std::optional<QString> result;
Q_SIGNALS:
    void resolved();

private:
    // Only the first outcome counts; later chosen, closeRequested or destroyed signals are
    // ignored. resolved is posted through the event loop, so the coroutine resumes after the
    // emitting code has returned, not inside the picker's own signal, before the picker is hidden
    // and deleted.
    void _resolve(std::optional<QString> value) {
        if (_done)
            return;
        _done = true;
        result = std::move(value);
        QMetaObject::invokeMethod(this, &PickWaiter::resolved, Qt::QueuedConnection);
    }
    bool _done = false;
};

} // namespace

QCoro::Task<std::optional<QString>> openSymbolPicker(QWidget* anchor, AppScope& scope) {
    QWidget* window = anchor ? anchor->window() : nullptr;
    if (!window)
        co_return std::nullopt;
    // Taken before the picker appears so it can be handed back afterwards; QPointer clears it if
    // that widget is deleted meanwhile.
    QPointer<QWidget> previousFocus = QApplication::focusWidget();
    QPointer<SymbolPicker> picker = new SymbolPicker(scope, window);
    picker->setObjectName(QStringLiteral("kalvoSymbolPicker"));
    new CoverWindow(window, picker);
    picker->raise();
    picker->show();
    picker->searchField()->setFocus(Qt::OtherFocusReason);
    auto waiter = std::make_unique<PickWaiter>(picker);
    co_await nextEmission(waiter.get(), &PickWaiter::resolved);
    // The picker may already be gone, for instance with its window; deleteLater defers the
    // deletion past the current event.
    if (picker) {
        picker->hide();
        picker->deleteLater();
    }
    if (previousFocus)
        previousFocus->setFocus(Qt::OtherFocusReason);
    // Copied out before the waiter is destroyed along with the coroutine's frame.
    std::optional<QString> result = waiter->result;
    co_return result;
}

} // namespace kalvo

#include "symbol_picker.moc"
