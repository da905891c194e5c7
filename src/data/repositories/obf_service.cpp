#include "data/repositories/obf_service.h"

#include "core/languages.h"
#include "data/db/app_database.h"
#include "data/repositories/new_profile_rows.h"
#include "data/repositories/obf_reader.h"
#include "data/repositories/zip_archive.h"
#include "platform/asset_bundle.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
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

    std::vector<ZipEntry> entries;
    entries.reserve(images.images.size() + pages.size() + 1);
    // Drawings are stored as they are: deflating them took most of an export's time, for a package about 2.5 times
    // smaller. readBytes throws for a path that is not a shipped asset.
    for (const auto& image : images.images)
        entries.push_back({image.entryName, assets.readBytes(image.symbolPath), false});

    QHash<QString, std::vector<const BoardButton*>> byPage;
    for (const auto& b : buttons)
        byPage[b.pageId].push_back(&b);

    Json boardPaths = Json::object();
    qint64 cellsLeft = kMaxGridCells;
    for (const auto& page : pages) {
        const std::string name = boardEntryName(page.id);
        const Json boardJson = boardObject(page, byPage.value(page.id), images, cellsLeft);
        entries.push_back({name, QByteArray::fromStdString(boardJson.dump(2))});
        boardPaths[utf8(page.id)] = name;
    }

    Json imagePaths = Json::object();
    for (const auto& image : images.images)
        imagePaths[image.id] = image.entryName;
    Json manifest = Json::object();
    manifest["format"] = kFormat;
    manifest["root"] = boardEntryName(board.rootPageId);
    manifest["paths"] = Json{{"boards", std::move(boardPaths)}, {"images", std::move(imagePaths)}};
    entries.push_back({kManifest, QByteArray::fromStdString(manifest.dump())});
    return writeZip(entries);
}

// ---------------------------------------------------------------------------------------------------------------
// Import

[[noreturn]] void invalid(const QString& what) {
    throw ObfError(QStringLiteral("Not a valid board file: ") + what);
}

constexpr qint64 kMaxGridRows = 10;
constexpr qint64 kMaxGridColumns = 12;

// The catalogue language of a board's "locale" ("en_US", "pt-BR", "zh-HK", "ckb"), or nothing when the
// catalogue has none for it.
std::optional<QString> catalogueLanguage(const std::string& locale) {
    const QStringList parts = qstr(locale).trimmed().replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    const QString language = parts.value(0).toLower();
    if (language.isEmpty())
        return std::nullopt;
    if (language == u"zh") {
        // As on the system: Chinese of Hong Kong and Macau is taken to be Cantonese.
        const QString region = parts.value(1).toUpper();
        return region == u"HK" || region == u"MO" ? QStringLiteral("yue") : QStringLiteral("zh");
    }
    if (isSupportedLanguage(language))
        return language;
    // Three-letter and deprecated codes Qt knows another name for ("eng", "iw").
    const QString known = QLocale::languageToCode(QLocale(language).language()).toLower();
    if (QLocale(language).language() != QLocale::C && isSupportedLanguage(known))
        return known;
    return std::nullopt;
}

// What a person would call the file: its name without folders and extension.
QString fileStem(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName().trimmed();
}

// Turns the boards of one file into the rows of a new profile, one board at a time, so that only one board's
// contents are held at once.
class ImportBuilder {
public:
    // kept: (key, entry name) of every board the file carries, in order (a single file has no entry name); keys
    // that name an entry an earlier key names are other names of that board's page. rootId: the key of the root.
    ImportBuilder(const std::vector<std::pair<std::string, std::string>>& kept, const std::string& rootId,
                  QString languageCode) {
        for (const auto& [key, path] : kept) {
            const auto [first, added] = _keyByPath.try_emplace(path, key);
            if (!path.empty() && !added) {
                _pageIds.emplace(key, _pageIds.at(first->second));
                continue;
            }
            _pageIds.emplace(key, newId());
            _toRead.emplace_back(key, path);
        }
        if (!_pageIds.count(rootId))
            invalid(QStringLiteral("the package does not carry its root board \"%1\"").arg(qstr(rootId)));
        _rows.profile = ProfilesCompanion{.id = newId(), .languageCode = std::move(languageCode)};
        _rows.board = BoardsCompanion{.id = newId(), .profileId = _rows.profile.id, .rootPageId = _pageIds.at(rootId)};
    }

    // (key, entry name) of each distinct board to read, once each whatever the manifest says.
    const std::vector<std::pair<std::string, std::string>>& boardsToRead() const { return _toRead; }

    void addBoard(const std::string& key, const obf::BoardFile& board) {
        const QString pageId = _pageIds.at(key);
        const QString name = board.name ? qstr(*board.name) : QString();
        if (pageId == _rows.board.rootPageId.get()) {
            _rootName = name;
            if (board.locale)
                if (const auto language = catalogueLanguage(*board.locale))
                    _rows.profile.languageCode = *language;
            const qint64 rows = board.gridRows.value_or(0);
            const qint64 columns = board.gridColumns.value_or(0);
            if (rows >= 1 && rows <= kMaxGridRows && columns >= 1 && columns <= kMaxGridColumns) {
                _rows.profile.gridRows = rows;
                _rows.profile.gridCols = columns;
            }
        }
        _rows.pages.push_back(PagesCompanion{.id = pageId, .boardId = _rows.board.id.get(), .name = name});
        qint64 i = 0;
        for (const auto& b : board.buttons) {
            const auto pos = board.positions.find(b.id);
            const std::optional<QString> target = b.link ? _targetOf(*b.link) : std::nullopt;
            const QString label = qstr(b.label);
            _rows.buttons.push_back(BoardButtonsCompanion{
                .id = newId(),
                .pageId = pageId,
                .row = pos != board.positions.end() ? pos->second.first : i / kButtonsPerFallbackRow,
                .col = pos != board.positions.end() ? pos->second.second : i % kButtonsPerFallbackRow,
                .label = label,
                .speakText = b.vocalization.empty() ? label : qstr(b.vocalization),
                .colorKey = target ? QStringLiteral("folder") : QStringLiteral("noun"),
                .kind = target ? QStringLiteral("folder") : QStringLiteral("word"),
                .targetPageId = target,
                .hidden = b.hidden,
            });
            ++i;
        }
    }

    // names: what the file calls itself, best first; the root board's name and "OBF Import" follow.
    NewProfileRows finish(QStringList names) {
        names << _rootName << QStringLiteral("OBF Import");
        const QString name = *std::find_if(names.begin(), names.end(), [](const QString& n) {
            return !n.trimmed().isEmpty();
        });
        _rows.profile.name = name;
        _rows.board.name = name;
        return std::move(_rows);
    }

private:
    std::unordered_map<std::string, QString> _pageIds;
    std::vector<std::pair<std::string, std::string>> _toRead;
    std::unordered_map<std::string, std::string> _keyByPath;
    QString _rootName;
    NewProfileRows _rows;

    std::optional<QString> _targetOf(const obf::BoardFile::Link& link) const {
        if (link.id) {
            const auto byId = _pageIds.find(*link.id);
            if (byId != _pageIds.end())
                return byId->second;
        }
        if (link.path) {
            // Many packages link by path alone.
            const auto key = _keyByPath.find(*link.path);
            if (key != _keyByPath.end())
                return _pageIds.at(key->second);
        }
        return std::nullopt;
    }
};

NewProfileRows readPackage(QByteArray bytes, const QString& fileName, const QString& languageCode) {
    // Throws for an unreadable archive, or one whose entries would inflate beyond what one import may decode.
    ZipReader zip(std::move(bytes), ZipReader::Limits{.maxTotalSize = obf::kMaxDecodedBytes});
    if (!zip.contains(kManifest))
        invalid(QStringLiteral("the package has no manifest.json"));
    const obf::Manifest manifest = obf::readManifest(zip.read(kManifest));
    if (manifest.boards.empty())
        invalid(QStringLiteral("the manifest names no boards"));

    const auto root = std::find_if(manifest.boards.begin(), manifest.boards.end(),
                                   [&](const auto& m) { return m.second == manifest.root; });
    std::vector<std::pair<std::string, std::string>> kept; // boards the package does not carry are skipped
    for (const auto& member : manifest.boards)
        if (zip.contains(member.second))
            kept.push_back(member);
    ImportBuilder builder(kept, root != manifest.boards.end() ? root->first : manifest.boards.front().first,
                          languageCode);
    obf::Budget budget;
    for (const auto& [key, path] : builder.boardsToRead())
        builder.addBoard(key,
                         obf::readBoard(zip.read(path), QStringLiteral("the board \"%1\"").arg(qstr(path)), budget));
    // A package is known by its own name or the file's, more than by the name of its first page.
    return builder.finish({manifest.name ? qstr(*manifest.name) : QString(), fileStem(fileName)});
}

NewProfileRows readSingleBoard(const QByteArray& bytes, const QString& fileName, const QString& languageCode) {
    obf::Budget budget;
    const obf::BoardFile board = obf::readBoard(bytes, QStringLiteral("the file"), budget);
    if (!board.idIsString)
        invalid(QStringLiteral("the board's \"id\" is not a string"));
    const std::string id = board.id.value_or("root");
    ImportBuilder builder({{id, std::string()}}, id, languageCode);
    builder.addBoard(id, board);
    return builder.finish({board.name ? qstr(*board.name) : QString(), fileStem(fileName)});
}

bool isPackage(const QByteArray& bytes, const QString& fileName) {
    return fileName.toLower().endsWith(QLatin1String(".obz")) ||
           (bytes.size() >= 8 && bytes.startsWith(QByteArrayLiteral("PK")));
}

} // namespace

QCoro::Task<QString> ObfService::importObfOrObz(QByteArray bytes, QString fileName, QString languageCode) {
    auto rows =
        std::make_shared<const NewProfileRows>(isPackage(bytes, fileName) ? readPackage(std::move(bytes), fileName, languageCode)
                                                                          : readSingleBoard(bytes, fileName, languageCode));
    co_await insertNewProfile(_db, rows);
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
