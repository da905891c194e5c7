/*
 * Adds the edit-mode extras to the board grid's cells. place() receives the current layout and the
 * tiles in use, and fills every empty cell with an AddTile from a pool that only grows; tiles it
 * does not need are hidden. For each tile it dims hidden buttons with an opacity effect, shows a
 * hide toggle, and for a folder that has a target page also shows an open-folder button. These
 * overlay widgets are children of the tile, created the first time a tile needs them and kept in a
 * hash keyed by tile. The accessors return them only while they are shown.
 */
#include "features/talker/edit_cells.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/fitzgerald.h"
#include "features/edit/edit_actions.h"
#include "features/edit/hide_toggle.h"
#include "features/shared/icons.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_state.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QToolButton>

namespace kalvo {

namespace {

constexpr double kHiddenOpacity = 0.35;
constexpr int kFolderIcon = 18;

} // namespace

// --- add tile ---

AddTile::AddTile(AppScope& scope, QWidget* parent)
    : QAbstractButton(parent)
    , _scope(scope) {
    // Starts with no focus; place() switches it to Tab focus only on the add tiles it shows.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // _row and _col are read at click time, so the cell last given to setCell decides where the
    // button is added.
    connect(this, &QAbstractButton::clicked, this, [this] { ignoreFailure(_addAt(this, _scope, _row, _col)); });
    _retranslate();
}

void AddTile::setCell(int row, int col) {
    _row = row;
    _col = col;
}

void AddTile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QAbstractButton::changeEvent(event);
}

void AddTile::_retranslate() {
    setText(l10n(_scope).addNew());
    setAccessibleName(text());
    update();
}

void AddTile::paintEvent(QPaintEvent*) {
    const auto& s = themeProvider(_scope).get().scheme;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor outline = s.primary;
    // The keyboard focus shows as a full-strength, wider outline.
    if (!hasFocus())
        outline.setAlphaF(0.45f);
    p.setPen(QPen(outline, hasFocus() ? 3 : 2));
    // Falls back to the surface colour when the scheme has no valid surfaceContainerLow.
    p.setBrush(s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface);
    // Inset by 1 so that the stroke is not clipped at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);

    // Icon, a gap of 2 and one line of text, scaled down (never up) to fit the cell.
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(f);
    // The natural box is the 34 px icon, a 2 px gap and one line of text.
    const double naturalWidth = std::max(34, metrics.horizontalAdvance(text()));
    const double naturalHeight = 34 + 2 + metrics.height();
    const QRectF space = QRectF(rect()).adjusted(6, 6, -6, -6);
    // Width is fitted to the icon alone; text wider than the space is elided below. Example: a 60
    // x 60 cell leaves a 48 x 48 space, and a 14 px line makes the box 50 high, so scale is 0.96.
    const double scale = std::min({1.0, space.height() / naturalHeight, space.width() / 34.0});
    // A cell 12 px or less across leaves no space, and only the outline is drawn.
    if (scale <= 0)
        return;
    // Drawing happens around the centre: the icon's x of -17 is half its 34 px width.
    p.translate(space.center());
    p.scale(scale, scale);
    const double textWidth = std::min(naturalWidth, space.width() / scale);
    // Rendered at the device pixel ratio times the scale, so it stays sharp after p.scale.
    const QPixmap icon = iconPixmap(QStringLiteral("add_circle"), s.primary, 34, devicePixelRatioF() * scale);
    p.drawPixmap(QPointF(-17, -naturalHeight / 2), icon, QRectF(QPointF(0, 0), QSizeF(icon.size())));
    p.setFont(f);
    p.setPen(s.primary);
    // The text starts 36 below the top (icon 34 plus gap 2) and is elided to the width that fits.
    p.drawText(QRectF(-textWidth / 2, -naturalHeight / 2 + 36, textWidth, metrics.height()),
               Qt::AlignCenter | Qt::TextSingleLine, metrics.elidedText(text(), Qt::ElideRight, int(textWidth)));
}

// --- edit cells ---

GridEditCells::GridEditCells(AppScope& scope, QWidget* grid)
    : _scope(scope)
    , _grid(grid) {}

GridEditCells::~GridEditCells() = default;

GridEditCells::Overlay& GridEditCells::_overlayOf(BoardButtonTile* tile) {
    // operator[] inserts an empty Overlay on the first lookup, and the check below then creates
    // both widgets once.
    Overlay& overlay = _overlays[tile];
    if (!overlay.hide) {
        overlay.hide = new HideToggle(_scope, tile);
        auto* open = new QToolButton(tile);
        open->setIconSize(QSize(kFolderIcon, kFolderIcon));
        open->setFixedSize(kFolderIcon + 12, kFolderIcon + 12);
        open->setFocusPolicy(Qt::NoFocus);
        open->setCursor(Qt::PointingHandCursor);
        // Copies the hide toggle's style sheet so that both controls look alike.
        open->setStyleSheet(overlay.hide->styleSheet());
        AppScope* scope = &_scope;
        QObject::connect(open, &QToolButton::clicked, open, [scope, tile] {
            // Reads the tile's button at click time, so a reused tile opens the page of the button
            // it shows now.
            if (tile->button().targetPageId)
                currentPageIdProvider(*scope).set(*tile->button().targetPageId);
        });
        overlay.openFolder = open;
    }
    return overlay;
}

void GridEditCells::place(const GridLayout& layout, bool editMode, const std::vector<BoardButtonTile*>& tiles,
                          const std::function<QRect(const QRectF&)>& cellRect) {
    size_t used = 0;
    if (editMode && layout.draw) {
        for (const GridCell& cell : layout.cells) {
            if (cell.button)
                continue;
            // The pool grows only when all existing add tiles are in use; when edit mode is off or
            // nothing is drawn, used stays 0 and every add tile is hidden below.
            if (used == _addTiles.size())
                _addTiles.push_back(new AddTile(_scope, _grid));
            AddTile* add = _addTiles[used++];
            add->setCell(cell.row, cell.col);
            add->setFocusPolicy(Qt::TabFocus); // reached with Tab and the arrow keys; a click does not move the focus
            add->setGeometry(cellRect(cell.rect));
            add->show();
        }
    }
    for (size_t i = used; i < _addTiles.size(); ++i)
        _addTiles[i]->hide();

    const QString openTip = l10n(_scope).openFolder();
    const QColor ink = QColor::fromRgba(kInkColor);
    for (BoardButtonTile* tile : tiles) {
        const BoardButton& button = tile->button();
        const bool dimmed = editMode && button.hidden;
        // The effect changes only when the dimmed state flips, so an installed effect is not
        // replaced on every pass.
        if (dimmed != (tile->graphicsEffect() != nullptr)) {
            if (dimmed) {
                auto* effect = new QGraphicsOpacityEffect(tile);
                effect->setOpacity(kHiddenOpacity);
                tile->setGraphicsEffect(effect);
            } else {
                tile->setGraphicsEffect(nullptr);
            }
        }
        // Outside edit mode, tiles that never had an overlay are skipped, so no widgets get
        // created for them.
        if (!editMode && !_overlays.contains(tile))
            continue;
        Overlay& overlay = _overlayOf(tile);
        overlay.hide->setVisible(editMode);
        // An open-folder control needs both the folder kind and a target page.
        const bool folder = editMode && button.kind == QLatin1String("folder") && button.targetPageId.has_value();
        overlay.openFolder->setVisible(folder);
        if (!editMode)
            continue;
        overlay.hide->setButton(button);
        overlay.hide->setFocusPolicy(Qt::TabFocus);
        overlay.openFolder->setFocusPolicy(folder ? Qt::TabFocus : Qt::NoFocus);
        // The hide toggle sits top right and the open-folder control bottom right; raise keeps
        // them above the tile's own children.
        overlay.hide->move(tile->width() - overlay.hide->width(), 0);
        overlay.hide->raise();
        if (folder) {
            overlay.openFolder->setIcon(themedIcon(QStringLiteral("folder_open"), ink, kFolderIcon));
            overlay.openFolder->setToolTip(openTip);
            overlay.openFolder->setAccessibleName(openTip);
            overlay.openFolder->setAccessibleDescription(button.label);
            overlay.openFolder->move(tile->width() - overlay.openFolder->width(),
                                     tile->height() - overlay.openFolder->height());
            overlay.openFolder->raise();
        }
    }
}

QList<AddTile*> GridEditCells::addTiles() const {
    // Only the shown add tiles, in pool order, which follows the layout's cell order.
    QList<AddTile*> out;
    for (AddTile* t : _addTiles)
        if (!t->isHidden())
            out << t;
    return out;
}

HideToggle* GridEditCells::hideToggleOf(BoardButtonTile* tile) const {
    const auto it = _overlays.find(tile);
    // Gives nullptr when the tile has no overlay, its toggle was destroyed (the QPointer is null)
    // or it is hidden, as outside edit mode.
    return it == _overlays.end() || !it->hide || it->hide->isHidden() ? nullptr : it->hide.data();
}

QToolButton* GridEditCells::openFolderOf(BoardButtonTile* tile) const {
    const auto it = _overlays.find(tile);
    return it == _overlays.end() || !it->openFolder || it->openFolder->isHidden() ? nullptr : it->openFolder.data();
}

} // namespace kalvo
