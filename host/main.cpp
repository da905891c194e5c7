#include "app/app_main.h"
#include "app/app_scope.h"
#include "app/command_line.h"
#include "app/kalvo_app.h"
#include "core/process_clock.h"
#include "core/state_cell.h"
#include "main_window.h"
#include "service_registry.h"
#include "single_instance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

namespace {

const auto kStaticStart = std::chrono::steady_clock::now();

// Files the system hands to the running program as events (on macOS, files opened from the Finder).
class FileOpenEvents : public QObject {
public:
    explicit FileOpenEvents(std::function<void(const QString&)> open)
        : _open(std::move(open)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FileOpen)
            return QObject::eventFilter(watched, event);
        _open(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }

private:
    std::function<void(const QString&)> _open;
};

// Runs one action of the command line and ends the event loop with its status, after one line on standard error.
QCoro::Task<void> runCommand(kalvo::AppScope& scope, QString importFile, QString exportFile, QString printFile) {
    kalvo::CommandOutcome outcome;
    if (!importFile.isEmpty())
        outcome = co_await kalvo::importFromCommandLine(scope, importFile);
    else if (!exportFile.isEmpty())
        outcome = co_await kalvo::exportFromCommandLine(scope, exportFile);
    else
        outcome = co_await kalvo::printFromCommandLine(scope, printFile);
    std::fprintf(stderr, "%s\n", qUtf8Printable(outcome.message));
    QCoreApplication::exit(outcome.ok ? 0 : 1);
}

// --import, --export and --print work on the store without a window and without the running program.
int runWithoutWindow(QApplication& app, const QString& importFile, const QString& exportFile,
                     const QString& printFile) {
    kalvo::ServiceRegistry services(nullptr);
    auto scope = std::make_unique<kalvo::AppScope>(services.platform());
    // Started from the event loop, so that the exit it ends with is never missed.
    QTimer::singleShot(0, &app, [&scope, importFile, exportFile, printFile] {
        kalvo::ignoreFailure(runCommand(*scope, importFile, exportFile, printFile));
    });
    const int result = app.exec();
    scope.reset();
    return result;
}

// Whether the arguments ask for one of the commands that open no window.
bool commandWithoutWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        for (const std::string_view option : {"--import", "--export", "--print"})
            if (argument == option ||
                (argument.size() > option.size() && argument.starts_with(option) && argument[option.size()] == '='))
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The commands open no window, so they need no display: a nightly backup on a server must not fail for want
    // of one. A platform chosen by the user is kept.
    if (commandWithoutWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvo AAC"));
    QApplication::setOrganizationName(QStringLiteral("Kalvo"));
    QApplication::setOrganizationDomain(QStringLiteral("kalvo.app"));
    QApplication::setDesktopFileName(QStringLiteral("kalvo-aac"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program ends with its one window.
    QApplication::setQuitOnLastWindowClosed(true);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kalvo AAC: picture boards that speak."));
    parser.addHelpOption();
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QStringLiteral("Import FILE as a new profile, make it active and exit."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"), QStringLiteral("Write the active profile to FILE (.obz or .kalvo.json) and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption printOption(
        QStringLiteral("print"), QStringLiteral("Write the active profile's board to FILE as a PDF and exit."),
        QStringLiteral("FILE"));
    // For smoke tests and start-up measurements.
    const QCommandLineOption quitOption(QStringLiteral("quit-after-first-frame"),
                                        QStringLiteral("Close the window once the board has been drawn."));
    parser.addOptions({importOption, exportOption, printOption, quitOption});
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Board or profile files to import."),
                                 QStringLiteral("[FILE...]"));
    // Options of other versions are passed over, as before; a missing value is an error.
    if (!parser.parse(app.arguments()) && parser.unknownOptionNames().isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", qUtf8Printable(parser.helpText()));
        return 0;
    }
    const int commands = int(parser.isSet(importOption)) + int(parser.isSet(exportOption)) + int(parser.isSet(printOption));
    if (commands > 1) {
        std::fprintf(stderr, "only one of --import, --export and --print can be given\n");
        return 2;
    }
    if (commands == 1)
        return runWithoutWindow(app, parser.value(importOption), parser.value(exportOption), parser.value(printOption));
    const bool quitAfterFirstFrame = parser.isSet(quitOption);
    const QStringList fileArguments = parser.positionalArguments();

    // A second start hands its files to the running program, which comes to the front, and ends here.
    kalvo::SingleInstance instance;
    if (instance.start(fileArguments) == kalvo::SingleInstance::Role::Forwarded)
        return 0;

    kalvo::MainWindow window;
    QObject::connect(&instance, &kalvo::SingleInstance::activationRequested, &window, &kalvo::MainWindow::bringToFront);
    kalvo::ServiceRegistry services(&window);
    auto running = kalvo::startKalvoApp(services.platform());
    window.setApplication(running->root());
    // Files named on the command line, handed over by a later start or sent by the system become new profiles.
    const auto openFile = [&running](const QString& path) { running->openFile(path); };
    for (const QString& file : fileArguments)
        openFile(QFileInfo(file).absoluteFilePath());
    QObject::connect(&instance, &kalvo::SingleInstance::fileOpenRequested, &window, openFile);
    FileOpenEvents fileOpenEvents(openFile);
    app.installEventFilter(&fileOpenEvents);
    if (quitAfterFirstFrame) {
        // Closed the way a user closes it, so that the whole way out is taken.
        QObject::connect(running->root(), &kalvo::KalvoApp::firstFrameDrawn, &window, [&window] {
            std::fprintf(stderr, "first frame: %lld ms\n",
                         static_cast<long long>(kalvo::millisecondsSinceProcessStart(kStaticStart)));
            window.close();
        });
    }
    // The icon's SVG engine is a plugin: loaded once the board is up, not before.
    QObject::connect(
        running->root(), &kalvo::KalvoApp::firstFrameDrawn, &window,
        [&window] {
            const QIcon icon(QStringLiteral(":/host/kalvo-aac.svg"));
            QApplication::setWindowIcon(icon);
            window.setWindowIcon(icon); // a shown window does not take up the application's new icon
        },
        Qt::SingleShotConnection);
    window.show();
    const int result = app.exec();
    running.reset(); // the root and then the state, while the window still stands
    return result;
}
