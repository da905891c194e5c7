/*
 * Defines the tables of the store as static TableDef values and turns them into SQL: column
 * definitions, CREATE TABLE statements and the quoted select list. Each schema function builds its
 * definition on first call and returns the same reference afterwards. Column order in these lists
 * matters, because selectListSql() emits it and RecordTraits::fromRow reads rows by position in
 * it. Migrations also build ALTER TABLE statements from single column definitions found here.
 */
#include "data/db/schema.h"

#include "data/db/db_error.h"

namespace kalvo {

namespace {

// SQLite expression for the current time as whole Unix seconds. strftime('%s') yields the seconds
// as text, and the cast turns them into an integer.
const QString kNow = QStringLiteral("(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))");

// Marks the column required. When references is given, such as "profiles (id)", it also adds a
// foreign-key REFERENCES clause.
ColumnDef required(const char* name, ColumnType type, const char* references = nullptr) {
    ColumnDef c{QString::fromLatin1(name), type};
    c.required = true;
    if (references)
        c.references = QString::fromLatin1(references);
    return c;
}

// The third field is false, so the column is not nullable and definitionSql adds NOT NULL
// alongside the default.
ColumnDef withDefault(const char* name, ColumnType type, QString defaultSql) {
    return ColumnDef{QString::fromLatin1(name), type, false, std::move(defaultSql)};
}

// A creation time that SQLite fills in when an insert leaves the column out.
ColumnDef createdAt(const char* name) { return withDefault(name, ColumnType::DateTime, kNow); }

// Boolean and DateTime both fall to INTEGER: booleans as 0 or 1, and date-times as the Unix
// seconds kNow produces.
QString typeSql(ColumnType t) {
    switch (t) {
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("INTEGER");
    }
}

} // namespace

// Adds name and type, then NOT NULL, key, default, check and reference clauses in that order. For
// example, hidden becomes "hidden" INTEGER NOT NULL DEFAULT 0 CHECK ("hidden" IN (0, 1)).
QString ColumnDef::definitionSql() const {
    QString sql = QStringLiteral("\"%1\" %2").arg(name, typeSql(type));
    if (!nullable)
        sql += QStringLiteral(" NOT NULL");
    if (autoIncrement)
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    if (!defaultSql.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + defaultSql;
    if (type == ColumnType::Boolean)
        sql += QStringLiteral(" CHECK (\"%1\" IN (0, 1))").arg(name);
    if (!references.isEmpty())
        sql += QStringLiteral(" REFERENCES ") + references;
    return sql;
}

// A linear search by exact name that returns -1 when no column matches.
int TableDef::indexOf(const QString& column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column)
            return int(i);
    return -1;
}

// Throws DbError naming the table and column rather than returning a missing entry; Query and the
// migrations rely on this to reject unknown columns.
const ColumnDef& TableDef::column(const QString& columnName) const {
    const int i = indexOf(columnName);
    if (i < 0)
        throw DbError(QStringLiteral("Table %1 has no column %2").arg(name, columnName));
    return columns[size_t(i)];
}

// IF NOT EXISTS lets the statement run against a file that already has the table, as the upgrade
// that adds profile_options does.
QString TableDef::createSql() const {
    QStringList parts;
    for (const auto& c : columns)
        parts << c.definitionSql();
    if (!primaryKeySql.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(primaryKeySql);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2);").arg(name, parts.join(QStringLiteral(", ")));
}

// Quoted names in definition order, which is the order fromRow indexes by.
QString TableDef::selectListSql() const {
    QStringList parts;
    for (const auto& c : columns)
        parts << QLatin1Char('"') + c.name + QLatin1Char('"');
    return parts.join(QStringLiteral(", "));
}

namespace schema {

using T = ColumnType;

// Sixteen columns in Profile's field order. The option columns carry defaults so that ALTER TABLE
// ADD COLUMN can add them as NOT NULL to existing rows.
const TableDef& profiles() {
    static const TableDef def{QStringLiteral("profiles"),
                              {
                                  required("id", T::Text),
                                  required("name", T::Text),
                                  withDefault("language_code", T::Text, QStringLiteral("'de'")),
                                  withDefault("grid_rows", T::Integer, QStringLiteral("4")),
                                  withDefault("grid_cols", T::Integer, QStringLiteral("6")),
                                  withDefault("speak_each_word", T::Boolean, QStringLiteral("1")),
                                  withDefault("show_labels", T::Boolean, QStringLiteral("1")),
                                  withDefault("speech_rate", T::Real, QStringLiteral("0.5")),
                                  withDefault("pitch", T::Real, QStringLiteral("1.0")),
                                  withDefault("voice_name", T::Text, QStringLiteral("''")),
                                  withDefault("scanning_enabled", T::Boolean, QStringLiteral("0")),
                                  withDefault("scan_interval_ms", T::Integer, QStringLiteral("1500")),
                                  withDefault("auditory_cues", T::Boolean, QStringLiteral("0")),
                                  withDefault("accept_delay_ms", T::Integer, QStringLiteral("0")),
                                  withDefault("incognito", T::Boolean, QStringLiteral("0")),
                                  createdAt("created_at"),
                              }};
    return def;
}

const TableDef& boards() {
    static const TableDef def{QStringLiteral("boards"),
                              {
                                  required("id", T::Text),
                                  required("profile_id", T::Text, "profiles (id)"),
                                  required("name", T::Text),
                                  required("root_page_id", T::Text),
                                  createdAt("created_at"),
                              }};
    return def;
}

const TableDef& pages() {
    static const TableDef def{QStringLiteral("pages"),
                              {
                                  required("id", T::Text),
                                  required("board_id", T::Text, "boards (id)"),
                                  required("name", T::Text),
                              }};
    return def;
}

// target_page_id is the only nullable column, with a NULL default. The last four columns are added
// by upgrades and need their defaults to fill older rows.
const TableDef& boardButtons() {
    static const TableDef def{QStringLiteral("board_buttons"),
                              {
                                  required("id", T::Text),
                                  required("page_id", T::Text, "pages (id)"),
                                  required("row", T::Integer),
                                  required("col", T::Integer),
                                  required("label", T::Text),
                                  withDefault("speak_text", T::Text, QStringLiteral("''")),
                                  withDefault("symbol_path", T::Text, QStringLiteral("''")),
                                  withDefault("color_key", T::Text, QStringLiteral("'noun'")),
                                  withDefault("kind", T::Text, QStringLiteral("'word'")),
                                  ColumnDef{QStringLiteral("target_page_id"), T::Text, true, QStringLiteral("NULL")},
                                  withDefault("hidden", T::Boolean, QStringLiteral("0")),
                                  withDefault("min_level", T::Integer, QStringLiteral("0")),
                                  withDefault("edited_fields", T::Integer, QStringLiteral("0")),
                                  withDefault("background_color", T::Text, QStringLiteral("''")),
                                  withDefault("border_color", T::Text, QStringLiteral("''")),
                                  withDefault("sound_path", T::Text, QStringLiteral("''")),
                              }};
    return def;
}

// category is nullable with a NULL default, so phrases without a tab store NULL rather than empty
// text.
const TableDef& phrases() {
    static const TableDef def{QStringLiteral("phrases"),
                              {
                                  required("id", T::Text),
                                  required("profile_id", T::Text, "profiles (id)"),
                                  required("text_content", T::Text),
                                  withDefault("sort_order", T::Integer, QStringLiteral("0")),
                                  ColumnDef{QStringLiteral("category"), T::Text, true, QStringLiteral("NULL")},
                              }};
    return def;
}

const TableDef& usageLogs() {
    // The id column gets PRIMARY KEY AUTOINCREMENT in its own definition. Clearing primaryKeySql
    // keeps createSql from adding a second, table-level key, since SQLite allows only one primary
    // key per table.
    static const TableDef def = [] {
        ColumnDef id{QStringLiteral("id"), T::Integer};
        id.autoIncrement = true;
        TableDef t{QStringLiteral("usage_logs"),
                   {
                       id,
                       required("profile_id", T::Text, "profiles (id)"),
                       required("word", T::Text),
                       createdAt("at"),
                   }};
        t.primaryKeySql.clear();
        return t;
    }();
    return def;
}

const TableDef& profileOptions() {
    // The composite key (profile_id, key) allows one value per key per profile, and the empty
    // profile id can hold application options under the same keys.
    static const TableDef def = [] {
        TableDef t{QStringLiteral("profile_options"),
                   {
                       required("profile_id", T::Text),
                       required("key", T::Text),
                       required("value", T::Text),
                   }};
        t.primaryKeySql = QStringLiteral("\"profile_id\", \"key\"");
        return t;
    }();
    return def;
}

// Each referenced table comes ahead of the tables that refer to it, and Migrations::onCreate
// creates them in this order.
const std::vector<const TableDef*>& allTables() {
    static const std::vector<const TableDef*> all{&profiles(), &boards(),    &pages(),         &boardButtons(),
                                                  &phrases(),  &usageLogs(), &profileOptions()};
    return all;
}

} // namespace schema
} // namespace kalvo
