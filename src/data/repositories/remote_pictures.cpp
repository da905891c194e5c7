/*
 * Fetches the pictures that buttons name by web address and points those buttons at the stored
 * files. fetchPending drives repeated passes of _run, which collects the distinct waiting
 * addresses and asks _pictureFor for each. _pictureFor first looks for a stored file or a ".none"
 * marker named after the address hash, and only then downloads through _get. Addresses that fail
 * go into _triedThisRun so a repeated pass skips them.
 */
#include "data/repositories/remote_pictures.h"

#include "core/await_signal.h"
#include "data/db/app_database.h"
#include "data/repositories/obf_media.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <set>

namespace kalvo {

namespace {
constexpr qsizetype kMaxAddressLength = 2048;
const QString kNeverSuffix = QStringLiteral(".none");
constexpr const char* kTooLarge = "kalvoTooLarge";

// Stops a download that grows beyond the limit, whatever its header claimed.
void limitSize(QNetworkReply* reply) {
    // The reply is the connection's context, so the check ends with it. total is the header's
    // length (-1 when unknown) and received is the bytes so far; either one past 20 MiB flags the
    // reply and aborts it.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > RemotePictures::kMaxDownloadBytes || total > RemotePictures::kMaxDownloadBytes) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
}
// Clears the flag when the run ends, also by an error.
struct RunningGuard {
    bool* running;
    ~RunningGuard() { *running = false; }
};
} // namespace

bool isWebPictureAddress(const QString& text) {
    if (text.size() > kMaxAddressLength ||
        !(text.startsWith(QLatin1String("https://")) || text.startsWith(QLatin1String("http://"))))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

RemotePictures::RemotePictures(AppDatabase& db, QString pictureFolder, QObject* parent)
    : QObject(parent)
    , _db(db)
    , _folder(std::move(pictureFolder)) {}

QCoro::Task<int> RemotePictures::fetchPending() {
    // A call during a run only sets _again. The running loop then makes one more pass, so requests
    // made meanwhile are folded into it.
    if (_running) {
        _again = true;
        co_return 0;
    }
    _running = true;
    const RunningGuard guard{&_running};
    int got = 0;
    for (;;) {
        _again = false;
        const int run = co_await _run();
        got += run;
        if (!_again)
            break;
    }
    co_return got;
}

QCoro::Task<int> RemotePictures::_run() {
    // Temporaries are built outside the awaited expressions (GCC 12 destroys some of them twice).
    Query waitingQuery;
    waitingQuery.whereStartsWith(QStringLiteral("symbol_path"), QStringLiteral("http"));
    const std::vector<BoardButton> waiting = co_await _db.boardButtons.get(std::move(waitingQuery));
    std::set<QString> addresses; // in a stable order, each once
    for (const BoardButton& b : waiting)
        if (isWebPictureAddress(b.symbolPath) && !_triedThisRun.contains(b.symbolPath))
            addresses.insert(b.symbolPath);
    int got = 0;
    for (const QString& url : addresses) {
        const std::pair<Outcome, QString> picture = co_await _pictureFor(url);
        if (picture.first != Outcome::Stored) {
            _triedThisRun.insert(url);
            continue;
        }
        Query buttons;
        buttons.where(QStringLiteral("symbol_path"), url);
        BoardButtonsCompanion change;
        change.symbolPath = picture.second;
        // Every button naming the address gets the stored path; got counts those buttons, not
        // pictures.
        const int changed = co_await _db.boardButtons.update(std::move(buttons), std::move(change));
        got += changed;
    }
    co_return got;
}

QString RemotePictures::_stem(const QString& url) const {
    // Uses the first 40 hex characters of the address's SHA-256, so the same address always gives
    // the same 44-character name: "web-" followed by 40 hex digits.
    return QStringLiteral("web-") + QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex().left(40);
}

QString RemotePictures::_storedPicture(const QString& stem) const {
    // Only .png and .jpg are looked for, in that order; an empty result means neither exists.
    for (const char* extension : {".png", ".jpg"}) {
        const QString path = _folder + QLatin1Char('/') + stem + QLatin1String(extension);
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QNetworkReply* RemotePictures::_get(const QString& url) {
    if (!_network)
        _network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(_timeoutMs);
    // Redirects are followed only where they are no less safe (never from https to http).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = _network->get(request);
    limitSize(reply);
    return reply;
}

QCoro::Task<std::pair<RemotePictures::Outcome, QString>> RemotePictures::_pictureFor(QString url) {
    const QString stem = _stem(url);
    if (QString stored = _storedPicture(stem); !stored.isEmpty())
        co_return std::make_pair(Outcome::Stored, stored);
    const QString never = _folder + QLatin1Char('/') + stem + kNeverSuffix;
    if (QFile::exists(never))
        co_return std::make_pair(Outcome::Never, QString());

    QPointer<QNetworkReply> reply = _get(url);
    if (!reply->isFinished())
        co_await nextEmission(reply.data(), &QNetworkReply::finished);
    // The QPointer is null when the reply was destroyed while waiting, and that counts as try
    // later.
    if (!reply)
        co_return std::make_pair(Outcome::TryLater, QString());
    reply->deleteLater();
    const QNetworkReply::NetworkError error = reply->error();
    // Errors below 200 are the connection's (offline, timeout, refused, TLS): the picture may come next time.
    // An answer that is an error, too large or no picture will not change by asking again.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied &&
        !reply->property(kTooLarge).toBool())
        co_return std::make_pair(Outcome::TryLater, QString());
    std::optional<QString> path;
    if (error == QNetworkReply::NoError) {
        // Reading one byte over the limit tells an oversized body apart from one of exactly 20
        // MiB, which is kept.
        const QByteArray bytes = reply->read(kMaxDownloadBytes + 1);
        if (bytes.size() <= kMaxDownloadBytes) {
            obf::MediaStore store(_folder);
            path = store.storePicture(bytes, stem);
            if (path)
                store.keep();
        }
    }
    if (!path) {
        // Any failure to store leaves an empty ".none" file, so later runs answer Never without
        // using the network. The folder is made first, since it may not exist yet.
        QDir().mkpath(_folder);
        QFile marker(never);
        if (marker.open(QIODevice::WriteOnly))
            marker.close();
        co_return std::make_pair(Outcome::Never, QString());
    }
    co_return std::make_pair(Outcome::Stored, *path);
}

} // namespace kalvo

