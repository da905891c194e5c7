#include "data/db/app_database.h"
#include "data/repositories/zip_archive.h"
#include "single_instance.h"
#include "support/test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kalvo;

namespace {

// A socket file that nobody listens on, as a crashed run leaves it.
bool makeStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

// The real program in folders of its own, with a speech service that takes every connection and never answers.
class Sandbox {
public:
    Sandbox() {
        for (const char* sub : {"data", "config", "cache", "run"})
            QDir(_dir.path()).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        _hungSpeech.listen(path("run/speechd.sock"));
        _env = QProcessEnvironment::systemEnvironment();
        _env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        _env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        _env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        _env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        _env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + path("run/speechd.sock"));
        _env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    QString path(const char* sub) const { return QDir(_dir.path()).filePath(QString::fromLatin1(sub)); }

    // Starts the program; by default it closes its window once the home screen has drawn the board.
    // As on a machine without a display: no platform chosen and nothing to connect to.
    void withoutDisplay() {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            _env.remove(QLatin1String(name));
    }
    std::unique_ptr<QProcess> start(const QStringList& arguments = {QStringLiteral("--quit-after-first-frame")}) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(_env);
        process->setProgram(QStringLiteral(KALVO_PROGRAM));
        process->setArguments(arguments);
        process->start();
        return process;
    }

    // The profile names in the store, oldest first, read without writing anything (the program may be running).
    QStringList profileNames() const {
        QStringList names;
        sqlite3* db = nullptr;
        const QByteArray file = QFile::encodeName(path("data/Kalvo/Kalvo AAC/kalvo_aac.sqlite"));
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT name FROM profiles ORDER BY created_at, rowid", -1, &st, nullptr) ==
                SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return names;
    }

    size_t profiles() const {
        AppDatabase db(path("data/Kalvo/Kalvo AAC/kalvo_aac.sqlite"), path("cache"));
        return test::await(db.profiles.get()).size();
    }

private:
    QTemporaryDir _dir;
    QLocalServer _hungSpeech;
    QProcessEnvironment _env;
};

// Generous: the program starts on a shared, busy machine. This only catches a program that never ends.
constexpr int kGuardMs = 120000;

// Where a program that does not end is waiting: each thread's name, state and kernel wait, and the stacks when gdb
// is installed. Printed before the guard kills it, so that a rare hang leaves its trace in the test log.
void describeHang(const QProcess& process) {
    const QString task = QStringLiteral("/proc/%1/task").arg(process.processId());
    for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* file) {
            QFile f(task + QLatin1Char('/') + tid + QLatin1Char('/') + QLatin1String(file));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
        };
        qWarning("thread %s %s: %s, waiting in %s", qPrintable(tid), qPrintable(read("comm")),
                 qPrintable(read("stat").section(QLatin1Char(' '), 2, 2)), qPrintable(read("wchan")));
    }
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(process.processId()), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    if (gdb.waitForFinished(60000))
        qWarning("%s", gdb.readAllStandardOutput().constData());
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileArguments() {
        QCOMPARE(SingleInstance::fileArguments({"Kalvo_AAC", "--quit-after-first-frame", "home.obz", "/b/x.obf"}),
                 (QStringList{"home.obz", "/b/x.obf"}));
    }

    // A second start hands the running one its files as absolute paths, and asks for the window.
    void secondStartForwardsItsFiles() {
        QTemporaryDir dir;
        SingleInstance running(dir.path());
        QCOMPARE(running.start({}), SingleInstance::Role::Primary);
        QSignalSpy activated(&running, &SingleInstance::activationRequested);
        QSignalSpy files(&running, &SingleInstance::fileOpenRequested);

        // The second start blocks while it waits for the answer, so it runs on a thread of its own.
        std::atomic<int> role{-1};
        std::thread second([&] {
            SingleInstance other(dir.path());
            role = int(other.start({QStringLiteral("boards/home.obz"), QStringLiteral("/tmp/x.obf")}));
        });
        QTRY_VERIFY(role != -1);
        second.join();
        QCOMPARE(role.load(), int(SingleInstance::Role::Forwarded));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(files.count(), 2);
        QCOMPARE(files[0][0].toString(), QDir::current().absoluteFilePath(QStringLiteral("boards/home.obz")));
        QCOMPARE(files[1][0].toString(), QStringLiteral("/tmp/x.obf"));
    }

    // What a crashed run leaves behind (its socket, its lock) does not block the next start.
    void leftoversOfACrashDoNotBlock() {
        QTemporaryDir dir;
        SingleInstance next(dir.path());
        QVERIFY(makeStaleSocket(next.socketPath()));
        QProcess dead; // a process id that no longer runs
        dead.start(QStringLiteral("true"));
        QVERIFY(dead.waitForStarted());
        const qint64 deadPid = dead.processId();
        QVERIFY(dead.waitForFinished());
        QFile lock(QDir(dir.path()).filePath(QStringLiteral("kalvo-aac.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\nKalvo_AAC\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QCOMPARE(next.start({}), SingleInstance::Role::Primary);
    }

    // Two starts at the same moment on a new installation: one program seeds one profile, and both processes end.
    // The speech service hangs throughout, so closing also shows that a hung service does not hold the program.
    void twoStartsAtOnceSeedOneProfile() {
        Sandbox sandbox;
        auto first = sandbox.start();
        auto second = sandbox.start();
        for (QProcess* p : {first.get(), second.get()}) {
            if (!p->waitForFinished(kGuardMs))
                describeHang(*p);
            QVERIFY2(p->state() == QProcess::NotRunning, "the program must end when its window closes");
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(sandbox.profiles(), size_t(1));
        // Closing stored the window frame on the way out.
        const QSettings stored(sandbox.path("config/Kalvo/Kalvo AAC.conf"), QSettings::IniFormat);
        QVERIFY(stored.contains(QStringLiteral("KalvoHauptfenster")));
    }

    // A board named on the command line, or handed to a second start, is offered to the running program, which asks
    // "Import … as a new profile?" before anything is written (the answer itself is tested in-process, through the
    // same dialog); the second start ends at once.
    void filesOpenInTheRunningProgram() {
        Sandbox sandbox;
        auto running = sandbox.start({QStringLiteral(KALVO_OBF_SAMPLES "/links.obz")});
        QTRY_COMPARE_WITH_TIMEOUT(sandbox.profileNames().size(), 1, kGuardMs); // the seeded profile
        auto second = sandbox.start({QStringLiteral(KALVO_OBF_SAMPLES "/path_images.obz")});
        QVERIFY(second->waitForFinished(kGuardMs));
        QCOMPARE(second->exitCode(), 0);
        QTest::qWait(2000);
        QCOMPARE(sandbox.profileNames().size(), 1); // unanswered: nothing imported
        QCOMPARE(running->state(), QProcess::Running);
        running->terminate();
        QVERIFY(running->waitForFinished(kGuardMs));
    }

    // Scripted backups and conversions: --import makes the file the active profile, --export writes the active
    // one; both end without a window, with a status and one line on standard error.
    void commandLineImportAndExport() {
        Sandbox sandbox;
        const auto run = [&](const QStringList& arguments) {
            auto process = sandbox.start(arguments);
            const bool finished = process->waitForFinished(kGuardMs);
            const QByteArray err = process->readAllStandardError();
            return std::tuple{finished ? process->exitCode() : -1, QString::fromUtf8(err)};
        };
        const auto [importCode, importLine] =
            run({QStringLiteral("--import"), QStringLiteral(KALVO_OBF_SAMPLES "/links.obz")});
        QCOMPARE(importCode, 0);
        QCOMPARE(importLine, QStringLiteral("Imported links.obz as the profile \"links\"\n"));
        QCOMPARE(sandbox.profileNames().last(), QStringLiteral("links"));

        const QString package = sandbox.path("out.obz");
        const auto [packageCode, packageLine] = run({QStringLiteral("--export"), package});
        QCOMPARE(packageCode, 0);
        QCOMPARE(packageLine.count(QLatin1Char('\n')), 1);
        QFile packageFile(package);
        QVERIFY(packageFile.open(QIODevice::ReadOnly));
        ZipReader zip(packageFile.readAll());
        const QJsonObject manifest = QJsonDocument::fromJson(zip.read("manifest.json")).object();
        // The active profile is the imported one: its three pages.
        QCOMPARE(manifest.value(QStringLiteral("paths")).toObject().value(QStringLiteral("boards")).toObject().size(),
                 3);

        const QString profileFile = sandbox.path("out.KALVO.json");
        const auto [fileCode, fileLine] = run({QStringLiteral("--export"), profileFile});
        QCOMPARE(fileCode, 0);
        QCOMPARE(fileLine.count(QLatin1Char('\n')), 1);
        QFile written(profileFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QJsonObject document = QJsonDocument::fromJson(written.readAll()).object();
        QCOMPARE(document.value(QStringLiteral("profile")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("links"));
    }

    // --print writes the starter board as a PDF without a window, also where there is no display (scripts on a
    // server).
    void commandLinePrint() {
        Sandbox sandbox;
        sandbox.withoutDisplay();
        const QString pdf = sandbox.path("board.pdf");
        auto process = sandbox.start({QStringLiteral("--print"), pdf});
        QVERIFY(process->waitForFinished(kGuardMs));
        const QString line = QString::fromUtf8(process->readAllStandardError());
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY2(bytes.size() < 5 * 1024 * 1024, qPrintable(QString::number(bytes.size())));
    }

    void commandLineFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a file that is no board") << QStringList{"--import", KALVO_OBF_SAMPLES "/README.md"};
        QTest::newRow("a file that is not there") << QStringList{"--import", "/nonexistent/board.obz"};
        QTest::newRow("an export of another kind") << QStringList{"--export", "@out.txt"};
        QTest::newRow("an export into no folder") << QStringList{"--export", "/nonexistent/folder/out.obz"};
        QTest::newRow("both at once") << QStringList{"--import", KALVO_OBF_SAMPLES "/links.obz", "--export", "@x.obz"};
        QTest::newRow("a print of another kind") << QStringList{"--print", "@out.txt"};
        QTest::newRow("a print into no folder") << QStringList{"--print", "/nonexistent/folder/board.pdf"};
        QTest::newRow("a print with an export") << QStringList{"--print", "@x.pdf", "--export", "@x.obz"};
        QTest::newRow("an option without its file") << QStringList{"--import"};
    }
    void commandLineFailures() {
        QFETCH(QStringList, arguments);
        Sandbox sandbox;
        for (QString& a : arguments)
            if (a.startsWith(QLatin1Char('@')))
                a = sandbox.path(qPrintable(a.mid(1)));
        auto process = sandbox.start(arguments);
        QVERIFY(process->waitForFinished(kGuardMs));
        QVERIFY(process->exitCode() != 0);
        QCOMPARE(QString::fromUtf8(process->readAllStandardError()).count(QLatin1Char('\n')), 1);
        QVERIFY(sandbox.profileNames().size() <= 1); // at most the starter profile
        QVERIFY(!QFile::exists(sandbox.path("out.txt")));
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
