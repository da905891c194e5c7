#pragma once

#include <QCoroTask>
#include <QString>

#include "data/db/records.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace kalvo {

class AppDatabase;
class DbSession;

// Inside a transaction: deletes the boards, pages, buttons, phrases and options of a profile, keeping its row and
// its spoken-word log.
void deleteProfileContent(DbSession& s, const QString& profileId);

// A profile operation that is refused (for example deleting the last profile). The message is for logs and tests.
class ProfileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Profile-level writes beyond the settings, and the per-profile options (one key-value table shared by every
// feature; the empty profile id holds the application's own options). Holds only the store.
class ProfileStore {
public:
    explicit ProfileStore(AppDatabase& db)
        : _db(db) {}

    // Trims the name; a blank one changes nothing.
    QCoro::Task<void> rename(QString profileId, QString name);
    // Deletes the profile with its boards, pages, buttons, phrases, options and spoken-word log in one transaction.
    // Fails with ProfileRefused when it is the only profile, and with the store's error when there is none.
    QCoro::Task<void> deleteProfile(QString profileId);

    // The profile that was active last, if it was remembered and still exists.
    QCoro::Task<std::optional<QString>> rememberedActive();
    // The profile a start opens: the one active last, else the oldest; nothing in an empty store. One request, as
    // it stands before the first frame; a store without the options table gives the oldest.
    QCoro::Task<std::optional<Profile>> startProfile();
    QCoro::Task<void> rememberActive(QString profileId);

    QCoro::Task<std::map<QString, QString>> options(QString profileId);
    QCoro::Task<void> setOption(QString profileId, QString key, QString value);
    // Reads an option ("" when unset) and writes what change makes of it, in one transaction, so that two quick
    // changes do not read the same value. change runs on the database thread. Gives the new value.
    QCoro::Task<QString> updateOption(QString profileId, QString key, std::function<QString(const QString&)> change);

private:
    AppDatabase& _db;
};

} // namespace kalvo
