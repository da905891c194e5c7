#include "data/repositories/obf_service.h"

#include "core/background.h"
#include "core/css_color.h"
#include "core/languages.h"
#include "data/db/app_database.h"
#include "data/repositories/new_profile_rows.h"
#include "data/repositories/obf_media.h"
#include "data/repositories/obf_reader.h"
#include "data/repositories/remote_pictures.h"
#include "data/repositories/zip_archive.h"
#include "platform/asset_bundle.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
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
// A photo or sound file larger than this is left out of an export (the import would refuse it anyway).
constexpr qint64 kMaxExportedFileBytes = qint64(64) << 20;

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

// The word class whose export colour this is exactly, or "" for any other colour.
QString wordClassOf(const QColor& colour) {
    if (colour.alpha() != 255)
        return {};
    // Asked for every imported button: the nine colours are read once.
    static const std::vector<std::pair<QString, QColor>> classes = [] {
        std::vector<std::pair<QString, QColor>> all;
        for (const char* key : {"people", "verb", "descriptor", "noun", "social", "question", "preposition",
                                "negation", "folder"})
            all.emplace_back(QLatin1String(key), *parseCssColor(QLatin1String(cssColour(QLatin1String(key)))));
        return all;
    }();
    for (const auto& [key, known] : classes)
        if (known == colour)
            return key;
    return {};
}

bool isBuiltInSymbol(const QString& symbolPath) {
    return symbolPath.startsWith(QLatin1String("assets/"));
}

std::string boardEntryName(const QString& pageId) {
    return "boards/" + utf8(pageId) + ".obf";
}

// The pictures and sounds of a package, each once, in order of first use: shipped symbols as they are shipped,
// photos and imported pictures and sounds as their files hold them. A file that is gone leaves its buttons without
// it; a shipped symbol that is not there fails the export.
class ExportMedia {
public:
    struct Item {
        std::string id;
        std::string entryName;
        QByteArray bytes;
        std::string url; // a web picture not fetched yet: exported as its address, with no entry
        std::string contentType;
        QSize size; // of pictures whose bytes tell it; empty otherwise
    };

    explicit ExportMedia(const AssetBundle& assets)
        : _assets(assets) {}

    void addPicture(const QString& symbolPath) {
        if (symbolPath.isEmpty() || _pictureBy.contains(symbolPath))
            return;
        Item item;
        item.id = "img_" + std::to_string(pictures.size());
        if (isWebPictureAddress(symbolPath)) {
            item.url = utf8(symbolPath);
            _pictureBy.insert(symbolPath, pictures.size());
            pictures.push_back(std::move(item));
            return;
        }
        if (isBuiltInSymbol(symbolPath)) {
            item.bytes = _assets.readBytes(symbolPath); // throws for a path that is not a shipped asset
            item.entryName = _uniqueEntryName(symbolPath);
        } else if (!_readFile(symbolPath, item.bytes)) {
            return;
        }
        QBuffer buffer(&item.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        item.size = reader.size();
        item.contentType = imageType(format, symbolPath);
        if (item.entryName.empty()) // never the name of a file on this computer
            item.entryName = _uniqueName("images/" + item.id + "." + extensionOf(item.contentType));
        _pictureBy.insert(symbolPath, pictures.size());
        pictures.push_back(std::move(item));
    }

    void addSound(const QString& soundPath) {
        if (soundPath.isEmpty() || _soundBy.contains(soundPath))
            return;
        Item item;
        item.id = "snd_" + std::to_string(sounds.size());
        if (!_readFile(soundPath, item.bytes))
            return;
        const QString extension = obf::soundExtension(item.bytes);
        item.contentType = soundType(extension);
        item.entryName = _uniqueName("sounds/" + item.id + (extension.isEmpty() ? "" : "." + utf8(extension)));
        _soundBy.insert(soundPath, sounds.size());
        sounds.push_back(std::move(item));
    }

    const Item* picture(const QString& path) const {
        const auto it = _pictureBy.find(path);
        return it == _pictureBy.end() ? nullptr : &pictures[*it];
    }
    const Item* sound(const QString& path) const {
        const auto it = _soundBy.find(path);
        return it == _soundBy.end() ? nullptr : &sounds[*it];
    }

    // The "images" member of a board: every picture of the package.
    Json boardImages() const {
        Json out = Json::array();
        for (const auto& image : pictures) {
            Json o = Json::object();
            o["id"] = image.id;
            if (!image.url.empty()) {
                o["url"] = image.url;
                out.push_back(std::move(o));
                continue;
            }
            o["path"] = image.entryName;
            o["content_type"] = image.contentType;
            if (!image.size.isEmpty()) {
                o["width"] = image.size.width();
                o["height"] = image.size.height();
            }
            out.push_back(std::move(o));
        }
        return out;
    }
    Json boardSounds() const {
        Json out = Json::array();
        for (const auto& sound : sounds)
            out.push_back(Json{{"id", sound.id}, {"path", sound.entryName}, {"content_type", sound.contentType}});
        return out;
    }

    std::vector<Item> pictures;
    std::vector<Item> sounds;

private:
    const AssetBundle& _assets;
    QHash<QString, size_t> _pictureBy;
    QHash<QString, size_t> _soundBy;
    std::set<std::string> _entryNames;

    static std::string imageType(const QByteArray& format, const QString& path) {
        if (format == "jpeg" || format == "jpg")
            return "image/jpeg";
        if (format == "png" || format == "gif" || format == "webp" || format == "bmp")
            return "image/" + format.toStdString();
        if (format.startsWith("svg") || path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            return "image/svg+xml";
        return "application/octet-stream";
    }
    static std::string extensionOf(const std::string& contentType) {
        if (contentType == "image/jpeg")
            return "jpg";
        if (contentType == "image/svg+xml")
            return "svg";
        const size_t slash = contentType.find('/');
        return contentType.rfind("image/", 0) == 0 ? contentType.substr(slash + 1) : "bin";
    }
    static std::string soundType(const QString& extension) {
        static const QHash<QString, const char*> types{
            {QStringLiteral("mp3"), "audio/mpeg"}, {QStringLiteral("wav"), "audio/wav"},
            {QStringLiteral("ogg"), "audio/ogg"},  {QStringLiteral("flac"), "audio/flac"},
            {QStringLiteral("m4a"), "audio/mp4"},  {QStringLiteral("webm"), "audio/webm"},
        };
        return types.value(extension, "application/octet-stream");
    }

    static bool _readFile(const QString& path, QByteArray& out) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxExportedFileBytes)
            return false;
        out = file.readAll();
        return file.error() == QFileDevice::NoError;
    }

    std::string _uniqueName(std::string name) {
        const size_t dot = name.rfind('.');
        const size_t slash = name.rfind('/');
        const bool hasExt = dot != std::string::npos && dot > slash + 1;
        const std::string stem = hasExt ? name.substr(0, dot) : name;
        const std::string ext = hasExt ? name.substr(dot) : std::string();
        for (int n = 2; _entryNames.count(name); ++n)
            name = stem + "-" + std::to_string(n) + ext;
        _entryNames.insert(name);
        return name;
    }
    // "images/" + the path's last segment; two symbols with the same file name in different folders get "-2",
    // "-3", ... before the extension so that neither replaces the other.
    std::string _uniqueEntryName(const QString& symbolPath) {
        return _uniqueName("images/" + utf8(symbolPath.mid(symbolPath.lastIndexOf(QLatin1Char('/')) + 1)));
    }
};

Json buttonObject(const BoardButton& b, const ExportMedia& media) {
    Json o = Json::object();
    o["id"] = utf8(b.id);
    o["label"] = utf8(b.label);
    if (!b.speakText.isEmpty() && b.speakText != b.label)
        o["vocalization"] = utf8(b.speakText);
    const auto own = b.backgroundColor.isEmpty() ? std::nullopt : parseCssColor(b.backgroundColor);
    o["background_color"] = own ? utf8(cssColorText(*own)) : std::string(cssColour(b.colorKey));
    if (const auto border = b.borderColor.isEmpty() ? std::nullopt : parseCssColor(b.borderColor))
        o["border_color"] = utf8(cssColorText(*border));
    if (b.hidden)
        o["hidden"] = true;
    if (const auto* picture = media.picture(b.symbolPath))
        o["image_id"] = picture->id;
    if (const auto* sound = media.sound(b.soundPath))
        o["sound_id"] = sound->id;
    if (b.kind == QLatin1String("folder") && b.targetPageId && !b.targetPageId->isEmpty())
        o["load_board"] = Json{{"id", utf8(*b.targetPageId)}, {"path", boardEntryName(*b.targetPageId)}};
    return o;
}

// The board file of one page. buttons are the page's buttons in store order.
// cellsLeft: the grid cells the package may still hold; this page's are taken from it.
// name: the page's name, or the profile's for the root page; locale: the profile's language.
Json boardObject(const Page& page, const QString& name, const QString& locale, std::vector<const BoardButton*> buttons,
                 const ExportMedia& media, qint64& cellsLeft) {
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
        buttonArray.push_back(buttonObject(*b, media));

    // Only as many cells as the grid has; positions outside it (negative ones) are in no cell.
    const Json emptyRow = Json::array_t(size_t(columns));
    Json::array_t order(size_t(rows), emptyRow);
    for (const BoardButton* b : buttons)
        if (b->row >= 0 && b->col >= 0)
            order[size_t(b->row)][size_t(b->col)] = utf8(b->id); // the later one in sorted order wins

    Json o = Json::object();
    o["format"] = kFormat;
    o["id"] = utf8(page.id);
    o["locale"] = utf8(locale);
    o["name"] = utf8(name);
    if (name != page.name)
        o["ext_kalvo_page_name"] = utf8(page.name);
    o["buttons"] = std::move(buttonArray);
    o["grid"] = Json{{"rows", rows}, {"columns", columns}, {"order", std::move(order)}};
    o["images"] = media.boardImages();
    if (!media.sounds.empty())
        o["sounds"] = media.boardSounds();
    return o;
}

QByteArray buildPackage(const Profile& profile, const Board& board, const std::vector<Page>& pages,
                        const std::vector<BoardButton>& buttons, const AssetBundle& assets) {
    ExportMedia media(assets);
    for (const auto& b : buttons) {
        media.addPicture(b.symbolPath);
        media.addSound(b.soundPath);
    }

    std::vector<ZipEntry> entries;
    entries.reserve(media.pictures.size() + media.sounds.size() + pages.size() + 1);
    // Pictures and sounds are stored as they are: deflating drawings took most of an export's time, for a package
    // about 2.5 times smaller, and photos and sounds are compressed already.
    for (auto& item : media.pictures)
        if (!item.entryName.empty())
            entries.push_back({item.entryName, std::exchange(item.bytes, {}), false});
    for (auto& item : media.sounds)
        entries.push_back({item.entryName, std::exchange(item.bytes, {}), false});

    QHash<QString, std::vector<const BoardButton*>> byPage;
    for (const auto& b : buttons)
        byPage[b.pageId].push_back(&b);

    Json boardPaths = Json::object();
    qint64 cellsLeft = kMaxGridCells;
    for (const auto& page : pages) {
        const std::string name = boardEntryName(page.id);
        // Other programs show the root board's name as the name of the whole set.
        const QString boardName = page.id == board.rootPageId ? profile.name : page.name;
        const Json boardJson =
            boardObject(page, boardName, profile.languageCode, byPage.value(page.id), media, cellsLeft);
        entries.push_back({name, QByteArray::fromStdString(boardJson.dump(2))});
        boardPaths[utf8(page.id)] = name;
    }

    Json imagePaths = Json::object();
    for (const auto& image : media.pictures)
        imagePaths[image.id] = image.entryName;
    Json paths = Json{{"boards", std::move(boardPaths)}, {"images", std::move(imagePaths)}};
    if (!media.sounds.empty()) {
        Json soundPaths = Json::object();
        for (const auto& sound : media.sounds)
            soundPaths[sound.id] = sound.entryName;
        paths["sounds"] = std::move(soundPaths);
    }
    Json manifest = Json::object();
    manifest["format"] = kFormat;
    manifest["name"] = utf8(profile.name);
    manifest["root"] = boardEntryName(board.rootPageId);
    manifest["paths"] = std::move(paths);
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

// The pictures and sounds that buttons name, stored once each however many buttons and boards name them. A
// picture or sound that is missing or cannot be read leaves its button without one.
class ButtonMedia {
public:
    // store: where media go, or none when they are not kept; zip: the package, or none for a single board.
    ButtonMedia(obf::MediaStore* store, const ZipReader* zip)
        : _store(store)
        , _zip(zip) {}

    void startBoard(const obf::BoardFile& board) {
        _images.clear();
        _sounds.clear();
        for (const auto& m : board.images)
            _images.try_emplace(m.id, &m);
        for (const auto& m : board.sounds)
            _sounds.try_emplace(m.id, &m);
    }
    QString picture(const std::optional<std::string>& id) { return _stored(_images, id, true); }
    QString sound(const std::optional<std::string>& id) { return _stored(_sounds, id, false); }

private:
    using Index = std::unordered_map<std::string, const obf::BoardFile::Media*>;
    obf::MediaStore* _store;
    const ZipReader* _zip;
    Index _images;
    Index _sounds;
    std::unordered_map<std::string, QString> _byKey; // "path:<entry>" or "data:<sha1>" -> stored path or ""

    QString _stored(const Index& index, const std::optional<std::string>& id, bool picture) {
        if (!_store || !id)
            return {};
        const auto found = index.find(*id);
        if (found == index.end())
            return {};
        const obf::BoardFile::Media& m = *found->second;
        // Inline data first: it needs nothing else. A symbol-set picture without data of its own has none.
        if (!m.data.empty()) {
            const QByteArray hash = QCryptographicHash::hash(QByteArray::fromRawData(m.data.data(), qsizetype(m.data.size())),
                                                             QCryptographicHash::Sha1);
            return _once((picture ? "pic-data:" : "snd-data:") + hash.toHex().toStdString(), [&] {
                const auto bytes = obf::decodeDataUrl(m.data);
                return bytes ? _keep(*bytes, picture) : QString();
            });
        }
        if (!m.path.empty() && _zip) {
            const std::string entry = _entryName(m.path);
            if (!entry.empty())
                return _once((picture ? "pic-path:" : "snd-path:") + entry, [&] {
                    try {
                        return _keep(_zip->read(entry), picture);
                    } catch (const std::exception&) {
                        return QString(); // a damaged entry only costs its picture
                    }
                });
        }
        // A web picture comes after the import: until it has been fetched the button keeps its address.
        if (picture && !m.url.empty())
            if (const QString url = qstr(m.url); isWebPictureAddress(url))
                return url;
        return {};
    }

    template <class Make> QString _once(const std::string& key, Make make) {
        const auto it = _byKey.find(key);
        if (it != _byKey.end())
            return it->second;
        return _byKey.emplace(key, make()).first->second;
    }

    QString _keep(const QByteArray& bytes, bool picture) {
        const auto path = picture ? _store->storePicture(bytes) : _store->storeSound(bytes);
        return path.value_or(QString());
    }

    // The package entry a path names: as written, or without a leading "/" or "./".
    std::string _entryName(std::string path) const {
        while (!path.empty() && (path.front() == '/' || path.rfind("./", 0) == 0))
            path.erase(0, path.front() == '/' ? 1 : 2);
        return _zip->contains(path) ? path : std::string();
    }
};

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

    void addBoard(const std::string& key, const obf::BoardFile& board, ButtonMedia& media) {
        media.startBoard(board);
        const QString pageId = _pageIds.at(key);
        const QString name = board.name ? qstr(*board.name) : QString();
        const QString pageName = board.pageName ? qstr(*board.pageName) : name;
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
        _rows.pages.push_back(PagesCompanion{.id = pageId, .boardId = _rows.board.id.get(), .name = pageName});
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
            BoardButtonsCompanion& added = _rows.buttons.back();
            if (QString picture = media.picture(b.imageId); !picture.isEmpty())
                added.symbolPath = std::move(picture);
            if (QString sound = media.sound(b.soundId); !sound.isEmpty())
                added.soundPath = std::move(sound);
            if (const auto colour = parseCssColor(qstr(b.backgroundColor))) {
                // Our own exports write the word-class colours: those come back as the word class itself.
                if (const QString key = wordClassOf(*colour); !key.isEmpty())
                    added.colorKey = key;
                else
                    added.backgroundColor = storedColorText(*colour);
            }
            if (const auto colour = parseCssColor(qstr(b.borderColor)))
                added.borderColor = storedColorText(*colour);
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

NewProfileRows readPackage(QByteArray bytes, const QString& fileName, const QString& languageCode,
                           obf::MediaStore* store) {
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
    ButtonMedia media(store, &zip);
    for (const auto& [key, path] : builder.boardsToRead())
        builder.addBoard(
            key, obf::readBoard(zip.read(path), QStringLiteral("the board \"%1\"").arg(qstr(path)), budget), media);
    // A package is known by its own name or the file's, more than by the name of its first page.
    return builder.finish({manifest.name ? qstr(*manifest.name) : QString(), fileStem(fileName)});
}

NewProfileRows readSingleBoard(const QByteArray& bytes, const QString& fileName, const QString& languageCode,
                               obf::MediaStore* store) {
    obf::Budget budget;
    const obf::BoardFile board = obf::readBoard(bytes, QStringLiteral("the file"), budget);
    if (!board.idIsString)
        invalid(QStringLiteral("the board's \"id\" is not a string"));
    const std::string id = board.id.value_or("root");
    ImportBuilder builder({{id, std::string()}}, id, languageCode);
    ButtonMedia media(store, nullptr);
    builder.addBoard(id, board, media);
    return builder.finish({board.name ? qstr(*board.name) : QString(), fileStem(fileName)});
}

bool isPackage(const QByteArray& bytes, const QString& fileName) {
    return fileName.toLower().endsWith(QLatin1String(".obz")) ||
           (bytes.size() >= 8 && bytes.startsWith(QByteArrayLiteral("PK")));
}

// Reading a file, decoding its pictures and building its rows take seconds for a large package: off the UI thread.
std::function<NewProfileRows()> fileReader(QByteArray bytes, QString fileName, QString languageCode,
                                           obf::MediaStore* store) {
    return [bytes = std::move(bytes), fileName, languageCode, store]() mutable {
        if (store)
            store->deferSync();
        NewProfileRows rows = isPackage(bytes, fileName)
                                  ? readPackage(std::move(bytes), fileName, languageCode, store)
                                  : readSingleBoard(bytes, fileName, languageCode, store);
        // The rows may name the pictures only once they are on disk.
        if (store && !store->sync())
            throw ObfError(QStringLiteral("The board's pictures could not be written to disk"));
        return rows;
    };
}

} // namespace

QCoro::Task<QString> ObfService::importObfOrObz(QByteArray bytes, QString fileName, QString languageCode) {
    // Pictures and sounds go where carer photos go; they are removed again when the import fails.
    std::unique_ptr<obf::MediaStore> store;
    if (!_supportDir.isEmpty())
        store = std::make_unique<obf::MediaStore>(_supportDir + QStringLiteral("/symbole"));
    auto reader = fileReader(std::move(bytes), fileName, languageCode, store.get());
    NewProfileRows read = co_await inBackground(std::move(reader));
    auto rows = std::make_shared<const NewProfileRows>(std::move(read));
    co_await insertNewProfile(_db, rows);
    if (store)
        store->keep();
    co_return rows->profile.id.get();
}

QCoro::Task<QByteArray> ObfService::exportProfileAsObz(QString profileId) {
    const Profile profile = co_await _db.profiles.getSingle(Query().where(QStringLiteral("id"), profileId));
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
    co_return buildPackage(profile, board, pages, buttons, _assets);
}

} // namespace kalvo
