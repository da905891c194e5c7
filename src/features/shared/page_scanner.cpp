/*
 * Drives switch scanning over whatever sits above the home. scanRows gathers a root's controls
 * into rows in reading order, and PageScanner walks them with its interval timer or Space, picks
 * with Enter, and hands the choice to activateControl. Its state is a row index, an item index
 * with an item-stage flag, and, inside a list, the list and an entry index. The rows are never
 * cached but read again from the live widgets on every step. A 120 ms watch timer and cell changes
 * call check, which restarts on a new root; after each move _show paints the ScanOverlay and
 * _announce speaks a cue.
 */
#include "features/shared/page_scanner.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/shared/page_bar.h"
#include "features/shared/scan_overlay.h"
#include "features/talker/tts_provider.h"
#include "features/talker/tts_service.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace kalvo {

namespace {

// Poll period of the watch timer, so a dialog or page that opens or closes is noticed within about
// this long.
constexpr int kWatchMs = 120;

bool isControl(QWidget* w) {
    // Scroll bars are QAbstractSlider too, so they are ruled out first; any other widget counts
    // when it is one of the listed types or carries the kalvoScanItem property.
    if (qobject_cast<QScrollBar*>(w))
        return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QListView*>(w) ||
           w->property("kalvoScanItem").toBool();
}

QRect windowRect(QWidget* w) {
    // Overlay targets are given in top-level window coordinates.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of w that shows inside the scroll areas around it.
void revealInScrollArea(QWidget* w) {
    // Only the nearest enclosing scroll area is asked to scroll, with an 8 px margin; any scroll
    // areas further out are left as they are.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            area->ensureWidgetVisible(w, 8, 8);
            return;
        }
}

} // namespace

void activateControl(QWidget* control) {
    if (!control)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->count() > 0) {
            // The choice wraps: with 3 entries at index 2, next is (2 + 1) % 3 = 0. activated is
            // emitted by hand because setCurrentIndex alone emits only currentIndexChanged.
            const int next = (combo->currentIndex() + 1) % combo->count();
            combo->setCurrentIndex(next);
            Q_EMIT combo->activated(next);
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        // The step is at least 1, so a zero singleStep still moves. Going past the maximum wraps
        // to the minimum: in range 0..10 with step 3 at value 9, 12 > 10 gives 0.
        const int step = std::max(1, slider->singleStep());
        slider->setValue(slider->value() + step > slider->maximum() ? slider->minimum() : slider->value() + step);
        Q_EMIT slider->sliderReleased();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->stepUp();
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
               qobject_cast<QPlainTextEdit*>(control)) {
        control->setFocus(Qt::OtherFocusReason);
    } else if (control->metaObject()->indexOfMethod("accessiblePress()") >= 0) {
        QMetaObject::invokeMethod(control, "accessiblePress");
    } else {
        // Last resort: a press and a release at the centre. The release carries no held buttons,
        // as a real click's would.
        const QPointF centre = QRectF(control->rect()).center();
        const QPointF global = control->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }
}

QList<QList<QWidget*>> scanRows(QWidget* root, const QWidget* skip) {
    QList<QList<QWidget*>> rows;
    if (!root)
        return rows;
    struct Found {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Found> found;
    // findChildren is recursive, so every descendant of root is considered, not just direct
    // children.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w == skip || !isControl(w) || !w->isVisibleTo(root) || !w->isEnabled())
            continue;
        bool inside = false; // a part of a control, or of a widget marked to be left out
        // The climb stops at root. Any control ancestor makes w one of its parts (such as the
        // field inside a spin box), and so does any ancestor marked kalvoScanSkip.
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if ((isControl(p) && !qobject_cast<QScrollArea*>(p)) || p->property("kalvoScanSkip").toBool()) {
                inside = true;
                break;
            }
        // A field that takes no focus is a display.
        const bool display = w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) &&
                             !w->property("kalvoScanItem").toBool();
        if (inside || display || w->property("kalvoScanSkip").toBool())
            continue;
        // Rects are kept in root coordinates, so rows from different nested containers compare on
        // one axis.
        found.push_back({w, QRect(w->mapTo(root, QPoint(0, 0)), w->size())});
    }
    // A stable sort by top keeps the findChildren order among controls that start on the same
    // line.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.rect.top() < b.rect.top(); });
    const bool rtl = root->layoutDirection() == Qt::RightToLeft;
    QRect band;
    std::vector<Found> row;
    auto flush = [&] {
        if (row.empty())
            return;
        std::stable_sort(row.begin(), row.end(), [rtl](const Found& a, const Found& b) {
            // In right-to-left order, the control whose right edge is furthest right comes first.
            return rtl ? a.rect.right() > b.rect.right() : a.rect.left() < b.rect.left();
        });
        QList<QWidget*> widgets;
        for (const Found& f : row)
            widgets << f.widget;
        rows << widgets;
        row.clear();
    };
    // The band is the rect of the row's first control only. For example, with a first button at
    // top 100 and height 40, the band's bottom is 139; a field at top 110 with height 20 has its
    // centre at about 119 and joins the row, while a button at top 150 starts a new one.
    for (const Found& f : found) {
        // A control whose middle lies within the band of the row so far joins it.
        if (!row.empty() && f.rect.center().y() > band.bottom())
            flush();
        if (row.empty())
            band = f.rect;
        row.push_back(f);
    }
    // The last row is never followed by a control that would flush it, so it is flushed here.
    flush();
    return rows;
}

// Parented to the window, so the scanner is destroyed with it.
PageScanner::PageScanner(AppScope& scope, QWidget* window, std::function<QWidget*()> currentPage)
    : QObject(window)
    , _scope(scope)
    , _window(window)
    , _currentPage(std::move(currentPage)) {
    connect(&_timer, &QTimer::timeout, this, &PageScanner::advance);
    _watch.setInterval(kWatchMs);
    connect(&_watch, &QTimer::timeout, this, &PageScanner::check);
    // follow reloads the options and runs the watch timer only while scanning is active. It clears
    // _root so that the following check always sees a new root and restarts from the top.
    auto follow = [this] {
        _options = accessOptionsProvider(_scope).get();
        if (_active())
            _watch.start();
        else
            _watch.stop();
        _root = nullptr;
        check();
    };
    connect(&activeProfileProvider(scope), &Cell::changed, this, follow);
    connect(&accessOptionsProvider(scope), &Cell::changed, this, follow);
    connect(&editModeProvider(scope), &Cell::changed, this, follow);
    // A filter on the whole application sees every key press, whichever widget has focus.
    qApp->installEventFilter(this);
    follow();
}

PageScanner::~PageScanner() {
    if (_window)
        if (ScanOverlay* overlay = ScanOverlay::of(_window, false))
            overlay->clearTarget(this);
}

// Scanning needs an active profile with scanning switched on, and it stays off while edit mode is
// on.
bool PageScanner::_active() const {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    return profile && profile->scanningEnabled && !editModeProvider(_scope).get();
}

bool PageScanner::_linear() const {
    return _options.scanOrder == ScanOrder::linear;
}

QWidget* PageScanner::_findRoot() const {
    if (!_window || !_active())
        return nullptr;
    // The topmost open dialog or sheet, else the page over the home.
    const QObjectList& children = _window->window()->children();
    // The window's children are walked from last to first, and the last visible scrim that holds a
    // visible QDialog as a direct child wins.
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        auto* scrim = qobject_cast<QWidget*>(children[i]);
        if (scrim && scrim->objectName() == QLatin1String("kalvoModalScrim") && scrim->isVisible())
            if (auto* dialog = scrim->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly); dialog && dialog->isVisible())
                return dialog;
    }
    QWidget* page = _currentPage ? _currentPage() : nullptr;
    return page && page->isVisible() ? page : nullptr;
}

QWidget* PageScanner::_backControl() const {
    // A dialog has no back control: its back item cancels it instead.
    if (!_root || qobject_cast<QDialog*>(_root))
        return nullptr;
    auto* bar = _root->findChild<PageBar*>();
    // The page's PageBar back button is what the page's back item stands for, so scanRows leaves
    // it out of the rows.
    return bar ? bar->backButton() : nullptr;
}

QList<QList<QWidget*>> PageScanner::rows() const {
    return scanRows(_root, _backControl());
}

QList<QWidget*> PageScanner::_linearItems() const {
    QList<QWidget*> all;
    // Linear order is the rows joined one after another, so it matches the row-column reading
    // order.
    for (const auto& r : rows())
        all << r;
    return all;
}

QWidget* PageScanner::current() const {
    if (_linear()) {
        const auto all = _linearItems();
        return _item >= 0 && _item < all.size() ? all[_item] : nullptr;
    }
    const auto all = rows();
    if (_row < 0 || _row >= all.size())
        return nullptr;
    if (!_itemStage)
        return all[_row].size() == 1 ? all[_row].first() : nullptr;
    return _item >= 0 && _item < all[_row].size() ? all[_row][_item] : nullptr;
}

void PageScanner::check() {
    QWidget* root = _findRoot();
    if (root == _root) {
        if (_list && !_list->isVisible())
            _list = nullptr; // a list that went away takes its entries with it
        if (_root)
            _show(); // the page may have laid itself out anew (suggestions came, a dialog grew)
        return;
    }
    // A different root (including none) resets every index, because indices into the old rows mean
    // nothing on the new one.
    _root = root;
    _restart();
}

void PageScanner::_startTimer() {
    _waiting = false;
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    // A missing profile falls back to 1500 ms. The value is clamped to at least 1 ms, so a zero or
    // negative setting never becomes a timer that fires on every pass of the event loop.
    _timer.start(int(std::max<qint64>(1, profile ? profile->scanIntervalMs : 1500)));
}

void PageScanner::_restart() {
    _timer.stop();
    _itemStage = false;
    _resting = false;
    _waiting = false;
    _row = 0;
    _item = 0;
    _list = nullptr;
    _entry = 0;
    // With no root, the overlay target is cleared so no stale highlight stays on screen.
    if (!_root) {
        if (_window)
            if (ScanOverlay* overlay = ScanOverlay::of(_window, false))
                overlay->clearTarget(this);
        return;
    }
    if (_options.scanStartOnPress)
        _waiting = true; // idle, with nothing highlighted, until the first press
    else
        _startTimer();
    _show();
    if (!_waiting)
        _announce();
}

void PageScanner::advance() {
    // Checking first means a page change between ticks restarts the scan instead of moving stale
    // indices.
    check();
    if (!_root)
        return;
    if (_list) {
        _advanceList();
        return;
    }
    // One step is used only to leave the pause after a selection, with no move; in row-column mode
    // it also returns to the row stage.
    if (_resting) {
        _resting = false;
        if (!_linear())
            _itemStage = false;
    } else if (_linear()) {
        // With 5 items there are 6 stops, 0 to 5; stop 5 is back, and the next step wraps to 0.
        const int n = int(_linearItems().size()) + 1; // the items, then back
        _item = (_item + 1) % n;
    } else if (_itemStage) {
        const auto all = rows();
        // If the rows shrank so that _row is past the end, n is 1 and the scan drops back to the
        // row stage instead of indexing a missing row.
        const int n = _row < all.size() ? int(all[_row].size()) + 1 : 1;
        if (n <= 1)
            _itemStage = false;
        else
            _item = (_item + 1) % n;
    } else {
        const int n = int(rows().size()) + 1;
        _row = (_row + 1) % n;
    }
    _show();
    _announce();
}

// A dialog is rejected, a page's back button is clicked so its own back handling runs, and only a
// page without one is popped directly.
void PageScanner::_leave() {
    if (auto* dialog = qobject_cast<QDialog*>(_root.data())) {
        dialog->reject();
    } else if (QWidget* back = _backControl()) {
        activateControl(back);
    } else if (_root) {
        closePage(_root);
    }
}

void PageScanner::select() {
    check();
    // A selection during the pause is ignored, so a quick second press cannot pick the same
    // control twice.
    if (!_root || _resting)
        return;
    if (_list) {
        _selectInList();
        return;
    }
    const auto all = rows();
    QWidget* chosen = nullptr;
    if (_linear()) {
        const auto items = _linearItems();
        if (_item >= items.size())
            return _leave();
        chosen = items[_item];
    } else if (!_itemStage) {
        if (_row >= all.size())
            return _leave();
        if (all[_row].size() > 1) {
            // A row of several controls is not chosen but opened: the next steps move through its
            // items, starting at the first.
            _itemStage = true;
            _item = 0;
            _show();
            _announce();
            return;
        }
        chosen = all[_row].first(); // a row of one is chosen at once
    } else {
        // An item index past the row's end is the group's back item, which returns to the row
        // stage.
        if (_row >= all.size() || _item >= all[_row].size()) {
            _itemStage = false; // the group's back item
            _show();
            _announce();
            return;
        }
        chosen = all[_row][_item];
    }
    // A list is not activated but entered, and its entries become the scanned stops.
    if (auto* list = qobject_cast<QListView*>(chosen))
        return _enterList(list);
    if (_options.scanPause) {
        _resting = true;
        // Restarting a running timer makes the pause last one full interval from the selection.
        if (_timer.isActive())
            _timer.start();
    } else if (!_linear()) {
        _itemStage = false;
    }
    _show();
    // Both are guarded pointers, because the click can delete the chosen control or the scanner
    // itself; if the scanner is gone, nothing is scheduled.
    QPointer<PageScanner> self(this);
    QPointer<QWidget> used(chosen);
    activateControl(chosen);
    if (self)
        QTimer::singleShot(0, this, [this, used] { _followChosen(used); });
}

// A choice can add or remove rows above it (suggestions come and go as a word is typed): the highlight stays on
// the row, and item, that was used rather than on the same row number.
void PageScanner::_followChosen(QPointer<QWidget> chosen) {
    QWidget* before = _root;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // rows are read from the laid-out page
    check();
    // Nothing is moved if the control is gone or check switched to another root, which has already
    // restarted the scan.
    if (!chosen || !_root || _root != before)
        return;
    if (_linear()) {
        if (const qsizetype i = _linearItems().indexOf(chosen.data()); i >= 0)
            _item = int(i);
    } else {
        const auto all = rows();
        for (qsizetype r = 0; r < all.size(); ++r) {
            if (const qsizetype i = all[r].indexOf(chosen.data()); i >= 0) {
                _row = int(r);
                if (_itemStage)
                    _item = int(i);
                break;
            }
        }
    }
    _show();
}

QList<QModelIndex> PageScanner::listEntries() const {
    QList<QModelIndex> entries;
    if (!_list || !_list->model())
        return entries;
    // The entries wholly in sight, from the first that shows: a list of thousands costs only what shows. In a
    // grid of icons the first found may stand right of others on its line: step back to them.
    const QRect view = _list->viewport()->rect();
    const QAbstractItemModel* model = _list->model();
    const QModelIndex parent = _list->rootIndex();
    QModelIndex index;
    // The viewport is probed every 8 px down, at its left, centre and right, until some entry is
    // hit.
    for (int y = 1; y < view.height() && !index.isValid(); y += 8)
        for (int x : {1, view.center().x(), view.width() - 2})
            if (!index.isValid())
                index = _list->indexAt(QPoint(x, y));
    while (index.isValid() && index.row() > 0) {
        const QModelIndex before = model->index(index.row() - 1, _list->modelColumn(), parent);
        // The scan steps back to earlier entries while they still reach into the viewport, which
        // finds the start of the first visible line.
        if (_list->visualRect(before).bottom() < view.top())
            break;
        index = before;
    }
    // The count is capped at 200 and the loop stops at the first entry below the viewport. Only
    // entries wholly inside it that are not hidden and are enabled are kept.
    for (int row = index.isValid() ? index.row() : 0; row < model->rowCount(parent) && entries.size() < 200; ++row) {
        index = model->index(row, _list->modelColumn(), parent);
        const QRect r = _list->visualRect(index);
        if (r.top() > view.bottom())
            break;
        if (r.isValid() && view.contains(r) && !_list->isRowHidden(row) &&
            (model->flags(index) & Qt::ItemIsEnabled))
            entries << index;
    }
    return entries;
}

QListView* PageScanner::list() const {
    return _list;
}

bool PageScanner::listScrolls() const {
    // A scroll bar maximum above zero means the content is taller than the viewport.
    return _list && _list->verticalScrollBar()->maximum() > 0;
}

void PageScanner::_enterList(QListView* list) {
    _list = list;
    _entry = 0;
    _resting = false;
    _show();
    _announce();
}

void PageScanner::_leaveList() {
    _list = nullptr;
    _entry = 0;
    if (!_linear())
        _itemStage = false; // back on the list's row
    _show();
}

void PageScanner::_advanceList() {
    // For example, 6 entries in a scrolling list give 8 stops: entries 0 to 5, 6 for the next
    // page, and 7 for back.
    const int stops = int(listEntries().size()) + (listScrolls() ? 1 : 0) + 1; // entries, next page, back
    _entry = (_entry + 1) % stops;
    _show();
    _announce();
}

void PageScanner::_selectInList() {
    const auto entries = listEntries();
    if (_entry < entries.size()) {
        // The entry is activated as a double click or Enter would: a picker takes it as the choice.
        const QPersistentModelIndex chosen = entries[_entry];
        QPointer<QListView> list = _list;
        // List mode is left before activated is emitted, so the scanner is back on the list's row
        // whatever the handler then does.
        _leaveList();
        if (list && chosen.isValid()) {
            list->setCurrentIndex(chosen);
            Q_EMIT list->activated(chosen);
        }
        return;
    }
    if (_entry == entries.size() && listScrolls()) {
        // The next page starts with the first entry not wholly shown; after the end, the top again.
        QScrollBar* bar = _list->verticalScrollBar();
        // At the bottom, or with no entry in full view, the list goes back to the top; otherwise
        // the entry after the last one shown is scrolled to the top. When there is no such entry,
        // the list jumps to the bottom.
        if (bar->value() >= bar->maximum() || entries.isEmpty())
            bar->setValue(bar->minimum());
        else if (const QModelIndex next = entries.last().siblingAtRow(entries.last().row() + 1); next.isValid())
            _list->scrollTo(next, QAbstractItemView::PositionAtTop);
        else
            bar->setValue(bar->maximum());
        _entry = 0;
        _show();
        _announce();
        return;
    }
    // The remaining stop is back: the list is left without choosing.
    _leaveList();
}

void PageScanner::_show() {
    ScanOverlay* overlay = _window ? ScanOverlay::of(_window) : nullptr;
    if (!overlay || !_root)
        return;
    // While waiting for the first press, nothing is highlighted.
    if (_waiting) {
        overlay->clearTarget(this);
        return;
    }
    if (_list) {
        const auto entries = listEntries();
        QRect target;
        if (_entry < entries.size()) {
            const QRect r = _list->visualRect(entries[_entry]);
            // Entry rects are in viewport coordinates, so they are mapped through the viewport to
            // the window.
            target = QRect(_list->viewport()->mapTo(_list->window(), r.topLeft()), r.size());
        } else if (_entry == entries.size() && listScrolls()) {
            QWidget* bar = _list->verticalScrollBar();
            // The next-page stop outlines the scroll bar, or the whole list when the bar is
            // hidden.
            target = windowRect(bar->isVisible() ? bar : _list.data());
        } else {
            target = windowRect(_list);
        }
        overlay->showTarget(this, target, ScanOverlay::Stage::item, _options.highVisibility,
                            themeProvider(_scope).get().scheme.primary);
        return;
    }
    const auto all = rows();
    QRect target;
    bool item = true;
    QWidget* one = nullptr;
    if (_linear()) {
        one = current();
    } else if (!_itemStage) {
        item = false;
        // In the row stage the target is the union of the row's control rects.
        if (_row < all.size())
            for (QWidget* w : all[_row])
                target |= windowRect(w);
    } else {
        one = current();
        if (!one && _row < all.size())
            for (QWidget* w : all[_row])
                target |= windowRect(w); // the group's back item: the whole group as one
    }
    if (one) {
        // The control is scrolled into view before it is measured, so the rect reflects its new
        // position.
        revealInScrollArea(one);
        target = windowRect(one);
    } else if (target.isNull()) {
        // The back item that leaves: the page's back control, or the whole dialog.
        QWidget* back = _backControl();
        // An empty target means a back item: the page's back button, or the whole dialog when
        // there is none.
        target = windowRect(back ? back : _root.data());
        item = true;
    }
    overlay->showTarget(this, target, item ? ScanOverlay::Stage::item : ScanOverlay::Stage::group,
                        _options.highVisibility, themeProvider(_scope).get().scheme.primary);
}

void PageScanner::_announce() {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    // Nothing is spoken without a profile, with auditory cues off, or with no root.
    if (!profile || !profile->auditoryCues || !_root)
        return;
    if (_list) {
        const auto entries = listEntries();
        QString cue;
        if (_entry < entries.size()) {
            // The accessible text is preferred, and the displayed text is the fallback.
            cue = entries[_entry].data(Qt::AccessibleTextRole).toString();
            if (cue.isEmpty())
                cue = entries[_entry].data(Qt::DisplayRole).toString();
        } else {
            cue = _entry == entries.size() && listScrolls() ? l10n(_scope).pageNext() : l10n(_scope).scanBack();
        }
        if (!cue.isEmpty())
            ignoreFailure(ttsProvider(_scope).cue(cue));
        return;
    }
    QWidget* w = current();
    // In the row stage a group is announced by its first control.
    if (!w && !_linear() && !_itemStage) {
        const auto all = rows();
        if (_row < all.size() && !all[_row].isEmpty())
            w = all[_row].first();
    }
    QString cue = w ? w->accessibleName() : l10n(_scope).scanBack();
    if (cue.isEmpty() && w)
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            cue = b->text();
    if (!cue.isEmpty())
        ignoreFailure(ttsProvider(_scope).cue(cue));
}

bool PageScanner::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses while scanning is active are considered; everything else passes through
    // untouched.
    if (event->type() != QEvent::KeyPress || !_root || !_active())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    const bool step = k == Qt::Key_Space;
    const bool choose = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Select;
    const bool escape = k == Qt::Key_Escape;
    if (!step && !choose && !escape)
        return QObject::eventFilter(watched, event);
    if (escape) {
        if (_list) {
            _leaveList();
            return true;
        }
        // In linear mode or the row stage, Escape passes on to the page's shortcut or the dialog.
        if (!_itemStage || _linear())
            return QObject::eventFilter(watched, event); // the dialog or page handles it
        _itemStage = false;
        _resting = false;
        _show();
        return true;
    }
    // A held key is swallowed after its first press, so holding Space never races through the
    // items.
    if (key->isAutoRepeat())
        return true;
    if (_waiting) {
        // The first press starts the scan at its first item: highlighted, announced, and the timer running.
        _startTimer();
        _show();
        _announce();
        return true;
    }
    if (step) {
        // A manual step restarts a running timer, so the next automatic step comes one full
        // interval later.
        if (_timer.isActive())
            _timer.start();
        advance();
    } else {
        select();
    }
    // Space and Enter are consumed, so they never also reach the focused widget.
    return true;
}

} // namespace kalvo
