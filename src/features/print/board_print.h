#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <vector>

namespace kalvo {

class AppDatabase;
class AssetBundle;

enum class PaperSize { A4, Letter };

// The paper sold where the locale is at home: Letter under the US measurement system, A4 everywhere else.
PaperSize defaultPaperFor(const QLocale& locale);

struct PrintOptions {
    bool allPages = true;
    QString shownPageId; // the one page printed when !allPages; empty: the home page
    PaperSize paper = PaperSize::A4;
    // false: each sheet holds the largest window the screen shows, so a page cut into window pages takes as many
    // sheets; true: every page whole on one sheet.
    bool fitted = false;
    bool showLabels = true;
};

// One profile's board as it is printed, read at one moment: the visible buttons of every page.
struct PrintBoard {
    QString profileName;
    QString languageCode;
    QString rootPageId;
    qint64 windowRows = 4; // the largest window of the board on screen
    qint64 windowCols = 6;
    std::vector<Page> pages; // in the store's order
    QHash<QString, std::vector<BoardButton>> buttons; // visible ones by page id, by row, then column
};

// Reads the board of a profile for printing; fails when the profile or its board is missing.
QCoro::Task<PrintBoard> loadPrintBoard(AppDatabase& db, QString profileId);

// One sheet of paper: a window of one page.
struct PrintSheet {
    QString pageId;
    QList<int> rows;    // page rows shown, top to bottom
    QList<int> columns; // page columns shown, in reading order of a left-to-right board
    int windowRows = 0; // the cells are sized for this window even when the sheet shows fewer
    int windowCols = 0;
};

struct PrintPlan {
    std::vector<PrintSheet> sheets;
    QHash<QString, int> firstSheet; // page id -> number (from 1) of the page's first sheet
};

// Which sheets are printed, in order: the home page first, then the pages its folders lead to, breadth first in
// the order of the folders on the page, then any page nothing leads to, in the store's order.
PrintPlan planPrint(const PrintBoard& board, const PrintOptions& options);

// Texts of the profile's language that the sheets carry.
struct PrintTexts {
    QString folderTarget; // "→ {page}, sheet {sheet}"
    QLocale locale;       // digits of the sheet numbers
    bool rightToLeft = false;
};

// The texts, digits and direction of a profile language.
PrintTexts printTextsFor(const QString& languageCode);

// The board as a PDF: one sheet per page of paper, the page's name at the top, tiles as on screen; drawings stay
// vectors, photos are scaled into their space, never stretched. Throws std::runtime_error when nothing can be
// written.
QByteArray printBoardPdf(const PrintBoard& board, const PrintOptions& options, const AssetBundle& assets,
                         const PrintTexts& texts);

} // namespace kalvo
