#include "qt_services.h"

#include "core/await_signal.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QVoice>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kalvo {

namespace {
const QString kKeychainService = QStringLiteral("app.kalvo.kalvoAac");

QString ensureDir(const QString& path) {
    QDir().mkpath(path);
    return path;
}
} // namespace

// --- preferences ---

QtPreferencesStore::QtPreferencesStore() = default;

void QtPreferencesStore::_checkReadable() const {
    if (_settings.status() != QSettings::NoError)
        throw std::runtime_error("The preferences file cannot be read");
}

std::optional<bool> QtPreferencesStore::getBool(const QString& key) const {
    _checkReadable();
    const QVariant v = _settings.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> QtPreferencesStore::getInt(const QString& key) const {
    _checkReadable();
    bool ok = false;
    const qint64 v = _settings.value(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<QString> QtPreferencesStore::getString(const QString& key) const {
    _checkReadable();
    const QVariant v = _settings.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void QtPreferencesStore::setBool(const QString& key, bool value) { _settings.setValue(key, value); }
void QtPreferencesStore::setInt(const QString& key, qint64 value) { _settings.setValue(key, value); }
void QtPreferencesStore::setString(const QString& key, const QString& value) { _settings.setValue(key, value); }
void QtPreferencesStore::remove(const QString& key) { _settings.remove(key); }

// --- folders ---

QString QtPlatformFolders::documentsDir() const {
    return ensureDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString QtPlatformFolders::supportDir() const {
    return ensureDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString QtPlatformFolders::temporaryDir() const {
    return ensureDir(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                         .filePath(QStringLiteral("kalvo_aac")));
}

// --- speech ---

namespace {

// Owns the engine on the speech thread; the engine is made by the first call that needs it.
class SpeechSide : public QObject {
public:
    QTextToSpeech& engine() {
        if (!_tried) {
            _tried = true;
            if (!QTextToSpeech::availableEngines().isEmpty())
                _tts = std::make_unique<QTextToSpeech>();
        }
        if (!_tts || _tts->state() == QTextToSpeech::Error)
            throw std::runtime_error(_tts ? _tts->errorString().toStdString() : "No speech engine is available");
        return *_tts;
    }

    // Every voice of every locale. Listing them walks all locales of the engine, which is slow, and the installed
    // voices do not change while the program runs, so the list is made once.
    const QVariantList& voices() {
        if (!_voices) {
            QTextToSpeech& tts = engine();
            const QLocale current = tts.locale();
            const QVoice currentVoice = tts.voice();
            QVariantList list;
            for (const QLocale& locale : tts.availableLocales()) {
                tts.setLocale(locale);
                for (const QVoice& voice : tts.availableVoices())
                    list << QVariantMap{{QStringLiteral("name"), voice.name()},
                                        {QStringLiteral("locale"), voice.locale().name()}};
            }
            tts.setLocale(current);
            tts.setVoice(currentVoice);
            _voices = list;
        }
        return *_voices;
    }
    ~SpeechSide() override = default;

private:
    bool _tried = false;
    std::unique_ptr<QTextToSpeech> _tts;
    std::optional<QVariantList> _voices;
};

} // namespace

// Shared by the answer from the speech thread and the timeout, both of which run on the UI thread. Whichever comes
// first resumes the caller; the answer stops the timeout and frees the state. (When the engine goes while the speech
// service hangs, the answer never comes and the state stays until the process ends.)
struct QtSpeechEngine::CallState {
    std::function<void(QTextToSpeech&)> work;
    std::exception_ptr workError{}; // written on the speech thread before its answer is posted
    bool timedOut = false;
    QTimer* timeout = nullptr; // owned by the engine's UI side; null once fired
};

QtSpeechEngine::QtSpeechEngine() : _thread(new QThread), _speechSide(new SpeechSide) {
    _thread->setObjectName(QStringLiteral("kalvo-speech"));
    _speechSide->moveToThread(_thread);
    _thread->start();
    // Connect and list the voices now, in the background, so that the first word is spoken at once.
    QMetaObject::invokeMethod(
        _speechSide,
        [side = static_cast<SpeechSide*>(_speechSide), life = _life] {
            const Life::Busy busy(*life);
            try {
                side->voices();
            } catch (...) {
            }
        },
        Qt::QueuedConnection);
}

QtSpeechEngine::~QtSpeechEngine() {
    {
        const std::lock_guard lock(_life->mutex);
        _life->gone = true; // a call that returns from now on reports to no one
    }
    _thread->quit();
    // An idle speech thread ends at once. One that is stuck inside a speech service that does not answer is not
    // waited for (closing the window must not hang on it); it ends with the process.
    if (_life->busy == 0 && _thread->wait(kShutdownWaitMs)) {
        delete _speechSide;
        delete _thread;
    }
}

QtSpeechEngine::Call QtSpeechEngine::run(std::function<void(QTextToSpeech&)>&& work) {
    return Call{this, new CallState{std::move(work)}};
}

void QtSpeechEngine::Call::await_suspend(std::coroutine_handle<> h) const {
    QtSpeechEngine* e = engine;
    CallState* s = state;
    if (e->_stalled) {
        s->timedOut = true;
        h.resume();
        delete s;
        return;
    }
    auto* side = static_cast<SpeechSide*>(e->_speechSide);
    QObject* ui = &e->_uiSide;
    QMetaObject::invokeMethod(
        side,
        [side, ui, e, s, h, life = e->_life] {
            {
                const Life::Busy busy(*life);
                try {
                    s->work(side->engine());
                } catch (...) {
                    s->workError = std::current_exception();
                }
            }
            const std::lock_guard lock(life->mutex);
            if (life->gone)
                return;
            QMetaObject::invokeMethod(
                ui,
                [e, s, h] {
                    e->_stalled = false;
                    delete s->timeout;
                    if (!s->timedOut)
                        h.resume();
                    delete s;
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    s->timeout = new QTimer(ui);
    s->timeout->setSingleShot(true);
    QObject::connect(s->timeout, &QTimer::timeout, ui, [e, s, h] {
        std::exchange(s->timeout, nullptr)->deleteLater();
        s->timedOut = true;
        e->_stalled = true;
        h.resume();
    });
    s->timeout->start(kCallTimeoutMs);
}

void QtSpeechEngine::Call::await_resume() const {
    if (state->timedOut)
        throw std::runtime_error("The speech service does not answer");
    if (state->workError)
        std::rethrow_exception(state->workError);
}

namespace {
QCoro::Task<QVariant> awaitList(QtSpeechEngine* engine, std::shared_ptr<QVariantList> list,
                                std::function<void(QTextToSpeech&)> work) {
    co_await engine->run(std::move(work));
    QVariant result = *list;
    co_return result;
}
} // namespace

QCoro::Task<QVariant> QtSpeechEngine::voices() {
    auto list = std::make_shared<QVariantList>();
    auto* side = static_cast<SpeechSide*>(_speechSide);
    std::function<void(QTextToSpeech&)> work = [list, side](QTextToSpeech&) { *list = side->voices(); };
    return awaitList(this, list, std::move(work));
}

namespace {
void applyLanguage(QTextToSpeech& tts, const QString& localeTag) {
    const QLocale wanted(localeTag);
    const auto locales = tts.availableLocales();
    // The exact locale, else any of the same language; without one the engine keeps its current language.
    auto it = std::find(locales.begin(), locales.end(), wanted);
    if (it == locales.end())
        it = std::find_if(locales.begin(), locales.end(),
                          [&](const QLocale& l) { return l.language() == wanted.language(); });
    if (it != locales.end())
        tts.setLocale(*it);
}

void applyVoice(QTextToSpeech& tts, const QString& name, const QLocale& locale) {
    if (tts.locale() != locale && tts.availableLocales().contains(locale))
        tts.setLocale(locale);
    for (const QVoice& v : tts.availableVoices()) {
        if (v.name() == name) {
            tts.setVoice(v);
            return;
        }
    }
}

void say(QTextToSpeech& tts, const QString& text) {
    tts.say(text);
    if (tts.state() == QTextToSpeech::Error)
        throw std::runtime_error(tts.errorString().toStdString());
}
} // namespace

// The calls are plain functions that build their work and hand it to one coroutine, so that no coroutine captures
// its own parameters (GCC 12 miscompiles that).
QCoro::Task<void> QtSpeechEngine::_await(std::function<void(QTextToSpeech&)> work) { co_await run(std::move(work)); }

QCoro::Task<void> QtSpeechEngine::setLanguage(QString localeTag) {
    return _await([localeTag](QTextToSpeech& tts) { applyLanguage(tts, localeTag); });
}

QCoro::Task<void> QtSpeechEngine::setVoice(QVariantMap voice) {
    const QString name = voice.value(QStringLiteral("name")).toString();
    const QLocale locale(voice.value(QStringLiteral("locale")).toString());
    return _await([name, locale](QTextToSpeech& tts) { applyVoice(tts, name, locale); });
}

QCoro::Task<void> QtSpeechEngine::setSpeechRate(double rate) {
    const double qtRate = std::clamp((rate - 0.5) * 2.0, -1.0, 1.0);
    return _await([qtRate](QTextToSpeech& tts) { tts.setRate(qtRate); });
}

QCoro::Task<void> QtSpeechEngine::setPitch(double pitch) {
    const double qtPitch = std::clamp(pitch - 1.0, -1.0, 1.0);
    return _await([qtPitch](QTextToSpeech& tts) { tts.setPitch(qtPitch); });
}

QCoro::Task<void> QtSpeechEngine::setVolume(double volume) {
    const double v = std::clamp(volume, 0.0, 1.0);
    return _await([v](QTextToSpeech& tts) { tts.setVolume(v); });
}

QCoro::Task<void> QtSpeechEngine::stop() {
    return _await([](QTextToSpeech& tts) { tts.stop(); });
}

QCoro::Task<void> QtSpeechEngine::speak(QString text) {
    return _await([text](QTextToSpeech& tts) { say(tts, text); });
}

// --- dialogs ---

namespace {
QString filterFor(const std::vector<FileTypeGroup>& groups) {
    QStringList filters;
    for (const auto& g : groups) {
        QStringList patterns;
        for (const auto& ext : g.extensions)
            patterns << QStringLiteral("*.") + ext;
        filters << QStringLiteral("%1 (%2)").arg(g.label, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

// Where open and save dialogs start: the user's documents, never the working folder the program was started in.
QString userDocuments() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
} // namespace

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(std::vector<FileTypeGroup> groups) {
    const QString path = QFileDialog::getOpenFileName(_window, QString(), userDocuments(), filterFor(groups));
    co_return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

QCoro::Task<std::optional<QString>> QtFileDialogs::pickImage() {
    const QString path = QFileDialog::getOpenFileName(
        _window, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        filterFor({{QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                               QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp")}}}));
    co_return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

QCoro::Task<bool> QtShareSheet::share(QByteArray bytes, QString fileName, QString mimeType) {
    Q_UNUSED(mimeType);
    const QString start = QDir(userDocuments()).filePath(fileName);
    const QString path = QFileDialog::getSaveFileName(_window, QString(), start);
    if (path.isEmpty())
        co_return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
    co_return true;
}

QCoro::Task<bool> QtUrlLauncher::openUrl(QUrl url) { co_return QDesktopServices::openUrl(url); }

// --- keychain ---


QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
    auto* job = new QKeychain::ReadPasswordJob(kKeychainService);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await nextEmission(job, &QKeychain::Job::finished);
    std::unique_ptr<QKeychain::ReadPasswordJob> owned(job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw std::runtime_error(job->errorString().toStdString());
    co_return job->textData();
}

QCoro::Task<void> KeychainSecretStore::write(QString key, QString value) {
    auto* job = new QKeychain::WritePasswordJob(kKeychainService);
    job->setKey(key);
    job->setTextData(value);
    job->setAutoDelete(false);
    job->start();
    co_await nextEmission(job, &QKeychain::Job::finished);
    std::unique_ptr<QKeychain::WritePasswordJob> owned(job);
    if (job->error() != QKeychain::NoError)
        throw std::runtime_error(job->errorString().toStdString());
}

QCoro::Task<void> KeychainSecretStore::remove(QString key) {
    auto* job = new QKeychain::DeletePasswordJob(kKeychainService);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await nextEmission(job, &QKeychain::Job::finished);
    std::unique_ptr<QKeychain::DeletePasswordJob> owned(job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw std::runtime_error(job->errorString().toStdString());
}

} // namespace kalvo
