/*
 * Turns a profile's board into a printable PDF. loadPrintBoard reads the board in one database
 * transaction. planPrint orders its pages and cuts each page into sheets with GridGeometry,
 * recording where each page starts. printBoardPdf draws every sheet with SheetPainter, which
 * places tiles in a grid and hands their pictures to SymbolPainter, keeping one renderer per
 * drawing path. Each sheet gets its own orientation, chosen before its page is begun.
 */
#include "features/print/board_print.h"

#include "core/css_color.h"
#include "core/fitzgerald.h"
#include "core/languages.h"
#include "data/db/app_database.h"
#include "data/repositories/remote_pictures.h"
#include "features/talker/grid_geometry.h"
#include "features/talker/tile_colors.h"
#include "l10n/app_localizations.h"
#include "platform/asset_bundle.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

namespace kalvo {

namespace {

// Device units per point: the writer draws at kResolution dots per inch.
constexpr int kResolution = 600;
constexpr double kPt = kResolution / 72.0;
// Device units per millimetre, about 23.62, so the 10 mm margin is about 236 units and the 2 mm
// gap about 47.
constexpr double kMm = kResolution / 25.4;
constexpr double kMarginMm = 10;
constexpr double kGapMm = 2;
// For a 1 inch square (600 units) this allows photos up to 200 by 200 pixels.
constexpr double kPhotoDpi = 200; // photos are kept at this resolution of their printed size
// Same as the profile option the grid size section writes (kGridChosenOption, in the application library).
const char* const kGridChosenKey = "gridSizeChosen";

// White on dark fills, otherwise the shared ink color; alpha goes from 0 (clear) to 1 (opaque).
QColor ink(double alpha, bool onDark) {
    QColor c = onDark ? QColor(Qt::white) : QColor::fromRgba(kInkColor);
    c.setAlphaF(float(alpha));
    return c;
}

bool isFolder(const BoardButton& button) {
    return button.kind == QLatin1String("folder");
}

// Throws when the profile has no board; only the first board found is read, and its buttons are
// kept per page without hidden ones, in row then column order.
PrintBoard readBoard(DbSession& s, const QString& profileId) {
    const Profile profile = s.selectSingle<Profile>(Query().where(QStringLiteral("id"), profileId));
    const auto boards = s.select<Board>(Query().where(QStringLiteral("profile_id"), profileId).limit(1));
    if (boards.empty())
        throw std::runtime_error("the profile has no board");
    PrintBoard out;
    out.profileName = profile.name;
    out.languageCode = profile.languageCode;
    out.rootPageId = boards.front().rootPageId;
    out.pages = s.select<Page>(Query().where(QStringLiteral("board_id"), boards.front().id));
    for (const Page& page : out.pages) {
        out.buttons.insert(page.id, s.select<BoardButton>(Query()
                                                              .where(QStringLiteral("page_id"), page.id)
                                                              .where(QStringLiteral("hidden"), false)
                                                              .orderBy(QStringLiteral("row"))
                                                              .orderBy(QStringLiteral("col"))));
    }
    // The window as the screen sizes it: the carer's chosen grid, else the home page's extent (hidden buttons
    // included).
    const auto chosen = s.select<ProfileOption>(Query()
                                                    .where(QStringLiteral("profile_id"), profileId)
                                                    .where(QStringLiteral("key"), QString::fromLatin1(kGridChosenKey)));
    // Only the exact value "1" counts as a chosen grid; the profile's grid is then clamped to 1 to
    // 10 rows and 1 to 12 columns.
    if (!chosen.empty() && chosen.front().value == QLatin1String("1")) {
        out.windowRows = std::clamp<qint64>(profile.gridRows, 1, 10);
        out.windowCols = std::clamp<qint64>(profile.gridCols, 1, 12);
    } else {
        // Buttons at row 3 and column 5 give a 4 by 6 window. A home page with no buttons leaves
        // the window size as PrintBoard sets it.
        qint64 rows = 0, cols = 0;
        for (const BoardButton& b : s.select<BoardButton>(Query().where(QStringLiteral("page_id"), out.rootPageId))) {
            rows = std::max(rows, b.row + 1);
            cols = std::max(cols, b.col + 1);
        }
        if (rows > 0 && cols > 0) {
            out.windowRows = std::min<qint64>(rows, kMaxButtonPosition + 1);
            out.windowCols = std::min<qint64>(cols, kMaxButtonPosition + 1);
        }
    }
    return out;
}

// The pages in print order (see planPrint).
QStringList pageOrder(const PrintBoard& board, const PrintOptions& options) {
    QSet<QString> known;
    for (const Page& page : board.pages)
        known.insert(page.id);
    // Printing one page: the shown page, or the home page when none is given; an unknown id prints
    // nothing.
    if (!options.allPages) {
        const QString id = options.shownPageId.isEmpty() ? board.rootPageId : options.shownPageId;
        return known.contains(id) ? QStringList{id} : QStringList{};
    }
    // Breadth first from the home page through folder buttons: home A with folders to B and C, and
    // B with a folder to D, gives A, B, C, D. seen keeps each page to one place even when several
    // folders lead to it.
    QStringList order;
    QSet<QString> seen;
    std::deque<QString> queue;
    if (known.contains(board.rootPageId)) {
        queue.push_back(board.rootPageId);
        seen.insert(board.rootPageId);
    }
    while (!queue.empty()) {
        const QString id = queue.front();
        queue.pop_front();
        order << id;
        for (const BoardButton& b : board.buttons.value(id)) {
            if (isFolder(b) && b.targetPageId && known.contains(*b.targetPageId) && !seen.contains(*b.targetPageId)) {
                seen.insert(*b.targetPageId);
                queue.push_back(*b.targetPageId);
            }
        }
    }
    // Pages no folder reaches follow in the board's order; if the home page is unknown, this gives
    // every page in that order.
    for (const Page& page : board.pages)
        if (!seen.contains(page.id))
            order << page.id;
    return order;
}

// Scales natural to fit space without distortion and centres it: 100 by 50 in a 200 by 200 square
// gives 200 by 100, 50 down from the top. Either size empty gives an empty rectangle.
QRectF fitInto(const QSizeF& natural, const QRectF& space) {
    if (natural.isEmpty() || space.isEmpty())
        return {};
    const QSizeF shown = natural.scaled(space.size(), Qt::KeepAspectRatio);
    return QRectF(space.left() + (space.width() - shown.width()) / 2,
                  space.top() + (space.height() - shown.height()) / 2, shown.width(), shown.height());
}

// Draws the pictures of the buttons: shipped drawings as vectors, photos scaled to their printed size.
class SymbolPainter {
public:
    explicit SymbolPainter(const AssetBundle& assets) : _assets(assets) {}

    // Paths under assets/ or ending in .svg are drawn as vectors; anything else is read as an
    // image.
    void paint(QPainter& p, const QString& path, const QRectF& space) {
        if (path.startsWith(QLatin1String("assets/")) || path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer* renderer = _svg(path);
            if (!renderer)
                return;
            // A drawing without a view box falls back to its default size.
            QSizeF natural = renderer->viewBoxF().size();
            if (natural.isEmpty())
                natural = renderer->defaultSize();
            const QRectF target = fitInto(natural, space);
            if (!target.isEmpty())
                renderer->render(&p, target);
            return;
        }
        // Auto transform applies the photo's stored orientation before it is scaled.
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // The printed size in pixels at kPhotoDpi, at least 1 by 1: a 1200 by 1200 unit space
        // wants 400 by 400, so a 3000 by 2000 photo is read at 400 by 267. Smaller photos are read
        // whole and scaled up when drawn.
        const QSize wanted = (space.size() * (kPhotoDpi / kResolution)).toSize().expandedTo(QSize(1, 1));
        if (full.isValid() && (full.width() > wanted.width() || full.height() > wanted.height()))
            reader.setScaledSize(full.scaled(wanted, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (image.isNull())
            return;
        const QRectF target = fitInto(QSizeF(image.size()), space);
        p.drawImage(target, image);
    }

private:
    // Returns the cached renderer for path, or null when it could not be read or parsed.
    QSvgRenderer* _svg(const QString& path) {
        auto it = _renderers.find(path);
        if (it == _renderers.end()) {
            std::shared_ptr<QSvgRenderer> renderer;
            try {
                const QByteArray bytes = path.startsWith(QLatin1String("assets/")) ? _assets.readBytes(path) : [&] {
                    QFile file(path);
                    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                }();
                renderer = std::make_shared<QSvgRenderer>(bytes);
                renderer->setAspectRatioMode(Qt::KeepAspectRatio);
                if (!renderer->isValid())
                    renderer.reset();
            } catch (const std::exception&) {
                renderer.reset();
            }
            // Failures are stored as null too, so a bad file is tried once per SymbolPainter
            // rather than on every tile.
            it = _renderers.insert(path, renderer);
        }
        return it.value().get();
    }

    const AssetBundle& _assets;
    QHash<QString, std::shared_ptr<QSvgRenderer>> _renderers;
};

// Keeps at least 1 point, since a tiny tile can compute a size below that.
QFont sized(QFont font, double points, QFont::Weight weight) {
    font.setPointSizeF(std::max(1.0, points));
    font.setWeight(weight);
    return font;
}

// Draws one sheet: the page name as title, the sheet number over the total as footer, and the
// tiles of the sheet's rows and columns in between. It borrows the board, plan and texts, which
// must outlive it.
class SheetPainter {
public:
    SheetPainter(QPainter& p, const PrintBoard& board, const PrintOptions& options, const PrintPlan& plan,
                 const PrintTexts& texts, SymbolPainter& symbols)
        : _p(p)
        , _board(board)
        , _options(options)
        , _plan(plan)
        , _texts(texts)
        , _symbols(symbols) {
        for (const Page& page : board.pages)
            _names.insert(page.id, page.name);
    }

    // area is in device units with its top left at the origin; number counts from 1.
    void paint(const PrintSheet& sheet, int number, const QRectF& area) {
        const bool rtl = _texts.rightToLeft;
        // The painter mirrors the alignment right to left.
        const Qt::Alignment leading = Qt::AlignLeft;
        const QFont base = _p.font();

        const QFont titleFont = sized(base, 16, QFont::Bold);
        const double titleHeight = QFontMetricsF(titleFont, _p.device()).height();
        _p.setFont(titleFont);
        _p.setPen(ink(1.0, false));
        _p.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight), leading | Qt::AlignVCenter,
                    _names.value(sheet.pageId));

        const QFont footFont = sized(base, 9, QFont::Normal);
        const double footHeight = QFontMetricsF(footFont, _p.device()).height();
        _p.setFont(footFont);
        _p.setPen(ink(0.6, false));
        _p.drawText(QRectF(area.left(), area.bottom() - footHeight, area.width(), footHeight), Qt::AlignCenter,
                    QStringLiteral("%1 / %2").arg(_texts.locale.toString(number),
                                                  _texts.locale.toString(qsizetype(_plan.sheets.size()))));

        // Two gaps under the title and one above the footer. With 4 columns in a 4000 unit wide
        // grid each cell is (4000 − 3 × 47.2) / 4, about 965 units.
        const double gap = kGapMm * kMm;
        const QRectF grid(area.left(), area.top() + titleHeight + 2 * gap, area.width(),
                          area.height() - titleHeight - footHeight - 3 * gap);
        const int windowRows = std::max(1, sheet.windowRows);
        const int windowCols = std::max(1, sheet.windowCols);
        const double cellWidth = (grid.width() - (windowCols - 1) * gap) / windowCols;
        double cellHeight = (grid.height() - (windowRows - 1) * gap) / windowRows;
        // Cells are never taller than kMaxHeightToWidth times their width, so few rows leave space
        // at the bottom instead of stretching the tiles.
        cellHeight = std::min(cellHeight, cellWidth * GridGeometry::kMaxHeightToWidth);
        if (cellWidth <= 0 || cellHeight <= 0)
            return;

        // Pointers into the board, which outlives this call (value() would hand out a copy).
        QHash<GridPos, const BoardButton*> at;
        // A grid place with no button stays blank.
        if (const auto page = _board.buttons.constFind(sheet.pageId); page != _board.buttons.cend())
            for (const BoardButton& b : page.value())
                at.insert(GridPos{int(b.row), int(b.col)}, &b);
        // i and j count the sheet's rows and columns from 0, while sheet.rows and sheet.columns
        // give the board positions they show.
        for (qsizetype i = 0; i < sheet.rows.size(); ++i) {
            for (qsizetype j = 0; j < sheet.columns.size(); ++j) {
                const BoardButton* button = at.value(GridPos{sheet.rows[i], sheet.columns[j]});
                if (!button)
                    continue;
                // Right to left, the columns run from the right edge, as on screen.
                const double x = rtl ? grid.right() - double(j + 1) * cellWidth - double(j) * gap
                                     : grid.left() + double(j) * (cellWidth + gap);
                const double y = grid.top() + double(i) * (cellHeight + gap);
                _tile(*button, QRectF(x, y, cellWidth, cellHeight));
            }
        }
    }

private:
    // Empty unless the button is a folder whose target page has a name.
    QString _folderLine(const BoardButton& button) const {
        if (!isFolder(button) || !button.targetPageId)
            return {};
        const QString name = _names.value(*button.targetPageId);
        if (name.isEmpty())
            return {};
        const auto sheet = _plan.firstSheet.constFind(*button.targetPageId);
        // A target with no sheet, as when printing a single page, shows only an arrow pointing
        // into the reading direction and the name.
        if (sheet == _plan.firstSheet.cend())
            return (_texts.rightToLeft ? QStringLiteral("← ") : QStringLiteral("→ ")) + name;
        // {sheet} first: a page name may itself contain "{sheet}".
        QString line = _texts.folderTarget;
        line.replace(QStringLiteral("{sheet}"), _texts.locale.toString(sheet.value()));
        return line.replace(QStringLiteral("{page}"), name);
    }

    // Paints the tile's fill and frame, an optional folder line at the bottom, then either a
    // picture with its label or a label alone.
    void _tile(const BoardButton& button, const QRectF& r) {
        // Corners round by 3 mm, or by 12% of the shorter side on small tiles.
        const double radius = std::min(3 * kMm, std::min(r.width(), r.height()) * 0.12);
        const QColor fill = tileFill(button);
        const bool dark = isDarkFill(fill);
        QPainterPath shape;
        shape.addRoundedRect(r, radius, radius);
        _p.fillPath(shape, fill);
        // A border color that does not parse draws no border, and folders then get no outline
        // either.
        const std::optional<QColor> border =
            button.borderColor.isEmpty() ? std::nullopt : parseCssColor(button.borderColor);
        if (border) {
            _p.setPen(QPen(*border, 2.2 * kPt));
            _p.setBrush(Qt::NoBrush);
            // The rectangle is inset by half the pen width so the whole stroke stays inside the
            // tile.
            _p.drawRoundedRect(r.adjusted(1.1 * kPt, 1.1 * kPt, -1.1 * kPt, -1.1 * kPt), radius, radius);
        } else if (isFolder(button)) {
            _p.setPen(QPen(ink(0.35, dark), 1.5 * kPt));
            _p.setBrush(Qt::NoBrush);
            _p.drawRoundedRect(r.adjusted(0.75 * kPt, 0.75 * kPt, -0.75 * kPt, -0.75 * kPt), radius, radius);
        }

        const double padding = std::min(1.5 * kMm, r.height() * 0.05);
        QRectF inner = r.adjusted(padding, padding, -padding, -padding);
        const QFont base = _p.font();
        // Label size grows with the tile: a 1000 unit tall tile (120 points) gives 13.2 points,
        // kept between 6 and 16.
        const double labelPoints = std::clamp(r.height() / kPt * 0.11, 6.0, 16.0);
        const QFont labelFont = sized(base, labelPoints, QFont::DemiBold);
        const QFontMetricsF labelMetrics(labelFont, _p.device());

        // The page a folder leads to, on the tile's last line.
        const QString folderLine = _folderLine(button);
        if (!folderLine.isEmpty()) {
            // Four fifths of the label size, but at least 5 points.
            const QFont lineFont = sized(base, std::max(5.0, labelPoints * 0.8), QFont::Normal);
            const QFontMetricsF m(lineFont, _p.device());
            const QRectF lineRect(inner.left(), inner.bottom() - m.height(), inner.width(), m.height());
            _p.setFont(lineFont);
            _p.setPen(ink(0.8, dark));
            _p.drawText(lineRect, Qt::AlignCenter, m.elidedText(folderLine, Qt::ElideRight, inner.width()));
            // The picture and label then share only the space above the folder line.
            inner.setBottom(lineRect.top());
        }

        _p.setPen(ink(1.0, dark));
        // A web picture not fetched yet prints as a label tile, as it shows on screen.
        if (!button.symbolPath.isEmpty() && !isWebPictureAddress(button.symbolPath)) {
            // Without labels the picture takes the whole inner space.
            const double labelHeight = _options.showLabels ? labelMetrics.height() : 0;
            const QRectF space = inner.adjusted(0, 0, 0, -labelHeight);
            if (space.width() > 1 && space.height() > 1)
                _symbols.paint(_p, button.symbolPath, space);
            if (_options.showLabels) {
                _p.setFont(labelFont);
                _p.setPen(ink(1.0, dark));
                _p.drawText(QRectF(inner.left(), space.bottom(), inner.width(), labelHeight), Qt::AlignCenter,
                            labelMetrics.elidedText(button.label, Qt::ElideRight, inner.width()));
            }
            return;
        }
        // Without a picture the label fills the tile, as on screen, whether labels are shown or not.
        double points = std::min(inner.height() * 0.45 / kPt, 28.0);
        // Starts at 45% of the inner height, at most 28 points.
        QFont large = sized(base, points, QFont::Bold);
        const double width = QFontMetricsF(large, _p.device()).horizontalAdvance(button.label);
        // Too wide labels shrink in proportion: 1500 units wide at 28 points in 1000 units gives
        // about 18.7 points, never under 4.
        if (width > inner.width() && width > 0) {
            points = std::max(4.0, points * inner.width() / width);
            large = sized(base, points, QFont::Bold);
        }
        _p.setFont(large);
        _p.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, button.label);
    }

    QPainter& _p;
    const PrintBoard& _board;
    const PrintOptions& _options;
    const PrintPlan& _plan;
    const PrintTexts& _texts;
    SymbolPainter& _symbols;
    QHash<QString, QString> _names;
};

// Square windows print in portrait.
QPageLayout::Orientation orientationOf(const PrintSheet& sheet) {
    return sheet.windowCols > sheet.windowRows ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// Letter for the US measurement system only, A4 everywhere else.
PaperSize defaultPaperFor(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter : PaperSize::A4;
}

// A language code that languageFor does not know prints left to right.
PrintTexts printTextsFor(const QString& languageCode) {
    const auto language = languageFor(languageCode);
    return PrintTexts{appLocalizationsFor(languageCode).printFolderTarget(), QLocale(languageCode),
                      language && language->rtl};
}

QCoro::Task<PrintBoard> loadPrintBoard(AppDatabase& db, QString profileId) {
    return db.transaction([profileId](DbSession& s) { return readBoard(s, profileId); });
}

// Each page yields one sheet per window of its grid; firstSheet holds the 1-based number of its
// first sheet, which folder lines refer to.
PrintPlan planPrint(const PrintBoard& board, const PrintOptions& options) {
    PrintPlan plan;
    for (const QString& id : pageOrder(board, options)) {
        GridGeometry geometry;
        const int windowRows = int(std::max<qint64>(board.windowRows, 1));
        const int windowCols = int(std::max<qint64>(board.windowCols, 1));
        geometry.setInputs(board.buttons.value(id), false, windowRows, windowCols);
        // fitted sizes the window to the page's total rows and columns from the geometry,
        // otherwise to the board's window, both at least 1.
        const int rows = options.fitted ? std::max(1, geometry._totalRows()) : windowRows;
        const int cols = options.fitted ? std::max(1, geometry._totalCols()) : windowCols;
        geometry._syncWindow(rows, cols);
        plan.firstSheet.insert(id, int(plan.sheets.size()) + 1);
        const int count = geometry._pageCount();
        // _goToPage moves the geometry to each window in turn before its sizes are taken for the
        // sheet.
        for (int window = 0; window < count; ++window) {
            geometry._goToPage(window);
            plan.sheets.push_back(PrintSheet{id, geometry._windowRows(), geometry._fensterSpalten(), rows, cols});
        }
    }
    return plan;
}

QByteArray printBoardPdf(const PrintBoard& board, const PrintOptions& options, const AssetBundle& assets,
                         const PrintTexts& texts) {
    const PrintPlan plan = planPrint(board, options);
    // Throws when the plan has no sheet, as when the page to print is unknown.
    if (plan.sheets.empty())
        throw std::runtime_error("there is no page to print");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block, so both are finished and gone before the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setCreator(QStringLiteral("Kalvo AAC"));
        writer.setTitle(board.profileName);
        const QPageSize size(options.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
        const QMarginsF margins(kMarginMm, kMarginMm, kMarginMm, kMarginMm);
        // The first sheet's layout is set before the painter begins, as that first page starts
        // with it.
        writer.setPageLayout(QPageLayout(size, orientationOf(plan.sheets.front()), margins, QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("the PDF cannot be written");
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setLayoutDirection(texts.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        SymbolPainter symbols(assets);
        SheetPainter sheets(painter, board, options, plan, texts, symbols);
        for (size_t i = 0; i < plan.sheets.size(); ++i) {
            if (i > 0) {
                // Setting the layout before newPage gives the next page that sheet's orientation;
                // margins and paper stay the same.
                writer.setPageLayout(
                    QPageLayout(size, orientationOf(plan.sheets[i]), margins, QPageLayout::Millimeter));
                writer.newPage();
            }
            // The paint rectangle is the page inside the margins, in device units; the sheet is
            // drawn from (0, 0) at that size.
            const QRect paint = writer.pageLayout().paintRectPixels(kResolution);
            sheets.paint(plan.sheets[i], int(i) + 1, QRectF(0, 0, paint.width(), paint.height()));
        }
        painter.end();
    }
    return bytes;
}

} // namespace kalvo
