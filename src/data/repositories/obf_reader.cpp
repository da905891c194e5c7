/*
 * Reads a board-file manifest into a Manifest and single board files into BoardFile values, using
 * event readers derived from nlohmann's SAX interface. parse() tries simdjson on documents up to
 * 32 MiB and replays the tree as events; larger documents, and any text simdjson rejects, go
 * through nlohmann's sax_parse to the same reader. Each reader keeps a stack of frames, each
 * holding a container's slot and the key being read, and _slot() turns the top frame into the
 * meaning of the next value. Readers store the first error and return false to stop. parse() then
 * throws a budget breach as "too large" and any other fault as an invalid file.
 */
#include "data/repositories/obf_reader.h"

#include "data/repositories/obf_service.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace kalvo::obf {

namespace {

using Json = nlohmann::json;
using Sax = nlohmann::json_sax<Json>;

// Every structural fault ends here, with the reason prefixed so the ObfError reads "Not a valid
// board file: …".
[[noreturn]] void invalid(const QString& what) {
    throw ObfError(QStringLiteral("Not a valid board file: ") + what);
}

// Wraps the parser's own message, for example "the manifest is not valid JSON (…)".
QString jsonError(const QString& what, const nlohmann::detail::exception& e) {
    return what + QStringLiteral(" is not valid JSON (") + QString::fromUtf8(e.what()) + QLatin1Char(')');
}

QString tooLarge(const QString& what) {
    return QStringLiteral("The file is too large to import: ") + what;
}

// Larger documents go to the streaming parser, which holds no copy of them.
constexpr qsizetype kFastParseMaxBytes = 32 * 1024 * 1024;

// Hands a parsed document to a reader as the same events, in the same order, as the streaming parser would.
template <class Reader> bool replay(simdjson::dom::element e, Reader& reader) {
    using Type = simdjson::dom::element_type;
    // Recurses once per nesting level and stops at the first false from the reader. The reader's
    // error field, not this return value, carries the outcome.
    switch (e.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array items = e.get_array().value_unsafe();
        if (!reader.start_array(items.size()))
            return false;
        for (const simdjson::dom::element item : items)
            if (!replay(item, reader))
                return false;
        return reader.end_array();
    }
    case Type::OBJECT: {
        const simdjson::dom::object members = e.get_object().value_unsafe();
        if (!reader.start_object(members.size()))
            return false;
        for (const simdjson::dom::key_value_pair member : members) {
            // Keys and strings are copied into std::string because the reader callbacks take a
            // non-const reference.
            std::string key(member.key);
            if (!reader.key(key) || !replay(member.value, reader))
                return false;
        }
        return reader.end_object();
    }
    case Type::INT64: {
        // The streaming parser reports every integer without a sign as unsigned.
        const int64_t n = e.get_int64().value_unsafe();
        return n >= 0 ? reader.number_unsigned(Json::number_unsigned_t(n)) : reader.number_integer(n);
    }
    case Type::UINT64:
        return reader.number_unsigned(e.get_uint64().value_unsafe());
    case Type::DOUBLE: {
        // Neither reader uses the lexeme argument, so an empty string is passed.
        const std::string lexeme;
        return reader.number_float(e.get_double().value_unsafe(), lexeme);
    }
    case Type::STRING: {
        std::string text(e.get_string().value_unsafe());
        return reader.string(text);
    }
    case Type::BOOL:
        return reader.boolean(e.get_bool().value_unsafe());
    case Type::NULL_VALUE:
        return reader.null();
    }
    return false;
}

template <class Reader> void parse(const QByteArray& json, Reader& reader) {
    // Most of an import's time went into the character-by-character parser; simdjson reads boards several times
    // faster. What it does not take (bad text, integers beyond 64 bits, very deep nesting) goes the streaming way,
    // which also words the error.
    bool done = false;
    if (json.size() <= kFastParseMaxBytes) {
        simdjson::dom::parser parser;
        const simdjson::padded_string padded(json.constData(), size_t(json.size()));
        simdjson::dom::element root;
        // A parse that fails here has sent no event to the reader, so the streaming pass below
        // starts on an untouched reader. replay's result is ignored because the reader records any
        // failure itself.
        if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
            replay(root, reader);
            done = true;
        }
    }
    if (!done) {
        const char* begin = json.constData();
        // Bad text reaches the reader through parse_error, which sets its error.
        Json::sax_parse(begin, begin + json.size(), &reader);
    }
    // A limit breach is thrown with its "too large" wording; any other recorded reason gets the
    // invalid-file prefix.
    if (reader.overLimit)
        throw ObfError(reader.error);
    if (!reader.error.isEmpty())
        invalid(reader.error);
}

// ---------------------------------------------------------------------------------------------------------------

// Reads "root" and "paths"."boards"; everything else is only checked for being well-formed.
class ManifestReader : public Sax {
public:
    Manifest& out;
    // Each flag is set only when its member arrives with the right type; readManifest requires all
    // three.
    bool rootSeen = false;
    bool pathsSeen = false;
    bool boardsSeen = false;
    // Set only when the board count limit is hit, so parse() throws the reason as too large.
    bool overLimit = false;
    QString error;

    explicit ManifestReader(Manifest& manifest)
        : out(manifest) {}

    // Non-string scalars are allowed only where the manifest takes nothing (Slot::Other); anywhere
    // else they are type errors.
    bool null() override { return _scalar("null"); }
    bool boolean(bool) override { return _scalar("a boolean"); }
    bool number_integer(number_integer_t) override { return _scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return _scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return _scalar("a number"); }
    bool binary(binary_t&) override { return _scalar("binary data"); }
    bool string(string_t& s) override {
        switch (_slot()) {
        case Slot::Root:
            rootSeen = true;
            out.root = s;
            return true;
        case Slot::BoardPath: {
            const std::string& key = _frames.back().key;
            // A board key keeps the position of its first appearance, and a repeated key only
            // replaces the path: {"a":"x","b":"y","a":"z"} gives [("a","z"),("b","y")]. The limit
            // is tested only for a new key, refusing the one that would be number kMaxBoards+1.
            const auto [it, added] = _boardIndex.try_emplace(key, out.boards.size());
            if (added && qint64(out.boards.size()) >= kMaxBoards) {
                overLimit = true;
                return _fail(tooLarge(QStringLiteral("the manifest names more than %1 boards").arg(kMaxBoards)));
            }
            if (added)
                out.boards.emplace_back(key, s);
            else
                out.boards[it->second].second = s;
            return true;
        }
        case Slot::Other:
            // Only a "name" directly in the top object is taken; a deeper one is ignored.
            if (_frames.size() == 1 && _frames.back().key == "name")
                out.name = s;
            return true;
        default:
            return _wrongType("a string");
        }
    }
    // The frame records the slot this object stands in, which _slot() later combines with the key
    // being read.
    bool start_object(std::size_t) override {
        const Slot slot = _slot();
        if (slot == Slot::Paths)
            pathsSeen = true;
        else if (slot == Slot::Boards)
            boardsSeen = true;
        else if (slot != Slot::Top && slot != Slot::Other)
            return _wrongType("an object");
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
    // Arrays are accepted only in slots the reader ignores, and their elements are Other as well.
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
        return _fail(jsonError(QStringLiteral("the manifest"), e));
    }

private:
    // Where a value stands, which decides the type it must have.
    enum class Slot { Top, Root, Paths, Boards, BoardPath, Other };
    struct Frame {
        bool isObject;
        std::string key; // of the member being read
        Slot slot;       // of this container itself
    };
    std::vector<Frame> _frames;
    std::unordered_map<std::string, size_t> _boardIndex;

    // Looks only at the top frame. With an object frame in Paths whose key is "boards", the next
    // value is Boards; any array frame makes everything directly inside it Other.
    Slot _slot() const {
        if (_frames.empty())
            return Slot::Top;
        const Frame& f = _frames.back();
        if (!f.isObject)
            return Slot::Other;
        switch (f.slot) {
        case Slot::Top:
            return f.key == "root" ? Slot::Root : f.key == "paths" ? Slot::Paths : Slot::Other;
        case Slot::Paths:
            return f.key == "boards" ? Slot::Boards : Slot::Other;
        case Slot::Boards:
            return Slot::BoardPath;
        default:
            return Slot::Other;
        }
    }
    bool _scalar(const char* type) { return _slot() == Slot::Other || _wrongType(type); }
    // Every slot that can reach here (Top, Root, Paths, Boards, BoardPath) has a message, and
    // Other never calls it. For example "root": 5 gives "the manifest's \"root\" must be a string,
    // found a number".
    bool _wrongType(const char* type) {
        static const std::unordered_map<int, QString> expected{
            {int(Slot::Top), QStringLiteral("the manifest must be an object")},
            {int(Slot::Root), QStringLiteral("the manifest's \"root\" must be a string")},
            {int(Slot::Paths), QStringLiteral("the manifest's \"paths\" must be an object")},
            {int(Slot::Boards), QStringLiteral("the manifest's \"boards\" must be an object")},
            {int(Slot::BoardPath), QStringLiteral("every path in the manifest's \"boards\" must be a string")},
        };
        return _fail(expected.at(int(_slot())) + QStringLiteral(", found ") + QLatin1String(type));
    }
    // Only the first reason is kept, and false stops the parse.
    bool _fail(const QString& message) {
        if (error.isEmpty())
            error = message;
        return false;
    }
};

// ---------------------------------------------------------------------------------------------------------------

// The compact JSON text of a value that is an array or an object, built from its events.
class TextCollector {
public:
    // True while a rebuilt array or object is still open; BoardReader sends every event here while
    // it is.
    bool active() const { return !_stack.empty(); }
    void open(bool isObject) {
        _beforeValue();
        _text += isObject ? '{' : '[';
        _stack.push_back({isObject, false});
    }
    // Closes a container; true when the whole value is complete.
    bool close() {
        _text += _stack.back().isObject ? '}' : ']';
        _stack.pop_back();
        return _stack.empty();
    }
    // In an object the comma goes before the key, so the value that follows adds none, and dump()
    // escapes the key. {"a":1,"b":[2,3]} is rebuilt without spaces.
    void key(const std::string& k) {
        if (_stack.back().needComma)
            _text += ',';
        _stack.back().needComma = true;
        _text += Json(k).dump() + ':';
    }
    void scalar(const Json& v) {
        _beforeValue();
        _text += v.dump();
    }
    // Leaves the collector empty for the next value.
    std::string take() { return std::exchange(_text, {}); }

private:
    struct Level {
        bool isObject;
        bool needComma;
    };
    std::vector<Level> _stack;
    std::string _text;

    // Inside an array a comma comes before every element but the first, so [1,2] is built from
    // "[", "1", ",2" and "]".
    void _beforeValue() {
        if (_stack.empty() || _stack.back().isObject)
            return; // a member's comma came with its key
        if (_stack.back().needComma)
            _text += ',';
        _stack.back().needComma = true;
    }
};

// Fills a BoardFile from the events of one board file. Members it does not know are walked inside
// Skip frames and dropped. _where names the file in messages, and _budget, which callers may share
// across boards, counts down buttons and grid cells.
class BoardReader : public Sax {
public:
    // Set only for a budget breach.
    bool overLimit = false;
    QString error;

    BoardReader(BoardFile& board, const QString& where, Budget& budget)
        : _out(board)
        , _where(where)
        , _budget(budget) {}

    bool null() override { return _scalar(Json()); }
    bool boolean(bool b) override { return _scalar(Json(b)); }
    bool number_integer(number_integer_t n) override { return _scalar(Json(n)); }
    bool number_unsigned(number_unsigned_t n) override { return _scalar(Json(n)); }
    bool number_float(number_float_t n, const string_t&) override { return _scalar(Json(n)); }
    bool binary(binary_t&) override { return _fail(QStringLiteral("binary data")); }
    bool string(string_t& s) override {
        // While a non-scalar id or cell is being rebuilt, a string is only part of its text.
        if (_text.active()) {
            _text.scalar(Json(s));
            return true;
        }
        switch (_slot()) {
        case Slot::BoardId:
            _out.id = s;
            return true;
        case Slot::Name:
            _out.name = s;
            return true;
        case Slot::Locale:
            _out.locale = s;
            return true;
        case Slot::PageName:
            _out.pageName = s;
            return true;
        case Slot::Label:
            _button().label = s;
            return true;
        case Slot::Vocalization:
            _button().vocalization = s;
            return true;
        case Slot::Hidden:
            // Some writers quote their booleans; any other text is still refused.
            if (QLatin1String(s.data(), qsizetype(s.size())).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                _button().hidden = true;
            else if (QLatin1String(s.data(), qsizetype(s.size())).compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                _button().hidden = false;
            else
                return _wrongType("hidden", "a boolean");
            return true;
        case Slot::LinkPath:
            _link().path = s;
            return true;
        case Slot::ImageRef:
            _button().imageId = s;
            return true;
        case Slot::SoundRef:
            _button().soundId = s;
            return true;
        case Slot::Background:
            _button().backgroundColor = s;
            return true;
        case Slot::Border:
            _button().borderColor = s;
            return true;
        case Slot::MediaId:
            _media().id = s;
            return true;
        case Slot::MediaData:
            _media().data = s;
            return true;
        case Slot::MediaPath:
            _media().path = s;
            return true;
        case Slot::MediaUrl:
            _media().url = s;
            return true;
        case Slot::MediaType:
            _media().contentType = s;
            return true;
        // Ids and cells are kept as text. A cell may use up the cell budget, and that stops the
        // parse.
        case Slot::ButtonId:
        case Slot::LinkId:
        case Slot::Cell:
            _deliver(_slot(), s);
            return !overLimit;
        // Strings in other slots follow the scalar rules. "4" for "rows" is no integer and clears
        // the hint, and a string where "buttons" should be is a type error.
        default:
            return _scalar(Json(s));
        }
    }
    bool start_object(std::size_t) override { return _open(true); }
    bool start_array(std::size_t) override { return _open(false); }
    // Keys inside a rebuilt value belong to its text, not to the frame stack.
    bool key(string_t& k) override {
        if (_text.active())
            _text.key(k);
        else
            _frames.back().key = k;
        return true;
    }
    bool end_object() override { return _close(); }
    bool end_array() override { return _close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return _fail(jsonError(_where, e));
    }

private:
    // Where a value stands, which decides what it means and the types it may have.
    enum class Slot {
        // Skip marks a value the reader ignores: its contents are walked but nothing is kept.
        Top,
        BoardId,
        Name,
        PageName,
        Locale,
        GridRows,
        GridColumns,
        Buttons,
        Button,
        ButtonId,
        Label,
        Vocalization,
        Hidden,
        Link,
        LinkId,
        LinkPath,
        Grid,
        Order,
        Row,
        Cell,
        ImageRef,
        SoundRef,
        Background,
        Border,
        Images,
        Sounds,
        Image,
        Sound,
        MediaId,
        MediaData,
        MediaPath,
        MediaUrl,
        MediaType,
        MediaSymbol,
        Skip
    };
    struct Frame {
        Slot slot; // of this container itself
        bool isObject;
        std::string key;  // objects: the member being read
        qint64 index = 0; // arrays of the grid: the position of the next element
    };

    BoardFile& _out;
    QString _where;
    Budget& _budget;
    std::vector<Frame> _frames;
    TextCollector _text;
    // The slot whose text the collector is building; it is read when the outermost container
    // closes.
    Slot _textTarget = Slot::Skip;

    // Valid only inside a Button frame. Such a frame is pushed only after its button was appended,
    // as a Link frame is only after link.emplace().
    BoardFile::Button& _button() { return _out.buttons.back(); }
    BoardFile::Link& _link() { return *_button().link; }
    // The top frame is the Image or Sound entry being read, so the back() of the matching list is
    // that entry.
    BoardFile::Media& _media() {
        return _frames.back().slot == Slot::Image ? _out.images.back() : _out.sounds.back();
    }

    // Elements of Buttons, Order, Row, Images and Sounds take their slot from the container,
    // whatever their position; unknown keys give Skip. In {"grid":{"order":[["a"]]}}, "a" stands
    // in Cell.
    Slot _slot() const {
        if (_frames.empty())
            return Slot::Top;
        const Frame& f = _frames.back();
        const std::string& k = f.key;
        switch (f.slot) {
        case Slot::Top:
            return k == "id"        ? Slot::BoardId
                   : k == "name"    ? Slot::Name
                   : k == "buttons" ? Slot::Buttons
                   : k == "grid"    ? Slot::Grid
                   : k == "locale"  ? Slot::Locale
                   : k == "ext_kalvo_page_name" ? Slot::PageName
                   : k == "images"  ? Slot::Images
                   : k == "sounds"  ? Slot::Sounds
                                    : Slot::Skip;
        case Slot::Buttons:
            return Slot::Button;
        case Slot::Button:
            return k == "id"             ? Slot::ButtonId
                   : k == "label"        ? Slot::Label
                   : k == "vocalization" ? Slot::Vocalization
                   : k == "hidden"       ? Slot::Hidden
                   : k == "load_board"       ? Slot::Link
                   : k == "image_id"         ? Slot::ImageRef
                   : k == "sound_id"         ? Slot::SoundRef
                   : k == "background_color" ? Slot::Background
                   : k == "border_color"     ? Slot::Border
                                             : Slot::Skip;
        case Slot::Link:
            return k == "id" ? Slot::LinkId : k == "path" ? Slot::LinkPath : Slot::Skip;
        case Slot::Grid:
            return k == "order"     ? Slot::Order
                   : k == "rows"    ? Slot::GridRows
                   : k == "columns" ? Slot::GridColumns
                                    : Slot::Skip;
        case Slot::Order:
            return Slot::Row;
        case Slot::Row:
            return Slot::Cell;
        case Slot::Images:
            return Slot::Image;
        case Slot::Sounds:
            return Slot::Sound;
        case Slot::Image:
        case Slot::Sound:
            return k == "id"             ? Slot::MediaId
                   : k == "data"         ? Slot::MediaData
                   : k == "path"         ? Slot::MediaPath
                   : k == "url"          ? Slot::MediaUrl
                   : k == "content_type" ? Slot::MediaType
                   : k == "symbol"       ? Slot::MediaSymbol
                                         : Slot::Skip;
        default:
            return Slot::Skip;
        }
    }

    // Only the first reason is kept, and false stops the parse.
    bool _fail(const QString& what) {
        if (error.isEmpty())
            error = what;
        return false;
    }
    bool _overLimit(const QString& what) {
        overLimit = true;
        return _fail(tooLarge(what));
    }
    bool _wrongType(const char* member, const char* type) {
        return _fail(QStringLiteral("%1: \"%2\" is not %3").arg(_where, QLatin1String(member), QLatin1String(type)));
    }

    // A text form is complete: an id, or a grid cell.
    void _deliver(Slot target, std::string text) {
        if (target == Slot::ButtonId) {
            _button().id = std::move(text);
        } else if (target == Slot::LinkId) {
            _link().id = std::move(text);
        } else {
            // The budget is a reference shared by every board read with the same Budget, so the
            // limit counts their cells together.
            if (--_budget.cellsLeft < 0)
                return void(_overLimit(QStringLiteral("its grids name more than %1 cells").arg(2 * kMaxButtons)));
            // The Row frame is on top even for a cell rebuilt as text, because the collector
            // pushes no frames; the order frame below holds the row number.
            Frame& row = _frames.back();
            const qint64 r = _frames[_frames.size() - 2].index;
            // A cell id named twice keeps its last position. For order [["1",null,"2"],null,["3"]]
            // this stores "1" at (0,0), "2" at (0,2) and "3" at (2,0): null cells and null rows
            // still move the counters on.
            _out.positions.insert_or_assign(std::move(text), std::pair{r, row.index++});
        }
    }

    bool _scalar(const Json& v) {
        if (_text.active()) {
            _text.scalar(v);
            return true;
        }
        const bool null = v.is_null();
        switch (_slot()) {
        case Slot::Top:
            return _fail(_where + QStringLiteral(" is not a JSON object"));
        // A numeric id keeps its text, so 12 becomes "12". idIsString is set true for null or a
        // number and false for any other scalar; a string id arrives through string() and leaves
        // it untouched.
        case Slot::BoardId:
            _out.id.reset();
            if (v.is_number())
                _out.id = v.dump(); // many files number their boards
            _out.idIsString = null || v.is_number();
            return true;
        case Slot::Name:
            _out.name.reset();
            return null || _wrongType("name", "a string");
        case Slot::Buttons:
            _out.buttons.clear();
            return null || _wrongType("buttons", "an array");
        case Slot::Button:
            return _fail(_where + QStringLiteral(": a button is not an object"));
        // Null, numbers and booleans become their JSON text, so a null button id becomes "null";
        // only a null link id is cleared instead.
        case Slot::ButtonId:
        case Slot::LinkId:
            if (null && _slot() == Slot::LinkId)
                _link().id.reset();
            else
                _deliver(_slot(), v.dump()); // null gives "null", as an absent id
            return true;
        case Slot::Label:
            _button().label.clear();
            if (v.is_number())
                _button().label = v.dump(); // number pads label their keys with numbers
            return null || v.is_number() || _wrongType("label", "a string");
        case Slot::Vocalization:
            _button().vocalization.clear();
            return null || _wrongType("vocalization", "a string");
        // Only a real boolean sets the flag. Null leaves it false, and any other type is refused.
        case Slot::Hidden:
            _button().hidden = v.is_boolean() && v.get<bool>();
            return null || v.is_boolean() || _wrongType("hidden", "a boolean");
        case Slot::Link:
            _button().link.reset();
            return null || _wrongType("load_board", "an object");
        case Slot::LinkPath:
            _link().path.reset(); // only a string path can name a board
            return true;
        // A scalar "grid" or "order" drops any positions read before. Null is accepted, and other
        // scalars are type errors.
        case Slot::Grid:
            _out.positions.clear();
            return null || _wrongType("grid", "an object");
        case Slot::Order:
            _out.positions.clear();
            return null || _wrongType("order", "an array");
        case Slot::GridRows:
        case Slot::GridColumns:
            // Only a hint for the grid size: a value of another kind is no fault.
            (_slot() == Slot::GridRows ? _out.gridRows : _out.gridColumns) =
                v.is_number_integer() ? std::optional(v.get<qint64>()) : std::nullopt;
            return true;
        // A null row counts as an empty row, and the order's row counter moves on.
        case Slot::Row:
            if (null) {
                ++_frames.back().index; // an empty row
                return true;
            }
            return _fail(_where + QStringLiteral(": a row of \"grid\".\"order\" is not an array"));
        // A null cell leaves its column empty. Any other value is delivered as text and may use up
        // the cell budget.
        case Slot::Cell:
            if (null)
                ++_frames.back().index;
            else
                _deliver(Slot::Cell, v.dump());
            return !overLimit;
        case Slot::ImageRef:
        case Slot::SoundRef:
            // Numeric ids are common; null or another type means no picture or sound.
            (_slot() == Slot::ImageRef ? _button().imageId : _button().soundId) =
                v.is_number() ? std::optional(v.dump()) : std::nullopt;
            return true;
        // A number id becomes its text; other non-string values leave the id as it was.
        case Slot::MediaId:
            if (v.is_number())
                _media().id = v.dump();
            return true;
        // Everything else is accepted and dropped, including ignored members and non-string media
        // fields.
        default:
            return true;
        }
    }

    bool _open(bool isObject) {
        if (_text.active()) {
            _text.open(isObject);
            return true;
        }
        const Slot slot = _slot();
        const char* expected = nullptr; // the type the slot needs, when it needs one
        switch (slot) {
        case Slot::Top:
            if (!isObject)
                return _fail(_where + QStringLiteral(" is not a JSON object"));
            break;
        // An object or array id clears the id and is skipped rather than refused.
        case Slot::BoardId:
            _out.id.reset();
            _out.idIsString = false;
            _frames.push_back({Slot::Skip, isObject, {}});
            return true;
        // A non-scalar id or cell is kept as its compact JSON text; the collector takes every
        // event until that value closes.
        case Slot::ButtonId:
        case Slot::LinkId:
        case Slot::Cell:
            _textTarget = slot;
            _text.open(isObject);
            return true;
        case Slot::Buttons:
            expected = "an array";
            // A later "buttons" member replaces the buttons read from an earlier one.
            _out.buttons.clear();
            break;
        case Slot::Button:
            expected = "an object";
            // The budget is counted only for object elements, one per button; a non-object element
            // fails below without using any.
            if (isObject && --_budget.buttonsLeft < 0)
                return _overLimit(QStringLiteral("it has more than %1 buttons").arg(kMaxButtons));
            if (isObject)
                _out.buttons.emplace_back();
            break;
        case Slot::Link:
            expected = "an object";
            // The link exists before its type is checked, so _link() is valid inside its frame.
            _button().link.emplace();
            break;
        case Slot::Grid:
        case Slot::Order:
            expected = slot == Slot::Grid ? "an object" : "an array";
            // A new grid or order discards the positions of any earlier one.
            _out.positions.clear();
            break;
        case Slot::Row:
            if (isObject)
                return _fail(_where + QStringLiteral(": a row of \"grid\".\"order\" is not an array"));
            break;
        case Slot::Name:
            return _wrongType("name", "a string");
        case Slot::Label:
            return _wrongType("label", "a string");
        case Slot::Vocalization:
            return _wrongType("vocalization", "a string");
        case Slot::Hidden:
            return _wrongType("hidden", "a boolean");
        case Slot::LinkPath:
            _link().path.reset();
            _frames.push_back({Slot::Skip, isObject, {}});
            return true;
        case Slot::Images:
        case Slot::Sounds:
        case Slot::Image:
        case Slot::Sound:
            // A list or entry of another shape is only skipped.
            if (isObject == (slot == Slot::Images || slot == Slot::Sounds)) {
                _frames.push_back({Slot::Skip, isObject, {}});
                return true;
            }
            if (slot == Slot::Image)
                _out.images.emplace_back();
            else if (slot == Slot::Sound)
                _out.sounds.emplace_back();
            _frames.push_back({slot, isObject, {}});
            return true;
        case Slot::MediaSymbol:
            // Any object or array under "symbol" marks the media as a symbol; its contents are
            // skipped.
            _media().symbol = true;
            _frames.push_back({Slot::Skip, isObject, {}});
            return true;
        default:
            _frames.push_back({Slot::Skip, isObject, {}});
            return true;
        }
        // A container of the wrong kind is refused. For example "buttons": {} gives "<where>:
        // \"buttons\" is not an array".
        if (expected && (QLatin1String(expected) == QLatin1String("an object")) != isObject) {
            if (slot == Slot::Button)
                return _fail(_where + QStringLiteral(": a button is not an object"));
            return _wrongType(slot == Slot::Buttons ? "buttons"
                              : slot == Slot::Link  ? "load_board"
                              : slot == Slot::Grid  ? "grid"
                                                    : "order",
                              expected);
        }
        _frames.push_back({slot, isObject, {}});
        return true;
    }

    bool _close() {
        if (_text.active()) {
            // Only the outermost close completes the text. The cell budget it may use decides
            // whether parsing goes on.
            if (_text.close())
                _deliver(_textTarget, _text.take());
            return !overLimit;
        }
        const Slot closed = _frames.back().slot;
        _frames.pop_back();
        // Closing a row moves the order's counter to the next row.
        if (closed == Slot::Row)
            ++_frames.back().index; // the next row of the order
        return true;
    }
};

} // namespace

Manifest readManifest(const QByteArray& json) {
    Manifest manifest;
    ManifestReader reader(manifest);
    parse(json, reader);
    // These checks run only after a parse that found no other fault, so a missing member is
    // reported only for a well-formed manifest.
    if (!reader.rootSeen)
        invalid(QStringLiteral("the manifest has no \"root\""));
    if (!reader.pathsSeen)
        invalid(QStringLiteral("the manifest has no \"paths\""));
    if (!reader.boardsSeen)
        invalid(QStringLiteral("the manifest has no \"paths\".\"boards\""));
    return manifest;
}

// The budget carries over between calls, so boards read with one Budget share its button and cell
// counts. A board with missing members is returned as read; faults are thrown by parse().
BoardFile readBoard(const QByteArray& json, const QString& where, Budget& budget) {
    BoardFile board;
    BoardReader reader(board, where, budget);
    parse(json, reader);
    return board;
}

} // namespace kalvo::obf
