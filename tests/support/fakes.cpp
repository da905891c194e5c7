/*
 * Implements fakes for the platform services. Each fake records what the code under test asked for
 * (asset reads, speech calls, opened URLs, played sounds, shared files) in public members that
 * tests inspect. Flags such as unreadable, listFails, failOn and fail make calls throw
 * std::runtime_error. TestPlatform owns every fake and a temporary directory, and platform() hands
 * out raw pointers into them, so a Platform value must not outlive its TestPlatform.
 */
#include "support/fakes.h"

#include <QDir>

#include <stdexcept>

namespace kalvo::test {

// Every read is logged, including ones that end up throwing. Files set by the test take precedence
// over real assets at the same path.
QByteArray FakeAssets::readBytes(const QString& path) const {
    reads << path;
    if (files.contains(path))
        return files.value(path);
    if (realAssets)
        return _real.readBytes(path);
    throw std::runtime_error("Asset not found: " + path.toStdString());
}

bool FakeAssets::exists(const QString& path) const {
    return files.contains(path) || (realAssets && _real.exists(path));
}

// The listing throws before reading anything when listFails is set. Test files and real assets are
// joined without removing duplicates.
QStringList FakeAssets::listAssets() const {
    if (listFails)
        throw std::runtime_error("asset list unavailable");
    QStringList all = files.keys();
    if (realAssets)
        all += _real.listAssets();
    return all;
}

// unreadable makes every getter throw. A missing key gives nullopt; a present one is converted
// through QVariant, so a stored 10 reads back as 10 from getInt.
std::optional<bool> FakePreferences::getBool(const QString& key) const {
    if (unreadable)
        throw std::runtime_error("unreadable preferences");
    return values.contains(key) ? std::optional<bool>(values[key].toBool()) : std::nullopt;
}
std::optional<qint64> FakePreferences::getInt(const QString& key) const {
    if (unreadable)
        throw std::runtime_error("unreadable preferences");
    return values.contains(key) ? std::optional<qint64>(values[key].toLongLong()) : std::nullopt;
}
std::optional<QString> FakePreferences::getString(const QString& key) const {
    if (unreadable)
        throw std::runtime_error("unreadable preferences");
    return values.contains(key) ? std::optional<QString>(values[key].toString()) : std::nullopt;
}

FakeFolders::FakeFolders(const QString& root) : _root(root) {}

// Creates the subfolder on every call, so callers always get a path that exists under the root.
static QString sub(const QString& root, const char* name) {
    const QString path = QDir(root).filePath(QString::fromLatin1(name));
    QDir().mkpath(path);
    return path;
}
QString FakeFolders::documentsDir() const { return sub(_root, "documents"); }
QString FakeFolders::supportDir() const { return sub(_root, "support"); }
QString FakeFolders::temporaryDir() const { return sub(_root, "tmp"); }

// The call is logged before the failOn check, so a failing call still shows up in calls. A null
// arg logs the name alone, as in "stop", while text gives "speak hi".
void FakeSpeechEngine::_record(const QString& name, const QString& arg) {
    calls << (arg.isNull() ? name : name + QLatin1Char(' ') + arg);
    if (failOn == name)
        throw std::runtime_error(("speech engine failed: " + name).toStdString());
}

// Keeps only the speak entries and drops their six-character "speak " prefix.
QStringList FakeSpeechEngine::spoken() const {
    QStringList out;
    for (const auto& c : calls)
        if (c.startsWith(QLatin1String("speak ")))
            out << c.mid(6);
    return out;
}

QCoro::Task<QVariant> FakeSpeechEngine::voices() {
    _record(QStringLiteral("voices"), QString());
    QVariant list = voiceList; // QCoro 0.8 moves from a co_returned lvalue
    co_return list;
}
QCoro::Task<void> FakeSpeechEngine::setLanguage(QString localeTag) {
    _record(QStringLiteral("setLanguage"), localeTag);
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::setVoice(QVariantMap voice) {
    // Logged as name|locale, for example "Anna|de-DE".
    _record(QStringLiteral("setVoice"), voice.value(QStringLiteral("name")).toString() + QLatin1Char('|') +
                                            voice.value(QStringLiteral("locale")).toString());
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::setSpeechRate(double rate) {
    _record(QStringLiteral("setSpeechRate"), QString::number(rate));
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::setPitch(double pitch) {
    _record(QStringLiteral("setPitch"), QString::number(pitch));
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::setVolume(double volume) {
    _record(QStringLiteral("setVolume"), QString::number(volume));
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::stop() {
    _record(QStringLiteral("stop"), QString());
    co_return;
}
QCoro::Task<void> FakeSpeechEngine::speak(QString text) {
    _record(QStringLiteral("speak"), text);
    co_return;
}

// The prepared answer is handed out once: std::exchange resets it to nullopt, so a second call
// returns nullopt unless the test sets it again.
QCoro::Task<std::optional<QString>> FakeFileDialogs::openFile(std::vector<FileTypeGroup> groups) {
    lastGroups = std::move(groups);
    co_return std::exchange(nextFile, std::nullopt);
}
QCoro::Task<std::optional<QString>> FakeFileDialogs::pickImage() { co_return std::exchange(nextImage, std::nullopt); }

// When accept is false nothing is recorded and false is returned.
QCoro::Task<bool> FakeShareSheet::share(QByteArray bytes, QString fileName, QString mimeType) {
    if (accept)
        shared.push_back({std::move(bytes), std::move(fileName), std::move(mimeType)});
    co_return accept;
}

// Every URL is recorded and reported as opened.
QCoro::Task<bool> FakeUrlLauncher::openUrl(QUrl url) {
    opened << url;
    co_return true;
}

QCoro::Task<std::optional<QString>> FakeSecretStore::read(QString key) {
    co_return secrets.contains(key) ? std::optional<QString>(secrets[key]) : std::nullopt;
}
QCoro::Task<void> FakeSecretStore::write(QString key, QString value) {
    secrets[key] = value;
    co_return;
}
QCoro::Task<void> FakeSecretStore::remove(QString key) {
    secrets.remove(key);
    co_return;
}

// fail throws before the path is recorded, so played holds only sounds that succeeded.
QCoro::Task<void> FakeSoundPlayer::play(QString path) {
    if (fail)
        throw std::runtime_error("cannot play " + path.toStdString());
    played << path;
    co_return;
}

// The folder fake is rooted in this platform's own temporary directory.
TestPlatform::TestPlatform() : folders(std::make_unique<FakeFolders>(_dir.path())) {}

Platform TestPlatform::platform() {
    // Pointers into this TestPlatform's members, valid only while it exists.
    return Platform{&preferences, folders.get(), &assets, &speech,        &fileDialogs,
                    &share,       &urls,         &incomingLinks, &secrets, &clock, &sounds};
}

} // namespace kalvo::test
