#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace kalvo {

class AppDatabase;

// An address a board names a picture by that the program may fetch: http or https, with a host, of sane length.
bool isWebPictureAddress(const QString& text);

// Pictures that imported boards name by web address arrive after the import. Until then such a button keeps the
// address as its picture and shows its label. Each address is fetched once (10 s at most), stored in the picture
// folder under a name made from the address (so a later import of the same address needs no network), and every
// button that names it gets the stored picture. Without a network the addresses stay for the next run; an address
// that answers with an error or with no picture is not asked again.
class RemotePictures : public QObject {
public:
    RemotePictures(AppDatabase& db, QString pictureFolder, QObject* parent = nullptr);

    // Fetches the pictures of all buttons still waiting for one; returns how many buttons got theirs. A call while a
    // run is going returns at once, and the running one looks again when it is done.
    QCoro::Task<int> fetchPending();

    void setTimeout(int ms) { _timeoutMs = ms; }
    static constexpr qint64 kMaxDownloadBytes = qint64(20) << 20;

private:
    enum class Outcome { Stored, TryLater, Never };
    QCoro::Task<int> _run();
    // The stored picture for url, fetching it when it is not stored yet.
    QCoro::Task<std::pair<Outcome, QString>> _pictureFor(QString url);
    QString _stem(const QString& url) const;
    QString _storedPicture(const QString& stem) const;
    QNetworkReply* _get(const QString& url);

    AppDatabase& _db;
    QString _folder;
    QNetworkAccessManager* _network = nullptr;
    int _timeoutMs = 10'000;
    bool _running = false;
    bool _again = false;
    QSet<QString> _triedThisRun; // addresses that failed for now are tried again at the next start, not in a loop
};

} // namespace kalvo
