/*
 * Keeps a live list of the active profile's phrases and writes changes to them. phrasesProvider
 * makes one StreamCell per scope. Its subscribe function waits for the active profile, then opens
 * a database watch ordered by sort_order, and that watch feeds rows and errors into the cell's
 * sink. The cell also watches the profile cell and subscribes again only when the profile id
 * changes or is absent. addPhrase, reorderPhrases and editPhrase each run as a single database
 * transaction, while phraseCategories and enteredCategory shape category values for the screen.
 */
#include "features/phrases/phrases_provider.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/db/app_database.h"

#include <QUuid>

#include <algorithm>

namespace kalvo {

namespace {

using PhrasesCell = StreamCell<std::vector<Phrase>>;

// Built outside the coroutine: GCC 12 miscompiles lambdas that capture a coroutine's own parameters.
std::unique_ptr<QObject> watchPhrases(AppDatabase& db, const QString& profileId, PhrasesCell::Sink sink) {
    // Rows are handed to the sink with push and errors with fail, each lambda holding its own copy
    // of the sink.
    return db.phrases.watch(
        Query().where(QStringLiteral("profile_id"), profileId).orderBy(QStringLiteral("sort_order")),
        [sink](std::vector<Phrase> rows) { sink.push(std::move(rows)); },
        [sink](std::exception_ptr e) { sink.fail(e); });
}

QCoro::Task<std::unique_ptr<QObject>> subscribe(AppScope* scope, PhrasesCell::Sink sink) {
    // If the profile future fails, the exception leaves this task instead of opening a watch.
    const Profile profile = co_await activeProfileProvider(*scope).future();
    co_return watchPhrases(databaseProvider(*scope), profile.id, sink);
}

} // namespace

StreamCell<std::vector<Phrase>>& phrasesProvider(AppScope& scope) {
    return scope.cell<PhrasesCell>("phrasesProvider", [&] {
        auto& profile = activeProfileProvider(scope); // made first, so it is disposed last
        AppScope* s = &scope;
        auto cell = std::make_unique<PhrasesCell>([s](PhrasesCell::Sink sink) { return subscribe(s, sink); });
        // Settings changes also re-deliver the profile; only another profile (or its failure) needs a new query.
        auto shownFor = std::make_shared<QString>();
        PhrasesCell* raw = cell.get();
        // Runs on each change of the profile cell. An empty id (no value yet, or a failure) always
        // resubscribes; otherwise only a new id does. For example, with shownFor "a", a
        // re-delivered "a" does nothing, while "b" sets shownFor to "b" and resubscribes.
        raw->watch(profile, [raw, &profile, shownFor] {
            const QString id = profile.hasValue() ? profile.value().id : QString();
            if (id.isEmpty() || id != *shownFor) {
                *shownFor = id;
                raw->resubscribe();
            }
        });
        // Seeded here so that the first re-delivery of the same profile does not start a second
        // subscription right after the one below.
        if (profile.hasValue())
            *shownFor = profile.value().id;
        cell->resubscribe();
        return cell;
    });
}

// Built outside a coroutine: GCC 12 miscompiles lambdas that capture a coroutine's own parameters.
QCoro::Task<void> addPhrase(AppDatabase& db, const QString& profileId, const QString& text,
                            std::optional<QString> category) {
    return db.transaction([profileId, text, category](DbSession& s) {
        // Counted inside the transaction, so the new sort order is the profile's phrase count at
        // write time. For example, orders 0, 1 and 2 give the new phrase 3.
        const auto existing = s.select<Phrase>(Query().where(QStringLiteral("profile_id"), profileId));
        s.insert(PhrasesCompanion{.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                  .profileId = profileId,
                                  .textContent = text,
                                  .sortOrder = qint64(existing.size()),
                                  .category = category});
    });
}

QCoro::Task<void> reorderPhrases(AppDatabase& db, const QStringList& ids) {
    return db.transaction([ids](DbSession& s) {
        // Each listed id gets its index as sort order; rows not listed keep their order.
        for (qsizetype i = 0; i < ids.size(); ++i)
            s.update(Query().where(QStringLiteral("id"), ids[i]), PhrasesCompanion{.sortOrder = qint64(i)});
    });
}

QCoro::Task<void> editPhrase(AppDatabase& db, const QString& id, const QString& text,
                             std::optional<QString> category) {
    return db.transaction([id, text, category](DbSession& s) {
        s.update(Query().where(QStringLiteral("id"), id), PhrasesCompanion{.textContent = text, .category = category});
    });
}

QStringList phraseCategories(const std::vector<Phrase>& phrases) {
    QStringList out;
    for (const Phrase& p : phrases)
        if (p.category && !out.contains(*p.category))
            out << *p.category;
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return out;
}

std::optional<QString> enteredCategory(const QString& text) {
    const QString trimmed = text.trimmed();
    // For example, "  Home " gives "Home", and "   " gives no category.
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace kalvo
