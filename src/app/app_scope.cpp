#include "app/app_scope.h"

#include "core/background.h"
#include "data/db/app_database.h"

#include <QDir>

namespace kalvo {

namespace {
constexpr const char* kDatabaseCell = "databaseProvider";
} // namespace

AppScope::AppScope(const Platform& platform, QObject* parent)
    : QObject(parent)
    , _platform(platform) {}

AppScope::~AppScope() {
    // Nothing may stay suspended on work that will never answer, and nothing may resume into a cell that is gone:
    // while every cell still exists the store answers its open requests with an error and background work hands
    // back its results. Cells then resume their own waiters as they go.
    if (auto it = _cells.find(kDatabaseCell); it != _cells.end())
        static_cast<AppDatabase*>(it->second)->close();
    finishBackgroundWork();
    while (!_owned.empty())
        _owned.pop_back();
}

AppDatabase& databaseProvider(AppScope& scope) {
    return scope.cell<AppDatabase>(kDatabaseCell, [&] {
        // Without the folders service the store has no file: every query then fails with a readable error, which
        // the screens show in place of their content.
        const auto* folders = scope.platform().folders;
        if (!folders)
            return std::make_unique<AppDatabase>(QString(), QString());
        const QString file = QDir(folders->documentsDir()).filePath(QStringLiteral("kalvo_aac.sqlite"));
        return std::make_unique<AppDatabase>(file, folders->temporaryDir());
    });
}

} // namespace kalvo
