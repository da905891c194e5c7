#include "app/app_main.h"
#include "app/kalvo_app.h"
#include "core/process_clock.h"
#include "main_window.h"
#include "service_registry.h"
#include "single_instance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <functional>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvo AAC"));
    QApplication::setOrganizationName(QStringLiteral("Kalvo"));
    QApplication::setOrganizationDomain(QStringLiteral("kalvo.app"));
    QApplication::setDesktopFileName(QStringLiteral("kalvo-aac"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/host/kalvo-aac.svg")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program ends with its one window.
    QApplication::setQuitOnLastWindowClosed(true);
    // For smoke tests and start-up measurements.
    const bool quitAfterFirstFrame = app.arguments().contains(QStringLiteral("--quit-after-first-frame"));

    // A second start hands its files to the running program, which comes to the front, and ends here.
    kalvo::SingleInstance instance;
    if (instance.start(kalvo::SingleInstance::fileArguments(app.arguments())) == kalvo::SingleInstance::Role::Forwarded)
        return 0;

    kalvo::MainWindow window;
    QObject::connect(&instance, &kalvo::SingleInstance::activationRequested, &window, &kalvo::MainWindow::bringToFront);
    kalvo::ServiceRegistry services(&window);
    auto running = kalvo::startKalvoApp(services.platform());
    window.setApplication(running->root());
    // Files named on the command line, handed over by a later start or sent by the system become new profiles.
    const auto openFile = [&running](const QString& path) { running->openFile(path); };
    for (const QString& file : kalvo::SingleInstance::fileArguments(app.arguments()))
        openFile(QFileInfo(file).absoluteFilePath());
    QObject::connect(&instance, &kalvo::SingleInstance::fileOpenRequested, &window, openFile);
    FileOpenEvents fileOpenEvents(openFile);
    app.installEventFilter(&fileOpenEvents);
    if (quitAfterFirstFrame) {
        // Closed the way a user closes it, so that the whole way out is taken.
        QObject::connect(running->root(), &kalvo::KalvoApp::firstFrameDrawn, &window, [&window] {
            std::fprintf(stderr, "first frame: %lld ms\n", static_cast<long long>(kalvo::millisecondsSinceProcessStart(kStaticStart)));
            window.close();
        });
    }
    window.show();
    const int result = app.exec();
    running.reset(); // the root and then the state, while the window still stands
    return result;
}
