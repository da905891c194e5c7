#include "data/db/migrations.h"

#include "data/db/db_session.h"
#include "data/db/schema.h"

namespace kalvo {

namespace {
void addColumn(DbSession& s, const char* column) {
    const auto& table = schema::profiles();
    s.execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;")
                  .arg(table.name, table.column(QString::fromLatin1(column)).definitionSql()));
}
} // namespace

void Migrations::onCreate(DbSession& s) {
    for (const auto* table : schema::allTables())
        s.execute(table->createSql());
}

void Migrations::onUpgrade(DbSession& s, int from) {
    if (from < 2) {
        for (const char* c : {"scanning_enabled", "scan_interval_ms", "auditory_cues", "accept_delay_ms", "incognito"})
            addColumn(s, c);
    }
    if (from < 3)
        addColumn(s, "voice_name");
    if (from < 4) {
        // What a person changed by hand on each button, and the per-profile options.
        try {
            s.execute(QStringLiteral("ALTER TABLE board_buttons ADD COLUMN %1;")
                          .arg(schema::boardButtons().column(QStringLiteral("edited_fields")).definitionSql()));
        } catch (const DbError&) {
            // A file without the buttons table (or with the column) keeps what it has.
        }
        s.execute(schema::profileOptions().createSql());
    }
    if (from < 5) {
        // A button's own colours and sound, as boards from other programs bring them.
        for (const char* column : {"background_color", "border_color", "sound_path"}) {
            try {
                s.execute(QStringLiteral("ALTER TABLE board_buttons ADD COLUMN %1;")
                              .arg(schema::boardButtons().column(QString::fromLatin1(column)).definitionSql()));
            } catch (const DbError&) {
                // A file without the buttons table (or with the column) keeps what it has.
            }
        }
    }
    if (from < 6) {
        // A phrase's optional category, shown as a tab.
        try {
            s.execute(QStringLiteral("ALTER TABLE phrases ADD COLUMN %1;")
                          .arg(schema::phrases().column(QStringLiteral("category")).definitionSql()));
        } catch (const DbError&) {
            // A file without the phrases table (or with the column) keeps what it has.
        }
    }
}

void Migrations::beforeOpen(DbSession& s) {
    static const char* const statements[] = {
        "ALTER TABLE profiles ADD COLUMN scanning_enabled INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN scan_interval_ms INTEGER NOT NULL DEFAULT 1500",
        "ALTER TABLE profiles ADD COLUMN auditory_cues INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN accept_delay_ms INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN incognito INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE profiles ADD COLUMN voice_name TEXT NOT NULL DEFAULT ''",
    };
    for (const char* sql : statements) {
        try {
            s.execute(QString::fromLatin1(sql));
        } catch (const DbError&) {
            // The column exists already.
        }
    }
}

void Migrations::ensureIndexes(DbSession& s) {
    try {
        // The buttons of one page are read on every page change and after every board edit.
        s.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS board_buttons_page ON board_buttons (page_id);"));
    } catch (const DbError&) {
    }
}

} // namespace kalvo
