#pragma once

#include "data/db/sql_value.h"

#include <QString>

#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace kalvo {

class SqliteStatement;

// Owns one SQLite connection. Not thread-safe: used by exactly one thread at a time.
class SqliteDb {
public:
    // Opens or creates the file; throws DbError when that fails.
    explicit SqliteDb(const QString& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void exec(const QString& sql);
    // Prepared statements are cached by their SQL text and reset before reuse.
    SqliteStatement& prepare(const QString& sql);
    int changes() const;
    qint64 lastInsertRowId() const;
    const QString& path() const { return _path; }

    // Sets where SQLite puts its temporary files; only the first call in a process has an effect and it must
    // come before the first connection opens.
    static void setTemporaryDirectoryOnce(const QString& dir);

private:
    sqlite3* _db = nullptr;
    QString _path;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> _cache;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : _db(db), _stmt(stmt) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void reset();
    void bind(int index, const SqlValue& value); // 1-based
    // Steps once; true while a row is available. Throws DbError on failure.
    bool step();
    int columnCount() const;
    SqlValue column(int index) const; // 0-based
    SqlRow row() const;

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt;
};

} // namespace kalvo
