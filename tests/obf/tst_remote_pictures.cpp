/*
 * Checks how pictures named by web addresses travel through board import, export and a later
 * fetch, against a small HTTP server on the loopback interface. The server answers a fixed set of
 * paths and counts each request, so the test can prove that the import asks nothing and that a
 * fetch asks each address at most once unless it may still succeed. The database keeps each
 * button's picture as its address until RemotePictures replaces it with a stored, scaled-down
 * file; the helpers read those per-button paths back keyed by label. addresses checks
 * isWebPictureAddress on its own.
 */
#include "data/db/app_database.h"
#include "data/repositories/obf_service.h"
#include "data/repositories/remote_pictures.h"
#include "data/repositories/zip_archive.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace kalvo;
using kalvo::test::await;
using Json = nlohmann::ordered_json;

namespace {

// Encodes a solid green image of the given size as PNG bytes in memory.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A web server on the loopback interface that answers by path and counts what it is asked.
class WebServer : public QTcpServer {
public:
    WebServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since several may be queued by the time one
            // newConnection signal is handled.
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _answer(socket); });
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
    // Number of requests per path, counted before any answer is chosen, so unanswered paths are
    // counted too.
    QMap<QByteArray, int> asked;

private:
    // A 2000x1000 picture, large enough that a stored copy has to be scaled down.
    const QByteArray _picture = png(QSize(2000, 1000));

    void _answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        // The request line reads like "GET /a.png HTTP/1.1", so the second space-separated token
        // is the path; value returns an empty array when there is none.
        const QByteArray path = request.split(' ').value(1);
        ++asked[path];
        const auto reply = [socket](const QByteArray& status, const QByteArray& body, qint64 length = -1) {
            socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                          QByteArray::number(length < 0 ? body.size() : length) + "\r\nConnection: close\r\n\r\n" +
                          body);
            // With a declared length the body is shorter than announced, so the socket stays open
            // and the download cannot finish by the end of the stream.
            if (length < 0)
                socket->disconnectFromHost();
        };
        if (path == "/a.png")
            reply("200 OK", _picture);
        else if (path == "/gone.png")
            reply("404 Not Found", "gone");
        else if (path == "/text.png")
            reply("200 OK", "no picture here");
        else if (path == "/big.png")
            reply("200 OK", QByteArray(1000, 'x'), RemotePictures::kMaxDownloadBytes + 1);
        // "/slow.png" never answers.
    }
};

} // namespace

class TestRemotePictures : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    std::unique_ptr<AppDatabase> _db;
    test::FakeAssets _assets;
    WebServer _server;

    // The folder fetched pictures are expected to land in; the test compares stored paths against
    // it.
    QString folder() const { return _dir.filePath(QStringLiteral("symbole")); }
    ObfService service() { return ObfService(*_db, _assets, _dir.path()); }

    // A board whose buttons name their pictures by the given addresses, labelled by them.
    QByteArray board(const QStringList& addresses) {
        // Each button's label and picture url are the same address, so pictures() can find a
        // button by its address.
        Json buttons = Json::array();
        Json images = Json::array();
        for (int i = 0; i < addresses.size(); ++i) {
            const std::string id = std::to_string(i);
            buttons.push_back(Json{{"id", id}, {"label", addresses[i].toStdString()}, {"image_id", id}});
            images.push_back(Json{{"id", id}, {"url", addresses[i].toStdString()}});
        }
        return QByteArray::fromStdString(Json{{"id", "b"}, {"name", "Web"}, {"buttons", buttons}, {"images", images}}.dump());
    }
    // Maps label to picture path; buttons sharing a label collapse into one key, which is why the
    // last check walks every button instead.
    std::map<QString, QString> pictures() {
        std::map<QString, QString> out;
        for (const auto& b : await(_db->boardButtons.get()))
            out[b.label] = b.symbolPath;
        return out;
    }
    int fetch() {
        RemotePictures remote(*_db, folder()); // a new one per run, as after a restart
        remote.setTimeout(1000); // only the address that never answers waits for it
        return await(remote.fetchPending());
    }

private Q_SLOTS:
    void init() { _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("db.sqlite")), _dir.path()); }

    void addresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://example.org/a.png" << true;
        QTest::newRow("http") << "http://example.org/a.png?x=1" << true;
        QTest::newRow("no host") << "http:///a.png" << false;
        QTest::newRow("ftp") << "ftp://example.org/a.png" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("a local path") << "/home/x/a.png" << false;
        QTest::newRow("too long") << "https://example.org/" + QString(3000, QLatin1Char('a')) << false;
    }
    void addresses() {
        QFETCH(QString, text);
        QFETCH(bool, web);
        QCOMPARE(isWebPictureAddress(text), web);
    }

    // The whole way of a web picture: kept as the address by the import and by an export, fetched once, stored
    // scaled down, shared by every button that names it and by later imports; failures keep the label.
    void webPicturesArriveAfterTheImport() {
        // The board below names ok twice, then three failing addresses, the one that never answers
        // and an ftp address: seven buttons.
        const QString ok = _server.url("/a.png");
        const QStringList failing{_server.url("/gone.png"), _server.url("/text.png"), _server.url("/big.png")};
        const QString slow = _server.url("/slow.png");
        await(service().importObfOrObz(board(QStringList{ok, ok} << failing << slow << "ftp://x/a.png"),
                                       QStringLiteral("web.obf"), QStringLiteral("en")));
        auto before = pictures();
        QCOMPARE(before[ok], ok);
        QCOMPARE(before[slow], slow);
        // An ftp address is not a web picture address, so the import keeps no picture for it, only
        // its label.
        QCOMPARE(before["ftp://x/a.png"], QString());
        QVERIFY(_server.asked.isEmpty()); // the import itself asks nothing

        // Exported before it arrives, the picture is its address.
        const Profile profile = await(_db->profiles.get()).front();
        ZipReader exported(await(service().exportProfileAsObz(profile.id)));
        const Board b = await(_db->boards.get()).front();
        // The exported package keeps each board under boards/<id>.obf; the root board is read back
        // as JSON.
        const Json root = Json::parse(exported.read("boards/" + b.rootPageId.toStdString() + ".obf").toStdString());
        QVERIFY2(root["images"].dump().find(ok.toStdString()) != std::string::npos, root["images"].dump().c_str());

        // Only /a.png succeeds, and two buttons name it, so the run reports two buttons given a
        // picture.
        QCOMPARE(fetch(), 2);
        auto after = pictures();
        const QString stored = after[ok];
        QCOMPARE(QFileInfo(stored).absolutePath(), folder());
        // The 2000x1000 picture comes back as 1024x512: the longer side is brought down to 1024
        // and the 2:1 ratio is kept.
        QCOMPARE(QImageReader(stored).size(), QSize(1024, 512));
        for (const QString& url : failing)
            QCOMPARE(after[url], url);
        QCOMPARE(after[slow], slow);
        QCOMPARE(_server.asked.value("/a.png"), 1);

        // The next run asks again only what may still come.
        QCOMPARE(fetch(), 0);
        // The timed-out address is asked again by the second run, while the 404, the text and the
        // oversized reply are not.
        QCOMPARE(_server.asked.value("/slow.png"), 2);
        for (const char* path : {"/a.png", "/gone.png", "/text.png", "/big.png"})
            QVERIFY2(_server.asked.value(path) == 1, path);

        // Another board naming the same address gets the stored picture without a request.
        await(service().importObfOrObz(board({ok}), QStringLiteral("again.obf"), QStringLiteral("en")));
        // The new board's one button receives the already stored picture, so the fetch reports 1
        // while /a.png stays at one request.
        QCOMPARE(fetch(), 1);
        QCOMPARE(_server.asked.value("/a.png"), 1);
        for (const auto& button : await(_db->boardButtons.get()))
            if (button.label == ok)
                QCOMPARE(button.symbolPath, stored);
    }
};

QTEST_GUILESS_MAIN(TestRemotePictures)
#include "tst_remote_pictures.moc"
