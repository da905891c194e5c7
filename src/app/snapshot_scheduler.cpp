// Snapshots of profiles that were changed, taken once their changes have come to rest.
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/db/app_database.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace kalvo {

namespace {

class SnapshotScheduler : public QObject {
public:
    SnapshotScheduler(AppScope& scope, std::chrono::milliseconds quiet)
        : _scope(scope) {
        _timer.setSingleShot(true);
        _timer.setInterval(quiet);
        connect(&_timer, &QTimer::timeout, this, &SnapshotScheduler::_flush);
        connect(&databaseProvider(scope), &AppDatabase::written, this, &SnapshotScheduler::_onWritten);
    }

private:
    void _onWritten(const std::set<QString>& tables) {
        // Presses only add to the spoken-word log, which snapshots do not hold: they never start one.
        static const std::set<QString> content{QStringLiteral("profiles"),     QStringLiteral("boards"),
                                               QStringLiteral("pages"),        QStringLiteral("board_buttons"),
                                               QStringLiteral("phrases"),      QStringLiteral("profile_options")};
        const bool touchesContent =
            std::any_of(tables.begin(), tables.end(), [](const QString& t) { return content.count(t) > 0; });
        const Profile* active = activeProfileProvider(_scope).valueOrNull();
        if (!touchesContent || !active)
            return;
        _dirty.insert(active->id);
        _timer.start(); // again: the snapshot waits for the last of a run of edits
    }

    void _flush() {
        const QSet<QString> dirty = std::exchange(_dirty, {});
        for (const QString& id : dirty)
            ignoreFailure(snapshotNow(_scope, id));
    }

    AppScope& _scope;
    QTimer _timer;
    QSet<QString> _dirty;
};

} // namespace

void startSnapshotScheduler(AppScope& scope, std::chrono::milliseconds quiet) {
    scope.cell<SnapshotScheduler>("snapshotScheduler",
                                  [&] { return std::make_unique<SnapshotScheduler>(scope, quiet); });
}

} // namespace kalvo
