#pragma once

#include "platform/platform.h"
#include "qt_services.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kalvo {

// The Qt implementations of the native services. Members are declared, and so built, in the order of
// registration: incoming links, file dialogs, speech, share, preferences, opening web addresses; then the services
// that the library reaches without a registration.
struct NativeServices {
    explicit NativeServices(QWidget* window);

    std::unique_ptr<IncomingLinks> incomingLinks;
    std::unique_ptr<QtFileDialogs> fileDialogs;
    std::unique_ptr<QtSpeechEngine> speech;
    std::unique_ptr<SoundPlayer> sounds; // null in a build without Qt Multimedia
    std::unique_ptr<QtShareSheet> share;
    std::unique_ptr<QtPreferencesStore> preferences;
    std::unique_ptr<QtUrlLauncher> urls;
    std::unique_ptr<QtPlatformFolders> folders;
    std::unique_ptr<ResourceAssetBundle> assets;
    std::unique_ptr<KeychainSecretStore> secrets;
    std::unique_ptr<SystemClock> clock;
};

// The five client registrations of the application library, run in this order. Each hands out its service or
// throws (std::exception) when the service cannot be registered; a null result counts as a failure too.
struct ClientRegistrations {
    std::function<FileDialogs*()> fileDialogs;
    std::function<FileDialogs*()> imagePicking;
    std::function<PlatformFolders*()> folders;
    std::function<PreferencesStore*()> preferences;
    std::function<UrlLauncher*()> urls;
};

// The registrations over the desktop's own services, each checking what its service needs from the system.
ClientRegistrations desktopClientRegistrations(const NativeServices& services);

// Receives each log line, without its line break.
using LogSink = std::function<void(const QString& line)>;
// Writes the line to standard output.
void logToStdout(const QString& line);

// Builds the Platform handed to the application library. A client that fails to register is logged (one line
// naming it, with its error) and its entry stays null; the others are still registered. File dialogs and image
// picking share the Platform's fileDialogs entry: with one of them missing, that half fails when called.
class ServiceRegistry {
public:
    // The desktop: builds the native services, then registers the clients over them.
    explicit ServiceRegistry(QWidget* window, const LogSink& log = logToStdout);
    // Test seam: the non-client entries come from base, the client entries from clients.
    ServiceRegistry(const Platform& base, const ClientRegistrations& clients, const LogSink& log = logToStdout);
    ~ServiceRegistry();

    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Valid as long as the registry lives.
    const Platform& platform() const { return _platform; }

private:
    void _registerClients(const ClientRegistrations& clients, const LogSink& log);

    std::unique_ptr<NativeServices> _native; // null behind the test seam
    std::unique_ptr<FileDialogs> _fileDialogs;
    Platform _platform;
};

} // namespace kalvo
