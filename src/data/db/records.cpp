/*
 * Gives each stored record a readable text form, a JSON form and a hash, and maps table rows back
 * into records. toString feeds each field through an overloaded show() inside TextForm. toJson
 * writes keys in field order, with text as UTF-8 and date-times as milliseconds since the epoch,
 * and leaves optional button and phrase fields out when unset. fromRow reads a row by position, so
 * its indices must follow the column order of the matching schema table, the same order
 * selectListSql() lists.
 */
#include "data/db/records.h"

#include "data/db/schema.h"

#include <QLocale>
#include <QStringList>

namespace kalvo {

namespace {

// Text form of one field value: reals always show a decimal point, date-times to the millisecond.
QString show(const QString& v) { return v; }
QString show(qint64 v) { return QString::number(v); }
QString show(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// Uses the shortest round-trip digits, then appends ".0" when the text has no point, no exponent
// and no "n" of "nan" or "inf". So 2 gives "2.0", 0.5 stays "0.5" and 1e+20 is left alone.
QString show(double v) {
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')) && !s.contains(QLatin1Char('n')))
        s += QStringLiteral(".0");
    return s;
}
// A fixed pattern with milliseconds, independent of the locale.
QString show(const QDateTime& v) { return v.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }
// An absent value shows as the word null, so it reads differently from an empty text.
QString show(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }

// Collects "field: value" parts and wraps them as Name(part, part, ...), for example Page(id: p1,
// boardId: b1, name: Home).
class TextForm {
public:
    explicit TextForm(const char* name) : _name(QString::fromLatin1(name)) {}
    // Returns itself so calls chain. The show overload is picked by the value's type, so a qint64
    // prints as a number and a bool as true or false.
    template <class V> TextForm& add(const char* field, const V& value) {
        _parts << QString::fromLatin1(field) + QStringLiteral(": ") + show(value);
        return *this;
    }
    QString str() const { return _name + QLatin1Char('(') + _parts.join(QStringLiteral(", ")) + QLatin1Char(')'); }

private:
    QString _name;
    QStringList _parts;
};

// QString::toStdString yields UTF-8, the encoding nlohmann::json expects for its strings.
std::string utf8(const QString& s) { return s.toStdString(); }

// Each set bit i becomes EditedField::names[i], lowest bit first. Bits 5 (label 1 plus symbol 4)
// give ["label", "symbol"]; bits above the named ones are dropped.
nlohmann::ordered_json editedFieldNames(qint64 bits) {
    auto names = nlohmann::ordered_json::array();
    for (size_t i = 0; i < std::size(EditedField::names); ++i)
        if (bits & (qint64(1) << i))
            names.push_back(EditedField::names[i]);
    return names;
}
// Milliseconds since the epoch, the integer form every toJson here uses for date-times.
qint64 millis(const QDateTime& d) { return d.toMSecsSinceEpoch(); }

} // namespace

// Lists every field in declaration order, so the text shows all columns of the row.
QString Profile::toString() const {
    return TextForm("Profile")
        .add("id", id)
        .add("name", name)
        .add("languageCode", languageCode)
        .add("gridRows", gridRows)
        .add("gridCols", gridCols)
        .add("speakEachWord", speakEachWord)
        .add("showLabels", showLabels)
        .add("speechRate", speechRate)
        .add("pitch", pitch)
        .add("voiceName", voiceName)
        .add("scanningEnabled", scanningEnabled)
        .add("scanIntervalMs", scanIntervalMs)
        .add("auditoryCues", auditoryCues)
        .add("acceptDelayMs", acceptDelayMs)
        .add("incognito", incognito)
        .add("createdAt", createdAt)
        .str();
}

// ordered_json keeps keys in insertion order, so the output follows the order written here.
nlohmann::ordered_json Profile::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = utf8(id);
    j["name"] = utf8(name);
    j["languageCode"] = utf8(languageCode);
    j["gridRows"] = gridRows;
    j["gridCols"] = gridCols;
    j["speakEachWord"] = speakEachWord;
    j["showLabels"] = showLabels;
    j["speechRate"] = speechRate;
    j["pitch"] = pitch;
    j["voiceName"] = utf8(voiceName);
    j["scanningEnabled"] = scanningEnabled;
    j["scanIntervalMs"] = scanIntervalMs;
    j["auditoryCues"] = auditoryCues;
    j["acceptDelayMs"] = acceptDelayMs;
    j["incognito"] = incognito;
    j["createdAt"] = millis(createdAt);
    return j;
}

QString Board::toString() const {
    return TextForm("Board")
        .add("id", id)
        .add("profileId", profileId)
        .add("name", name)
        .add("rootPageId", rootPageId)
        .add("createdAt", createdAt)
        .str();
}

nlohmann::ordered_json Board::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = utf8(id);
    j["profileId"] = utf8(profileId);
    j["name"] = utf8(name);
    j["rootPageId"] = utf8(rootPageId);
    j["createdAt"] = millis(createdAt);
    return j;
}

QString Page::toString() const { return TextForm("Page").add("id", id).add("boardId", boardId).add("name", name).str(); }

nlohmann::ordered_json Page::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = utf8(id);
    j["boardId"] = utf8(boardId);
    j["name"] = utf8(name);
    return j;
}

QString BoardButton::toString() const {
    return TextForm("BoardButton")
        .add("id", id)
        .add("pageId", pageId)
        .add("row", row)
        .add("col", col)
        .add("label", label)
        .add("speakText", speakText)
        .add("symbolPath", symbolPath)
        .add("colorKey", colorKey)
        .add("kind", kind)
        .add("targetPageId", targetPageId)
        .add("hidden", hidden)
        .add("minLevel", minLevel)
        .add("editedFields", editedFields)
        .add("backgroundColor", backgroundColor)
        .add("borderColor", borderColor)
        .add("soundPath", soundPath)
        .str();
}

nlohmann::ordered_json BoardButton::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = utf8(id);
    j["pageId"] = utf8(pageId);
    j["row"] = row;
    j["col"] = col;
    j["label"] = utf8(label);
    j["speakText"] = utf8(speakText);
    j["symbolPath"] = utf8(symbolPath);
    j["colorKey"] = utf8(colorKey);
    j["kind"] = utf8(kind);
    // An absent target is written as JSON null rather than left out, so the key is always present.
    j["targetPageId"] = targetPageId ? nlohmann::ordered_json(utf8(*targetPageId)) : nlohmann::ordered_json(nullptr);
    j["hidden"] = hidden;
    j["minLevel"] = minLevel;
    // Optional: files without it, and older readers, treat every field as untouched.
    if (const auto edited = editedFieldNames(editedFields); !edited.empty())
        j["edited"] = edited;
    // Optional too, written only when set.
    if (!backgroundColor.isEmpty())
        j["backgroundColor"] = utf8(backgroundColor);
    if (!borderColor.isEmpty())
        j["borderColor"] = utf8(borderColor);
    if (!soundPath.isEmpty())
        j["soundPath"] = utf8(soundPath);
    return j;
}

// A missing category is shown as empty text.
QString Phrase::toString() const {
    return TextForm("Phrase")
        .add("id", id)
        .add("profileId", profileId)
        .add("textContent", textContent)
        .add("sortOrder", sortOrder)
        .add("category", category.value_or(QString()))
        .str();
}

nlohmann::ordered_json Phrase::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = utf8(id);
    j["profileId"] = utf8(profileId);
    j["textContent"] = utf8(textContent);
    j["sortOrder"] = sortOrder;
    if (category) // optional: older readers ignore it
        j["category"] = utf8(*category);
    return j;
}

QString UsageLog::toString() const {
    return TextForm("UsageLog").add("id", id).add("profileId", profileId).add("word", word).add("at", at).str();
}

// The id is the integer row id and is written as a number, unlike the text ids of the other
// records.
nlohmann::ordered_json UsageLog::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["profileId"] = utf8(profileId);
    j["word"] = utf8(word);
    j["at"] = millis(at);
    return j;
}

// Hashes the same fields the defaulted operator== compares, so equal records hash equally.
size_t qHash(const Profile& r, size_t seed) noexcept {
    return qHashMulti(seed, r.id, r.name, r.languageCode, r.gridRows, r.gridCols, r.speakEachWord, r.showLabels,
                      r.speechRate, r.pitch, r.voiceName, r.scanningEnabled, r.scanIntervalMs, r.auditoryCues,
                      r.acceptDelayMs, r.incognito, r.createdAt);
}
size_t qHash(const Board& r, size_t seed) noexcept {
    return qHashMulti(seed, r.id, r.profileId, r.name, r.rootPageId, r.createdAt);
}
size_t qHash(const Page& r, size_t seed) noexcept { return qHashMulti(seed, r.id, r.boardId, r.name); }
size_t qHash(const BoardButton& r, size_t seed) noexcept {
    // Whether targetPageId is present is hashed apart from its text, so a null target and an empty
    // one feed different inputs.
    return qHashMulti(seed, r.id, r.pageId, r.row, r.col, r.label, r.speakText, r.symbolPath, r.colorKey, r.kind,
                      r.targetPageId.has_value(), r.targetPageId.value_or(QString()), r.hidden, r.minLevel,
                      r.editedFields, r.backgroundColor, r.borderColor, r.soundPath);
}
size_t qHash(const Phrase& r, size_t seed) noexcept {
    return qHashMulti(seed, r.id, r.profileId, r.textContent, r.sortOrder, r.category.value_or(QString()));
}
size_t qHash(const UsageLog& r, size_t seed) noexcept { return qHashMulti(seed, r.id, r.profileId, r.word, r.at); }

const TableDef& RecordTraits<Profile>::table() { return schema::profiles(); }
// Indices follow schema::profiles(): r[9] is voice_name and r[15] is created_at. A change of
// column order there must be mirrored here.
Profile RecordTraits<Profile>::fromRow(const SqlRow& r) {
    return Profile{sqlText(r[0]),  sqlText(r[1]), sqlText(r[2]),  sqlInt(r[3]),   sqlInt(r[4]),   sqlBool(r[5]),
                   sqlBool(r[6]),  sqlReal(r[7]), sqlReal(r[8]),  sqlText(r[9]),  sqlBool(r[10]), sqlInt(r[11]),
                   sqlBool(r[12]), sqlInt(r[13]), sqlBool(r[14]), sqlDateTime(r[15])};
}

const TableDef& RecordTraits<Board>::table() { return schema::boards(); }
Board RecordTraits<Board>::fromRow(const SqlRow& r) {
    return Board{sqlText(r[0]), sqlText(r[1]), sqlText(r[2]), sqlText(r[3]), sqlDateTime(r[4])};
}

const TableDef& RecordTraits<Page>::table() { return schema::pages(); }
Page RecordTraits<Page>::fromRow(const SqlRow& r) { return Page{sqlText(r[0]), sqlText(r[1]), sqlText(r[2])}; }

const TableDef& RecordTraits<BoardButton>::table() { return schema::boardButtons(); }
// r[9] is the nullable target_page_id, read as an optional; r[12] is edited_fields, the
// EditedField bits.
BoardButton RecordTraits<BoardButton>::fromRow(const SqlRow& r) {
    return BoardButton{sqlText(r[0]), sqlText(r[1]), sqlInt(r[2]),  sqlInt(r[3]),
                       sqlText(r[4]), sqlText(r[5]), sqlText(r[6]), sqlText(r[7]),
                       sqlText(r[8]), sqlOptionalText(r[9]), sqlBool(r[10]), sqlInt(r[11]),
                       sqlInt(r[12]),  sqlText(r[13]), sqlText(r[14]), sqlText(r[15])};
}

const TableDef& RecordTraits<Phrase>::table() { return schema::phrases(); }
Phrase RecordTraits<Phrase>::fromRow(const SqlRow& r) {
    // r[4] is the nullable category column, so a NULL there becomes an empty optional.
    return Phrase{sqlText(r[0]), sqlText(r[1]), sqlText(r[2]), sqlInt(r[3]), sqlOptionalText(r[4])};
}

const TableDef& RecordTraits<ProfileOption>::table() { return schema::profileOptions(); }
// The key columns profile_id and key come first, then value; the empty profile id holds
// application-wide options.
ProfileOption RecordTraits<ProfileOption>::fromRow(const SqlRow& r) {
    return ProfileOption{sqlText(r[0]), sqlText(r[1]), sqlText(r[2])};
}

const TableDef& RecordTraits<UsageLog>::table() { return schema::usageLogs(); }
UsageLog RecordTraits<UsageLog>::fromRow(const SqlRow& r) {
    // r[0] is the autoincremented integer id and r[3] is the at column.
    return UsageLog{sqlInt(r[0]), sqlText(r[1]), sqlText(r[2]), sqlDateTime(r[3])};
}

} // namespace kalvo
