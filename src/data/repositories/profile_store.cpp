/*
 * Deletes and renames profiles and keeps the per-profile key-value options, each operation running
 * against the store in one request or transaction. Deletion removes children before parents:
 * buttons by page, then pages, boards, phrases and options, then the log and the profile row, and
 * finally the application option that remembered it. The application's own options, such as the
 * remembered active profile, are rows whose profile id is empty.
 */
#include "data/repositories/profile_store.h"

#include "data/db/app_database.h"

namespace kalvo {

namespace {

const QString kActiveKey = QStringLiteral("activeProfile");

Query byProfile(const QString& id) { return Query().where(QStringLiteral("profile_id"), id); }

// Ids of the rows of R whose column is one of ids.
template <class R, class F> std::vector<QString> idsOf(const std::vector<R>& rows, F field) {
    std::vector<QString> out;
    out.reserve(rows.size());
    for (const R& r : rows)
        out.push_back(field(r));
    return out;
}

// Replaces rather than updates: any rows for the key are removed first, so a key ends with one row
// whether or not it existed before.
void setOptionIn(DbSession& s, const QString& profileId, const QString& key, const QString& value) {
    s.remove<ProfileOption>(byProfile(profileId).where(QStringLiteral("key"), key));
    s.insert(ProfileOptionsCompanion{.profileId = profileId, .key = key, .value = value});
}

void deleteAll(DbSession& s, const QString& profileId) {
    // Reads at most two profiles; one or none means this is the last, so nothing is deleted.
    if (s.select<Profile>(Query().limit(2)).size() < 2)
        throw ProfileRefused("The last profile cannot be deleted");
    // The result is unused. The read makes a profile id that does not exist fail the transaction
    // before any row is removed.
    s.selectSingle<Profile>(Query().where(QStringLiteral("id"), profileId));
    deleteProfileContent(s, profileId);
    s.remove<UsageLog>(byProfile(profileId));
    s.remove<Profile>(Query().where(QStringLiteral("id"), profileId));
    // The application's remembered profile goes with it.
    s.remove<ProfileOption>(
        byProfile(QString()).where(QStringLiteral("key"), kActiveKey).where(QStringLiteral("value"), profileId));
}

} // namespace

void deleteProfileContent(DbSession& s, const QString& profileId) {
    const auto boards = s.select<Board>(byProfile(profileId));
    const auto boardIds = idsOf(boards, [](const Board& b) { return b.id; });
    // A profile without boards has no pages or buttons to remove; its phrases and options are
    // still removed below.
    if (!boardIds.empty()) {
        const auto pages = s.select<Page>(Query().whereIn(QStringLiteral("board_id"), boardIds));
        const auto pageIds = idsOf(pages, [](const Page& p) { return p.id; });
        // Buttons are removed in batches of at most 5000 page ids per statement, so 12000 pages
        // make batches 0–5000, 5000–10000 and 10000–12000.
        for (size_t from = 0; from < pageIds.size(); from += 5000) {
            const auto to = pageIds.begin() + qsizetype(std::min(pageIds.size(), from + 5000));
            s.remove<BoardButton>(Query().whereIn(QStringLiteral("page_id"),
                                                  std::vector<QString>(pageIds.begin() + qsizetype(from), to)));
        }
        s.remove<Page>(Query().whereIn(QStringLiteral("board_id"), boardIds));
        s.remove<Board>(byProfile(profileId));
    }
    s.remove<Phrase>(byProfile(profileId));
    s.remove<ProfileOption>(byProfile(profileId));
}

QCoro::Task<void> ProfileStore::rename(QString profileId, QString name) {
    const QString trimmed = name.trimmed();
    // A blank or all-space name returns without touching the store; otherwise, zero changed rows
    // means the id is unknown, and that throws.
    if (trimmed.isEmpty())
        co_return;
    const ProfilesCompanion change{.name = trimmed};
    const int changed = co_await _db.profiles.update(Query().where(QStringLiteral("id"), profileId), change);
    if (changed == 0)
        throw DbError(QStringLiteral("No profile has the id %1").arg(profileId));
}

// Not coroutines: GCC 12 may free the captures of a lambda made inside a coroutine twice.
QCoro::Task<void> ProfileStore::deleteProfile(QString profileId) {
    return _db.transaction([profileId](DbSession& s) { deleteAll(s, profileId); });
}

QCoro::Task<std::optional<QString>> ProfileStore::rememberedActive() {
    // The lambda fills the outer optional on every path. The inner one is empty when no profile is
    // remembered or the remembered one no longer exists.
    auto out = std::make_shared<std::optional<std::optional<QString>>>();
    return detail::awaitResult(
        &_db, out,
        [out](DbSession& s) {
            const auto option =
                s.selectSingleOrNull<ProfileOption>(byProfile(QString()).where(QStringLiteral("key"), kActiveKey));
            if (option && s.selectSingleOrNull<Profile>(Query().where(QStringLiteral("id"), option->value)))
                out->emplace(option->value);
            else
                out->emplace(std::nullopt);
        },
        DbRequestKind::Statement);
}

QCoro::Task<std::optional<Profile>> ProfileStore::startProfile() {
    auto out = std::make_shared<std::optional<std::optional<Profile>>>();
    return detail::awaitResult(
        &_db, out,
        [out](DbSession& s) {
            std::optional<Profile> start;
            // A DbError here, for example from a store without the options table, is swallowed so
            // the start falls back to the oldest profile.
            try {
                const auto option =
                    s.selectSingleOrNull<ProfileOption>(byProfile(QString()).where(QStringLiteral("key"), kActiveKey));
                if (option)
                    start = s.selectSingleOrNull<Profile>(Query().where(QStringLiteral("id"), option->value));
            } catch (const DbError&) {
            }
            if (!start)
                start = s.selectSingleOrNull<Profile>(Query().orderBy(QStringLiteral("created_at")).limit(1));
            out->emplace(std::move(start));
        },
        DbRequestKind::Statement);
}

QCoro::Task<void> ProfileStore::rememberActive(QString profileId) {
    // The active profile is stored as an application option, under the empty profile id.
    return setOption(QString(), kActiveKey, profileId);
}

QCoro::Task<std::map<QString, QString>> ProfileStore::options(QString profileId) {
    const auto rows = co_await _db.profileOptions.get(byProfile(profileId));
    std::map<QString, QString> out;
    for (const ProfileOption& o : rows)
        out[o.key] = o.value;
    co_return out;
}

QCoro::Task<void> ProfileStore::setOption(QString profileId, QString key, QString value) {
    return _db.transaction([profileId, key, value](DbSession& s) { setOptionIn(s, profileId, key, value); });
}

QCoro::Task<QString> ProfileStore::updateOption(QString profileId, QString key,
                                                std::function<QString(const QString&)> change) {
    return _db.transaction([profileId, key, change](DbSession& s) {
        QString value;
        // The value is empty when the key is unset; with several rows, the last one read wins.
        for (const ProfileOption& o : s.select<ProfileOption>(byProfile(profileId).where(QStringLiteral("key"), key)))
            value = o.value;
        const QString next = change(value);
        setOptionIn(s, profileId, key, next);
        return next;
    });
}

} // namespace kalvo
