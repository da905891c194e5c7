#pragma once

#include "platform/platform.h"

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace kalvo {

class AppScope;
class KalvoApp;
class WatchBridge;

// The running application library: its scope of state cells and the root widget.
class RunningApp {
public:
    RunningApp(const Platform& platform, WatchBridge* watchBridge);
    ~RunningApp();

    AppScope& scope() { return *_scope; }
    // The root; the caller places it (normally as the main window's content) and owns it from then on.
    KalvoApp* root() const { return _root; }
    // Imports a file the desktop handed to the program as a new profile and makes it active, reporting over the
    // root's window.
    void openFile(const QString& path);

private:
    std::unique_ptr<WatchBridge> _ownBridge;
    std::unique_ptr<AppScope> _scope;
    QPointer<KalvoApp> _root;
};

// The library's entry point, called by the host once its services are registered: starts the root, whose first
// build loads the active profile. No database work happens here.
std::unique_ptr<RunningApp> startKalvoApp(const Platform& platform, WatchBridge* watchBridge = nullptr);

} // namespace kalvo
