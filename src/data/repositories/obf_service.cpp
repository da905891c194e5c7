#include "data/repositories/obf_service.h"

#include "data/db/app_database.h"
#include "data/repositories/zip_archive.h"
#include "platform/asset_bundle.h"

#include <QHash>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace kalvo {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "open-board-0.1";
constexpr const char* kManifest = "manifest.json";
constexpr int kButtonsPerFallbackRow = 6;
// Grids are written out cell by cell; beyond this many cells in one package the export is refused rather than
// letting a stray position produce a gigantic file.
constexpr qint64 kMaxGridCells = 1'000'000;
// Ids that are arrays or objects are compared by their JSON text; deeper values are refused.
constexpr int kMaxIdDepth = 32;

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
std::string utf8(const QString& s) {
    return s.toStdString();
}
QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

// ---------------------------------------------------------------------------------------------------------------
// Export

const char* cssColour(const QString& colorKey) {
    static const QHash<QString, const char*> colours{
        {QStringLiteral("people"), "rgb(255,217,102)"},      {QStringLiteral("verb"), "rgb(147,196,125)"},
        {QStringLiteral("descriptor"), "rgb(111,168,220)"},  {QStringLiteral("noun"), "rgb(246,178,107)"},
        {QStringLiteral("social"), "rgb(234,165,200)"},      {QStringLiteral("question"), "rgb(180,167,214)"},
        {QStringLiteral("preposition"), "rgb(180,155,127)"}, {QStringLiteral("negation"), "rgb(224,102,102)"},
        {QStringLiteral("folder"), "rgb(232,232,232)"},
    };
    return colours.value(colorKey, "rgb(246,178,107)");
}

bool isBuiltInSymbol(const QString& symbolPath) {
    return symbolPath.startsWith(QLatin1String("assets/"));
}

std::string boardEntryName(const QString& pageId) {
    return "boards/" + utf8(pageId) + ".obf";
}

// The images of a package: one per distinct built-in symbol, in order of first use.
struct ImageSet {
    struct Image {
        std::string id;
        std::string entryName;
        QString symbolPath;
    };
    std::vector<Image> images;
    QHash<QString, size_t> bySymbol;
    std::set<std::string> entryNames;

    void add(const QString& symbolPath) {
        if (bySymbol.contains(symbolPath))
            return;
        bySymbol.insert(symbolPath, images.size());
        images.push_back({"img_" + std::to_string(images.size()), _uniqueEntryName(symbolPath), symbolPath});
    }
    const std::string& idOf(const QString& symbolPath) const { return images[bySymbol.value(symbolPath)].id; }

    Json boardImages() const {
        Json out = Json::array();
        for (const auto& image : images)
            out.push_back(Json{{"id", image.id}, {"path", image.entryName}});
        return out;
    }

private:
    // "images/" + the path's last segment; two symbols with the same file name in different folders get "-2",
    // "-3", ... before the extension so that neither replaces the other.
    std::string _uniqueEntryName(const QString& symbolPath) {
        const std::string file = utf8(symbolPath.mid(symbolPath.lastIndexOf(QLatin1Char('/')) + 1));
        std::string name = "images/" + file;
        const size_t dot = file.rfind('.');
        const std::string stem = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
        const std::string ext = stem.size() == file.size() ? std::string() : file.substr(dot);
        for (int n = 2; entryNames.count(name); ++n)
            name = "images/" + stem + "-" + std::to_string(n) + ext;
        entryNames.insert(name);
        return name;
    }
};

Json buttonObject(const BoardButton& b, const ImageSet& images) {
    Json o = Json::object();
    o["id"] = utf8(b.id);
    o["label"] = utf8(b.label);
    if (!b.speakText.isEmpty() && b.speakText != b.label)
        o["vocalization"] = utf8(b.speakText);
    o["background_color"] = cssColour(b.colorKey);
    if (b.hidden)
        o["hidden"] = true;
    if (isBuiltInSymbol(b.symbolPath))
        o["image_id"] = images.idOf(b.symbolPath);
    if (b.kind == QLatin1String("folder") && b.targetPageId && !b.targetPageId->isEmpty())
        o["load_board"] = Json{{"id", utf8(*b.targetPageId)}, {"path", boardEntryName(*b.targetPageId)}};
    return o;
}

// The board file of one page. buttons are the page's buttons in store order.
// cellsLeft: the grid cells the package may still hold; this page's are taken from it.
Json boardObject(const Page& page, std::vector<const BoardButton*> buttons, const ImageSet& images, qint64& cellsLeft) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const BoardButton* a, const BoardButton* b) {
        return a->row != b->row ? a->row < b->row : a->col < b->col;
    });
    qint64 rows = 1;
    qint64 columns = 1;
    for (const BoardButton* b : buttons) {
        rows = std::max(rows, std::min(b->row, kMaxGridCells) + 1);
        columns = std::max(columns, std::min(b->col, kMaxGridCells) + 1);
    }
    if (rows > cellsLeft / columns)
        throw ObfError(QStringLiteral("The board is too large to export: the page \"%1\" needs a grid of %2 x %3 cells")
                           .arg(page.name)
                           .arg(rows)
                           .arg(columns));
    cellsLeft -= rows * columns;

    Json buttonArray = Json::array();
    for (const BoardButton* b : buttons)
        buttonArray.push_back(buttonObject(*b, images));

    // Only as many cells as the grid has; positions outside it (negative ones) are in no cell.
    const Json emptyRow = Json::array_t(size_t(columns));
    Json::array_t order(size_t(rows), emptyRow);
    for (const BoardButton* b : buttons)
        if (b->row >= 0 && b->col >= 0)
            order[size_t(b->row)][size_t(b->col)] = utf8(b->id); // the later one in sorted order wins

    Json o = Json::object();
    o["format"] = kFormat;
    o["id"] = utf8(page.id);
    o["name"] = utf8(page.name);
    o["buttons"] = std::move(buttonArray);
    o["grid"] = Json{{"rows", rows}, {"columns", columns}, {"order", std::move(order)}};
    o["images"] = images.boardImages();
    return o;
}

QByteArray buildPackage(const Board& board, const std::vector<Page>& pages, const std::vector<BoardButton>& buttons,
                        const AssetBundle& assets) {
    ImageSet images;
    for (const auto& b : buttons)
        if (isBuiltInSymbol(b.symbolPath))
            images.add(b.symbolPath);

    std::vector<std::pair<std::string, QByteArray>> entries;
    entries.reserve(images.images.size() + pages.size() + 1);
    for (const auto& image : images.images)
        entries.emplace_back(image.entryName, assets.readBytes(image.symbolPath)); // throws for an unknown asset

    QHash<QString, std::vector<const BoardButton*>> byPage;
    for (const auto& b : buttons)
        byPage[b.pageId].push_back(&b);

    Json boardPaths = Json::object();
    qint64 cellsLeft = kMaxGridCells;
    for (const auto& page : pages) {
        const std::string name = boardEntryName(page.id);
        const Json boardJson = boardObject(page, byPage.value(page.id), images, cellsLeft);
        entries.emplace_back(name, QByteArray::fromStdString(boardJson.dump(2)));
        boardPaths[utf8(page.id)] = name;
    }

    Json imagePaths = Json::object();
    for (const auto& image : images.images)
        imagePaths[image.id] = image.entryName;
    Json manifest = Json::object();
    manifest["format"] = kFormat;
    manifest["root"] = boardEntryName(board.rootPageId);
    manifest["paths"] = Json{{"boards", std::move(boardPaths)}, {"images", std::move(imagePaths)}};
    entries.emplace_back(kManifest, QByteArray::fromStdString(manifest.dump()));
    return writeZip(entries);
}

// ---------------------------------------------------------------------------------------------------------------
// Import

[[noreturn]] void invalid(const QString& what) {
    throw ObfError(QStringLiteral("Not a valid board file: ") + what);
}

// Board files are read into a map-based value: member order does not matter there, and an insertion-ordered
// object would cost quadratic time on a file with very many members.
using InJson = nlohmann::json;

InJson parseObject(const QByteArray& bytes, const QString& what) {
    InJson j;
    try {
        j = InJson::parse(bytes.begin(), bytes.end());
    } catch (const InJson::exception& e) {
        invalid(what + QStringLiteral(" is not valid JSON (") + QString::fromUtf8(e.what()) + QLatin1Char(')'));
    }
    if (!j.is_object())
        invalid(what + QStringLiteral(" is not a JSON object"));
    return j;
}

// A member that may be absent; null counts as absent.
const InJson* optionalMember(const InJson& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

template <class Check>
const InJson* typedMember(const InJson& object, const char* key, Check check, const char* type, const QString& where) {
    const InJson* v = optionalMember(object, key);
    if (v && !check(*v))
        invalid(QStringLiteral("%1: \"%2\" is not %3").arg(where, QLatin1String(key), QLatin1String(type)));
    return v;
}

const InJson* stringMember(const InJson& o, const char* key, const QString& where) {
    return typedMember(
        o, key, [](const InJson& v) { return v.is_string(); }, "a string", where);
}
const InJson* objectMember(const InJson& o, const char* key, const QString& where) {
    return typedMember(
        o, key, [](const InJson& v) { return v.is_object(); }, "an object", where);
}
const InJson* arrayMember(const InJson& o, const char* key, const QString& where) {
    return typedMember(
        o, key, [](const InJson& v) { return v.is_array(); }, "an array", where);
}

QString stringOr(const InJson* v, const QString& fallback) {
    return v ? qstr(v->get_ref<const std::string&>()) : fallback;
}

bool deeperThan(const InJson& v, int depth) {
    if (!v.is_structured())
        return false;
    if (depth == 0)
        return true;
    for (const auto& child : v)
        if (deeperThan(child, depth - 1))
            return true;
    return false;
}

// The text form of an id: a string as it is, any other value as its JSON text (0 -> "0", absent -> "null").
std::string textForm(const InJson* v) {
    if (!v)
        return "null";
    if (v->is_string())
        return v->get<std::string>();
    if (deeperThan(*v, kMaxIdDepth))
        invalid(QStringLiteral("an id is nested too deeply"));
    return v->dump();
}

// The boards of a file, before anything is written: manifest keys with their parsed board objects, in order.
struct SourceBoards {
    std::vector<std::pair<std::string, InJson>> kept;
    std::string rootId;
    std::unordered_map<std::string, std::string> keyByPath; // manifest board path -> its key
};

// Reads the manifest's "root" and the (key, path) pairs of "paths"."boards" in file order, without building an
// insertion-ordered object. A repeated board key keeps its first place and takes the last path, as in any JSON
// object; everything else in the manifest is only checked for being well-formed.
class ManifestReader : public nlohmann::json_sax<InJson> {
public:
    std::optional<std::string> root;
    bool pathsSeen = false;
    bool boardsSeen = false;
    std::vector<std::pair<std::string, std::string>> boards;
    QString error;

    bool null() override { return _scalar("null"); }
    bool boolean(bool) override { return _scalar("a boolean"); }
    bool number_integer(number_integer_t) override { return _scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return _scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return _scalar("a number"); }
    bool binary(binary_t&) override { return _scalar("binary data"); }
    bool string(string_t& s) override {
        switch (_slot()) {
        case Slot::Root:
            root = s;
            return true;
        case Slot::BoardPath: {
            const std::string& key = _frames.back().key;
            const auto [it, added] = _boardIndex.try_emplace(key, boards.size());
            if (added)
                boards.emplace_back(key, s);
            else
                boards[it->second].second = s;
            return true;
        }
        case Slot::Other:
            return true;
        default:
            return _wrongType("a string");
        }
    }
    bool start_object(std::size_t) override {
        const Slot slot = _slot();
        switch (slot) {
        case Slot::Top:
        case Slot::Other:
            break;
        case Slot::Paths:
            pathsSeen = true;
            break;
        case Slot::Boards:
            boardsSeen = true;
            break;
        default:
            return _wrongType("an object");
        }
        _frames.push_back({true, {}, slot});
        return true;
    }
    bool key(string_t& k) override {
        _frames.back().key = k;
        return true;
    }
    bool end_object() override {
        _frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (_slot() != Slot::Other)
            return _wrongType("an array");
        _frames.push_back({false, {}, Slot::Other});
        return true;
    }
    bool end_array() override {
        _frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return _fail(QStringLiteral("the manifest is not valid JSON (") + QString::fromUtf8(e.what()) +
                     QLatin1Char(')'));
    }

private:
    // Where a value stands, which decides the type it must have.
    enum class Slot { Top, Root, Paths, Boards, BoardPath, Other };
    struct Frame {
        bool isObject;
        std::string key; // the key of the member being read
        Slot slot;       // the slot of this container itself
    };
    std::vector<Frame> _frames;
    std::unordered_map<std::string, size_t> _boardIndex;

    Slot _slot() const {
        if (_frames.empty())
            return Slot::Top;
        const Frame& f = _frames.back();
        if (!f.isObject)
            return Slot::Other;
        if (f.slot == Slot::Top)
            return f.key == "root" ? Slot::Root : f.key == "paths" ? Slot::Paths : Slot::Other;
        if (f.slot == Slot::Paths)
            return f.key == "boards" ? Slot::Boards : Slot::Other;
        if (f.slot == Slot::Boards)
            return Slot::BoardPath;
        return Slot::Other;
    }
    bool _scalar(const char* type) { return _slot() == Slot::Other || _wrongType(type); }
    bool _wrongType(const char* type) {
        static const std::map<Slot, QString> expected{
            {Slot::Top, QStringLiteral("the manifest must be an object")},
            {Slot::Root, QStringLiteral("the manifest's \"root\" must be a string")},
            {Slot::Paths, QStringLiteral("the manifest's \"paths\" must be an object")},
            {Slot::Boards, QStringLiteral("the manifest's \"boards\" must be an object")},
            {Slot::BoardPath, QStringLiteral("every path in the manifest's \"boards\" must be a string")},
        };
        return _fail(expected.at(_slot()) + QStringLiteral(", found ") + QLatin1String(type));
    }
    bool _fail(const QString& message) {
        if (error.isEmpty())
            error = message;
        return false;
    }
};

SourceBoards readPackage(QByteArray bytes) {
    ZipReader zip(std::move(bytes)); // throws for an unreadable or oversized archive
    if (!zip.contains(kManifest))
        invalid(QStringLiteral("the package has no manifest.json"));
    const QByteArray manifestBytes = zip.read(kManifest);
    ManifestReader manifest;
    InJson::sax_parse(manifestBytes.begin(), manifestBytes.end(), &manifest);
    if (!manifest.error.isEmpty())
        invalid(manifest.error);
    if (!manifest.root)
        invalid(QStringLiteral("the manifest has no \"root\""));
    if (!manifest.pathsSeen)
        invalid(QStringLiteral("the manifest has no \"paths\""));
    if (!manifest.boardsSeen)
        invalid(QStringLiteral("the manifest has no \"paths\".\"boards\""));
    if (manifest.boards.empty())
        invalid(QStringLiteral("the manifest names no boards"));

    SourceBoards out;
    const auto root = std::find_if(manifest.boards.begin(), manifest.boards.end(),
                                   [&](const auto& m) { return m.second == *manifest.root; });
    out.rootId = root != manifest.boards.end() ? root->first : manifest.boards.front().first;
    for (auto& [key, path] : manifest.boards) {
        if (!zip.contains(path))
            continue; // a board the package does not carry
        out.kept.emplace_back(key, parseObject(zip.read(path), QStringLiteral("the board \"%1\"").arg(qstr(path))));
        out.keyByPath.emplace(path, key);
    }
    return out;
}

SourceBoards readSingleBoard(const QByteArray& bytes) {
    SourceBoards out;
    InJson board = parseObject(bytes, QStringLiteral("the file"));
    out.rootId = utf8(stringOr(stringMember(board, "id", QStringLiteral("the board")), QStringLiteral("root")));
    out.kept.emplace_back(out.rootId, std::move(board));
    return out;
}

struct ImportRows {
    ProfilesCompanion profile;
    BoardsCompanion board;
    std::vector<PagesCompanion> pages;
    std::vector<BoardButtonsCompanion> buttons;
};

// Button id (text form) -> (row, column) from the board's grid order; a later cell with the same id wins.
std::unordered_map<std::string, std::pair<qint64, qint64>> gridPositions(const InJson& board, const QString& where) {
    std::unordered_map<std::string, std::pair<qint64, qint64>> positions;
    const InJson* grid = objectMember(board, "grid", where);
    const InJson* order = grid ? arrayMember(*grid, "order", where + QStringLiteral(", \"grid\"")) : nullptr;
    if (!order)
        return positions;
    qint64 r = 0;
    for (const auto& row : *order) {
        if (!row.is_array())
            invalid(where + QStringLiteral(": a row of \"grid\".\"order\" is not an array"));
        qint64 c = 0;
        for (const auto& cell : row) {
            if (!cell.is_null())
                positions.insert_or_assign(textForm(&cell), std::pair{r, c});
            ++c;
        }
        ++r;
    }
    return positions;
}

void addBoardRows(ImportRows& rows, const std::string& boardKey, const InJson& board, const QString& pageId,
                  const std::unordered_map<std::string, QString>& pageIds, const SourceBoards& source) {
    const QString where = QStringLiteral("board \"%1\"").arg(qstr(boardKey));
    rows.pages.push_back(PagesCompanion{
        .id = pageId, .boardId = rows.board.id.get(), .name = stringOr(stringMember(board, "name", where), {})});

    const auto positions = gridPositions(board, where);
    const InJson* buttons = arrayMember(board, "buttons", where);
    if (!buttons)
        return;
    qint64 i = 0;
    for (const auto& b : *buttons) {
        if (!b.is_object())
            invalid(where + QStringLiteral(": a button is not an object"));
        const std::string id = textForm(optionalMember(b, "id"));
        const QString at = where + QStringLiteral(", button \"%1\"").arg(qstr(id));
        const auto pos = positions.find(id);
        const qint64 row = pos != positions.end() ? pos->second.first : i / kButtonsPerFallbackRow;
        const qint64 col = pos != positions.end() ? pos->second.second : i % kButtonsPerFallbackRow;

        std::optional<QString> target;
        if (const InJson* link = objectMember(b, "load_board", at)) {
            const InJson* linkId = optionalMember(*link, "id");
            const auto byId = linkId ? pageIds.find(textForm(linkId)) : pageIds.end();
            if (byId != pageIds.end()) {
                target = byId->second;
            } else if (const InJson* path = optionalMember(*link, "path"); path && path->is_string()) {
                // Many packages link by path alone.
                const auto key = source.keyByPath.find(path->get_ref<const std::string&>());
                if (key != source.keyByPath.end())
                    target = pageIds.at(key->second);
            }
        }

        const QString label = stringOr(stringMember(b, "label", at), {});
        const QString vocalization = stringOr(stringMember(b, "vocalization", at), {});
        const InJson* hidden = typedMember(
            b, "hidden", [](const InJson& v) { return v.is_boolean(); }, "a boolean", at);
        rows.buttons.push_back(BoardButtonsCompanion{
            .id = newId(),
            .pageId = pageId,
            .row = row,
            .col = col,
            .label = label,
            .speakText = vocalization.isEmpty() ? label : vocalization,
            .colorKey = target ? QStringLiteral("folder") : QStringLiteral("noun"),
            .kind = target ? QStringLiteral("folder") : QStringLiteral("word"),
            .targetPageId = target,
            .hidden = hidden && hidden->get<bool>(),
        });
        ++i;
    }
}

ImportRows buildImportRows(const SourceBoards& source, const QString& languageCode) {
    std::unordered_map<std::string, QString> pageIds;
    for (const auto& [key, board] : source.kept)
        pageIds.emplace(key, newId());
    const auto root = std::find_if(source.kept.begin(), source.kept.end(),
                                   [&](const auto& kept) { return kept.first == source.rootId; });
    if (root == source.kept.end())
        invalid(QStringLiteral("the package does not carry its root board \"%1\"").arg(qstr(source.rootId)));

    QString name = stringOr(stringMember(root->second, "name", QStringLiteral("the root board")), {});
    if (name.trimmed().isEmpty())
        name = QStringLiteral("OBF Import");

    ImportRows rows;
    rows.profile = ProfilesCompanion{.id = newId(), .name = name, .languageCode = languageCode};
    rows.board = BoardsCompanion{
        .id = newId(), .profileId = rows.profile.id, .name = name, .rootPageId = pageIds.at(source.rootId)};
    for (const auto& [key, board] : source.kept)
        addBoardRows(rows, key, board, pageIds.at(key), pageIds, source);
    return rows;
}

// Built in a plain function: the transaction body must not capture a coroutine's parameters.
QCoro::Task<void> writeImport(AppDatabase& db, std::shared_ptr<const ImportRows> rows) {
    return db.transaction([rows](DbSession& s) {
        s.insert(rows->profile);
        s.insert(rows->board);
        for (const auto& p : rows->pages)
            s.insert(p);
        for (const auto& b : rows->buttons)
            s.insert(b);
    });
}

bool isPackage(const QByteArray& bytes, const QString& fileName) {
    return fileName.toLower().endsWith(QLatin1String(".obz")) ||
           (bytes.size() >= 8 && bytes.startsWith(QByteArrayLiteral("PK")));
}

} // namespace

QCoro::Task<QString> ObfService::importObfOrObz(QByteArray bytes, QString fileName, QString languageCode) {
    const SourceBoards source = isPackage(bytes, fileName) ? readPackage(std::move(bytes)) : readSingleBoard(bytes);
    auto rows = std::make_shared<const ImportRows>(buildImportRows(source, languageCode));
    co_await writeImport(_db, rows);
    co_return rows->profile.id.get();
}

QCoro::Task<QByteArray> ObfService::exportProfileAsObz(QString profileId) {
    const auto boards = co_await _db.boards.get(Query().where(QStringLiteral("profile_id"), profileId).limit(1));
    if (boards.empty())
        throw ObfError(QStringLiteral("The profile has no board to export"));
    const Board board = boards.front();
    const auto pages = co_await _db.pages.get(Query().where(QStringLiteral("board_id"), board.id));
    std::vector<QString> pageIds;
    for (const auto& p : pages)
        pageIds.push_back(p.id);
    std::vector<BoardButton> buttons;
    if (!pageIds.empty())
        buttons = co_await _db.boardButtons.get(Query().whereIn(QStringLiteral("page_id"), pageIds));
    co_return buildPackage(board, pages, buttons, _assets);
}

} // namespace kalvo
