#pragma once

// Shared by the fuzz targets: the Qt application, a store in a temporary folder that lives for the whole run, an
// independent SQLite connection that counts and removes rows behind the application's back, and the checks of
// the import promise (a complete new profile, or nothing new at all). A broken promise aborts, so that libFuzzer
// keeps the input and the replay programs fail.

#include "data/db/app_database.h"
#include "platform/asset_bundle.h"

#include <QByteArray>
#include <QCoroTask>
#include <QEventLoop>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

struct sqlite3;

namespace kalvo::fuzz {

// Creates the QCoreApplication on first use; every entry function calls it first.
void ensureApplication();

// Set by the replay program: note() then says what became of each input.
extern bool verbose;
void note(const QString& what);

// Stops the process with the target's name and what went wrong.
[[noreturn]] void fail(const char* target, const QString& what);

// The value of a finished task, or the text of the error it failed with ("" never happens: an empty message is
// reported as "(empty message)").
template <class T> struct Outcome {
    std::optional<T> value;
    QString error;
    bool ok() const { return value.has_value(); }
};

namespace detail {
QString errorText(std::exception_ptr e);

template <class T> QCoro::Task<void> capture(QCoro::Task<T> task, Outcome<T>* out, QEventLoop* loop, bool* done) {
    try {
        out->value.emplace(co_await std::move(task));
    } catch (...) {
        out->error = errorText(std::current_exception());
    }
    *done = true;
    loop->quit();
}
inline QCoro::Task<void> captureVoid(QCoro::Task<void> task, QString* error, QEventLoop* loop, bool* done) {
    try {
        co_await std::move(task);
    } catch (...) {
        *error = errorText(std::current_exception());
    }
    *done = true;
    loop->quit();
}
} // namespace detail

// Runs the event loop until the task ends.
template <class T> Outcome<T> run(QCoro::Task<T> task) {
    Outcome<T> out;
    QEventLoop loop;
    bool done = false;
    auto t = detail::capture(std::move(task), &out, &loop, &done);
    if (!done)
        loop.exec();
    return out;
}
// The error text of a void task, empty when it succeeded.
QString runVoid(QCoro::Task<void> task);

// Rows per table of the store.
struct RowCounts {
    qint64 profiles = 0;
    qint64 boards = 0;
    qint64 pages = 0;
    qint64 buttons = 0;
    qint64 phrases = 0;
    qint64 usageLogs = 0;

    bool operator==(const RowCounts&) const = default;
    RowCounts operator-(const RowCounts& o) const;
    QString toString() const;
};

// Assets from a map of path -> bytes; a missing path fails to read like a missing resource.
class MapAssets : public AssetBundle {
public:
    QByteArray readBytes(const QString& path) const override;
    bool exists(const QString& path) const override { return files.contains(path); }
    QStringList listAssets() const override { return files.keys(); }

    QMap<QString, QByteArray> files;
};

// The store of one fuzzing process, opened once and kept small by removing what each input added.
class FuzzStore {
public:
    // The store of this process (made on first use, never destroyed).
    static FuzzStore& instance();

    AppDatabase& db() { return *_db; }
    QString folder() const { return _dir.path(); }

    // Counted on a second connection, which sees only committed rows.
    RowCounts counts();
    // A single integer from a query on the second connection, with ?1 bound to arg.
    qint64 scalar(const QString& sql, const QString& arg = {});
    // A statement without result on the second connection, with ?1 bound to arg.
    void exec(const QString& sql, const QString& arg = {});
    // Deletes a profile with its boards, pages, buttons and phrases.
    void removeProfile(const QString& profileId);
    // "ok", or what SQLite's integrity check found.
    QString integrity();

    // Fails unless the store holds exactly what it held before: the promise for a failed import.
    void expectNothingNew(const char* target, const RowCounts& before, const QString& error);
    // Fails unless the store gained exactly one profile, with id, and the rows of added (no usage logs). A field
    // of added below 0 stands for "as many as belong to the new profile": the new boards, the pages of those
    // boards, the buttons of those pages, the profile's phrases; then nothing else may have been written. With
    // bounded, every button of the profile must lie within rows and columns 0 to kMaxButtonPosition, the limit of
    // profile files and the starter vocabulary (board files keep the positions their grids give).
    void expectOneProfile(const char* target, const RowCounts& before, const RowCounts& added, const QString& id,
                          bool bounded = true);

private:
    FuzzStore();
    // Runs one statement on the second connection and fails unless it ends with expected (SQLITE_ROW: the first
    // column of the first row is returned).
    qint64 step(const QString& sql, const QString& arg, int expected);

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    sqlite3* _check = nullptr;
};

} // namespace kalvo::fuzz

// The libFuzzer entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
