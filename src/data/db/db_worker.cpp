#include "data/db/db_worker.h"

#include "data/db/db_error.h"
#include "data/db/db_session.h"
#include "data/db/migrations.h"
#include "data/db/schema.h"
#include "data/db/sqlite.h"

#include <QDir>
#include <QFileInfo>

namespace kalvo {

DbWorker::DbWorker(QString path, QString temporaryDir)
    : _path(std::move(path))
    , _temporaryDir(std::move(temporaryDir)) {}

DbWorker::~DbWorker() = default;

void DbWorker::_open() {
    if (_path.isEmpty()) // SQLite would open a private temporary database, and everything written would be lost
        throw DbError(QStringLiteral("The application's data folder is not available, so the database cannot be "
                                     "opened."));
    SqliteDb::setTemporaryDirectoryOnce(_temporaryDir);
    QDir().mkpath(QFileInfo(_path).absolutePath());
    auto db = std::make_unique<SqliteDb>(_path);

    // Reading the header is where a file that is not a database fails; nothing has been written at that point.
    int version = 0;
    {
        auto& st = db->prepare(QStringLiteral("PRAGMA user_version;"));
        if (st.step())
            version = int(sqlInt(st.column(0)));
        st.reset();
    }
    db->exec(QStringLiteral("PRAGMA journal_mode=WAL;"));
    db->exec(QStringLiteral("PRAGMA synchronous=NORMAL;"));
    // A large import (thousands of buttons in one transaction) should not spill the page cache to disk midway.
    db->exec(QStringLiteral("PRAGMA cache_size=-16384;"));

    DbSession s(*db);
    db->exec(QStringLiteral("BEGIN IMMEDIATE;"));
    try {
        if (version == 0)
            Migrations::onCreate(s);
        else if (version != schema::version)
            Migrations::onUpgrade(s, version);
        Migrations::beforeOpen(s);
        Migrations::ensureIndexes(s);
        // A file from a newer build keeps its version, so that build does not run its upgrade steps again.
        if (version < schema::version)
            db->exec(QStringLiteral("PRAGMA user_version = %1;").arg(schema::version));
        db->exec(QStringLiteral("COMMIT;"));
    } catch (...) {
        try {
            db->exec(QStringLiteral("ROLLBACK;"));
        } catch (...) {
        }
        throw;
    }
    _db = std::move(db);
}

DbOutcome DbWorker::run(const std::function<void(DbSession&)>& work, DbRequestKind kind) {
    if (!_openAttempted) {
        _openAttempted = true;
        try {
            _open();
        } catch (...) {
            _openError = std::current_exception();
        }
    }
    if (_openError)
        return {_openError, _version, {}};

    DbSession s(*_db);
    try {
        if (kind == DbRequestKind::Transaction) {
            _db->exec(QStringLiteral("BEGIN IMMEDIATE;"));
            try {
                work(s);
                _db->exec(QStringLiteral("COMMIT;"));
            } catch (...) {
                try {
                    _db->exec(QStringLiteral("ROLLBACK;"));
                } catch (...) {
                }
                throw;
            }
        } else {
            work(s);
        }
    } catch (...) {
        return {std::current_exception(), _version, {}};
    }
    if (!s.writtenTables().empty())
        ++_version;
    return {nullptr, _version, s.writtenTables()};
}

} // namespace kalvo
