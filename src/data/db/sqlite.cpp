/*
 * Wraps the SQLite C API: SqliteDb owns one connection, runs plain SQL and hands out prepared
 * statements cached by their SQL text, and SqliteStatement binds SqlValues, steps and reads
 * columns back as SqlValues. Each failure surfaces as a DbError carrying SQLite's message.
 * Statements live in the connection's cache and are finalized when it is cleared, before the
 * connection closes.
 */
#include "data/db/sqlite.h"

#include "data/db/db_error.h"

#include <sqlite3.h>

#include <mutex>

namespace kalvo {

namespace {
QString lastError(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }
} // namespace

// The flag is used up by the first call even when dir is empty, which leaves SQLite's default
// temporary directory for the rest of the process.
void SqliteDb::setTemporaryDirectoryOnce(const QString& dir) {
    static std::once_flag once;
    std::call_once(once, [&] {
        if (dir.isEmpty())
            return;
        // SQLite requires this global to be allocated with its own allocator.
        sqlite3_temp_directory = sqlite3_mprintf("%s", dir.toUtf8().constData());
    });
}

SqliteDb::SqliteDb(const QString& path) : _path(path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so the message comes from
        // that handle when there is one, and the handle is released before throwing.
        const QString message = _db ? lastError(_db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(path, message));
    }
    // Extended result codes give more specific errors; the busy timeout makes calls wait up to
    // 5000 ms on a locked database before failing.
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 5000);
}

SqliteDb::~SqliteDb() {
    // Clearing the cache first destroys every SqliteStatement, finalizing its handle, so that no
    // statement outlives the connection it belongs to.
    _cache.clear();
    if (_db)
        sqlite3_close_v2(_db);
}

void SqliteDb::exec(const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : lastError(_db);
        sqlite3_free(err);
        throw DbError(message);
    }
}

// The returned reference lives as long as its cache entry; preparing the same SQL again returns
// the same object after resetting it, so a caller still stepping it loses its place.
SqliteStatement& SqliteDb::prepare(const QString& sql) {
    auto it = _cache.find(sql);
    if (it != _cache.end()) {
        // reset also clears the bindings, so each reuse starts with every parameter NULL.
        it->second->reset();
        return *it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("%1 (in %2)").arg(lastError(_db), sql));
    auto [inserted, ok] = _cache.emplace(sql, std::make_unique<SqliteStatement>(_db, stmt));
    Q_UNUSED(ok);
    return *inserted->second;
}

int SqliteDb::changes() const { return sqlite3_changes(_db); }
qint64 SqliteDb::lastInsertRowId() const { return sqlite3_last_insert_rowid(_db); }

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_stmt); }

void SqliteStatement::reset() {
    // The error code reset returns repeats what step already threw, so it is not checked here.
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

void SqliteStatement::bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (auto i = std::get_if<qint64>(&value)) {
        rc = sqlite3_bind_int64(_stmt, index, *i);
    } else if (auto d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(_stmt, index, *d);
    } else if (auto s = std::get_if<QString>(&value)) {
        // The store is UTF-8: Qt's conversion is much faster than SQLite's own from UTF-16.
        const QByteArray utf8 = s->toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // at the end of this branch.
        rc = sqlite3_bind_text(_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(_stmt, index);
    }
    if (rc != SQLITE_OK)
        throw DbError(lastError(_db));
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is taken before the reset, which leaves the statement ready to run again after
    // the failure.
    const QString message = lastError(_db);
    sqlite3_reset(_stmt);
    throw DbError(message);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(_stmt); }

SqlValue SqliteStatement::column(int index) const {
    switch (sqlite3_column_type(_stmt, index)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(_stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(_stmt, index);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(_stmt, index));
    }
    // SqlValue has no byte alternative, so a blob is read as UTF-8 text; invalid byte sequences
    // become replacement characters.
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(_stmt, index));
        return QString::fromUtf8(data, sqlite3_column_bytes(_stmt, index));
    }
    // SQLITE_NULL lands here and becomes monostate.
    default:
        return std::monostate{};
    }
}

// Values in result column order, so index 0 of the row is column 0.
SqlRow SqliteStatement::row() const {
    const int n = columnCount();
    SqlRow r;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.push_back(column(i));
    return r;
}

} // namespace kalvo
