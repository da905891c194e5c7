#pragma once

#include "features/shared/access_options.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QListView;

namespace kalvo {

class AppScope;

// What a scanning selection or a dwell does to a control: a button is clicked, a drop-down moves to its next
// choice, a slider or spin box one step up (wrapping round), a text field takes the focus; other widgets get a
// press and release at their centre, as from the pointer.
void activateControl(QWidget* control);

// The controls of root that scanning and dwell reach, grouped in rows in reading order (right to left in a
// right-to-left layout). Hidden, disabled and marked ("kalvoScanSkip") widgets are left out, and so are the parts
// of a control (the field inside a spin box) and skip itself (a back control that the back item stands for).
QList<QList<QWidget*>> scanRows(QWidget* root, const QWidget* skip = nullptr);

// Switch scanning of everything that is not the board: the full pages over the home and every dialog and sheet.
// It reads the same two keys as the board (Space steps, Enter selects; Escape leaves an item group), with the
// profile's interval, cues, order, pause and start on the first press. Each level ends with a back item: in a
// group it returns to the rows, at the top it leaves the page or cancels the dialog. A list (a language list) is
// one stop; choosing it scans its entries that show, then "next page" while it scrolls, then back. While the home
// shows with no dialog over it, the board scans and this stays idle.
class PageScanner : public QObject {
    Q_OBJECT
public:
    // currentPage: the full page on top of the home, or nullptr while the home shows.
    PageScanner(AppScope& scope, QWidget* window, std::function<QWidget*()> currentPage);
    ~PageScanner() override;

    // The widget scanned now: the open dialog or sheet, else the page; nullptr when idle.
    QWidget* scanRoot() const { return _root; }
    bool itemStage() const { return _itemStage; }
    // The highlighted row (its index in rows(); rows().size() is the back item) and, in the item stage, the item
    // (the row's size is its back item).
    int row() const { return _row; }
    int item() const { return _item; }
    bool resting() const { return _resting; }
    const QTimer& timer() const { return _timer; }
    QList<QList<QWidget*>> rows() const;
    // The highlighted control, or nullptr on a back item.
    QWidget* current() const;
    // While a list's entries are scanned: the list, and the highlighted one of listEntries() (its size is the
    // "next page" stop when the list scrolls, then the back item).
    QListView* list() const;
    int entry() const { return _entry; }
    QList<QModelIndex> listEntries() const;
    bool listScrolls() const;

    void advance();
    void select();
    // Looks for a new dialog or page at once instead of at the next check.
    void check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _active() const;
    QWidget* _findRoot() const;
    QWidget* _backControl() const;
    void _restart();
    void _leave();
    void _show();
    void _announce();
    void _startTimer();
    void _followChosen(QPointer<QWidget> chosen);
    bool _linear() const;
    void _enterList(QListView* list);
    void _advanceList();
    void _selectInList();
    void _leaveList();
    QList<QWidget*> _linearItems() const;

    AppScope& _scope;
    QPointer<QWidget> _window;
    std::function<QWidget*()> _currentPage;
    QPointer<QWidget> _root;
    QTimer _timer;
    QTimer _watch; // notices dialogs and pages that open or close
    AccessOptions _options;
    bool _itemStage = false;
    bool _resting = false;
    bool _waiting = false;
    int _row = 0;
    int _item = 0;
    QPointer<QListView> _list;
    int _entry = 0;
};

} // namespace kalvo
