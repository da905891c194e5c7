/*
 * Turns a profile's key-value options into an AccessOptions value and publishes it through a
 * scope-wide cell that follows the active profile. The cell re-reads the store whenever the active
 * profile changes, and only the newest read's result is kept. setAccessOption writes one key for
 * the active profile and then reloads the same cell, so listeners see the parsed, clamped value
 * rather than the raw text.
 */
#include "features/shared/access_options.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "data/repositories/profile_store.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kalvo {

// Zero or a negative value turns dwell off. Positive values are pulled into 300..3000, so 50
// becomes 300 and 5000 becomes 3000.
qint64 AccessOptions::clampDwell(qint64 ms) {
    return ms <= 0 ? 0 : std::clamp(ms, kDwellMin, kDwellMax);
}

AccessOptions AccessOptions::fromOptions(const std::map<QString, QString>& options) {
    // Missing keys read as empty text, and present values are trimmed, so " 1 " counts as set.
    auto text = [&](const char* key) {
        const auto it = options.find(QString::fromLatin1(key));
        return it == options.end() ? QString() : it->second.trimmed();
    };
    auto flag = [&](const char* key) {
        const QString v = text(key);
        // Only "1" or "true" enables a flag; any other text, such as "yes", leaves it off.
        return v == QLatin1String("1") || v == QLatin1String("true");
    };
    AccessOptions o;
    o.scanOrder = text(kScanOrderOption) == QLatin1String("linear") ? ScanOrder::linear : ScanOrder::rowColumn;
    o.scanPause = flag(kScanPauseOption);
    o.scanStartOnPress = flag(kScanStartOnPressOption);
    bool ok = false;
    // The text is parsed as a double, so "1500.7" is accepted and truncates to 1500. Non-numbers
    // and infinities give 0, which means off. The value is bounded to -1..1e9 before the integer
    // cast so a huge text cannot overflow: "1e12" becomes 1e9, then 3000.
    const double dwell = text(kDwellOption).toDouble(&ok);
    o.dwellMs = ok && std::isfinite(dwell) ? clampDwell(qint64(std::clamp(dwell, -1.0, 1e9))) : 0;
    o.highVisibility = flag(kHighVisibilityOption);
    o.keysByFrequency = text(kKeyOrderOption) == QLatin1String("frequency");
    return o;
}

namespace {

class AccessOptionsCell : public ValueCell<AccessOptions> {
public:
    explicit AccessOptionsCell(AppScope& scope)
        : _scope(scope) {
        // Reloads on every profile switch; the first reload fills the cell once a profile exists.
        connect(&activeProfileProvider(scope), &Cell::changed, this, [this] { ignoreFailure(reload()); });
        ignoreFailure(reload());
    }

    QCoro::Task<void> reload() {
        QPointer<AccessOptionsCell> self(this);
        const Profile* current = activeProfileProvider(_scope).valueOrNull();
        // Without an active profile the cell keeps its previous value.
        if (!current)
            co_return;
        const QString id = current->id;
        // Each read takes a new number, and a read that finishes after a newer one started is
        // discarded.
        const quint64 generation = ++_generation;
        const std::map<QString, QString> options = co_await profileStoreProvider(_scope).options(id);
        if (!self || generation != _generation)
            co_return;
        set(AccessOptions::fromOptions(options));
    }

private:
    AppScope& _scope;
    quint64 _generation = 0; // the newest read wins
};

AccessOptionsCell& optionsCell(AppScope& scope) {
    // There is one cell per scope, created on first use under this key; later calls return the
    // same instance.
    return scope.cell<AccessOptionsCell>("accessOptionsProvider",
                                         [&] { return std::make_unique<AccessOptionsCell>(scope); });
}

} // namespace

ValueCell<AccessOptions>& accessOptionsProvider(AppScope& scope) {
    return optionsCell(scope);
}

QCoro::Task<void> setAccessOption(AppScope& scope, QString key, QString value) {
    const Profile* current = activeProfileProvider(scope).valueOrNull();
    // No active profile: nothing is stored.
    if (!current)
        co_return;
    const QString id = current->id;
    co_await profileStoreProvider(scope).setOption(id, key, value);
    // Reloading after the write publishes the stored state. If setOption throws, no reload
    // happens.
    co_await optionsCell(scope).reload();
}

} // namespace kalvo
