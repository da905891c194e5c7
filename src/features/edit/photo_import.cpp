#include "features/edit/photo_import.h"

#include "core/await_signal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>

#include <memory>
#include <stdexcept>

namespace kalvo {

namespace {

// Reports the end of one copy on the thread that made it.
class CopyJob : public QObject {
    Q_OBJECT
public:
    bool ok = false;
    QString error;
Q_SIGNALS:
    void finished();
};

// A plain function: GCC 12 mishandles lambdas in coroutines that capture the coroutine's parameters.
void startCopy(CopyJob* job, const QString& from, const QString& to) {
    QThreadPool::globalInstance()->start([job, from, to] {
        QFile source(from);
        const bool ok = source.copy(to);
        const QString error = ok ? QString() : source.errorString();
        QMetaObject::invokeMethod(
            job,
            [job, ok, error] {
                job->ok = ok;
                job->error = error;
                Q_EMIT job->finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace

QString photoExtension(const QString& chosenPath) {
    const QString name = QFileInfo(chosenPath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name ending in a dot would give a file name that some file systems silently shorten.
    if (dot < 0 || dot == name.size() - 1)
        return QStringLiteral("jpg");
    return name.mid(dot + 1).toLower();
}

QCoro::Task<QString> importPhoto(QString chosenPath, QString supportDir) {
    const QString folder = supportDir + QStringLiteral("/symbole");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the photo folder " + folder.toStdString());
    const QString destination = folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                QLatin1Char('.') + photoExtension(chosenPath);

    // A photo may be large; the copy runs off the UI thread. The job lives until it has reported back.
    auto job = std::make_unique<CopyJob>();
    CopyJob* raw = job.get();
    startCopy(raw, chosenPath, destination);
    co_await nextEmission(raw, &CopyJob::finished);
    if (!job->ok)
        throw std::runtime_error("Cannot copy the photo: " + job->error.toStdString());
    co_return destination;
}

} // namespace kalvo

#include "photo_import.moc"
