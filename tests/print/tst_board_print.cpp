/*
 * Tests board printing in two steps: planPrint turns a board and print options into an ordered
 * list of sheets, and printBoardPdf renders a board as PDF bytes. sampleBoard builds one small
 * fixed board used throughout. PDF pages are counted with a regular expression over the raw bytes,
 * while text checks run the external pdftotext tool and skip when it is not installed.
 */
#include "features/print/board_print.h"
#include "platform/asset_bundle.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;

namespace {

const QString kSymbol = QStringLiteral("assets/symbols/mulberry/A.svg");

// A word button with id "page-row-col", for example "home-0-0", speaking its label and coloured as
// a noun.
BoardButton word(const QString& page, int row, int col, const QString& label, const QString& symbol = {}) {
    BoardButton b;
    b.id = page + QStringLiteral("-%1-%2").arg(row).arg(col);
    b.pageId = page;
    b.row = row;
    b.col = col;
    b.label = label;
    b.speakText = label;
    b.symbolPath = symbol;
    b.colorKey = QStringLiteral("noun");
    b.kind = QStringLiteral("word");
    return b;
}

// Built from word() and then turned into a folder leading to target.
BoardButton folder(const QString& page, int row, int col, const QString& label, const QString& target) {
    BoardButton b = word(page, row, col, label);
    b.kind = QStringLiteral("folder");
    b.colorKey = QStringLiteral("folder");
    b.targetPageId = target;
    return b;
}

// home (2 x 3) with folders to "drinks" and "food" in that order; "food" is 2 x 5, so two window pages on a 2 x 3
// screen; "spare" is reached by nothing; "drinks" leads back home.
PrintBoard sampleBoard() {
    // Pages are listed as spare, food, home, drinks, unlike any expected sheet order, so the tests
    // show sheets following the folder links from the root: home, then its folder targets in
    // button order, and unreachable pages last.
    PrintBoard board;
    board.profileName = QStringLiteral("Ann");
    board.languageCode = QStringLiteral("en");
    board.rootPageId = QStringLiteral("home");
    board.windowRows = 2;
    board.windowCols = 3;
    for (const char* id : {"spare", "food", "home", "drinks"})
        board.pages.push_back(Page{QString::fromLatin1(id), QStringLiteral("b"), QString::fromLatin1(id).toUpper()});
    board.buttons.insert(QStringLiteral("home"), {word("home", 0, 0, QStringLiteral("I"), kSymbol),
                                                  folder("home", 0, 1, QStringLiteral("Drinks"), "drinks"),
                                                  folder("home", 1, 2, QStringLiteral("Food"), "food")});
    board.buttons.insert(QStringLiteral("drinks"), {word("drinks", 0, 0, QStringLiteral("water")),
                                                    folder("drinks", 0, 1, QStringLiteral("Back"), "home")});
    std::vector<BoardButton> food;
    for (int col = 0; col < 5; ++col)
        food.push_back(word("food", col % 2, col, QStringLiteral("dish%1").arg(col)));
    board.buttons.insert(QStringLiteral("food"), food);
    board.buttons.insert(QStringLiteral("spare"), {word("spare", 0, 0, QStringLiteral("extra"))});
    return board;
}

QStringList sheetPages(const PrintPlan& plan) {
    QStringList ids;
    for (const PrintSheet& sheet : plan.sheets)
        ids << sheet.pageId;
    return ids;
}

// pdftotext's text of a PDF, or nothing when the tool is not installed.
std::optional<QString> pdfText(const QByteArray& pdf) {
    // Returns nullopt when pdftotext is not found, an empty string when the PDF cannot be written,
    // and otherwise whatever the tool prints to standard output within 30 seconds.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("board.pdf")));
    // A failed write gives an empty string, not nullopt, so callers fail their label checks rather
    // than skip.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    // Closed so the whole PDF is on disk before the tool reads it; the temporary folder is removed
    // when dir goes out of scope.
    file.close();
    QProcess process;
    // Output file "-" sends the text to standard output, encoded as UTF-8.
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file.fileName(), QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPageCount(const QByteArray& pdf) {
    // The character after "/Page" must not be "s", so "/Type /Pages" tree nodes are not counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestBoardPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paperFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("letter");
        QTest::newRow("United States") << QStringLiteral("en_US") << true;
        QTest::newRow("United Kingdom") << QStringLiteral("en_GB") << false;
        QTest::newRow("Germany") << QStringLiteral("de_DE") << false;
        QTest::newRow("Egypt") << QStringLiteral("ar_EG") << false;
    }
    void paperFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, letter);
        // Of these locales only en_US gets Letter paper.
        QCOMPARE(defaultPaperFor(QLocale(locale)) == PaperSize::Letter, letter);
    }

    void sheetsFollowTheFolders_data() {
        QTest::addColumn<bool>("allPages");
        QTest::addColumn<QString>("shownPage");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QStringList>("pages");
        // firstSheet maps a page id to its 1-based first sheet; value() gives 0 for pages not
        // printed.
        QTest::addColumn<int>("foodSheet"); // 0: not printed
        // Trace: home is sheet 1, drinks 2, food fills sheets 3 and 4 as two window pages, and
        // spare, reached by nothing, is 5.
        QTest::newRow("all pages, as on screen: food takes two sheets")
            << true << QString() << false << QStringList{"home", "drinks", "food", "food", "spare"} << 3;
        QTest::newRow("all pages, fitted: one sheet each")
            << true << QString() << true << QStringList{"home", "drinks", "food", "spare"} << 3;
        QTest::newRow("the shown page") << false << QStringLiteral("food") << false << QStringList{"food", "food"} << 1;
        // With no page named, only the root page prints; a page id that does not exist prints
        // nothing.
        QTest::newRow("no shown page: the home page") << false << QString() << false << QStringList{"home"} << 0;
        QTest::newRow("a page that is gone") << false << QStringLiteral("gone") << false << QStringList{} << 0;
    }
    void sheetsFollowTheFolders() {
        QFETCH(bool, allPages);
        QFETCH(QString, shownPage);
        QFETCH(bool, fitted);
        QFETCH(QStringList, pages);
        QFETCH(int, foodSheet);
        PrintOptions options;
        options.allPages = allPages;
        options.shownPageId = shownPage;
        options.fitted = fitted;
        const PrintPlan plan = planPrint(sampleBoard(), options);
        QCOMPARE(sheetPages(plan), pages);
        QCOMPARE(plan.firstSheet.value(QStringLiteral("food")), foodSheet);
    }

    // A page wider than the window is cut into column pages as on screen; fitted, the whole page is one window.
    void windowsOfAWidePage() {
        PrintOptions options;
        options.allPages = false;
        options.shownPageId = QStringLiteral("food");
        PrintPlan plan = planPrint(sampleBoard(), options);
        QCOMPARE(plan.sheets.size(), size_t(2));
        QCOMPARE(plan.sheets[0].columns, (QList<int>{0, 1, 2}));
        QCOMPARE(plan.sheets[1].columns, (QList<int>{3, 4}));
        // The second sheet has only columns 3 and 4, yet keeps the window's 3 columns so its cells
        // stay as large as on the first.
        QCOMPARE(plan.sheets[1].windowCols, 3); // cells keep the window's size
        options.fitted = true;
        plan = planPrint(sampleBoard(), options);
        QCOMPARE(plan.sheets.size(), size_t(1));
        QCOMPARE(plan.sheets[0].columns, (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(plan.sheets[0].rows, (QList<int>{0, 1}));
    }

    void pdfHoldsEverySheetAndLabel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("food");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Food");
        QTest::newRow("Arabic, right to left") << QStringLiteral("ar") << QStringLiteral("طعام");
    }
    void pdfHoldsEverySheetAndLabel() {
        QFETCH(QString, language);
        QFETCH(QString, food);
        PrintBoard board = sampleBoard();
        board.languageCode = language;
        // Index 2 of home is the Food folder; its label becomes the language's text.
        board.buttons[QStringLiteral("home")][2].label = food;
        ResourceAssetBundle assets;
        const PrintTexts texts = printTextsFor(language);
        QCOMPARE(texts.rightToLeft, language == QLatin1String("ar"));
        const QByteArray pdf = printBoardPdf(board, PrintOptions{}, assets, texts);
        QVERIFY(pdf.startsWith("%PDF"));
        // Default options print all pages as on screen, so 5 pages, matching the 5 sheets of the
        // first data row above.
        QCOMPARE(pdfPageCount(pdf), 5);
        // The drawing is a vector: no picture of it is embedded.
        QVERIFY2(!pdf.contains("/Subtype /Image"), "a shipped symbol was embedded as a picture");
        const auto text = pdfText(pdf);
        if (!text)
            QSKIP("pdftotext is not installed");
        // pdftotext gives Arabic in its shaped presentation forms; compatibility normalisation takes them back.
        QString flat = text->normalized(QString::NormalizationForm_KC);
        // Whitespace is removed entirely so line breaks and spacing in the extracted text cannot
        // split a label; labels lose their spaces the same way.
        flat.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString& label : {QStringLiteral("I"), QStringLiteral("Drinks"), food, QStringLiteral("water"),
                                     QStringLiteral("dish4"), QStringLiteral("extra"), QStringLiteral("SPARE")})
            QVERIFY2(flat.contains(QString(label).remove(QLatin1Char(' '))), qPrintable(label + QStringLiteral(" in ") + *text));
    }

    // Folder tiles name the sheet where their page starts; pages outside the print are named without a sheet.
    void folderTilesNameTheirSheet() {
        ResourceAssetBundle assets;
        const QByteArray all = printBoardPdf(sampleBoard(), PrintOptions{}, assets, printTextsFor(QStringLiteral("en")));
        const auto text = pdfText(all);
        if (!text)
            QSKIP("pdftotext is not installed");
        // The sheet numbers are those of firstSheet: food starts on sheet 3, drinks on sheet 2.
        QVERIFY2(text->contains(QStringLiteral("→ FOOD, sheet 3")), qPrintable(*text));
        QVERIFY2(text->contains(QStringLiteral("→ DRINKS, sheet 2")), qPrintable(*text));
        PrintOptions one;
        one.allPages = false;
        // With only the home page printed, the folder still names its target, but no sheet number
        // is given.
        const auto home = pdfText(printBoardPdf(sampleBoard(), one, assets, printTextsFor(QStringLiteral("en"))));
        QVERIFY2(home->contains(QStringLiteral("→ FOOD")) && !home->contains(QStringLiteral("sheet")), qPrintable(*home));
    }

    void nothingToPrintFails() {
        PrintOptions options;
        options.allPages = false;
        options.shownPageId = QStringLiteral("gone");
        ResourceAssetBundle assets;
        // An empty plan makes printBoardPdf throw std::runtime_error instead of returning a PDF
        // without pages.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 printBoardPdf(sampleBoard(), options, assets, printTextsFor(QStringLiteral("en"))));
    }
};

// QTEST_MAIN gives the test an application object for the PDF rendering.
QTEST_MAIN(TestBoardPrint)
#include "tst_board_print.moc"
