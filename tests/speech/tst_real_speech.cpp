#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "features/talker/board_button_tile.h"
#include "features/talker/board_grid.h"
#include "features/talker/talker_screen.h"
#include "features/watch/watch_bridge.h"
#include "qt_services.h"
#include "support/fakes.h"
#include "support/one_page_board.h"
#include "support/test_util.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace kalvo;
using kalvo::test::await;

namespace {

constexpr int kRate = 16000;          // samples per second of the recording
constexpr int kFrame = kRate / 100;   // 10 ms
constexpr int kLoud = 300;            // a frame whose peak reaches this is sound
constexpr int kQuietFramesToEnd = 30; // 300 ms of quiet ends an utterance
const QString kSink = QStringLiteral("kalvo_test");

// One utterance in the recording: where it starts and how loud its voiced samples are.
struct Utterance {
    qsizetype start = 0; // sample index
    double rms = 0;
};

// The utterances of a recording of signed 16-bit mono samples; a last one still sounding is left out.
QList<Utterance> utterances(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    QList<Utterance> out;
    qsizetype start = -1;
    int quiet = 0;
    double sum = 0;
    qint64 voiced = 0;
    for (qsizetype frame = 0; frame + kFrame <= count; frame += kFrame) {
        int peak = 0;
        for (qsizetype i = frame; i < frame + kFrame; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        if (peak >= kLoud && start < 0) {
            start = frame;
            sum = 0;
            voiced = 0;
        }
        if (start < 0)
            continue;
        for (qsizetype i = frame; i < frame + kFrame; ++i) {
            if (std::abs(int(samples[i])) > 50) {
                sum += double(samples[i]) * samples[i];
                ++voiced;
            }
        }
        quiet = peak >= kLoud ? 0 : quiet + 1;
        if (quiet >= kQuietFramesToEnd) {
            out.append({start, std::sqrt(sum / double(std::max<qint64>(voiced, 1)))});
            start = -1;
            quiet = 0;
        }
    }
    return out;
}

// Whether the last `ms` of the recording are silent.
bool quietFor(const QByteArray& raw, int ms) {
    const qsizetype tail = qsizetype(kRate) * ms / 1000;
    const qsizetype count = raw.size() / 2;
    if (count < tail)
        return false;
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    for (qsizetype i = count - tail; i < count; ++i)
        if (std::abs(int(samples[i])) >= kLoud)
            return false;
    return true;
}

} // namespace

class TestRealSpeech : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QProcessEnvironment _env;
    QProcess _pulse;
    QProcess _speechd;
    QProcess _recorder;
    QByteArray _recording;
    QElapsedTimer _recordingClock;

    QString path(const char* sub) const { return QDir(_dir.path()).filePath(QString::fromLatin1(sub)); }

    void startService(QProcess& process, const QString& program, const QStringList& arguments) {
        process.setProcessEnvironment(_env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        QVERIFY2(process.waitForStarted(), qPrintable(program + QStringLiteral(" does not start")));
    }

    // Stops a process this test started, by its process id.
    static void stop(QProcess& process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        // A machine without the speech stack must fail here: speech that never sounds is the fault to catch.
        for (const char* program : {"pulseaudio", "parec", "speech-dispatcher"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(), program);
        QVERIFY2(QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")),
                 "speech-dispatcher has no espeak-ng module: nothing real would be spoken");

        // Everything lives in a private runtime folder (mode 700) and home, away from any session of the user.
        QDir(_dir.path()).mkpath(QStringLiteral("run"));
        QDir(_dir.path()).mkpath(QStringLiteral("home"));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("run")));
        qputenv("HOME", QFile::encodeName(path("home")));
        qunsetenv("SPEECHD_ADDRESS");
        qunsetenv("PULSE_SERVER");
        _env = QProcessEnvironment::systemEnvironment();

        startService(_pulse, QStringLiteral("pulseaudio"),
                     {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                      QStringLiteral("--load=module-null-sink sink_name=") + kSink,
                      QStringLiteral("--load=module-native-protocol-unix"),
                      QStringLiteral("--log-target=file:") + path("pulse.log")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("run/pulse/native")), 20000);
        startService(_speechd, QStringLiteral("speech-dispatcher"),
                     {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("run/speech-dispatcher/speechd.sock")), 20000);

        _recorder.setProcessEnvironment(_env);
        connect(&_recorder, &QProcess::readyReadStandardOutput, this,
                [this] { _recording += _recorder.readAllStandardOutput(); });
        _recorder.start(QStringLiteral("parec"),
                        {QStringLiteral("-d"), kSink + QStringLiteral(".monitor"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=16000"), QStringLiteral("--channels=1")});
        QVERIFY(_recorder.waitForStarted());
        _recordingClock.start();
    }

    void cleanupTestCase() {
        stop(_recorder);
        stop(_speechd);
        stop(_pulse);
    }

    // A word tile pressed through the real widgets sounds through the host's own speech engine; the scanning cue
    // that names the same word is clearly quieter.
    void wordSoundsAndCueIsQuieter() {
        test::TestPlatform fakes;
        QtSpeechEngine speech; // the host's engine: Qt TextToSpeech on speech-dispatcher
        Platform platform = fakes.platform();
        platform.speech = &speech;
        AppScope scope(platform);
        await(databaseProvider(scope).transaction([](DbSession& s) {
            // Scanning with cues and a step that never comes: the only cue is the one at the start.
            test::insertOnePageBoard(
                s,
                ProfilesCompanion{.languageCode = QStringLiteral("en"),
                                  .scanningEnabled = true,
                                  .scanIntervalMs = qint64(3600000),
                                  .auditoryCues = true},
                {BoardButtonsCompanion{
                    .id = QStringLiteral("w"), .row = 0, .col = 0, .label = QStringLiteral("water, please")}});
        }));

        WatchBridge bridge;
        KalvoApp root(scope, bridge);
        auto* screen = new TalkerScreen(scope);
        root.setHome(screen);
        root.resize(1000, 700);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QTRY_VERIFY(screen->grid()->tileAt(0, 0) != nullptr);

        // The cue of the first row, at the scan's start (once more when the first layout sets the window); then
        // quiet.
        QTRY_VERIFY_WITH_TIMEOUT(!utterances(_recording).isEmpty() && quietFor(_recording, 1500), 30000);
        const qsizetype cues = utterances(_recording).size();

        const qsizetype clickedAt = _recording.size() / 2;
        QTest::mouseClick(screen->grid()->tileAt(0, 0), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(utterances(_recording).size() > cues && quietFor(_recording, 1000), 30000);

        const QList<Utterance> heard = utterances(_recording);
        const Utterance& cue = heard[cues - 1];
        const Utterance& word = heard[cues];
        qInfo("cue rms %.0f, word rms %.0f (ratio %.2f); first sound %lld ms after the click (recorded %lld ms)",
              cue.rms, word.rms, cue.rms / word.rms, (word.start - clickedAt) * 1000 / kRate,
              static_cast<long long>(_recordingClock.elapsed()));
        QVERIFY2(word.rms > 1000, "the word is heard");
        QVERIFY2(word.start >= clickedAt, "the word comes after the click");
        QVERIFY2(cue.rms < 0.6 * word.rms, "a cue is clearly quieter than a word");
        QCOMPARE(await(databaseProvider(scope).usageLogs.get()).size(), size_t(1));
    }
};

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestRealSpeech test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_real_speech.moc"
