#pragma once

#include "platform/platform.h"

#include <QSettings>
#include <QTextToSpeech>
#include <QThread>

#include <atomic>
#include <coroutine>
#include <functional>

#include <memory>
#include <mutex>

class QWidget;

namespace kalvo {

class QtPreferencesStore : public PreferencesStore {
public:
    QtPreferencesStore();
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<QString> getString(const QString& key) const override;
    void setBool(const QString& key, bool value) override;
    void setInt(const QString& key, qint64 value) override;
    void setString(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    void _checkReadable() const;
    mutable QSettings _settings;
};

class QtPlatformFolders : public PlatformFolders {
public:
    QString documentsDir() const override;
    QString supportDir() const override;
    QString temporaryDir() const override;
};

// Speech through Qt TextToSpeech (speech-dispatcher on Linux), on a thread of its own: connecting to the speech
// service can take seconds (speech-dispatcher starts on demand), and neither start-up nor the UI may wait for it.
// The connection is made at once in the background, so that it is ready for the first word. Rate 0.1-1.0 maps onto
// Qt's -1..1 with 0.5 as Qt's normal 0; pitch 1.0 is Qt's normal 0.
class QtSpeechEngine : public SpeechEngine {
public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;
    QCoro::Task<QVariant> voices() override;
    QCoro::Task<void> setLanguage(QString localeTag) override;
    QCoro::Task<void> setVoice(QVariantMap voice) override;
    QCoro::Task<void> setSpeechRate(double rate) override;
    QCoro::Task<void> setPitch(double pitch) override;
    QCoro::Task<void> setVolume(double volume) override;
    QCoro::Task<void> stop() override;
    QCoro::Task<void> speak(QString text) override;

    // Runs work with the engine on the speech thread; throws when no speech backend is available.
    struct CallState;
    struct Call {
        QtSpeechEngine* engine;
        CallState* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const;
    };
    Call run(std::function<void(QTextToSpeech&)>&& work);

    // A call that gets no answer in this time fails, and later calls fail at once until the speech service answers
    // again: a hung speech service must not hold up what a press does after speaking.
    static constexpr int kCallTimeoutMs = 10000;
    // How long closing waits for the speech thread to end.
    static constexpr int kShutdownWaitMs = 100;

private:
    QCoro::Task<void> _await(std::function<void(QTextToSpeech&)> work);

    // Shared with the work on the speech thread, which may outlive the engine when the speech service hangs.
    struct Life {
        std::mutex mutex;
        bool gone = false;         // the engine is destroyed (under mutex)
        std::atomic<int> busy = 0; // calls running on the speech thread
        struct Busy {
            explicit Busy(Life& l)
                : life(l) {
                ++life.busy;
            }
            ~Busy() { --life.busy; }
            Life& life;
        };
    };
    std::shared_ptr<Life> _life = std::make_shared<Life>();
    QThread* _thread;     // left running at exit if the speech service never answers
    QObject* _speechSide; // lives on the speech thread and owns the engine
    QObject _uiSide;      // results come back through it
    bool _stalled = false;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* window) : _window(window) {}
    QCoro::Task<std::optional<QString>> openFile(std::vector<FileTypeGroup> groups) override;
    QCoro::Task<std::optional<QString>> pickImage() override;

private:
    QWidget* _window;
};

// On the desktop, sharing a file means saving it where the user chooses.
class QtShareSheet : public ShareSheet {
public:
    explicit QtShareSheet(QWidget* window) : _window(window) {}
    QCoro::Task<bool> share(QByteArray bytes, QString fileName, QString mimeType) override;

private:
    QWidget* _window;
};

class QtUrlLauncher : public UrlLauncher {
public:
    QCoro::Task<bool> openUrl(QUrl url) override;
};

// Credentials in the system keychain (Secret Service on Linux).
class KeychainSecretStore : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;
};

} // namespace kalvo
