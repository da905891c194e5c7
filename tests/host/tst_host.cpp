/*
 * Tests the desktop host window and its startup services: the rule for the first window frame,
 * storing and restoring that frame through QSettings, the minimum content size, the seed colour
 * shown before the application's first frame, and how the service registry logs and skips clients
 * whose registration throws. A sound player check is built only when the plugin directory is
 * defined. main() runs the tests on an offscreen screen it describes in a generated configuration,
 * and initTestCase checks that this screen took effect. init() removes the stored frame before
 * every test, so no test sees a frame left by another.
 */
#include "app/app_main.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "main_window.h"
#ifdef KALVO_SOUND_PLUGIN_DIR
#include "qt_sound_player.h"
#endif
#include "service_registry.h"
#include "support/fakes.h"
#include "support/one_page_board.h"
#include "support/test_util.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace kalvo;

namespace {
// The available area of the test screen (see main()) and the frame the size rule gives on it.
const QRect kScreen(0, 0, 1920, 1080);
// Derived from kScreen by the size rule: width (1920 - 1280) / 2 = 320 and height (1080 - 860) / 2
// = 110 as offsets, with the size capped at 1280 x 860.
const QRect kInitialOnScreen(320, 110, 1280, 860);

// Reads through the default QSettings, which takes the organisation and application names set in
// initTestCase; it is an invalid QVariant when nothing is stored.
QVariant storedFrame() {
    return QSettings().value(QLatin1String(kFrameSettingsKey));
}

// A failed QVERIFY here returns from this helper only; the failure is still recorded against the
// calling test.
void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}
} // namespace

class TestHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Test mode moves the standard locations into test folders, away from the user's own
        // settings.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("KalvoTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_host"));
        // Every expected frame below assumes this 1920 x 1080 area, so a platform that ignored
        // main()'s screen file fails here first.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
    }

    void init() { QSettings().remove(QLatin1String(kFrameSettingsKey)); }
    void cleanupTestCase() { QSettings().remove(QLatin1String(kFrameSettingsKey)); }

    // The window's screen is used first, then the primary one, and otherwise an assumed 1440 x 900
    // at the origin.
    void initialFrame_data() {
        QTest::addColumn<std::optional<QRect>>("windowScreen");
        QTest::addColumn<std::optional<QRect>>("primaryScreen");
        QTest::addColumn<QRect>("expected");
        const std::optional<QRect> none;

        // x = (1920 - 1280) / 2 = 320 and y = (1055 - 860) / 2 = 97, with the half pixel dropped.
        QTest::newRow("large screen: capped at 1280 x 860, centred")
            << std::optional(QRect(0, 0, 1920, 1055)) << none << QRect(320, 97, 1280, 860);
        // 1280 - 80 = 1200 and 720 - 80 = 640, leaving 40 on each side.
        QTest::newRow("laptop screen: 80 less on each axis")
            << std::optional(QRect(0, 0, 1280, 720)) << none << QRect(40, 40, 1200, 640);
        // 1440 - 80 = 1360 is capped to 1280, so x = 80; 900 - 80 = 820, so y = 40.
        QTest::newRow("no screen: an assumed 1440 x 900 at the origin") << none << none << QRect(80, 40, 1280, 820);
        // The offsets apply within the window's screen, so x = 1920 + 40.
        QTest::newRow("window's screen preferred over the primary one")
            << std::optional(QRect(1920, 0, 1280, 720)) << std::optional(QRect(0, 0, 1920, 1055))
            << QRect(1960, 40, 1200, 640);
        QTest::newRow("primary screen when the window has none")
            << none << std::optional(QRect(0, 0, 1280, 720)) << QRect(40, 40, 1200, 640);
        // y = 32 + (1048 - 860) / 2 = 126: the panel's height moves the frame down.
        QTest::newRow("available area below a panel: centred within it")
            << std::optional(QRect(0, 32, 1920, 1048)) << none << QRect(320, 126, 1280, 860);
        // 600 - 80 = 520 is below the minimum height that these rows show to be 640, so the height
        // becomes 640 and the top is clamped to the screen's top edge.
        QTest::newRow("screen too low for the minimum height: minimum height, top edge on screen")
            << std::optional(QRect(0, 0, 1024, 600)) << none << QRect(40, 0, 944, 640);
        // 800 - 80 = 720 is below the 900 minimum width, so the minimum size is placed at the
        // area's corner, even though it reaches past the screen.
        QTest::newRow("screen smaller than the minimum: minimum size at its top-left corner")
            << std::optional(QRect(100, 50, 800, 600)) << none << QRect(100, 50, 900, 640);
    }

    // The rule is a free function, so these rows need no window.
    void initialFrame() {
        QFETCH(std::optional<QRect>, windowScreen);
        QFETCH(std::optional<QRect>, primaryScreen);
        QFETCH(QRect, expected);
        QCOMPARE(kalvo::initialFrame(windowScreen, primaryScreen), expected);
    }

    void storedFrameIsRestoredAtNextStart_data() {
        QTest::addColumn<QRect>("frame");
        QTest::newRow("moved") << QRect(100, 80, 1280, 860);
        QTest::newRow("resized") << QRect(320, 110, 1000, 700);
        QTest::newRow("moved and resized") << QRect(200, 150, 1500, 900);
    }

    // The first window is destroyed at the end of its scope before the second one is built, as in
    // a program that ends and starts again.
    void storedFrameIsRestoredAtNextStart() {
        QFETCH(QRect, frame);
        {
            MainWindow first;
            QVERIFY(!first.restoredStoredFrame());
            showAndWait(first);
            first.setGeometry(frame);
            // QTRY because the window system applies the new geometry asynchronously.
            QTRY_COMPARE(first.geometry(), frame);
            // Stored while the window is open, so that the frame survives an abrupt end.
            QTRY_COMPARE(storedFrame().toByteArray(), first.saveGeometry());
        }
        // The stored frame is read at construction, so restoredStoredFrame is known before show().
        MainWindow second;
        QVERIFY(second.restoredStoredFrame());
        showAndWait(second);
        QTRY_COMPARE(second.geometry(), frame);
    }

    void unusableStoredFrameFallsBackToTheSizeRule_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("nothing stored") << QVariant();
        QTest::newRow("empty value") << QVariant(QByteArray());
        QTest::newRow("not a window frame") << QVariant(QByteArray("garbage that is not a frame"));
    }

    void unusableStoredFrameFallsBackToTheSizeRule() {
        QFETCH(QVariant, stored);
        // For the "nothing stored" row nothing is written, so the key stays absent after init().
        if (stored.isValid())
            QSettings().setValue(QLatin1String(kFrameSettingsKey), stored);
        MainWindow window;
        QVERIFY(!window.restoredStoredFrame());
        showAndWait(window);
        // Each unusable value leads to the same frame as no value at all.
        QTRY_COMPARE(window.geometry(), kInitialOnScreen);
    }

    void contentNeverShrinksBelowTheMinimum_data() {
        QTest::addColumn<bool>("withMenuBarAndRoot");
        QTest::newRow("bare window") << false;
        QTest::newRow("menu bar and a small application root") << true;
    }

    void contentNeverShrinksBelowTheMinimum() {
        QFETCH(bool, withMenuBarAndRoot);
        MainWindow window;
        if (withMenuBarAndRoot) {
            window.menuBar()->addMenu(QStringLiteral("File"));
            window.setContent(new QLabel(QStringLiteral("root")));
        }
        showAndWait(window);
        // Asking for less than the minimum must leave the central widget exactly at
        // kMinimumContentSize.
        window.resize(400, 300);
        QTRY_COMPARE(window.centralWidget()->size(), kMinimumContentSize);
        QVERIFY2(window.height() >=
                     kMinimumContentSize.height() + (withMenuBarAndRoot ? window.menuBar()->height() : 0),
                 "A menu bar must add to the window, not take from the content.");
    }

    // The application itself reports its first frame, also for a home page whose buttons are all hidden.
    void seedColourShowsUntilTheFirstFrame() {
        // The fakes report the documents folder in which the application looks for its database.
        test::TestPlatform fakes;
        {
            // The database is destroyed at the end of this scope, before the application opens the
            // same file.
            AppDatabase db(QDir(fakes.folders->documentsDir()).filePath(QStringLiteral("kalvo_aac.sqlite")),
                           fakes.folders->temporaryDir());
            // The only button is hidden, so the first frame draws no button at all.
            test::await(db.transaction([](DbSession& s) {
                test::insertOnePageBoard(s, ProfilesCompanion{.languageCode = QStringLiteral("en")},
                                         {BoardButtonsCompanion{.id = QStringLiteral("h"),
                                                                .row = 0,
                                                                .col = 0,
                                                                .label = QStringLiteral("hidden"),
                                                                .hidden = true}});
            }));
        }
        MainWindow window;
        showAndWait(window);
        // Until an application is set, both the central widget and the whole window show the seed
        // colour at (10, 10).
        const QColor seed(0x3F, 0x8C, 0xFF);
        QCOMPARE(seedBackgroundColor().toRgb().name(), seed.name());
        QCOMPARE(window.centralWidget()->grab().toImage().pixelColor(10, 10), seed);
        QCOMPARE(window.grab().toImage().pixelColor(10, 10), seed);

        auto running = startKalvoApp(fakes.platform());
        // The spy exists before setApplication, so a first frame drawn immediately is still
        // counted.
        QSignalSpy drawn(running->root(), &KalvoApp::firstFrameDrawn);
        window.setApplication(running->root());
        // After the first frame, the seed colour must be gone from both grabs.
        QVERIFY(drawn.wait(10000));
        QVERIFY(window.centralWidget()->grab().toImage().pixelColor(10, 10) != seed);
        QVERIFY(window.grab().toImage().pixelColor(10, 10) != seed);
    } // the running application (and with it the root) goes before the window

    void failingClientIsLoggedAndSkipped_data() {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("expectedLog");
        // The expected log line for one service and its error message.
        const auto line = [](const QString& service, const QString& error) {
            return QStringLiteral("Kalvo AAC: could not register the %1 service (%2); the application may not work "
                                  "as expected.")
                .arg(service, error);
        };

        QTest::newRow("nothing fails") << QStringList() << QString() << QStringList();
        // One row per service that fails alone; the preferences store fails alone in the
        // multi-line row below.
        for (const char* service : {"file dialogs", "image picking", "platform folders", "URL launcher"}) {
            const QString name = QString::fromLatin1(service);
            QTest::addRow("%s fails", service)
                << QStringList{name} << QStringLiteral("no display") << QStringList{line(name, "no display")};
        }
        // The newline in the error becomes a space, so the log keeps one line per failure.
        QTest::newRow("preferences store fails with a multi-line error: still one line")
            << QStringList{"preferences store"} << QStringLiteral("settings file\nis read-only")
            << QStringList{line("preferences store", "settings file is read-only")};
        // The expected lines follow this order, which the registry must keep.
        const QStringList every{"file dialogs", "image picking", "platform folders", "preferences store",
                                "URL launcher"};
        QStringList everyLine;
        for (const QString& name : every)
            everyLine << line(name, "boom");
        QTest::newRow("every client fails: one line each, in order") << every << QStringLiteral("boom") << everyLine;
    }

    void failingClientIsLoggedAndSkipped() {
        QFETCH(QStringList, failing);
        QFETCH(QString, error);
        QFETCH(QStringList, expectedLog);

        QTemporaryDir dir;
        // Distinct answers tell which fake dialog client served a call.
        const std::optional<QString> board = QStringLiteral("/boards/home.obz");
        const std::optional<QString> photo = QStringLiteral("/photos/dog.png");
        test::FakeFileDialogs files;
        files.nextFile = board;
        test::FakeFileDialogs images;
        images.nextImage = photo;
        test::FakeFolders folders(dir.path());
        test::FakePreferences preferences;
        test::FakeUrlLauncher urls;
        test::FakeSpeechEngine speech;
        // Builds a factory that throws std::runtime_error with the row's error text when the
        // service is listed as failing, and otherwise returns the fake; the references stay valid
        // because the registry is used only inside this function.
        const auto registration = [&](const char* service, auto* registered) {
            return [&failing, &error, service, registered] {
                if (failing.contains(QLatin1String(service)))
                    throw std::runtime_error(error.toStdString());
                return registered;
            };
        };
        ClientRegistrations clients;
        // The casts make each factory return the interface pointer, not the fake's own type.
        clients.fileDialogs = registration("file dialogs", static_cast<FileDialogs*>(&files));
        clients.imagePicking = registration("image picking", static_cast<FileDialogs*>(&images));
        clients.folders = registration("platform folders", static_cast<PlatformFolders*>(&folders));
        clients.preferences = registration("preferences store", static_cast<PreferencesStore*>(&preferences));
        clients.urls = registration("URL launcher", static_cast<UrlLauncher*>(&urls));
        Platform base;
        // Speech is set on the base platform, not through a registration, so it must survive even
        // when every client fails.
        base.speech = &speech;

        QStringList log;
        // The log is compared right after construction, so registration and logging happen in the
        // constructor.
        ServiceRegistry registry(base, clients, [&log](const QString& line) { log << line; });
        const Platform& platform = registry.platform();

        QCOMPARE(log, expectedLog);
        const auto registered = [&failing](const char* service) { return !failing.contains(QLatin1String(service)); };
        QCOMPARE(platform.folders, registered("platform folders") ? static_cast<PlatformFolders*>(&folders) : nullptr);
        QCOMPARE(platform.preferences,
                 registered("preferences store") ? static_cast<PreferencesStore*>(&preferences) : nullptr);
        QCOMPARE(platform.urls, registered("URL launcher") ? static_cast<UrlLauncher*>(&urls) : nullptr);
        QCOMPARE(platform.speech, static_cast<SpeechEngine*>(&speech));

        // Both dialog clients reach the library through one entry; only the missing half fails.
        if (!registered("file dialogs") && !registered("image picking")) {
            QCOMPARE(platform.fileDialogs, nullptr);
            return;
        }
        // At least one half is registered here, so the shared entry exists and only calls to the
        // missing half fail.
        QVERIFY(platform.fileDialogs);
        if (registered("file dialogs"))
            QCOMPARE(test::await(platform.fileDialogs->openFile({})), board);
        else
            QVERIFY(!test::failureOf(platform.fileDialogs->openFile({})).isEmpty());
        if (registered("image picking"))
            QCOMPARE(test::await(platform.fileDialogs->pickImage()), photo);
        else
            QVERIFY(!test::failureOf(platform.fileDialogs->pickImage()).isEmpty());
    }

#ifdef KALVO_SOUND_PLUGIN_DIR
    // The media libraries come with the plugin at the first sound; without the plugin, play fails so that the
    // button speaks instead.
    void soundsPlayThroughThePlugin_data() {
        QTest::addColumn<bool>("withPlugin");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("plays");
        QTest::newRow("plugin and file") << true << true << true;
        QTest::newRow("file missing") << true << false << false;
        QTest::newRow("plugin missing") << false << true << false;
    }
    void soundsPlayThroughThePlugin() {
        QFETCH(bool, withPlugin);
        QFETCH(bool, fileThere);
        QFETCH(bool, plays);
        // The temporary folder doubles as an empty plugin folder for the "plugin missing" row.
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("hi.wav"));
        if (fileThere) {
            // 0.1 s of silence, 8 kHz mono 8 bit.
            QByteArray data(800, char(0x80));
            QByteArray header("RIFF");
            const auto le32 = [](quint32 v) { return QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4); };
            // The RIFF size counts everything after its own 8 bytes: 36 header bytes + 800 data
            // bytes = 836.
            header += le32(36 + data.size()) + "WAVEfmt " + le32(16);
            header += QByteArray("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) + QByteArray("\x01\x00\x08\x00", 4);
            header += "data" + le32(data.size());
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(header + data);
        }
        // Without the plugin, the folder given holds no plugin, so play must fail.
        QtSoundPlayer player(withPlugin ? QStringLiteral(KALVO_SOUND_PLUGIN_DIR) : dir.path());
        // An empty failure text means play succeeded.
        const QString failure = test::failureOf(player.play(wav));
        QCOMPARE(failure.isEmpty(), plays);
        player.stop();
    }
#endif
};

// Like QTEST_MAIN, but on an offscreen screen of 1920 x 1080: the platform's default screen (800 x 800) is smaller
// than the window's minimum size, so Qt would squeeze every restored frame.
int main(int argc, char* argv[]) {
    // The screen description lives in a temporary folder that stays until qExec returns.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
    file.close();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Only an unset or offscreen platform is redirected; any other platform chosen in the
    // environment is left as it is.
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    QApplication app(argc, argv);
    // Matches the 96 dpi in the screen file, so frames are compared in unscaled pixels.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHost test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_host.moc"
