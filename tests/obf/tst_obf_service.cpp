/*
 * Qt Test suite for ObfService, which turns a profile's board into an OBZ package (images, sounds,
 * one board file per page and a closing manifest) and reads .obf boards or .obz packages back into
 * a new profile with its own board, pages and buttons. init gives each test a new SQLite file, a
 * fake asset store holding four symbol drawings and an empty support folder; service() wraps the
 * database and assets, and mediaService() also stores imported pictures and sounds in the support
 * folder. Tests seed rows through the database companions, await the service, then read rows,
 * package entries or media files back, and failureOf yields the error text of a failed call.
 * Failed imports are checked to leave all four tables empty, and in the picture test the media
 * folder too.
 */
#include "data/db/app_database.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/zip_archive.h"
#include "support/fakes.h"
#include "support/test_util.h"
#include "zip_util.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <nlohmann/json.hpp>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;
using Json = nlohmann::ordered_json;

namespace {

// kWant and kOtherWant share the file name want.svg in different folders, so an export has to tell
// their package entries apart.
const QString kWant = QStringLiteral("assets/symbols/mulberry/want.svg");
const QString kI = QStringLiteral("assets/symbols/mulberry/i.svg");
const QString kFood = QStringLiteral("assets/symbols/mulberry/food.svg");
const QString kOtherWant = QStringLiteral("assets/symbols/other/want.svg");

// The entries of a package in archive order, with their bytes.
struct Package {
    // Filled from test::entryNames, so tests can check the order in which entries were written.
    QStringList names;
    QMap<QString, QByteArray> bytes;
    // ordered_json keeps members in file order, so a parsed entry dumps back in the same member
    // order; invalid JSON makes the parse throw.
    Json json(const QString& name) const { return Json::parse(bytes.value(name).toStdString()); }
};

Package unpack(const QByteArray& zip) {
    Package p;
    p.names = test::entryNames(zip);
    // Reads every entry listed above by its name.
    ZipReader reader(zip);
    for (const QString& name : p.names)
        p.bytes.insert(name, reader.read(name.toStdString()));
    return p;
}

// Only marks a literal as board or manifest JSON; the bytes are not checked.
QByteArray json(const char* text) {
    return QByteArray(text);
}

// A package from a manifest text and entries.
QByteArray package(const char* manifest, std::vector<ZipEntry> entries = {}) {
    // The manifest is added last, so it is the package's final entry, in the place where the
    // exporter also writes it.
    entries.push_back({"manifest.json", QByteArray(manifest)});
    return writeZip(entries);
}

// A picture file of the given size and format, filled with one colour.
QByteArray pictureBytes(QSize size, const char* format, QColor colour = Qt::red) {
    // ARGB32, filled with one colour; QImage::save writes into the byte array through the buffer
    // in the named format, such as "PNG" or "JPG".
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG that claims the given size in its header but carries no pixels.
QByteArray pngHeaderClaiming(quint32 width, quint32 height) {
    // Starts from a real 1 x 1 PNG. After the 8-byte signature come the header chunk's 4-byte
    // length and its 4-byte type at bytes 12 to 15, then width at 16 to 19 and height at 20 to 23,
    // both big-endian; step i = 0 writes the top byte of each.
    QByteArray png = pictureBytes(QSize(1, 1), "PNG");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    // The header's CRC (over type and data, bytes 12 to 28), so that only the size is unusual.
    quint32 crc = 0xFFFFFFFF;
    // Bitwise CRC-32 as PNG uses it: start with all bits set, shift right one bit at a time, XOR
    // the reflected polynomial when the bit shifted out was 1 (0 - 1 gives an all-ones mask),
    // complement at the end. The 17 bytes are 4 of type and 13 of header data.
    for (int i = 12; i < 29; ++i) {
        crc ^= uchar(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    // The CRC follows the header data at bytes 29 to 32, big-endian.
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// Example: type "image/png" and bytes "ab" give "data:image/png;base64,YWI=".
std::string dataUrl(const char* type, const QByteArray& bytes) {
    return std::string("data:") + type + ";base64," + bytes.toBase64().toStdString();
}

// Throws rather than returning empty bytes, so a missing sample cannot pass as an empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

} // namespace

class TestObfService : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Recreated in init on a new file, so no test sees another's rows.
    std::unique_ptr<AppDatabase> _db;
    // Maps asset paths to their bytes; an export fails on a symbol path it does not hold
    // (exportFailures).
    test::FakeAssets _assets;
    // Counts tests, so the database files are named db-1.sqlite, db-2.sqlite and so on inside the
    // one temporary folder.
    int _files = 0;
    // The board id of the profile seeded last.
    QString _boardId;

    // No support folder: imports through it store no pictures, so roundTrip finds every symbolPath
    // empty although the package carries images.
    ObfService service() { return ObfService(*_db, _assets); }
    // Keeps pictures and sounds in the support folder _support.
    std::unique_ptr<QTemporaryDir> _support;
    // Pictures and sounds land in the "symbole" folder inside _support.
    ObfService mediaService() { return ObfService(*_db, _assets, _support->path()); }
    QString mediaFolder() const { return _support->filePath(QStringLiteral("symbole")); }
    // Files only; a folder the import never created lists as empty too.
    QStringList mediaFiles() const { return QDir(mediaFolder()).entryList(QDir::Files); }

    // A profile whose board has the given pages (ids and names); the first page is the root.
    QString seedProfile(const QString& name, const QList<std::pair<QString, QString>>& pages) {
        // Random ids keep seeded profiles apart; the pages keep the ids given, which the export
        // uses as board ids and file names.
        const QString profileId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        _boardId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        await(_db->profiles.insert(ProfilesCompanion{.id = profileId, .name = name}));
        await(_db->boards.insert(
            BoardsCompanion{.id = _boardId, .profileId = profileId, .name = name, .rootPageId = pages.value(0).first}));
        for (const auto& [id, pageName] : pages)
            await(_db->pages.insert(PagesCompanion{.id = id, .boardId = _boardId, .name = pageName}));
        return profileId;
    }
    // Only members left unset get a default: the label falls back to the id, row and column to 0,
    // so rows can name just the members they test.
    void addButton(BoardButtonsCompanion b) {
        if (!b.label.present())
            b.label = b.id.get();
        if (!b.row.present())
            b.row = 0;
        if (!b.col.present())
            b.col = 0;
        await(_db->boardButtons.insert(b));
    }

    // Exports through the plain service and unpacks the archive.
    Package exportPackage(const QString& profileId) { return unpack(await(service().exportProfileAsObz(profileId))); }

    // The language is the fallback for boards without a usable locale; the result is the new
    // profile's id.
    QString importBytes(const QByteArray& bytes, const QString& fileName, const QString& language = "en") {
        return await(service().importObfOrObz(bytes, fileName, language));
    }

    // A profile has one board, so getSingle finds it by profile id.
    std::vector<Page> pagesOf(const QString& profileId) {
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), profileId)));
        return await(_db->pages.get(Query().where(QStringLiteral("board_id"), board.id)));
    }
    // "label@row,col" of every imported button, in insertion order.
    QStringList placements() {
        QStringList out;
        for (const auto& b : await(_db->boardButtons.get()))
            out << QStringLiteral("%1@%2,%3").arg(b.label).arg(b.row).arg(b.col);
        return out;
    }
    // A later button with the same label replaces an earlier one, so tests give their buttons
    // distinct labels; a button without a label sits under "".
    std::map<QString, BoardButton> buttonsByLabel() {
        std::map<QString, BoardButton> out;
        for (const auto& b : await(_db->boardButtons.get()))
            out[b.label] = b;
        return out;
    }
    // All four tables, profiles included: a failed import may not leave even an empty profile
    // behind.
    bool storeIsEmpty() {
        return await(_db->profiles.get()).empty() && await(_db->boards.get()).empty() &&
               await(_db->pages.get()).empty() && await(_db->boardButtons.get()).empty();
    }

    // Three pages: symbols (two with the same file name), a folder, a photo, a hidden button, a spoken text
    // unlike the label, one that is empty, a link back, a folder without a target, and an empty page. Store order
    // (by page, then as inserted) decides the image ids; board files sort by position.
    QString seedKidsBoard() {
        // Three pages; the first, Home, becomes the root.
        const QString profile = seedProfile(QStringLiteral("Kids board"),
                                            {{"p1-home", "Home"}, {"p2-food", "Food"}, {"p3-empty", "Empty"}});
        const auto add = [this](const char* id, const char* page, int row, int col, const char* label,
                                const char* speak, const QString& symbol, const char* color) {
            addButton({.id = id,
                       .pageId = page,
                       .row = row,
                       .col = col,
                       .label = label,
                       .speakText = speak,
                       .symbolPath = symbol,
                       .colorKey = color});
        };
        // Inserted before b-i although it sits below it: store order gives it img_0, but the board
        // file lists it after b-i.
        add("b-want", "p1-home", 1, 0, "want", "want", kWant, "verb");
        add("b-i", "p1-home", 0, 0, "I", "I", kI, "people");
        addButton({.id = "b-food",
                   .pageId = "p1-home",
                   .row = 0,
                   .col = 1,
                   .label = "Food",
                   .speakText = "Food",
                   .symbolPath = kFood,
                   .colorKey = "folder",
                   .kind = "folder",
                   .targetPageId = "p2-food"});
        // A photo path the asset store does not hold, so the export gives it no image; its speak
        // text differs from the label and becomes its vocalization.
        addButton({.id = "b-hi",
                   .pageId = "p1-home",
                   .row = 1,
                   .col = 2,
                   .label = "hi",
                   .speakText = "hello there",
                   .symbolPath = "/home/kim/photo.png",
                   .colorKey = "social",
                   .hidden = true});
        // Empty speak text; its symbol's file name clashes with kWant's, so its image becomes
        // img_3 under images/want-2.svg.
        add("b-apple", "p2-food", 0, 0, "apple", "", kOtherWant, "noun");
        addButton({.id = "b-back",
                   .pageId = "p2-food",
                   .row = 2,
                   .col = 3,
                   .label = "back",
                   .speakText = "go back",
                   .colorKey = "folder",
                   .kind = "folder",
                   .targetPageId = "p1-home"});
        // A folder button with no target page.
        addButton({.id = "b-nowhere",
                   .pageId = "p2-food",
                   .row = 0,
                   .col = 5,
                   .label = "nowhere",
                   .speakText = "nowhere",
                   .colorKey = "folder",
                   .kind = "folder"});
        return profile;
    }

private Q_SLOTS:
    void init() {
        // The database file and the folder passed with it both lie in the temporary directory that
        // lives as long as the test object.
        _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("db-%1.sqlite").arg(++_files)), _dir.path());
        // Reset so drawings added by one test cannot reach the next.
        _assets = test::FakeAssets();
        _assets.files[kWant] = "<svg>want</svg>";
        _assets.files[kI] = "<svg>I</svg>";
        _assets.files[kFood] = "<svg>food</svg>";
        _assets.files[kOtherWant] = "<svg>other want</svg>";
        _support = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        _db.reset();
        _support.reset();
    }

    // ---- Export

    void exportWritesImagesBoardsAndManifest() {
        const QString profile = seedKidsBoard();
        const Package p = exportPackage(profile);
        // Images in the store order of their buttons, each symbol once, then one board per page in
        // page order, then the manifest.
        QCOMPARE(p.names,
                 (QStringList{"images/want.svg", "images/i.svg", "images/food.svg", "images/want-2.svg",
                              "boards/p1-home.obf", "boards/p2-food.obf", "boards/p3-empty.obf", "manifest.json"}));
        // Symbol bytes are copied as the asset store holds them.
        QCOMPARE(p.bytes["images/want.svg"], _assets.files[kWant]);
        QCOMPARE(p.bytes["images/want-2.svg"], _assets.files[kOtherWant]);

        // Compact JSON: the profile's name, the root board's path, board paths keyed by page id
        // and image paths keyed by image id.
        QCOMPARE(
            p.bytes["manifest.json"],
            QByteArray(
                R"({"format":"open-board-0.1","name":"Kids board","root":"boards/p1-home.obf","paths":{"boards":{)"
                R"("p1-home":"boards/p1-home.obf","p2-food":"boards/p2-food.obf","p3-empty":"boards/p3-empty.obf"},)"
                R"("images":{"img_0":"images/want.svg","img_1":"images/i.svg","img_2":"images/food.svg",)"
                R"("img_3":"images/want-2.svg"}}})"));

        // The fake drawings tell no size.
        const char* images = R"([{"id": "img_0", "path": "images/want.svg", "content_type": "image/svg+xml"},
            {"id": "img_1", "path": "images/i.svg", "content_type": "image/svg+xml"},
            {"id": "img_2", "path": "images/food.svg", "content_type": "image/svg+xml"},
            {"id": "img_3", "path": "images/want-2.svg", "content_type": "image/svg+xml"}])";
        // The root board carries the profile's name; every board its language.
        Json home = Json::parse(R"~({"format": "open-board-0.1", "id": "p1-home", "locale": "de", "name": "Kids board",
          "ext_kalvo_page_name": "Home", "buttons": [
            {"id": "b-i", "label": "I", "background_color": "rgb(255,217,102)", "image_id": "img_1"},
            {"id": "b-food", "label": "Food", "background_color": "rgb(232,232,232)", "image_id": "img_2",
             "load_board": {"id": "p2-food", "path": "boards/p2-food.obf"}},
            {"id": "b-want", "label": "want", "background_color": "rgb(147,196,125)", "image_id": "img_0"},
            {"id": "b-hi", "label": "hi", "vocalization": "hello there", "background_color": "rgb(234,165,200)",
             "hidden": true}],
          "grid": {"rows": 2, "columns": 3, "order": [["b-i", "b-food", null], ["b-want", null, "b-hi"]]}})~");
        // The home and the empty board carry the same list of all four package images.
        home["images"] = Json::parse(images);
        // Board files are indented by two spaces, so the text must match member for member.
        // Buttons sort by row, then column: I (0,0), Food (0,1), want (1,0), hi (1,2); the grid is
        // 2 x 3, one more than the highest row and column, with null where no button is. The
        // colour keys people, folder, verb and social become fixed rgb values, and the profile,
        // seeded without a language, still gives locale "de".
        QCOMPARE(QString::fromUtf8(p.bytes["boards/p1-home.obf"]), QString::fromStdString(home.dump(2)));

        // A page without buttons still gets a 1 x 1 grid of one null cell; a board other than the
        // root carries its page name as name.
        Json empty = Json::parse(R"({"format": "open-board-0.1", "id": "p3-empty", "locale": "de", "name": "Empty",
            "buttons": [],
            "grid": {"rows": 1, "columns": 1, "order": [[null]]}})");
        empty["images"] = Json::parse(images);
        QCOMPARE(QString::fromUtf8(p.bytes["boards/p3-empty.obf"]), QString::fromStdString(empty.dump(2)));
    }

    void buttonMembers_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("speakText");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("colorKey");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("expected");
        // Each row seeds one button "b" and compares its exported JSON. The rows show the rules:
        // vocalization appears only when the speak text is not empty and differs from the label;
        // load_board needs both kind folder and a target; an unknown colour key gets the noun
        // colour rgb(246,178,107); a photo path outside the asset store adds no image_id.
        const auto row = [](const char* name, const char* label, const char* speak, const char* kind,
                            const char* target, const char* colorKey, const char* symbol, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(label) << QString::fromUtf8(speak) << QString::fromUtf8(kind)
                                << QString::fromUtf8(target) << QString::fromUtf8(colorKey) << QString::fromUtf8(symbol)
                                << QByteArray(expected);
        };
        row("spoken text equals the label", "yes", "yes", "word", "", "noun", "",
            R"~({"id":"b","label":"yes","background_color":"rgb(246,178,107)"})~");
        row("spoken text empty", "yes", "", "word", "", "noun", "",
            R"~({"id":"b","label":"yes","background_color":"rgb(246,178,107)"})~");
        row("empty label, spoken text", "", "psst", "word", "", "noun", "",
            R"~({"id":"b","label":"","vocalization":"psst","background_color":"rgb(246,178,107)"})~");
        row("folder without a target", "go", "go", "folder", "", "folder", "",
            R"~({"id":"b","label":"go","background_color":"rgb(232,232,232)"})~");
        // A word button with a target page is exported without a link.
        row("word with a target", "go", "go", "word", "p-home", "noun", "",
            R"~({"id":"b","label":"go","background_color":"rgb(246,178,107)"})~");
        row("unknown colour key counts as noun", "x", "x", "word", "", "purple", "",
            R"~({"id":"b","label":"x","background_color":"rgb(246,178,107)"})~");
        row("negation colour", "no", "no", "word", "", "negation", "",
            R"~({"id":"b","label":"no","background_color":"rgb(224,102,102)"})~");
        row("photo: no image", "me", "me", "word", "", "noun", "/photos/me.jpg",
            R"~({"id":"b","label":"me","background_color":"rgb(246,178,107)"})~");
    }
    void buttonMembers() {
        QFETCH(QString, label);
        QFETCH(QString, speakText);
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, colorKey);
        QFETCH(QString, symbol);
        QFETCH(QByteArray, expected);
        const QString profile = seedProfile(QStringLiteral("P"), {{"p-home", "Home"}});
        // An empty target column stands for no target at all.
        addButton({.id = "b",
                   .pageId = "p-home",
                   .label = label,
                   .speakText = speakText,
                   .symbolPath = symbol,
                   .colorKey = colorKey,
                   .kind = kind,
                   .targetPageId = target.isEmpty() ? std::nullopt : std::optional<QString>(target)});
        const Json board = exportPackage(profile).json("boards/p-home.obf");
        // The first button dumped compactly, in the exporter's member order.
        QCOMPARE(QByteArray::fromStdString(board["buttons"][0].dump()), expected);
    }

    // The grid holds exactly rows x columns cells; it is built from the buttons, never from the extent alone.
    void grid_data() {
        QTest::addColumn<QList<QPoint>>("positions"); // (column, row) of buttons b0, b1, ... in store order
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("cells"); // "row,col=id" of every non-null cell
        QTest::addColumn<QStringList>("sorted");
        // Rows 0 to 3 and columns 0 to 5 give a 4 x 6 grid; sorting by row, then column lists b1
        // (0,0), b2 (2,1), b0 (3,5).
        QTest::newRow("rows 0-3 and columns 0-5")
            << QList<QPoint>{{5, 3}, {0, 0}, {1, 2}} << 4 << 6 << QStringList{"0,0=b1", "2,1=b2", "3,5=b0"}
            << QStringList{"b1", "b2", "b0"};
        // Tied buttons keep store order, b0 first, and the cell keeps b1, written last.
        QTest::newRow("a shared cell holds the later button")
            << QList<QPoint>{{0, 0}, {0, 0}} << 1 << 1 << QStringList{"0,0=b1"} << QStringList{"b0", "b1"};
        // Only the extent sets the size: one button in column 9,999 makes a row of 10,000 cells.
        QTest::newRow("one button at column 9,999")
            << QList<QPoint>{{9999, 0}} << 1 << 10000 << QStringList{"0,9999=b0"} << QStringList{"b0"};
        // The button at (-1,-1) sorts first but lies in no cell and leaves the extent at 1 x 3.
        QTest::newRow("a negative position is in no cell")
            << QList<QPoint>{{2, 0}, {-1, -1}} << 1 << 3 << QStringList{"0,2=b0"} << QStringList{"b1", "b0"};
    }
    void grid() {
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, sorted);
        const QString profile = seedProfile(QStringLiteral("P"), {{"p-home", "Home"}});
        // QPoint x is the column and y the row.
        for (int i = 0; i < positions.size(); ++i)
            addButton({.id = QStringLiteral("b%1").arg(i),
                       .pageId = "p-home",
                       .row = positions[i].y(),
                       .col = positions[i].x()});
        const Json board = exportPackage(profile).json("boards/p-home.obf");
        QCOMPARE(board["grid"]["rows"].get<int>(), rows);
        QCOMPARE(board["grid"]["columns"].get<int>(), columns);
        const Json& order = board["grid"]["order"];
        // The order array has exactly rows rows, each of exactly columns cells.
        QCOMPARE(int(order.size()), rows);
        QStringList got;
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(int(order[r].size()), columns);
            for (int c = 0; c < columns; ++c)
                if (!order[r][c].is_null())
                    got << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(QString::fromStdString(order[r][c]));
        }
        QCOMPARE(got, cells);
        QStringList ids;
        for (const auto& b : board["buttons"])
            ids << QString::fromStdString(b["id"]);
        QCOMPARE(ids, sorted);
    }

    void exportFailures_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<int>("pages");
        // pages 0 means a profile with no board at all.
        QTest::newRow("a profile without a board") << "" << qint64(0) << 0;
        // Unlike a photo path that is gone, which is left out, a symbol path the asset store lacks
        // fails the whole export.
        QTest::newRow("a symbol that is not shipped") << "assets/symbols/mulberry/gone.svg" << qint64(0) << 1;
        // A button at row 1,000,000, column 1 makes a 1,000,001 x 2 grid, past a million cells.
        QTest::newRow("a page of more than a million cells") << "" << qint64(1'000'000) << 1;
        // rows = row + 1 would not fit in qint64; the export must still fail.
        QTest::newRow("the largest row there is") << "" << std::numeric_limits<qint64>::max() << 1;
        // Row 299,999, column 1 on each of two pages: 300,000 x 2 = 600,000 cells each, 1,200,000
        // together, so the limit holds for the whole package, not only per page.
        QTest::newRow("pages of more than a million cells together") << "" << qint64(299'999) << 2;
    }
    void exportFailures() {
        QFETCH(QString, symbol);
        QFETCH(qint64, row);
        QFETCH(int, pages);
        // The id only when no board is seeded; otherwise seedProfile returns a new one.
        QString profile = QStringLiteral("lonely");
        if (pages == 0) {
            await(_db->profiles.insert(ProfilesCompanion{.id = profile, .name = "Lonely"}));
        } else {
            // Two pages are seeded in every case; pages says how many get a button, the rest stay
            // empty.
            profile = seedProfile(QStringLiteral("P"), {{"p1", "One"}, {"p2", "Two"}});
            for (int i = 1; i <= pages; ++i)
                addButton({.id = QStringLiteral("b%1").arg(i),
                           .pageId = QStringLiteral("p%1").arg(i),
                           .row = row,
                           .col = 1,
                           .symbolPath = symbol});
        }
        QVERIFY(!failureOf(service().exportProfileAsObz(profile)).isEmpty());
    }

    // ---- Import

    void importSingleBoardWithoutIdOrName() {
        // Seven buttons in a board with neither id nor name; ids are numbers, text or missing.
        const QString id = importBytes(json(R"~({"buttons": [
            {"id": 1, "label": "a"}, {"label": "b", "vocalization": "bee"}, {"id": "x", "label": "c", "hidden": true},
            {"id": 4, "label": "d", "vocalization": ""}, {"id": 5}, {"id": 6, "label": "f", "hidden": false},
            {"id": 7, "label": "g", "image_id": "i1", "background_color": "rgb(1,2,3)", "label_color": "white"}]})~"),
                                       QStringLiteral("board.obf"), QStringLiteral("fr"));
        const Profile profile = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
        QCOMPARE(profile.name, QStringLiteral("board")); // after the file
        QCOMPARE(profile.languageCode, QStringLiteral("fr"));
        QCOMPARE(profile.gridRows, 4); // other settings take the store's defaults
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(board.name, QStringLiteral("board"));
        const auto pages = pagesOf(id);
        QCOMPARE(pages.size(), size_t(1));
        QCOMPARE(board.rootPageId, pages[0].id);
        // The page's name stays empty: the board has none, and only profile and board fall back to
        // the file's name.
        QCOMPARE(pages[0].name, QString());

        // With no grid, buttons fill rows of six in array order, so the seventh, g, starts row 1;
        // the button with neither id nor label is placed too, with an empty label.
        QCOMPARE(placements(), (QStringList{"a@0,0", "b@0,1", "c@0,2", "d@0,3", "@0,4", "f@0,5", "g@1,0"}));
        auto b = buttonsByLabel();
        // Speak text is the vocalization; when that is empty or missing it falls back to the
        // label, as for d, and stays empty when both are missing.
        QCOMPARE(b["b"].speakText, QStringLiteral("bee"));
        QCOMPARE(b["d"].speakText, QStringLiteral("d"));
        QCOMPARE(b[""].speakText, QString());
        QCOMPARE(b["c"].hidden, true);
        QCOMPARE(b["f"].hidden, false);
        // Every button is a word with colour key noun and no symbol path, and its stored id is a
        // new random (version 4) UUID whatever id the file gave.
        for (const auto& [label, button] : b) {
            QCOMPARE(button.pageId, pages[0].id);
            QCOMPARE(button.kind, QStringLiteral("word"));
            QCOMPARE(button.colorKey, QStringLiteral("noun"));
            QCOMPARE(button.symbolPath, QString());
            QCOMPARE(QUuid::fromString(button.id).version(), QUuid::Random);
        }
    }

    // The profile is named as the person knows the file: a package by its own name or the file's, a single board
    // by its name or the file's; then the root board's name, then "OBF Import".
    void profileName_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        const char* board = R"({"name": "Home page"})";
        // The package's own name wins over the file's, whatever folders the path holds.
        QTest::newRow("the package's own name")
            << package(R"({"name": "Kim’s words", "root": "a", "paths": {"boards": {"a": "a"}}})", {{"a", board}})
            << "/home/kim/Downloads/export (3).obz" << "Kim’s words";
        // A name of only spaces counts as none, so the file's name without its extension is used.
        QTest::newRow("a package without a name: the file's")
            << package(R"({"name": " ", "root": "a", "paths": {"boards": {"a": "a"}}})", {{"a", board}})
            << "Core 24.obz" << "Core 24";
        // ".obz" leaves an empty base name, so the root board's name follows.
        QTest::newRow("neither: the root board's")
            << package(R"({"root": "a", "paths": {"boards": {"a": "a"}}})", {{"a", board}}) << ".obz"
            << "Home page";
        // A single board's own name wins over the file's "core".
        QTest::newRow("a board's own name") << json(board) << "core.obf"
                                            << "Home page";
        // No name anywhere and an empty base name.
        QTest::newRow("nothing at all") << json("{}") << ".obf"
                                        << "OBF Import";
    }
    void profileName() {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        const QString id = importBytes(data, fileName);
        QCOMPARE(await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id))).name, name);
        // The board row is named like the profile.
        QCOMPARE(await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id))).name, name);
    }

    // The root board's locale chooses the language when the catalogue has it; its grid chooses the grid size
    // when the talker can show it.
    void languageAndGrid_data() {
        QTest::addColumn<QByteArray>("rootExtra");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // Defaults: the caller's "fr" and the store's 4 x 6 grid.
        QTest::newRow("nothing: the caller's language, default grid") << QByteArray() << "fr" << 4 << 6;
        // en_US and de-DE lose their region, while zh-HK maps to Cantonese; a three-letter code
        // maps to its two-letter form.
        QTest::newRow("en_US") << QByteArray(R"("locale": "en_US")") << "en" << 4 << 6;
        QTest::newRow("de-DE") << QByteArray(R"("locale": "de-DE")") << "de" << 4 << 6;
        QTest::newRow("zh-HK is Cantonese") << QByteArray(R"("locale": "zh-HK")") << "yue" << 4 << 6;
        QTest::newRow("a three-letter code") << QByteArray(R"("locale": "deu")") << "de" << 4 << 6;
        // A code the catalogue lacks, or a locale that is not a string, leaves the caller's
        // language.
        QTest::newRow("not in the catalogue") << QByteArray(R"("locale": "tlh")") << "fr" << 4 << 6;
        QTest::newRow("a locale that is not text") << QByteArray(R"("locale": 5)") << "fr" << 4 << 6;
        // The grid is taken when rows are a number up to 10 and columns a number up to 12; zero,
        // too many or text rows and columns fall back to 4 x 6, never half of each.
        QTest::newRow("a grid that fits") << QByteArray(R"("grid": {"rows": 3, "columns": 5, "order": []})") << "fr"
                                          << 3 << 5;
        QTest::newRow("the largest grid") << QByteArray(R"("grid": {"rows": 10, "columns": 12})") << "fr" << 10 << 12;
        QTest::newRow("too many rows") << QByteArray(R"("grid": {"rows": 11, "columns": 4})") << "fr" << 4 << 6;
        QTest::newRow("too many columns") << QByteArray(R"("grid": {"rows": 2, "columns": 13})") << "fr" << 4 << 6;
        QTest::newRow("no rows") << QByteArray(R"("grid": {"rows": 0, "columns": 4})") << "fr" << 4 << 6;
        QTest::newRow("rows as text") << QByteArray(R"("grid": {"rows": "3", "columns": 4})") << "fr" << 4 << 6;
    }
    void languageAndGrid() {
        QFETCH(QByteArray, rootExtra);
        QFETCH(QString, language);
        QFETCH(int, rows);
        QFETCH(int, columns);
        // For instance {"name": "root", "locale": "en_US"}; the empty row gives {"name": "root"}.
        const QByteArray root = "{\"name\": \"root\"" + (rootExtra.isEmpty() ? "" : ", " + rootExtra) + "}";
        // Another board's locale and grid have no say.
        const QString id = importBytes(
            package(R"({"root": "r", "paths": {"boards": {"o": "o", "r": "r"}}})",
                    {{"r", root}, {"o", json(R"({"locale": "es", "grid": {"rows": 2, "columns": 2}})")}}),
            QStringLiteral("p.obz"), QStringLiteral("fr"));
        const Profile profile = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
        QCOMPARE(profile.languageCode, language);
        QCOMPARE(profile.gridRows, rows);
        QCOMPARE(profile.gridCols, columns);
    }

    void importPlacement_data() {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QStringList>("placements");
        QTest::newRow("no grid: six per row in array order")
            << json(R"({"buttons": [{"label": "a"}, {"label": "b"}, {"label": "c"}, {"label": "d"}, {"label": "e"},
                                    {"label": "f"}, {"label": "g"}, {"label": "h"}]})")
            << QStringList{"a@0,0", "b@0,1", "c@0,2", "d@0,3", "e@0,4", "f@0,5", "g@1,0", "h@1,1"};
        // Cells place a at (1,0) and b at (0,1); c, in no cell, falls back to its array index 1,
        // which is (0,1), and shares b's cell.
        QTest::newRow("a partial grid: the rest by index, even on a taken cell")
            << json(R"({"grid": {"rows": 2, "columns": 2, "order": [[null, "b"], ["a"]]},
                       "buttons": [{"id": "a", "label": "a"}, {"id": "c", "label": "c"}, {"id": "b", "label": "b"}]})")
            << QStringList{"a@1,0", "c@0,1", "b@0,1"};
        // Ids meet cells by their text: cell 1 finds id "1", cell "0" finds id 0, and 2.5 finds
        // 2.5 in row 1, column 2.
        QTest::newRow("numeric ids meet numeric and text cells")
            << json(R"({"grid": {"order": [[1, "0"], [null, null, 2.5]]},
                       "buttons": [{"id": 0, "label": "zero"}, {"id": "1", "label": "one"}, {"id": 2.5, "label": "x"}]})")
            << QStringList{"zero@0,1", "one@0,0", "x@1,2"};
        // An object id meets a cell holding the same object, placing a at (0,1); b's {"n": [1]}
        // differs, so b falls back to index 1, also (0,1).
        QTest::newRow("ids that are objects meet equal cells") << json(R"({"grid": {"order": [[null, {"n": [1, "x"]}]]},
                       "buttons": [{"id": {"n": [1, "x"]}, "label": "a"}, {"id": {"n": [1]}, "label": "b"}]})")
                                                               << QStringList{"a@0,1", "b@0,1"};
        // Cells are read row by row, so the last of (0,0), (0,1) and (1,0) holds: a lands at
        // (1,0).
        QTest::newRow("a later cell with the same id wins")
            << json(R"({"grid": {"order": [["a", "a"], ["a"]]}, "buttons": [{"id": "a", "label": "a"}]})")
            << QStringList{"a@1,0"};
        // Null members count as missing: no name, no id, not hidden; a grid with rows but no order
        // leaves placement by index.
        QTest::newRow("a grid without order, null members")
            << json(R"({"name": null, "grid": {"rows": 9}, "buttons": [{"id": null, "label": "a", "hidden": null}]})")
            << QStringList{"a@0,0"};
    }
    // Values nested this deep are read without recursion; ids that are arrays or objects compare by their text.
    void deepNestingIsHarmless() {
        // 100,000 brackets deep, in three places: a member the import ignores, a grid cell and a
        // button id.
        const int depth = 100'000;
        const QByteArray deep = QByteArray(depth, '[') + QByteArray(depth, ']');
        importBytes("{\"license\": " + deep + ", \"grid\": {\"order\": [[" + deep +
                        "]]}, \"buttons\": [{\"id\": " + deep + ", \"label\": \"deep\"}, {\"label\": \"next\"}]}",
                    QStringLiteral("deep.obf"));
        // The deep id's text equals the deep cell's text, so "deep" lands at (0,0); "next",
        // without id, takes index 1.
        QCOMPARE(placements(), (QStringList{"deep@0,0", "next@0,1"}));
    }

    void importPlacement() {
        QFETCH(QByteArray, board);
        QFETCH(QStringList, placements);
        importBytes(board, QStringLiteral("b.obf"));
        QCOMPARE(this->placements(), placements);
    }

    // What real files plainly mean is read as meant.
    void tolerance_data() {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QStringList>("buttons"); // label@row,col, "hidden" when hidden
        // Numeric board ids, fractional ones too, are accepted, while a boolean id fails
        // (badInputWritesNothing).
        QTest::newRow("a numeric board id") << json(R"({"id": 12, "buttons": [{"id": 1, "label": "a"}]})")
                                            << QStringList{"a@0,0"};
        QTest::newRow("a fractional board id") << json(R"({"id": 1.5, "buttons": [{"label": "a"}]})")
                                               << QStringList{"a@0,0"};
        // A null row of the order keeps its row number but holds nothing: x lands in row 1, y in
        // row 3, column 1.
        QTest::newRow("null rows of the grid are empty rows")
            << json(R"({"grid": {"order": [null, ["x"], null, [null, "y"]]},
                       "buttons": [{"id": "x", "label": "x"}, {"id": "y", "label": "y"}]})")
            << QStringList{"x@1,0", "y@3,1"};
        // Numeric labels are kept as their text; boolean and array labels fail the import.
        QTest::newRow("numeric labels") << json(R"({"buttons": [{"label": 7}, {"label": -2}, {"label": 0.5}]})")
                                        << QStringList{"7@0,0", "-2@0,1", "0.5@0,2"};
        // hidden given as text is read without regard to case; other text, such as "yes", fails
        // the import.
        QTest::newRow("quoted booleans for hidden")
            << json(R"({"buttons": [{"label": "a", "hidden": "true"}, {"label": "b", "hidden": "false"},
                                    {"label": "c", "hidden": "TRUE"}]})")
            << QStringList{"a@0,0 hidden", "b@0,1", "c@0,2 hidden"};
    }
    void tolerance() {
        QFETCH(QByteArray, board);
        QFETCH(QStringList, buttons);
        importBytes(board, QStringLiteral("b.obf"));
        QStringList got;
        // " hidden" is appended for hidden buttons.
        for (const auto& b : await(_db->boardButtons.get()))
            got << QStringLiteral("%1@%2,%3%4").arg(b.label).arg(b.row).arg(b.col).arg(b.hidden ? " hidden" : "");
        QCOMPARE(got, buttons);
    }

    void importLinks() {
        // The manifest lists drinks, home, gone and food; gone has no entry and is skipped, and
        // boards/7.obf, absent from the manifest, yields no page. The board's own "id" member
        // plays no part: links resolve through the manifest's keys and paths.
        const QByteArray zip = package(
            R"({"format": "open-board-0.1", "root": "boards/home.obf", "paths": {"boards": {
                "drinks": "boards/drinks.obf", "home": "boards/home.obf", "gone": "boards/gone.obf",
                "food": "boards/food.obf"}, "images": {"1": "images/x.png"}}})",
            {{"boards/home.obf", json(R"({"id": "ignored", "name": "Home", "buttons": [
                 {"id": 1, "label": "by id", "load_board": {"id": "food", "path": "boards/unrelated.obf"}},
                 {"id": 2, "label": "by path", "load_board": {"path": "boards/drinks.obf"}},
                 {"id": 3, "label": "id not kept, path kept", "load_board": {"id": "gone", "path": "boards/food.obf"}},
                 {"id": 4, "label": "to a missing board", "load_board": {"id": "gone", "path": "boards/gone.obf"}},
                 {"id": 5, "label": "remote", "load_board": {"name": "x", "url": "example.com/b.obf"}},
                 {"id": 6, "label": "numeric id", "load_board": {"id": 7}}]})")},
             {"boards/food.obf",
              json(R"({"name": "Food", "buttons": [{"label": "back", "load_board": {"id": "home"}}]})")},
             {"boards/drinks.obf", json(R"({"name": "Drinks"})")},
             {"boards/7.obf", json(R"({"name": "Seven"})")}});
        // No package name and no root locale: the profile is named after the file and speaks the
        // caller's "de".
        const QString id = importBytes(zip, QStringLiteral("links.obz"), QStringLiteral("de"));

        const Profile profile = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
        QCOMPARE(profile.name, QStringLiteral("links"));
        QCOMPARE(profile.languageCode, QStringLiteral("de"));
        const auto pages = pagesOf(id);
        QMap<QString, QString> pageByName;
        QStringList names;
        for (const auto& p : pages) {
            pageByName.insert(p.name, p.id);
            names << p.name;
        }
        QCOMPARE(names, (QStringList{"Drinks", "Home", "Food"})); // manifest order; missing entries skipped
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        QCOMPARE(board.rootPageId, pageByName["Home"]);
        QCOMPARE(board.name, QStringLiteral("links"));

        auto b = buttonsByLabel();
        const auto targetOf = [&](const char* label) { return b[QString::fromUtf8(label)].targetPageId; };
        // A load_board id that is a manifest key wins over its path.
        QCOMPARE(targetOf("by id"), std::optional(pageByName["Food"]));
        QCOMPARE(targetOf("by path"), std::optional(pageByName["Drinks"]));
        // An id no page answers to falls back to the path.
        QCOMPARE(targetOf("id not kept, path kept"), std::optional(pageByName["Food"]));
        QCOMPARE(targetOf("back"), std::optional(pageByName["Home"]));
        // A link to a missing board, a remote url or an id that is no manifest key leaves a plain
        // word with the noun colour.
        for (const char* word : {"to a missing board", "remote", "numeric id"}) {
            QCOMPARE(targetOf(word), std::nullopt);
            QCOMPARE(b[word].kind, QStringLiteral("word"));
            QCOMPARE(b[word].colorKey, QStringLiteral("noun"));
        }
        // A resolved link makes the button a folder with the folder colour.
        QCOMPARE(b["by path"].kind, QStringLiteral("folder"));
        QCOMPARE(b["by path"].colorKey, QStringLiteral("folder"));
    }

    void importRootChoice_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("rootName");
        // The root is matched against the board paths, not the keys.
        QTest::newRow("the member whose path is root")
            << json(R"({"root": "boards/b.obf", "paths": {"boards": {"a": "boards/a.obf", "b": "boards/b.obf"}}})")
            << "B";
        // A root that matches no board falls back to the first board listed.
        QTest::newRow("root names no member: the first")
            << json(R"({"root": "boards/x.obf", "paths": {"boards": {"a": "boards/a.obf", "b": "boards/b.obf"}}})")
            << "A";
        // The repeated key "a" stays first but ends with path boards/a.obf, so both boards import
        // and b is still found as root by its path.
        QTest::newRow("a repeated key keeps its place and takes the last path")
            << json(R"({"root": "boards/b.obf", "paths": {"boards": {"a": "boards/x.obf", "b": "boards/b.obf",
                                                                     "a": "boards/a.obf"}}})")
            << "B";
    }
    void importRootChoice() {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, rootName);
        const QString id = importBytes(package(manifest.constData(), {{"boards/a.obf", json(R"({"name": "A"})")},
                                                                      {"boards/b.obf", json(R"({"name": "B"})")}}),
                                       QStringLiteral("p.obz"));
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), id)));
        const auto pages = pagesOf(id);
        // Each distinct board entry is one page.
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.id == board.rootPageId; })->name,
                 rootName);
    }

    void packageDetection_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("zipped");
        QTest::addColumn<bool>("imports");
        // A ZIP is expected when the extension is obz or zip in any case, or the bytes begin with
        // "PK"; anything else is read as one board. A plain board named .obz is therefore
        // unpacked, and fails.
        QTest::newRow("board.OBZ is a package") << "board.OBZ" << true << true;
        QTest::newRow("board.obf that begins with PK is a package") << "board.obf" << true << true;
        QTest::newRow("a package named .zip") << "boards.zip" << true << true;
        QTest::newRow("a board named .obz is not a package") << "board.obz" << false << false;
        QTest::newRow("a board without extension") << "board" << false << true;
    }
    void packageDetection() {
        QFETCH(QString, fileName);
        QFETCH(bool, zipped);
        QFETCH(bool, imports);
        const QByteArray board = json(R"({"id": "b", "name": "Board", "buttons": [{"label": "hi"}]})");
        const QByteArray data =
            zipped ? package(R"({"root": "b.obf", "paths": {"boards": {"b": "b.obf"}}})", {{"b.obf", board}}) : board;
        QCOMPARE(failureOf(service().importObfOrObz(data, fileName, QStringLiteral("en"))).isEmpty(), imports);
        // size_t(imports) is 1 when the import should succeed, else 0.
        QCOMPARE(buttonsByLabel().count(QStringLiteral("hi")), size_t(imports));
    }

    void badInputWritesNothing_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("data");
        const char* manifest = R"({"root": "boards/a.obf", "paths": {"boards": {"a": "boards/a.obf"}}})";
        const auto withBoard = [&](const char* board) { return package(manifest, {{"boards/a.obf", json(board)}}); };
        const auto single = [](const char* board) { return json(board); };

        // The rows go through the layers in turn: the archive, the manifest's members, each
        // board's JSON, then board and button members of the wrong type.
        QTest::newRow("not a ZIP") << "a.obz" << json("just some text, long enough");
        const QByteArray good = withBoard(R"({"name": "A"})");
        // Cutting the last 30 bytes removes the archive's closing record.
        QTest::newRow("a truncated ZIP") << "a.obz" << good.left(good.size() - 30);
        QTest::newRow("no manifest") << "a.obz" << writeZip({{"boards/a.obf", json(R"({"name": "A"})")}});
        QTest::newRow("manifest not JSON") << "a.obz" << package("{\"root\": ");
        QTest::newRow("manifest not an object") << "a.obz" << package(R"(["boards/a.obf"])");
        QTest::newRow("manifest without root") << "a.obz" << package(R"({"paths": {"boards": {"a": "a.obf"}}})");
        QTest::newRow("root not a string") << "a.obz" << package(R"({"root": 1, "paths": {"boards": {"a": "a"}}})");
        QTest::newRow("manifest without paths") << "a.obz" << package(R"({"root": "a"})");
        QTest::newRow("paths not an object") << "a.obz" << package(R"({"root": "a", "paths": ["a"]})");
        QTest::newRow("paths without boards") << "a.obz" << package(R"({"root": "a", "paths": {"images": {}}})");
        QTest::newRow("boards not an object") << "a.obz" << package(R"({"root": "a", "paths": {"boards": "a"}})");
        QTest::newRow("a board path not a string")
            << "a.obz" << package(R"({"root": "a", "paths": {"boards": {"a": 1}}})");
        QTest::newRow("no boards at all") << "a.obz" << package(R"({"root": "a", "paths": {"boards": {}}})");
        // Unlike a missing board that is not the root, which is skipped (importLinks), a missing
        // root board fails the import.
        QTest::newRow("root board missing from the package")
            << "a.obz"
            << package(R"({"root": "boards/a.obf", "paths": {"boards": {"b": "boards/b.obf", "a": "boards/a.obf"}}})",
                       {{"boards/b.obf", json(R"({"name": "B"})")}});
        QTest::newRow("a board that is not JSON") << "a.obz" << withBoard(R"({"name": "A",)");
        QTest::newRow("a board that is an array") << "a.obz" << withBoard(R"([{"name": "A"}])");
        QTest::newRow("a board with invalid UTF-8")
            << "a.obz" << package(manifest, {{"boards/a.obf", QByteArray("{\"name\": \"\xff\xfe\"}")}});
        QTest::newRow("a board with trailing garbage") << "a.obz" << withBoard(R"({"name": "A"} {})");
        QTest::newRow("single file not JSON") << "a.obf" << single("hello");
        QTest::newRow("single file a JSON array") << "a.obf" << single("[]");
        // A boolean id or a numeric name fails, while numeric ids and null names pass (tolerance,
        // importPlacement).
        QTest::newRow("single file with a boolean id") << "a.obf" << single(R"({"id": true})");
        QTest::newRow("numeric name") << "a.obf" << single(R"({"name": 5})");
        QTest::newRow("buttons not an array") << "a.obf" << single(R"({"buttons": {"a": {}}})");
        QTest::newRow("a button not an object") << "a.obf" << single(R"({"buttons": [{"label": "ok"}, "b"]})");
        QTest::newRow("a boolean label") << "a.obf" << single(R"({"buttons": [{"label": true}]})");
        QTest::newRow("a label that is an array") << "a.obf" << single(R"({"buttons": [{"label": ["a"]}]})");
        QTest::newRow("a numeric vocalization") << "a.obf" << single(R"({"buttons": [{"vocalization": 5}]})");
        QTest::newRow("a string hidden other than true or false")
            << "a.obf" << single(R"({"buttons": [{"hidden": "yes"}]})");
        QTest::newRow("a numeric hidden") << "a.obf" << single(R"({"buttons": [{"hidden": 1}]})");
        QTest::newRow("load_board a string") << "a.obf" << single(R"({"buttons": [{"load_board": "boards/b.obf"}]})");
        QTest::newRow("grid not an object") << "a.obf" << single(R"({"grid": [[null]]})");
        QTest::newRow("order not an array") << "a.obf" << single(R"({"grid": {"order": "a"}})");
        QTest::newRow("a row of order not an array") << "a.obf" << single(R"({"grid": {"order": [["a"], "b"]}})");
        QTest::newRow("a row of order an object") << "a.obf" << single(R"({"grid": {"order": [{"a": 1}]}})");
        // Entry 0 is the board, since package() appends the manifest last; it is made to claim
        // 100u << 20 = 104,857,600 bytes once unpacked.
        QByteArray bomb = withBoard(R"({"name": "A"})");
        test::setDeclaredSize(bomb, 0, 100u << 20);
        QTest::newRow("an entry that would inflate to 100 MB") << "a.obz" << bomb;
        // A later board's fault undoes the earlier ones: nothing is half-imported.
        QTest::newRow("a fault in the last board")
            << "a.obz"
            << package(R"({"root": "a.obf", "paths": {"boards": {"a": "a.obf", "b": "b.obf"}}})",
                       {{"a.obf", json(R"({"name": "A", "buttons": [{"label": "fine"}]})")},
                        {"b.obf", json(R"({"buttons": [{"label": "fine"}, {"hidden": 1}]})")}});
    }
    void badInputWritesNothing() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, data);
        // failureOf yields the error text, empty when the call succeeded.
        const QString error = failureOf(service().importObfOrObz(data, fileName, QStringLiteral("en")));
        QVERIFY(!error.isEmpty());
        QVERIFY(storeIsEmpty());
    }

    // A manifest may name one entry under many keys: the entry is read once and the keys are names of one page.
    void oneEntryUnderManyNames() {
        // Keys a, a2 and a3 all name boards/a.obf, so they make one page A, and links to a2 and a3
        // both land there.
        const QString id = importBytes(
            package(R"({"root": "boards/a.obf", "paths": {"boards": {
                        "a": "boards/a.obf", "b": "boards/b.obf", "a2": "boards/a.obf", "a3": "boards/a.obf"}}})",
                    {{"boards/a.obf", json(R"({"name": "A", "buttons": [{"label": "to a3", "load_board": {"id": "a3"}},
                                                                      {"label": "to b", "load_board": {"id": "b"}}]})")},
                     {"boards/b.obf", json(R"({"name": "B", "buttons": [{"label": "to a2",
                                                                      "load_board": {"id": "a2"}}]})")}}),
            QStringLiteral("aliases.obz"));
        const auto pages = pagesOf(id);
        QCOMPARE(pages.size(), size_t(2));
        QMap<QString, QString> pageByName{{pages[0].name, pages[0].id}, {pages[1].name, pages[1].id}};
        auto b = buttonsByLabel();
        // Three buttons: A's two are stored once, not once per key.
        QCOMPARE(b.size(), size_t(3));
        QCOMPARE(b["to a3"].targetPageId, std::optional(pageByName["A"]));
        QCOMPARE(b["to a2"].targetPageId, std::optional(pageByName["A"]));
        QCOMPARE(b["to b"].targetPageId, std::optional(pageByName["B"]));
    }

    // 128 KB whose manifest names one large board under thousands of keys once drove the import past 7 GB.
    void duplicateKeyPackageIsRefusedQuickly() {
        // One board of 100,000 identical buttons.
        QByteArray board = "{\"name\": \"big\", \"buttons\": [";
        for (int i = 0; i < 100'000; ++i)
            board += i ? ",{\"label\": \"word\"}" : "{\"label\": \"word\"}";
        board += "]}";
        QByteArray manifest = "{\"root\": \"boards/big.obf\", \"paths\": {\"boards\": {";
        // 12,000 keys, every one naming the same board.
        for (int i = 0; i < 12'000; ++i)
            manifest += (i ? ",\"" : "\"") + QByteArray::number(i) + "\": \"boards/big.obf\"";
        manifest += "}}}";
        const QByteArray zip = package(manifest.constData(), {{"boards/big.obf", board}});
        // Repeated text compresses well, so the whole package stays within 128 KB.
        QVERIFY2(zip.size() <= 128 * 1024, qPrintable(QString::number(zip.size())));

        // How quickly is measured in the benchmarks; here only that it is refused, and not after the gigabytes.
        const QString error = failureOf(service().importObfOrObz(zip, QStringLiteral("dup.obz"), QStringLiteral("en")));
        // The limit counts keys, not distinct entries: 12,000 keys pass 5000 though only one entry
        // is named.
        QCOMPARE(error, QStringLiteral("The file is too large to import: the manifest names more than 5000 boards"));
        QVERIFY(storeIsEmpty());
    }

    void limits_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        const auto emptyButtons = [](int count) {
            QByteArray b = "{\"buttons\": [";
            for (int i = 0; i < count; ++i)
                b += i ? ",{}" : "{}";
            return b + "]}";
        };
        // 250,000 plus 250,001 buttons make 500,001, past the limit for the whole package, though
        // each board alone stays under it.
        QTest::newRow("more than 500,000 buttons over two boards")
            << package(R"({"root": "a", "paths": {"boards": {"a": "a", "b": "b"}}})",
                       {{"a", emptyButtons(250'000)}, {"b", emptyButtons(250'001)}})
            << "p.obz"
            << "The file is too large to import: it has more than 500000 buttons";
        // One row of 1,000,001 cells, all naming an id no button has: the cells count, not the
        // buttons.
        QByteArray cells = "{\"grid\": {\"order\": [[";
        for (int i = 0; i <= 1'000'000; ++i)
            cells += i ? ",1" : "1";
        QTest::newRow("a grid naming more than a million cells")
            << cells + "]]}}" << "a.obf"
            << "The file is too large to import: its grids name more than 1000000 cells";
        // Each entry alone is allowed; together they would unpack to more than one import may decode.
        std::vector<ZipEntry> entries;
        // Entries e0 to e8, then the manifest as entry 9, so indexes 0 to 8 below are the nine e
        // entries.
        for (int i = 0; i < 9; ++i)
            entries.push_back({"e" + std::to_string(i), "{}"});
        QByteArray bomb = package(R"({"root": "e0", "paths": {"boards": {"e0": "e0"}}})", entries);
        // Each claims 60u << 20 bytes; nine make 540 MB, past the 512 MB one import may decode.
        for (int i = 0; i < 9; ++i)
            test::setDeclaredSize(bomb, i, 60u << 20);
        QTest::newRow("entries that would unpack to 540 MB together")
            << bomb << "p.obz" << "Refused: the archive would unpack to more than 512.0 MB";
    }
    void limits() {
        QFETCH(QByteArray, data);
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        // Reading half a million buttons takes a while on a busy machine: a generous guard.
        QString failure;
        try {
            // The second argument is the wait limit in milliseconds, two minutes.
            await(service().importObfOrObz(data, fileName, QStringLiteral("en")), 120000);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        // The exception text must match exactly, limit included.
        QCOMPARE(failure, error);
        QVERIFY(storeIsEmpty());
    }

    // Entry names are only keys of the package; none is ever used as a path.
    void hostileEntryNamesAreOnlyKeys() {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // Relative entry names would resolve against the current folder, so it is moved into an
        // empty temporary one.
        QDir::setCurrent(dir.path());
        const QString id = importBytes(
            package(
                R"({"root": "../../up.obf", "paths": {"boards": {"up": "../../up.obf", "abs": "/tmp/kalvo-abs.obf"}}})",
                {{"../../up.obf",
                  json(R"({"name": "Up", "buttons": [{"label": "u", "load_board": {"path": "/tmp/kalvo-abs.obf"}}]})")},
                 {"/tmp/kalvo-abs.obf", json(R"({"name": "Abs"})")}}),
            QStringLiteral("evil.obz"));
        // Restored before any check, since a failing QCOMPARE returns at once and would leave the
        // current folder changed.
        QDir::setCurrent(previous);
        QCOMPARE(pagesOf(id).size(), size_t(2));
        // The link by absolute path resolves like any other manifest path.
        QVERIFY(buttonsByLabel()["u"].targetPageId.has_value());
        // Nothing was written to the current folder or at the absolute path.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/kalvo-abs.obf")));
    }

    void roundTrip() {
        const QString profile = seedKidsBoard();
        const QByteArray obz = await(service().exportProfileAsObz(profile));
        const QString imported = importBytes(obz, QStringLiteral("kalvo_Kids_board.obz"), QStringLiteral("de"));

        const Profile p = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), imported)));
        QCOMPARE(p.name, QStringLiteral("Kids board")); // the manifest's name comes before the file's
        const auto pages = pagesOf(imported);
        QMap<QString, QString> nameOfPage;
        QStringList names;
        for (const auto& page : pages) {
            nameOfPage.insert(page.id, page.name);
            names << page.name;
        }
        // Pages come back in the manifest's order, which follows the pages.
        QCOMPARE(names, (QStringList{"Home", "Food", "Empty"}));
        const Board board = await(_db->boards.getSingle(Query().where(QStringLiteral("profile_id"), imported)));
        QCOMPARE(nameOfPage.value(board.rootPageId), QStringLiteral("Home"));

        // Reads only the original rows, by their page ids, apart from the copies.
        const auto original = await(_db->boardButtons.get(
            Query().whereIn(QStringLiteral("page_id"), std::vector<QString>{"p1-home", "p2-food", "p3-empty"})));
        QCOMPARE(original.size(), size_t(7));
        const QMap<QString, QString> originalPageName{{"p1-home", "Home"}, {"p2-food", "Food"}, {"p3-empty", "Empty"}};
        // Labels are distinct among the seven buttons, so each original finds its copy by label.
        auto copies = buttonsByLabel();
        for (const BoardButton& o : original) {
            const BoardButton& c = copies[o.label];
            QVERIFY2(c.id != o.id, "every record gets a new id");
            QCOMPARE(nameOfPage.value(c.pageId), originalPageName.value(o.pageId));
            QCOMPARE(c.row, o.row);
            QCOMPARE(c.col, o.col);
            // An empty speak text comes back as the label: apple now says "apple".
            QCOMPARE(c.speakText, o.speakText.isEmpty() ? o.label : o.speakText);
            QCOMPARE(c.hidden, o.hidden);
            // The plain service stores no pictures, so no copy has a symbol.
            QCOMPARE(c.symbolPath, QString());
            const bool linked = o.targetPageId.has_value();
            // Only a resolved link makes a folder: b-nowhere, a folder without target, comes back
            // as a word.
            QCOMPARE(c.kind, linked ? QStringLiteral("folder") : QStringLiteral("word"));
            QCOMPARE(c.colorKey, o.colorKey); // the word-class colours of an export name their classes
            // A word-class colour sets colorKey, so no background colour of its own is stored;
            // b-nowhere keeps colour key folder this way.
            QCOMPARE(c.backgroundColor, QString());
            QCOMPARE(c.targetPageId ? nameOfPage.value(*c.targetPageId) : QString(),
                     linked ? originalPageName.value(*o.targetPageId) : QString());
        }
    }


    // ---- Pictures

    // Each row: how the picture reaches the button, and the size it is stored at (empty: the button keeps only
    // its label).
    void importedPictures_data() {
        QTest::addColumn<QByteArray>("image");   // the "images" entry as JSON, "@" replaced by the picture path
        QTest::addColumn<QByteArray>("picture"); // bytes of the package entry "images/pic", when not empty
        QTest::addColumn<QSize>("stored");
        const QByteArray png = pictureBytes(QSize(40, 30), "PNG");
        // Plain literals: moc reads "//" inside a raw string as a comment.
        const QByteArray svg = "<svg xmlns=\"http:/" "/www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                               "<rect width=\"20\" height=\"10\" fill=\"blue\"/></svg>";
        // Builds {"id": "1", "data": "data:<type>;base64,..."}.
        const auto inline_ = [](const char* type, const QByteArray& bytes) {
            return QByteArray::fromStdString(R"({"id": "1", "data": ")" + dataUrl(type, bytes) + R"("})");
        };
        QTest::newRow("inline PNG") << inline_("image/png", png) << QByteArray() << QSize(40, 30);
        // The 20 x 10 drawing is drawn with its long side at 1024: 1024 x 512.
        QTest::newRow("inline SVG drawn at the long side limit")
            << inline_("image/svg+xml", svg) << QByteArray() << QSize(1024, 512);
        // A data URL without ";base64" is read as percent-encoded text.
        QTest::newRow("inline, percent-encoded SVG")
            << QByteArray(R"({"id": "1", "data": "data:image/svg+xml,)" + svg.toPercentEncoding() + R"("})")
            << QByteArray() << QSize(1024, 512);
        // 3000 x 1500 scaled to a long side of 1024 keeps the 2:1 ratio: 1024 x 512; the 40 x 30
        // PNG keeps its size.
        QTest::newRow("package JPEG scaled down") << QByteArray(R"({"id": "1", "path": "images/pic"})")
                                                  << pictureBytes(QSize(3000, 1500), "JPG") << QSize(1024, 512);
        // Qt writes no GIF: a 1 x 1 one by hand.
        const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000"
                                                   "010001000002024401003b");
        // The "./" is dropped before the path is looked up.
        QTest::newRow("package GIF, path with ./") << QByteArray(R"({"id": "1", "path": "./images/pic"})") << gif
                                                   << QSize(1, 1);
        // The content type says SVG; the PNG bytes win.
        QTest::newRow("content type is no help: the bytes decide")
            << QByteArray(R"({"id": "1", "path": "images/pic", "content_type": "image/svg+xml"})") << png
            << QSize(40, 30);
        // The only "}" is the object's last, so the replace appends a path member after data.
        QTest::newRow("inline data wins over a path")
            << inline_("image/png", png).replace("}", R"(, "path": "images/none"})") << QByteArray() << QSize(40, 30);
        // From here on every row stores nothing: the button keeps its label and no file is left.
        QTest::newRow("a path the package lacks") << QByteArray(R"({"id": "1", "path": "images/none"})") << png
                                                  << QSize();
        QTest::newRow("a path out of the package") << QByteArray(R"({"id": "1", "path": "../../images/pic"})") << png
                                                   << QSize();
        QTest::newRow("bytes that are no picture") << QByteArray(R"({"id": "1", "path": "images/pic"})")
                                                   << QByteArray("GIF89a but not really") << QSize();
        QTest::newRow("broken base64") << QByteArray(R"({"id": "1", "data": "data:image/png;base64,%%%"})")
                                       << QByteArray() << QSize();
        // Headers claiming 100,000 x 100,000, or 10,000 x 10,000 (100,000,000 pixels), are refused
        // though no pixel follows.
        QTest::newRow("absurd dimensions") << QByteArray(R"({"id": "1", "path": "images/pic"})")
                                           << pngHeaderClaiming(100000, 100000) << QSize();
        QTest::newRow("too many pixels") << QByteArray(R"({"id": "1", "path": "images/pic"})")
                                         << pngHeaderClaiming(10000, 10000) << QSize();
        // A picture named only by a symbol set has nothing to store.
        QTest::newRow("a symbol-set picture only")
            << QByteArray(R"({"id": "1", "symbol": {"set": "x", "filename": "a.svg"}})") << QByteArray() << QSize();
        // An images entry that is a string, not an object, is skipped without failing the import.
        QTest::newRow("an entry of another shape") << QByteArray(R"("1")") << QByteArray() << QSize();
    }
    void importedPictures() {
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, picture);
        QFETCH(QSize, stored);
        // The button's image_id is the number 1 while the entry's id is the text "1": ids meet by
        // their text.
        const std::string board = R"({"id": "b", "name": "B", "buttons": [{"id": 1, "label": "pic", "image_id": 1},)"
                                  R"({"id": 2, "label": "plain"}], "images": [)" +
                                  image.toStdString() + "]}";
        std::vector<ZipEntry> entries{{"b.obf", QByteArray::fromStdString(board)}};
        if (!picture.isEmpty())
            entries.push_back({"images/pic", picture});
        // Through mediaService, so pictures are written into the support folder.
        await(mediaService().importObfOrObz(
            package(R"({"root": "b.obf", "paths": {"boards": {"b": "b.obf"}}})", entries), QStringLiteral("p.obz"),
            QStringLiteral("en")));
        auto buttons = buttonsByLabel();
        QCOMPARE(buttons["plain"].symbolPath, QString());
        const QString path = buttons["pic"].symbolPath;
        // An invalid stored size marks a row whose picture is dropped.
        if (!stored.isValid()) {
            QCOMPARE(path, QString());
            QVERIFY2(mediaFiles().isEmpty(), "a picture that cannot be used leaves no file");
            return;
        }
        // Stored in the media folder under a new UUID name, never under the entry's name.
        QVERIFY2(QFileInfo(path).absolutePath() == mediaFolder(), qPrintable(path));
        QVERIFY2(!QUuid::fromString(QFileInfo(path).completeBaseName()).isNull(), "stored under a new UUID name");
        QCOMPARE(QImageReader(path).size(), stored);
        // Exactly one file, for the one picture.
        QCOMPARE(mediaFiles().size(), qsizetype(1));
    }

    // One picture named by many buttons on many boards is stored once; a single board file keeps its inline
    // pictures too.
    void picturesAreStoredOnce() {
        const std::string png = dataUrl("image/png", pictureBytes(QSize(10, 10), "PNG"));
        // Built as JSON values: moc misreads raw strings that end in a quote.
        const auto board = [&](const char* id) {
            // Each board names one picture by package path and one inline, on two buttons.
            Json b = Json::object();
            b["id"] = id;
            b["buttons"] = Json::array({Json{{"id", 1}, {"label", "a"}, {"image_id", "a"}},
                                        Json{{"id", 2}, {"label", "i"}, {"image_id", "i"}}});
            b["images"] = Json::array({Json{{"id", "a"}, {"path", "images/a.jpg"}}, Json{{"id", "i"}, {"data", png}}});
            return QByteArray::fromStdString(b.dump());
        };
        await(mediaService().importObfOrObz(
            package(R"({"root": "one.obf", "paths": {"boards": {"one": "one.obf", "two": "two.obf"}}})",
                    {{"one.obf", board("one")},
                     {"two.obf", board("two")},
                     {"images/a.jpg", pictureBytes(QSize(10, 10), "JPG")}}),
            QStringLiteral("p.obz"), QStringLiteral("en")));
        // Four buttons over two boards name two pictures: two files, and the buttons share their
        // two paths.
        QCOMPARE(mediaFiles().size(), qsizetype(2));
        QSet<QString> paths;
        for (const auto& b : await(_db->boardButtons.get()))
            paths.insert(b.symbolPath);
        QCOMPARE(paths.size(), qsizetype(2));

        // The same inline bytes the previous import stored give a new file: pictures are shared
        // within one import only.
        await(mediaService().importObfOrObz(board("single"), QStringLiteral("single.obf"), QStringLiteral("en")));
        QCOMPARE(mediaFiles().size(), qsizetype(3)); // the inline picture; the path has no package to come from
    }

    // A package that fails after its pictures were stored leaves neither rows nor files.
    void failedImportRemovesItsPictures() {
        Json good = Json::object();
        good["id"] = "one";
        good["buttons"] = Json::array({Json{{"id", 1}, {"label", "a"}, {"image_id", "i"}}});
        good["images"] =
            Json::array({Json{{"id", "i"}, {"data", dataUrl("image/png", pictureBytes(QSize(10, 10), "PNG"))}}});
        // Board two fails on hidden "maybe" after board one's picture was stored.
        QVERIFY(!failureOf(mediaService().importObfOrObz(
                               package(R"({"root": "one.obf", "paths": {"boards": {"one": "one.obf", "two": "two.obf"}}})",
                                       {{"one.obf", QByteArray::fromStdString(good.dump())},
                                        {"two.obf", json(R"({"buttons": [{"hidden": "maybe"}]})")}}),
                               QStringLiteral("p.obz"), QStringLiteral("en")))
                     .isEmpty());
        QVERIFY(storeIsEmpty());
        // The stored picture was removed again.
        QVERIFY(mediaFiles().isEmpty());
    }

    // ---- Colours and sounds

    void importedColours_data() {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::addColumn<QString>("storedBackground");
        QTest::addColumn<QString>("storedBorder");
        // rgb becomes #rrggbb; rgba's alpha 0.5 becomes 0x80, since 0.5 x 255 = 127.5 rounds to
        // 128.
        QTest::newRow("rgb and rgba") << "rgb(255, 217, 100)"
                                      << "rgba(0,0,0,0.5)"
                                      << "#ffd964"
                                      << "#00000080";
        // This is the verb colour an export writes; spaces inside rgb(...) do not matter, and it
        // sets colorKey "verb" instead of a background.
        QTest::newRow("a word-class colour names its class") << "rgb(147, 196, 125)"
                                                             << ""
                                                             << "verb"
                                                             << "";
        // Short hex doubles each digit, #f80 to #ff8800; letters come out in lower case.
        QTest::newRow("short and long hex") << "#f80"
                                            << "#1A2B3C"
                                            << "#ff8800"
                                            << "#1a2b3c";
        // Colour names, in any case, become hex.
        QTest::newRow("names") << "white"
                               << "DarkBlue"
                               << "#ffffff"
                               << "#00008b";
        QTest::newRow("no colours: the word class shows") << ""
                                                          << ""
                                                          << ""
                                                          << "";
        // An unknown name, or rgb with two values, stores nothing.
        QTest::newRow("texts that are no colour") << "bluish"
                                                  << "rgb(1,2)"
                                                  << ""
                                                  << "";
    }
    void importedColours() {
        QFETCH(QString, background);
        QFETCH(QString, border);
        QFETCH(QString, storedBackground);
        QFETCH(QString, storedBorder);
        Json button{{"id", 1}, {"label", "c"}};
        if (!background.isEmpty())
            button["background_color"] = background.toStdString();
        if (!border.isEmpty())
            button["border_color"] = border.toStdString();
        Json board{{"id", "b"}, {"buttons", Json::array({button})}};
        importBytes(QByteArray::fromStdString(board.dump()), QStringLiteral("c.obf"));
        const BoardButton b = buttonsByLabel()["c"];
        // "verb" in the background column marks the row where the colour turned into a word class.
        if (storedBackground == QLatin1String("verb")) {
            QCOMPARE(b.colorKey, storedBackground);
            storedBackground.clear();
        } else {
            QCOMPARE(b.colorKey, QStringLiteral("noun"));
        }
        QCOMPARE(b.backgroundColor, storedBackground);
        QCOMPARE(b.borderColor, storedBorder);
    }

    // Sounds arrive from the package or inline, under new names; what is not a sound is dropped.
    void importedSounds() {
        // A minimal WAV-like header: "RIFF", four length bytes, "WAVEfmt ", then filler.
        const QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(40, '\1');
        // An ID3 tag start followed by filler.
        const QByteArray mp3 = QByteArray("ID3") + QByteArray(60, '\2');
        // sound_id 7 is a number and meets the sound whose id is the number 7; "missing" names a
        // sound that is not listed.
        Json board{{"id", "b"},
                   {"buttons", Json::array({Json{{"id", 1}, {"label", "path"}, {"sound_id", "s1"}},
                                            Json{{"id", 2}, {"label", "inline"}, {"sound_id", 7}},
                                            Json{{"id", 3}, {"label", "noise"}, {"sound_id", "s3"}},
                                            Json{{"id", 4}, {"label", "none"}, {"sound_id", "missing"}}})},
                   {"sounds", Json::array({Json{{"id", "s1"}, {"path", "sounds/a.wav"}},
                                           Json{{"id", 7}, {"data", dataUrl("audio/mpeg", mp3)}},
                                           Json{{"id", "s3"}, {"path", "sounds/noise"}}})}};
        await(mediaService().importObfOrObz(
            package(R"({"root": "b.obf", "paths": {"boards": {"b": "b.obf"}}})",
                    {{"b.obf", QByteArray::fromStdString(board.dump())},
                     {"sounds/a.wav", wav},
                     {"sounds/noise", QByteArray("plain text")}}),
            QStringLiteral("s.obz"), QStringLiteral("en")));
        auto buttons = buttonsByLabel();
        // The new file's suffix follows the sound's kind: wav for the package sound, mp3 for the
        // inline one.
        QCOMPARE(QFileInfo(buttons["path"].soundPath).suffix(), QStringLiteral("wav"));
        QCOMPARE(readFile(buttons["path"].soundPath), wav);
        QCOMPARE(QFileInfo(buttons["inline"].soundPath).suffix(), QStringLiteral("mp3"));
        QCOMPARE(QFileInfo(buttons["inline"].soundPath).absolutePath(), mediaFolder());
        // Plain text is no sound, so "noise" keeps none.
        QCOMPARE(buttons["noise"].soundPath, QString());
        QCOMPARE(buttons["none"].soundPath, QString());
        // Only the two real sounds were written.
        QCOMPARE(mediaFiles().size(), qsizetype(2));
    }

    // An export carries photos, imported pictures and sounds with their types and sizes, the buttons' own
    // colours, and reads back with the same pictures, colours and sounds.
    void exportCarriesPicturesColoursAndSounds() {
        const QString profile = seedProfile(QStringLiteral("Sam"), {{"p1", "Home"}});
        // The photo lies in the support folder, beside the media folder, not inside it.
        const QString photo = _support->filePath(QStringLiteral("photo.jpg"));
        {
            QFile f(photo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pictureBytes(QSize(64, 48), "JPG", Qt::darkGreen));
        }
        const QString sound = _support->filePath(QStringLiteral("hello.wav"));
        const QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(40, '\1');
        {
            QFile f(sound);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wav);
        }
        // Own colours: #11223380 carries alpha 0x80.
        addButton({.id = "photo",
                   .pageId = "p1",
                   .row = 0,
                   .col = 0,
                   .symbolPath = photo,
                   .backgroundColor = "#11223380",
                   .borderColor = "#ff0000",
                   .soundPath = sound});
        // A photo path that does not exist.
        addButton({.id = "gone", .pageId = "p1", .row = 0, .col = 1, .symbolPath = "/nowhere/x.png"});

        const Package p = exportPackage(profile);
        // Photo and sound are renamed after their ids, img_0 and snd_0, with suffixes from their
        // kind.
        QCOMPARE(p.names, (QStringList{"images/img_0.jpg", "sounds/snd_0.wav", "boards/p1.obf", "manifest.json"}));
        const Json board = p.json("boards/p1.obf");
        // Real pictures carry their width and height, unlike the fake drawings.
        QCOMPARE(board["images"], Json::parse(R"([{"id": "img_0", "path": "images/img_0.jpg",
            "content_type": "image/jpeg", "width": 64, "height": 48}])"));
        QCOMPARE(board["sounds"],
                 Json::parse(R"([{"id": "snd_0", "path": "sounds/snd_0.wav", "content_type": "audio/wav"}])"));
        const Json& button = board["buttons"][0];
        // 0x80 is 128, and 128 / 255 = 0.50196 is written as 0.502; an opaque colour is written as
        // rgb(...).
        QCOMPARE(button["background_color"], Json("rgba(17,34,51,0.502)"));
        QCOMPARE(button["border_color"], Json("rgb(255,0,0)"));
        QCOMPARE(button["image_id"], Json("img_0"));
        QCOMPARE(button["sound_id"], Json("snd_0"));
        QVERIFY2(!board["buttons"][1].contains("image_id"), "a photo that is gone is left out");
        QCOMPARE(p.json("manifest.json")["paths"]["sounds"], Json::parse(R"({"snd_0": "sounds/snd_0.wav"})"));

        // The export read back with pictures and sounds stored.
        await(mediaService().importObfOrObz(await(service().exportProfileAsObz(profile)), QStringLiteral("sam.obz"),
                                            QStringLiteral("en")));
        const auto copies = await(_db->boardButtons.get(Query().where(QStringLiteral("label"), QStringLiteral("photo"))));
        QCOMPARE(copies.size(), size_t(2));
        // The original keeps id "photo"; the copy is the other row.
        const BoardButton& copy = copies[0].id == "photo" ? copies[1] : copies[0];
        QCOMPARE(QImageReader(copy.symbolPath).size(), QSize(64, 48));
        // The middle pixel's green channel, where the photo is dark green, shows the copy holds
        // the same picture.
        QCOMPARE(QImage(copy.symbolPath).pixelColor(32, 24).green(), QImage(photo).pixelColor(32, 24).green());
        // The colours come back as the hex they were stored with.
        QCOMPARE(copy.backgroundColor, QStringLiteral("#11223380"));
        QCOMPARE(copy.borderColor, QStringLiteral("#ff0000"));
        QCOMPARE(readFile(copy.soundPath), wav);
    }

    // Real files from other software: all of these import.
    void samples_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("folders");
        // folders counts the buttons that link to a page of the import.
        QTest::newRow("98 boards") << "deep_simple.zip"
                                   << "deep_simple" << 98 << 1405 << 232;
        QTest::newRow("Arabic, Devanagari, Han") << "foreign.obf"
                                                 << "Foreign Words" << 1 << 4 << 0;
        QTest::newRow("inline images") << "inline_images.obf"
                                       << "Inline Images Board" << 1 << 2 << 0;
        QTest::newRow("links by path") << "links.obz"
                                       << "links" << 3 << 6 << 2;
        QTest::newRow("lots of stuff, single") << "lots-of-stuff.obf"
                                               << "Lots of Stuff Board" << 1 << 5 << 0;
        QTest::newRow("lots of stuff, second set") << "lots-of-stuff.obz"
                                                   << "lots-of-stuff" << 5 << 18 << 4;
        QTest::newRow("lots of stuff") << "lots_of_stuff.obz"
                                       << "lots_of_stuff" << 5 << 18 << 2;
        QTest::newRow("manifest paths, named .zip") << "manifest_paths.zip"
                                                    << "manifest_paths" << 5 << 18 << 3;
        QTest::newRow("page set") << "pageset.obz"
                                  << "pageset" << 81 << 1007 << 159;
        QTest::newRow("path images") << "path_images.obz"
                                     << "path_images" << 2 << 4 << 1;
    }
    void samples() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(int, buttons);
        QFETCH(int, folders);
        // The file name is passed as it is, so profiles without a name of their own are named
        // after it.
        const QString id = importBytes(readFile(QStringLiteral(KALVO_OBF_SAMPLES "/") + file), file);
        QCOMPARE(await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id))).name, name);
        QCOMPARE(int(pagesOf(id).size()), pages);
        const auto all = await(_db->boardButtons.get());
        QCOMPARE(int(all.size()), buttons);
        QCOMPARE(int(std::count_if(all.begin(), all.end(), [](const auto& b) { return b.targetPageId.has_value(); })),
                 folders);
    }

    // Labels in other scripts arrive intact, placed by a grid of numeric ids.
    void foreignLabelsAndNumericGrid() {
        importBytes(readFile(QStringLiteral(KALVO_OBF_SAMPLES "/foreign.obf")), QStringLiteral("foreign.obf"));
        QCOMPARE(placements(), (QStringList{QStringLiteral("हेर्नुहोस्@0,0"), QStringLiteral("यो@0,1"),
                                            QStringLiteral("صرخة@0,2"), QStringLiteral("水很酷哟@1,0")}));
    }
};

QTEST_GUILESS_MAIN(TestObfService)
#include "tst_obf_service.moc"
