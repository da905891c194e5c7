#pragma once

#include "features/shared/full_page.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QListView;
class QToolButton;

namespace kalvo {

class AppScope;
class SymbolCache;
class SymbolIndex;
class SymbolResultModel;

// The full-screen symbol search: a search field over a grid of matching symbols. Tapping a symbol reports its
// asset path; the back control (or Escape) leaves without one (closeRequested). The search starts empty, which
// lists the first symbols of the index.
class SymbolPicker : public FullPage {
    Q_OBJECT
public:
    // Cells are square and at most this wide, with kGap between them.
    static constexpr int kMaxCellWidth = 120;
    static constexpr int kGap = 8;

    SymbolPicker(AppScope& scope, QWidget* parent = nullptr);
    ~SymbolPicker() override;

    QLineEdit* searchField() const { return _search; }
    QToolButton* backButton() const;
    QListView* grid() const { return _grid; }
    // The shown symbols' asset paths, in order.
    QStringList shownPaths() const;
    // The load error shown in place of the grid; empty otherwise.
    QString errorText() const { return messageText(); }
    SymbolCache& symbols() { return _symbols; }

    // The cell width for a grid of the given width: as many columns as fit at most kMaxCellWidth wide.
    static int cellWidthFor(int width);

Q_SIGNALS:
    void chosen(const QString& assetPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _refresh();
    void _applySearch();
    void _layoutGrid();
    void _retranslate();

    AppScope& _scope;
    SymbolCache& _symbols;
    std::shared_ptr<const SymbolIndex> _index;
    QLineEdit* _search;
    QListView* _grid;
    SymbolResultModel* _model;
};

// Shows the picker over anchor's whole window; the chosen symbol's asset path, or nothing when the user went back.
QCoro::Task<std::optional<QString>> openSymbolPicker(QWidget* anchor, AppScope& scope);

} // namespace kalvo
