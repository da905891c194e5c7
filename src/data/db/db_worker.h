#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <set>

namespace kalvo {

class DbSession;
class SqliteDb;

enum class DbRequestKind { Statement, Transaction };

// What a request left behind: its failure, the store's write counter after it ran, and the tables it wrote
// (empty after a failure or a rollback).
struct DbOutcome {
    std::exception_ptr error;
    quint64 version = 0;
    std::set<QString> written;
};

// Lives on the database thread and owns the one connection. The connection is opened by the first request; when
// opening fails, that request and every later one fail with the same error.
class DbWorker : public QObject {
    Q_OBJECT
public:
    DbWorker(QString path, QString temporaryDir);
    ~DbWorker() override;

    DbOutcome run(const std::function<void(DbSession&)>& work, DbRequestKind kind);

private:
    void _open();

    QString _path;
    QString _temporaryDir;
    std::unique_ptr<SqliteDb> _db;
    std::exception_ptr _openError;
    bool _openAttempted = false;
    quint64 _version = 0;
};

} // namespace kalvo
