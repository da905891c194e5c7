/*
 * Fake platform services for tests: each fake implements one platform interface and keeps its
 * inputs and recorded outputs in public fields. A test sets answers or failure switches before
 * acting, then reads what was recorded afterwards. TestPlatform owns one of every fake, a fresh
 * temporary directory for the folder fake, and the real shipped asset bundle. platform() hands
 * that set to the code under test as one Platform value.
 */
#pragma once

#include "app/app_scope.h"
#include "platform/platform.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <deque>
#include <memory>

namespace kalvo::test {

// Assets from a map; paths not in the map come from the real shipped assets unless realAssets is false.
class FakeAssets : public AssetBundle {
public:
    QByteArray readBytes(const QString& path) const override;
    bool exists(const QString& path) const override;
    QStringList listAssets() const override;

    QMap<QString, QByteArray> files;
    bool realAssets = false;
    bool listFails = false;
    // Mutable, so the const overrides above can append to it.
    mutable QStringList reads;

private:
    // The shipped assets, used for paths missing from files when realAssets allows it.
    ResourceAssetBundle _real;
};

class FakePreferences : public PreferencesStore {
public:
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<QString> getString(const QString& key) const override;
    // All three setters write into the same map, so a later set under a key replaces the earlier
    // value even when its type differs.
    void setBool(const QString& key, bool value) override { values[key] = value; }
    void setInt(const QString& key, qint64 value) override { values[key] = value; }
    void setString(const QString& key, const QString& value) override { values[key] = value; }
    void remove(const QString& key) override { values.remove(key); }

    // One QVariant per key, whichever setter wrote it; remove drops the key entirely.
    QMap<QString, QVariant> values;
    bool unreadable = false; // every read throws, like a damaged store
};

// Folders below one temporary directory.
class FakeFolders : public PlatformFolders {
public:
    explicit FakeFolders(const QString& root);
    QString documentsDir() const override;
    QString supportDir() const override;
    QString temporaryDir() const override;

private:
    QString _root;
};

// Records every call as one line ("setLanguage de-DE", "setVoice Anna|de-DE", "speak hello", ...).
class FakeSpeechEngine : public SpeechEngine {
public:
    QCoro::Task<QVariant> voices() override;
    QCoro::Task<void> setLanguage(QString localeTag) override;
    QCoro::Task<void> setVoice(QVariantMap voice) override;
    QCoro::Task<void> setSpeechRate(double rate) override;
    QCoro::Task<void> setPitch(double pitch) override;
    QCoro::Task<void> setVolume(double volume) override;
    QCoro::Task<void> stop() override;
    QCoro::Task<void> speak(QString text) override;

    // One line per call, in call order, in the form shown above the class.
    QStringList calls;
    QVariant voiceList = QVariantList{};
    QString failOn; // the name of a call that fails, e.g. "speak"
    QStringList spoken() const;

private:
    void _record(const QString& name, const QString& arg);
};

class FakeSoundPlayer : public SoundPlayer {
public:
    QCoro::Task<void> play(QString path) override;
    // stop is recorded in the same list as the paths, so a test can check the order of plays and
    // stops.
    void stop() override { played << QStringLiteral("stop"); }

    QStringList played; // paths, and "stop"
    bool fail = false;  // play fails, as for a file that cannot be played
};

class FakeFileDialogs : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(std::vector<FileTypeGroup> groups) override;
    QCoro::Task<std::optional<QString>> pickImage() override;

    std::optional<QString> nextFile;
    std::optional<QString> nextImage;
    std::vector<FileTypeGroup> lastGroups;
};

class FakeShareSheet : public ShareSheet {
public:
    QCoro::Task<bool> share(QByteArray bytes, QString fileName, QString mimeType) override;

    struct Shared {
        QByteArray bytes;
        QString fileName;
        QString mimeType;
    };
    std::vector<Shared> shared;
    bool accept = true;
};

class FakeUrlLauncher : public UrlLauncher {
public:
    QCoro::Task<bool> openUrl(QUrl url) override;
    QList<QUrl> opened;
};

class FakeSecretStore : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;
    QMap<QString, QString> secrets;
};

class FakeClock : public Clock {
public:
    qint64 monotonicMs() const override { return ms; }
    QDateTime now() const override { return dateTime; }
    // Moves only the monotonic counter; now() keeps returning dateTime until a test assigns it.
    void advance(qint64 by) { ms += by; }

    qint64 ms = 1000;
    QDateTime dateTime = QDateTime(QDate(2026, 1, 2), QTime(10, 30));
};

// Every platform service as a fake, over a fresh temporary folder, with the real shipped assets.
class TestPlatform {
public:
    TestPlatform();
    Platform platform();
    QString root() const { return _dir.path(); }

    // Declared before folders: members are built in declaration order and destroyed in reverse, so
    // the directory outlives the folder fake.
    QTemporaryDir _dir;
    FakePreferences preferences;
    std::unique_ptr<FakeFolders> folders;
    // The real bundle, not FakeAssets, so screens load their actual assets.
    ResourceAssetBundle assets;
    FakeSpeechEngine speech;
    FakeSoundPlayer sounds;
    FakeFileDialogs fileDialogs;
    FakeShareSheet share;
    FakeUrlLauncher urls;
    // The real IncomingLinks type, not a fake.
    IncomingLinks incomingLinks;
    FakeSecretStore secrets;
    FakeClock clock;
};

} // namespace kalvo::test
