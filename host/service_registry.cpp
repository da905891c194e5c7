/*
 * Builds the Platform that the application library receives. The desktop constructor creates the
 * Qt native services, copies the entries that need no registration straight into the Platform, and
 * then runs the five client registrations through guarded, which turns a throw or a null result
 * into one log line and a null entry. The file dialogs and image picking registrations both yield
 * a FileDialogs, and JoinedFileDialogs merges them into the single fileDialogs entry, sending each
 * call to its own half. The second constructor takes a ready Platform and registrations instead of
 * native services.
 */
#include "service_registry.h"

#ifdef KALVO_HAVE_MULTIMEDIA
#include "qt_sound_player.h"
#endif

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace kalvo {

namespace {
// File dialogs and image picking register separately but reach the library through one Platform entry.
class JoinedFileDialogs : public FileDialogs {
public:
    // Either pointer may be null; the missing half throws only when its own method is called, so
    // image picking can work while file dialogs do not.
    JoinedFileDialogs(FileDialogs* files, FileDialogs* images)
        : _files(files)
        , _images(images) {}

    QCoro::Task<std::optional<QString>> openFile(std::vector<FileTypeGroup> groups) override {
        if (!_files)
            throw std::runtime_error("The file dialogs service is not registered");
        co_return co_await _files->openFile(std::move(groups));
    }

    QCoro::Task<std::optional<QString>> pickImage() override {
        if (!_images)
            throw std::runtime_error("The image picking service is not registered");
        co_return co_await _images->pickImage();
    }

private:
    FileDialogs* _files;
    FileDialogs* _images;
};

// Runs one registration; on failure writes one line and gives null.
template <class T> T* guarded(const char* service, const std::function<T*()>& registration, const LogSink& log) {
    // Filled by whichever branch fails; reaching the logging below means no service was returned.
    QString error;
    try {
        // An empty std::function counts as a failed registration, like a throw, instead of being
        // called.
        if (!registration)
            throw std::runtime_error("no registration");
        if (T* registered = registration())
            return registered;
        // A registration that returns null without throwing is logged as a failure too.
        error = QStringLiteral("no service");
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    // Line breaks in the error become spaces so that each failed service gives exactly one log
    // line; "disk\nfull" is logged as "disk full".
    error.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    log(QStringLiteral("Kalvo AAC: could not register the %1 service (%2); the application may not work as expected.")
            .arg(QLatin1String(service), error.trimmed()));
    return nullptr;
}

// Lets the registration lambdas throw a QString message that guarded logs through what().
std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}
// True when an image plugin names the format. Read from the plugins' metadata: QImageReader would load
// plugin after plugin until one answers, at start-up.
bool hasImagePlugin(const QString& format) {
    // Checks each library path's imageformats folder and stops at the first plugin whose metadata
    // Keys list the format; files that are not plugins give empty metadata and are passed over.
    for (const QString& root : QCoreApplication::libraryPaths()) {
        const QDir folder(root + QStringLiteral("/imageformats"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(folder.filePath(file)).metaData();
            const QJsonArray keys = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            if (keys.contains(format))
                return true;
        }
    }
    return false;
}

} // namespace

NativeServices::NativeServices(QWidget* window)
    : incomingLinks(std::make_unique<IncomingLinks>())
    , fileDialogs(std::make_unique<QtFileDialogs>(window))
    , speech(std::make_unique<QtSpeechEngine>())
    , share(std::make_unique<QtShareSheet>(window))
    , preferences(std::make_unique<QtPreferencesStore>())
    , urls(std::make_unique<QtUrlLauncher>())
    , folders(std::make_unique<QtPlatformFolders>())
    , assets(std::make_unique<ResourceAssetBundle>())
    , secrets(std::make_unique<KeychainSecretStore>())
    , clock(std::make_unique<SystemClock>()) {
#ifdef KALVO_HAVE_MULTIMEDIA
    // Without KALVO_HAVE_MULTIMEDIA, sounds stays null, and so does the Platform's sounds entry.
    sounds = std::make_unique<QtSoundPlayer>();
#endif
}

ClientRegistrations desktopClientRegistrations(const NativeServices& services) {
    ClientRegistrations r;
    // Each lambda holds a raw pointer into services, so the NativeServices must outlive every call
    // of the returned registrations.
    r.fileDialogs = [dialogs = services.fileDialogs.get()]() -> FileDialogs* {
        // Without a QApplication (a plain core or GUI application), dialogs cannot be shown, so
        // the registration fails instead of handing the service out.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw failure(QStringLiteral("dialogs need a widget application"));
        return dialogs;
    };
    // Image picking hands out the same QtFileDialogs object; it only adds the check for a JPEG
    // reader.
    r.imagePicking = [dialogs = services.fileDialogs.get()]() -> FileDialogs* {
        // PNG is built into Qt's GUI library; JPEG is a plugin.
        if (!hasImagePlugin(QStringLiteral("jpeg")))
            throw failure(QStringLiteral("no JPEG image reader is installed"));
        return dialogs;
    };
    r.folders = [folders = services.folders.get()]() -> PlatformFolders* {
        // The documents folder must already exist and be writable; nothing here creates it.
        const QFileInfo documents(folders->documentsDir());
        if (!documents.isDir() || !documents.isWritable())
            throw failure(QStringLiteral("the data folder %1 cannot be written").arg(documents.filePath()));
        return folders;
    };
    r.preferences = [preferences = services.preferences.get()]() -> PreferencesStore* {
        // A default-constructed QSettings uses the application's organization and name, so those
        // must be set before the registrations run.
        const QSettings settings;
        if (settings.status() != QSettings::NoError)
            throw failure(QStringLiteral("the settings file %1 cannot be read").arg(settings.fileName()));
        if (!settings.isWritable())
            throw failure(QStringLiteral("the settings file %1 cannot be written").arg(settings.fileName()));
        return preferences;
    };
    r.urls = [urls = services.urls.get()]() -> UrlLauncher* { return urls; };
    return r;
}

// Adds the line break that the sink contract leaves out, and flushes at once so each line appears
// even if the process stops later.
void logToStdout(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// The native services come first because the Platform entries and the registration lambdas point
// into them.
ServiceRegistry::ServiceRegistry(QWidget* window, const LogSink& log)
    : _native(std::make_unique<NativeServices>(window)) {
    // These entries bypass guarded and are copied as they are; sounds may be null here.
    _platform.assets = _native->assets.get();
    _platform.speech = _native->speech.get();
    _platform.sounds = _native->sounds.get();
    _platform.share = _native->share.get();
    _platform.incomingLinks = _native->incomingLinks.get();
    _platform.secrets = _native->secrets.get();
    _platform.clock = _native->clock.get();
    _registerClients(desktopClientRegistrations(*_native), log);
}

// _native stays null, so base's pointers and whatever the registrations return must outlive the
// registry.
ServiceRegistry::ServiceRegistry(const Platform& base, const ClientRegistrations& clients, const LogSink& log)
    : _platform(base) {
    _registerClients(clients, log);
}

ServiceRegistry::~ServiceRegistry() = default;

void ServiceRegistry::_registerClients(const ClientRegistrations& clients, const LogSink& log) {
    FileDialogs* files = guarded("file dialogs", clients.fileDialogs, log);
    FileDialogs* images = guarded("image picking", clients.imagePicking, log);
    _platform.folders = guarded("platform folders", clients.folders, log);
    _platform.preferences = guarded("preferences store", clients.preferences, log);
    _platform.urls = guarded("URL launcher", clients.urls, log);

    // With both halves missing, the entry stays null rather than pointing at an object whose every
    // call throws.
    if (files || images) {
        _fileDialogs = std::make_unique<JoinedFileDialogs>(files, images);
        _platform.fileDialogs = _fileDialogs.get();
    } else {
        _platform.fileDialogs = nullptr;
    }
}

} // namespace kalvo
