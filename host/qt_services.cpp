#include "qt_services.h"

#include "core/await_signal.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVoice>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <stdexcept>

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

std::optional<bool> QtPreferencesStore::getBool(const QString& key) const {
    const QVariant v = _settings.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> QtPreferencesStore::getInt(const QString& key) const {
    bool ok = false;
    const qint64 v = _settings.value(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<QString> QtPreferencesStore::getString(const QString& key) const {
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

QtSpeechEngine::QtSpeechEngine() {
    if (!QTextToSpeech::availableEngines().isEmpty())
        _tts = std::make_unique<QTextToSpeech>();
}

QTextToSpeech& QtSpeechEngine::_engine() {
    if (!_tts || _tts->state() == QTextToSpeech::Error)
        throw std::runtime_error(_tts ? _tts->errorString().toStdString() : "No speech engine is available");
    return *_tts;
}

QCoro::Task<QVariant> QtSpeechEngine::voices() {
    auto& tts = _engine();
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
    co_return list;
}

QCoro::Task<void> QtSpeechEngine::setLanguage(QString localeTag) {
    auto& tts = _engine();
    const QLocale wanted(localeTag);
    const auto locales = tts.availableLocales();
    // The exact locale, else any of the same language; without one the engine keeps its current language.
    auto it = std::find(locales.begin(), locales.end(), wanted);
    if (it == locales.end())
        it = std::find_if(locales.begin(), locales.end(),
                          [&](const QLocale& l) { return l.language() == wanted.language(); });
    if (it != locales.end())
        tts.setLocale(*it);
    co_return;
}

QCoro::Task<void> QtSpeechEngine::setVoice(QVariantMap voice) {
    auto& tts = _engine();
    const QString name = voice.value(QStringLiteral("name")).toString();
    const QLocale locale(voice.value(QStringLiteral("locale")).toString());
    if (tts.locale() != locale && tts.availableLocales().contains(locale))
        tts.setLocale(locale);
    for (const QVoice& v : tts.availableVoices()) {
        if (v.name() == name) {
            tts.setVoice(v);
            co_return;
        }
    }
    co_return;
}

QCoro::Task<void> QtSpeechEngine::setSpeechRate(double rate) {
    _engine().setRate(std::clamp((rate - 0.5) * 2.0, -1.0, 1.0));
    co_return;
}

QCoro::Task<void> QtSpeechEngine::setPitch(double pitch) {
    _engine().setPitch(std::clamp(pitch - 1.0, -1.0, 1.0));
    co_return;
}

QCoro::Task<void> QtSpeechEngine::setVolume(double volume) {
    _engine().setVolume(std::clamp(volume, 0.0, 1.0));
    co_return;
}

QCoro::Task<void> QtSpeechEngine::stop() {
    _engine().stop();
    co_return;
}

QCoro::Task<void> QtSpeechEngine::speak(QString text) {
    auto& tts = _engine();
    tts.say(text);
    if (tts.state() == QTextToSpeech::Error)
        throw std::runtime_error(tts.errorString().toStdString());
    co_return;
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
} // namespace

QCoro::Task<std::optional<QString>> QtFileDialogs::openFile(std::vector<FileTypeGroup> groups) {
    const QString path = QFileDialog::getOpenFileName(_window, QString(), QString(), filterFor(groups));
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
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName);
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
