#pragma once

#include "features/talker/grid_geometry.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>

#include <functional>
#include <vector>

class QGraphicsOpacityEffect;
class QToolButton;

namespace kalvo {

class AppScope;
class BoardButtonTile;
class HideToggle;

// An empty cell in edit mode: a plus and "add new" in the primary colour, shrunk to fit small cells.
class AddTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit AddTile(AppScope& scope, QWidget* parent = nullptr);
    int row() const { return _row; }
    int col() const { return _col; }
    void setCell(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    AppScope& _scope;
    int _row = 0;
    int _col = 0;
};

// The edit-mode parts of the board grid's cells: add tiles on the empty cells; on every button the hide toggle
// (top right), on a folder with a page the open-folder control (bottom right), and hidden buttons dimmed to 35 %.
// Outside edit mode it shows nothing and leaves the tiles as they are.
class GridEditCells {
public:
    GridEditCells(AppScope& scope, QWidget* grid);
    ~GridEditCells();

    // cellRect maps a layout rectangle to the grid widget. tiles: the tiles in use, in layout order.
    void place(const GridLayout& layout, bool editMode, const std::vector<BoardButtonTile*>& tiles,
               const std::function<QRect(const QRectF&)>& cellRect);

    QList<AddTile*> addTiles() const;
    HideToggle* hideToggleOf(BoardButtonTile* tile) const;
    QToolButton* openFolderOf(BoardButtonTile* tile) const;

private:
    struct Overlay {
        QPointer<HideToggle> hide;
        QPointer<QToolButton> openFolder;
    };
    Overlay& _overlayOf(BoardButtonTile* tile);

    AppScope& _scope;
    QWidget* _grid;
    std::vector<AddTile*> _addTiles; // pool; only the first ones are shown
    QHash<BoardButtonTile*, Overlay> _overlays;
};

} // namespace kalvo
