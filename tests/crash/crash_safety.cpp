// Kills a process in the middle of writing and looks at what it left. A child process runs one operation in a
// loop (a large profile import, the first-start seeding followed by further seedings, or snapshots of a large
// profile) and is killed with SIGKILL after a random delay; then the database is reopened and checked: SQLite's
// integrity check is "ok", every profile is complete (no partial profile, no stray rows), the application can
// open the file again, and every snapshot file that takes a slot is a whole profile document.
//
//   crash_safety [--operation import|seed|snapshot|all] [--kills N] [--seed S] [--work FOLDER]
//
// The child side is the same program with --child OPERATION FOLDER [--once] [--clock SECONDS].

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/vocab_seeder.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <cstdio>
#include <optional>
#include <random>

using namespace kalvo;
using Json = nlohmann::ordered_json;

namespace {

// The large profile: one board of 100 pages with 100 buttons each, and 50 phrases.
constexpr int kPages = 100;
// Buttons fill a 10-column grid (row i / 10, col i % 10), so 100 per page take rows 0 to 9.
constexpr int kButtonsPerPage = 100;
constexpr int kPhrases = 50;
// The number of snapshots AutoBackup is told to keep per profile. checkSnapshots allows one more,
// for the moment between a write and its pruning.
constexpr int kKeep = 10;

// Shorthand for turning UTF-8 literals into QString.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Flushes at once because the parent reads these lines only after killing the child with SIGKILL.
// Anything still buffered would be lost and the begin and end counts would be off.
void say(const char* line) {
    std::fprintf(stdout, "%s\n", line);
    std::fflush(stdout);
}

// Generous: a loaded machine with sanitizers is slow, and a hang shows as a failed child anyway.
constexpr int kTaskTimeoutMs = 300000;

// Every task here is awaited with the long timeout, so a slow run is not mistaken for a failure.
template <class T> T await(QCoro::Task<T> task) {
    return test::await(std::move(task), kTaskTimeoutMs);
}

// ---- The large profile document ----

Json largeDocument() {
    // Builds 100 pages × 100 buttons = 10,000 buttons plus 50 phrases. The first button of every
    // page but the last is a folder to the next page, chaining page0 to page99.
    Json doc;
    doc["format"] = "kalvo-profile";
    doc["version"] = 1;
    doc["profile"] = {{"id", "p"}, {"name", "Large"}, {"languageCode", "en"}};
    doc["boards"] = Json::array({{{"id", "b"}, {"name", "Board"}, {"rootPageId", "page0"}}});
    doc["pages"] = Json::array();
    doc["buttons"] = Json::array();
    for (int p = 0; p < kPages; ++p) {
        const std::string page = "page" + std::to_string(p);
        doc["pages"].push_back({{"id", page}, {"boardId", "b"}, {"name", "Page " + std::to_string(p)}});
        for (int i = 0; i < kButtonsPerPage; ++i) {
            Json b = {{"id", page + "_" + std::to_string(i)},
                      {"pageId", page},
                      {"row", i / 10},
                      {"col", i % 10},
                      {"label", "word " + std::to_string(i)},
                      {"speakText", "word " + std::to_string(i)},
                      {"symbolPath", "assets/symbols/mulberry/cat.svg"}};
            // p + 1 < kPages keeps the last page from pointing at a page that does not exist.
            if (i == 0 && p + 1 < kPages) {
                b["kind"] = "folder";
                b["targetPageId"] = "page" + std::to_string(p + 1);
            }
            doc["buttons"].push_back(std::move(b));
        }
    }
    doc["phrases"] = Json::array();
    for (int i = 0; i < kPhrases; ++i)
        doc["phrases"].push_back({{"textContent", "phrase " + std::to_string(i)}, {"sortOrder", i}});
    return doc;
}

// ---- Child side ----

// Platform services for a child or a check: fakes over folder, the real shipped assets.
struct ChildPlatform {
    // All fakes work inside folder, so each round's files stay in that round's folder.
    explicit ChildPlatform(const QString& folder)
        : folders(folder) {}
    Platform platform() {
        return Platform{&preferences, &folders, &assets, &speech, nullptr, nullptr, nullptr, nullptr, nullptr, &clock,
                        nullptr};
    }
    test::FakePreferences preferences;
    test::FakeFolders folders;
    ResourceAssetBundle assets;
    test::FakeSpeechEngine speech;
    // The snapshot operation sets this clock itself, so snapshot times come from the --clock value
    // rather than the wall clock.
    test::FakeClock clock;
};

// Must match where the application puts its database under the fake folders, since the checks open
// this path directly.
QString databasePath(const QString& folder) {
    return folder + q("/documents/kalvo_aac.sqlite");
}

// Prints begin before and end after each operation and repeats until killed. With once it runs a
// single operation and returns 0; an unknown operation returns 2, which the parent sees as a
// failed run.
int child(const QString& operation, const QString& folder, bool once, qint64 clockSeconds) {
    ChildPlatform platform(folder);
    AppScope scope(platform.platform());
    AppDatabase& db = databaseProvider(scope);
    if (operation == QLatin1String("import")) {
        BackupService backup(db);
        do {
            say("begin");
            await(backup.importProfile(folder + q("/large.kalvo.json")));
            say("end");
        } while (!once);
    } else if (operation == QLatin1String("seed")) {
        say("begin");
        // On a fresh folder, waiting for the active profile triggers the first-start seeding; each
        // later round adds one more seeded profile.
        await(activeProfileProvider(scope).future()); // the first start of a new installation
        say("end");
        while (!once) {
            say("begin");
            await(vocabSeederProvider(scope).createSeededProfile(q("de"), q("Another")));
            say("end");
        }
    } else if (operation == QLatin1String("snapshot")) {
        // at(0) is the large profile the parent imported into this shared database before any
        // child ran.
        const std::vector<Profile> profiles = await(db.profiles.get());
        AutoBackup backups(db, platform.folders, platform.clock, kKeep);
        // The clock starts at clockSeconds and moves on one second after each snapshot, so each
        // snapshot is taken at a later time than the one before.
        platform.clock.dateTime = QDateTime::fromSecsSinceEpoch(clockSeconds);
        do {
            say("begin");
            await(backups.snapshot(profiles.at(0).id));
            say("end");
            platform.clock.dateTime = platform.clock.dateTime.addSecs(1);
        } while (!once);
    } else {
        return 2;
    }
    return 0;
}

// ---- Checks of what a killed child left ----

struct Findings {
    int kills = 0;
    int killsInside = 0; // the child had begun an operation and not ended it
    int integrityFailures = 0;
    int partialProfiles = 0;
    int unopenable = 0;
    int badSnapshots = 0;
    int strayFiles = 0;
    int childFailures = 0; // the child ended by itself, which only an error makes it do
    int completeOperations = 0;

    // Only integrity failures, partial profiles, unopenable files, bad snapshots and child
    // failures fail a run; the other counters are only reported.
    bool clean() const { return integrityFailures + partialProfiles + unopenable + badSnapshots + childFailures == 0; }
};

// What one profile must hold to be complete.
struct Shape {
    qint64 pages;
    qint64 buttons;
    qint64 phrases;
};

// A minimal read-write SQLite connection that inspects the file directly, apart from the
// application's database layer.
class Sqlite {
public:
    explicit Sqlite(const QString& path) {
        // Without SQLITE_OPEN_CREATE a missing file fails instead of being made. A failed open may
        // still return a handle, so it is closed and cleared, and ok() then reports false.
        if (sqlite3_open_v2(path.toUtf8().constData(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(_db);
            _db = nullptr;
        }
    }
    ~Sqlite() { sqlite3_close(_db); }
    bool ok() const { return _db != nullptr; }

    // Returns the first column of each row as text. A prepare or step error comes back as a row
    // starting with "error: ", so callers see it as a mismatch rather than an exception. The
    // argument is bound to ?1 only when the statement has a parameter.
    QStringList column(const char* sql, const QString& arg = {}) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {q("error: ") + QString::fromUtf8(sqlite3_errmsg(_db))};
        const QByteArray a = arg.toUtf8();
        if (sqlite3_bind_parameter_count(st) > 0)
            sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE)
            out << q("error: ") + QString::fromUtf8(sqlite3_errmsg(_db));
        sqlite3_finalize(st);
        return out;
    }
    // Reads the first row as an integer. An empty result or an error row gives -1, which never
    // equals a real count and so shows up as a mismatch.
    qint64 count(const char* sql, const QString& arg = {}) {
        const QStringList rows = column(sql, arg);
        bool ok = false;
        const qint64 v = rows.value(0).toLongLong(&ok);
        return ok ? v : -1;
    }

private:
    sqlite3* _db = nullptr;
};

// Checks the database a killed child left in folder.
void checkDatabase(const QString& folder, const Shape& shape, Findings& f, QStringList& log) {
    // Runs three stages: SQLite's integrity check, per-profile counts against shape plus a total
    // of rows no complete profile accounts for, and a reopen through AppDatabase.
    const QString path = databasePath(folder);
    if (!QFile::exists(path))
        return; // killed before the file was made
    {
        // The direct connection sits in its own block, so it is closed before the application
        // opens the same file.
        Sqlite db(path);
        if (!db.ok()) {
            ++f.unopenable;
            log << q("cannot open ") + path;
            return;
        }
        const QStringList integrity = db.column("PRAGMA integrity_check");
        if (integrity != QStringList{q("ok")}) {
            ++f.integrityFailures;
            log << q("integrity: ") + integrity.join(q("; "));
        }
        // Row checks run only when the profiles table exists; a child killed before that leaves
        // only the integrity check to apply.
        if (db.count("SELECT count(*) FROM sqlite_master WHERE name = 'profiles'") == 1) {
            for (const QString& id : db.column("SELECT id FROM profiles")) {
                const qint64 boards = db.count("SELECT count(*) FROM boards WHERE profile_id = ?1", id);
                const qint64 pages = db.count(
                    "SELECT count(*) FROM pages WHERE board_id IN (SELECT id FROM boards WHERE profile_id = ?1)", id);
                const qint64 buttons = db.count("SELECT count(*) FROM board_buttons WHERE page_id IN (SELECT p.id "
                                                "FROM pages p JOIN boards b ON p.board_id = b.id WHERE b.profile_id "
                                                "= ?1)",
                                                id);
                const qint64 phrases = db.count("SELECT count(*) FROM phrases WHERE profile_id = ?1", id);
                if (boards != 1 || pages != shape.pages || buttons != shape.buttons || phrases != shape.phrases) {
                    ++f.partialProfiles;
                    log << QStringLiteral("partial profile %1: %2 boards, %3 pages, %4 buttons, %5 phrases")
                               .arg(id)
                               .arg(boards)
                               .arg(pages)
                               .arg(buttons)
                               .arg(phrases);
                }
            }
            const qint64 profiles = db.count("SELECT count(*) FROM profiles");
            // Totals must be whole multiples of the shape. For example, with 2 large profiles
            // there must be 2 boards, 200 pages, 20,000 buttons and 100 phrases; any surplus or
            // shortfall adds to strayRows.
            const qint64 strayRows = (db.count("SELECT count(*) FROM boards") - profiles) +
                                     (db.count("SELECT count(*) FROM pages") - profiles * shape.pages) +
                                     (db.count("SELECT count(*) FROM board_buttons") - profiles * shape.buttons) +
                                     (db.count("SELECT count(*) FROM phrases") - profiles * shape.phrases);
            if (strayRows != 0) {
                ++f.partialProfiles;
                log << QStringLiteral("%1 rows belong to no complete profile").arg(strayRows);
            }
        }
    }
    // The application opens it again (migrations, write-ahead log) and reads it.
    try {
        AppDatabase reopened(path, folder + q("/tmp"));
        await(reopened.profiles.get());
    } catch (const std::exception& e) {
        ++f.unopenable;
        log << q("the application cannot open the file again: ") + QString::fromUtf8(e.what());
    }
}

// Checks the snapshot folders in folder: every ".json" file takes a slot, so each must be a whole document.
void checkSnapshots(const QString& folder, const Shape& shape, Findings& f, QStringList& log) {
    // One folder per profile under kalvo_backups. Files without .json are counted as stray, and
    // each .json file must hold the full button and phrase counts.
    const QDir root(folder + q("/documents/kalvo_backups"));
    for (const QString& profile : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(root.filePath(profile));
        int taken = 0;
        // Hidden is included so that dot-files in the folder are counted too.
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
            if (!info.fileName().endsWith(q(".json"))) {
                ++f.strayFiles;
                continue;
            }
            ++taken;
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            // With exceptions turned off, nlohmann's parse returns a discarded value on bad input.
            // is_object() rejects that, so a truncated file counts as a bad snapshot instead of
            // throwing.
            const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
            const bool whole = doc.is_object() && doc.value("format", "") == "kalvo-profile" &&
                               doc.contains("buttons") && doc["buttons"].size() == size_t(shape.buttons) &&
                               doc.contains("phrases") && doc["phrases"].size() == size_t(shape.phrases);
            if (!whole) {
                ++f.badSnapshots;
                log << QStringLiteral("snapshot %1 is not a whole document (%2 bytes)")
                           .arg(info.fileName())
                           .arg(bytes.size());
            }
        }
        if (taken > kKeep + 1) { // one more than kept only between a write and its pruning
            ++f.badSnapshots;
            log << QStringLiteral("%1 snapshots in one folder").arg(taken);
        }
    }
}

// ---- Parent side ----

struct ChildRun {
    // True when the child ended by itself before any kill; with no deadline, it also requires a
    // normal exit with code 0.
    bool finished = false;
    QStringList lines;
};

// A negative killAfterMs waits for the child and counts only a normal exit with code 0 as
// finished. Otherwise the child gets killAfterMs and is killed with SIGKILL if still running.
// Standard output is read after it has exited, so every line it flushed is present.
ChildRun runChild(const QStringList& args, int killAfterMs) {
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(args);
    // The child's stderr goes straight to this process's stderr, keeping stdout free for the begin
    // and end lines.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    p.waitForStarted(-1);
    ChildRun run;
    if (killAfterMs < 0) {
        p.waitForFinished(-1);
        run.finished = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    } else {
        run.finished = p.waitForFinished(killAfterMs);
        if (!run.finished) {
            p.kill(); // SIGKILL
            p.waitForFinished(-1);
        }
    }
    run.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// Makes the target's folder and removes any existing file first, because QFile::copy does not
// overwrite.
bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Sets up a fresh base folder for the operation and times one undisturbed run. It then does kills
// rounds, each with a new child killed after a random delay, and checks what each round left.
// Returns 1 if any check failed.
int runOperation(const QString& operation, int kills, std::mt19937& random, const QString& work) {
    const QString base = work + QLatin1Char('/') + operation;
    QDir(base).removeRecursively();
    QDir().mkpath(base);
    const QString document = base + q("/large.kalvo.json");
    Shape shape{kPages, qint64(kPages) * kButtonsPerPage, kPhrases};

    if (operation == QLatin1String("seed")) {
        ResourceAssetBundle assets;
        const QByteArray starter = assets.readBytes(QString::fromLatin1(kStarterVocabularyPath));
        const Json root = Json::parse(starter.constBegin(), starter.constEnd());
        // For seeding, the expected shape comes from the starter vocabulary: its page count and
        // the sum of its pages' buttons, with no phrases.
        shape = {qint64(root["pages"].size()), 0, 0};
        for (const Json& page : root["pages"])
            shape.buttons += qint64(page["buttons"].size());
    } else {
        QFile out(document);
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray::fromStdString(largeDocument().dump()));
    }
    if (operation == QLatin1String("snapshot")) {
        // One database holding the large profile, shared by every round; the snapshots pile up beside it.
        AppDatabase db(databasePath(base), base + q("/tmp"));
        await(BackupService(db).importProfile(document));
    }

    // How long one start and one operation take, to spread the kills over it.
    const qint64 firstClock = QDateTime::currentSecsSinceEpoch();
    const QString calibrate = base + q("/calibrate");
    if (operation != QLatin1String("snapshot"))
        copyInto(document, calibrate + q("/large.kalvo.json"));
    QElapsedTimer timer;
    timer.start();
    // The snapshot calibration runs on base itself, so it adds one snapshot beside the shared
    // database before the kill rounds.
    const ChildRun once = runChild({q("--child"), operation, operation == QLatin1String("snapshot") ? base : calibrate,
                                    q("--once"), q("--clock"), QString::number(firstClock)},
                                   -1);
    // At least 20 ms, so the delay range is never shorter than 0 to 40 ms even after a very fast
    // calibration.
    const qint64 cycleMs = std::max<qint64>(timer.elapsed(), 20);
    if (!once.finished) {
        std::fprintf(stderr, "%s: the child failed without being killed\n", qPrintable(operation));
        return 1;
    }

    Findings f;
    QStringList log;
    // Delays run from 0 to twice one cycle. Some kills land during start-up, some inside the first
    // operation and some in a later one, since the child keeps repeating.
    std::uniform_int_distribution<int> delay(0, int(cycleMs * 2));
    for (int i = 0; i < kills; ++i) {
        QString folder = base;
        // Import and seed get a fresh round folder each time. Snapshot keeps using base, so its
        // database and snapshots build up across kills.
        if (operation != QLatin1String("snapshot")) {
            folder = base + QStringLiteral("/round%1").arg(i);
            QDir(folder).removeRecursively();
            if (operation == QLatin1String("import"))
                copyInto(document, folder + q("/large.kalvo.json"));
        }
        // Later rounds' clocks start later, so that snapshot names keep growing across kills.
        const ChildRun run =
            runChild({q("--child"), operation, folder, q("--clock"), QString::number(firstClock + 1000 * (i + 1))},
                     delay(random));
        // Without --once the child loops until killed, so ending by itself means it failed.
        if (run.finished) {
            ++f.childFailures;
            log << q("the child ended by itself instead of being killed");
        }
        ++f.kills;
        // Each end line is one operation that completed before the kill.
        f.completeOperations += int(run.lines.count(q("end")));
        if (!run.lines.isEmpty() && run.lines.last() == QLatin1String("begin"))
            ++f.killsInside;
        checkDatabase(folder, shape, f, log);
        checkSnapshots(folder, shape, f, log);
        // Round folders are removed once checked; base stays for snapshot's next round.
        if (folder != base)
            QDir(folder).removeRecursively();
    }
    for (const QString& line : log)
        std::fprintf(stderr, "%s: %s\n", qPrintable(operation), qPrintable(line));
    std::printf("%-8s %d kills (%d inside an operation, %d operations completed; one cycle %lld ms): "
                "%d integrity failures, %d partial profiles, %d unopenable, %d bad snapshots, %d stray files, "
                "%d child failures\n",
                qPrintable(operation), f.kills, f.killsInside, f.completeOperations, static_cast<long long>(cycleMs),
                f.integrityFailures, f.partialProfiles, f.unopenable, f.badSnapshots, f.strayFiles, f.childFailures);
    std::fflush(stdout);
    return f.clean() ? 0 : 1;
}

} // namespace

// The same executable is parent and child. --child followed by an operation and a folder selects
// the child side; all other arguments configure the parent.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    // Returns the argument after name, or fallback when the flag is missing or is the last
    // argument.
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype i = args.indexOf(QString::fromLatin1(name));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
    };

    if (const qsizetype i = args.indexOf(q("--child")); i >= 0 && i + 2 < args.size()) {
        try {
            // Exceptions from the operation become exit code 1, which the calibration run reports
            // as a child failure.
            return child(args[i + 1], args[i + 2], args.contains(q("--once")), option("--clock", q("0")).toLongLong());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child %s failed: %s\n", qPrintable(args[i + 1]), e.what());
            return 1;
        }
    }

    const int kills = option("--kills", q("100")).toInt();
    const QString operation = option("--operation", q("all"));
    // Without --seed a random seed is drawn and printed, so a failing run can be repeated by
    // passing it back.
    const unsigned seed = option("--seed", QString::number(std::random_device{}())).toUInt();
    // The temporary folder is used only when --work is not given, and is removed when main
    // returns.
    QTemporaryDir scratch;
    const QString work = option("--work", scratch.path());
    std::printf("crash safety: seed %u, %d kills per operation, work in %s\n", seed, kills, qPrintable(work));
    std::mt19937 random(seed);
    int failed = 0;
    const QStringList operations =
        operation == QLatin1String("all") ? QStringList{q("import"), q("seed"), q("snapshot")} : QStringList{operation};
    for (const QString& op : operations)
        failed += runOperation(op, kills, random, work);
    return failed == 0 ? 0 : 1;
}
