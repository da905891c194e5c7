#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace kalvo {

class AppDatabase;
class Clock;
class SupabaseClient;

// One uploaded snapshot as the list shows it; absent members are null in the backend's row.
struct SnapshotRow {
    QString id;
    std::optional<QString> profileName;
    std::optional<QString> shareCode;
    std::optional<QString> updatedAt; // ISO 8601 as the backend wrote it

    bool operator==(const SnapshotRow&) const = default;
};

// The cloud account and its profile snapshots (table profile_snapshots, one row per user and profile name). Made
// with the store and the backend client, both of which outlive it. Every operation completes or fails with the
// backend's error (a BackendError), an export's or an import's; nothing is ever merged into an existing profile.
class SyncService : public QObject {
    Q_OBJECT
public:
    static constexpr char kShareCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr int kShareCodeLength = 8;

    SyncService(AppDatabase& db, SupabaseClient& client, const Clock* clock, QObject* parent = nullptr);

    // Sets the backend client up (restoring a stored session) once per run when the build has backend settings;
    // does nothing otherwise.
    QCoro::Task<void> ensureInitialized();

    // A backend address and key are set (in the program or by the build).
    bool hasServer() const;
    bool signedIn() const;
    // The address of the session's user; none without a session.
    std::optional<QString> userEmail() const;

    // Completes when the backend has accepted the account; signed in afterwards only when the backend needs no
    // confirmation of the address.
    QCoro::Task<void> signUp(QString email, QString password);
    QCoro::Task<void> signIn(QString email, QString password);
    QCoro::Task<void> signOut();

    // The signed-in user's snapshots, newest first, rows without a time stamp last.
    QCoro::Task<std::vector<SnapshotRow>> listSnapshots();
    // Imports the snapshot's profile document as a new local profile; returns its id.
    QCoro::Task<QString> pullSnapshot(QString snapshotId);
    // Stores the profile's document in the user's row for that profile name: a new row with a new share code, or
    // the existing row's document and time stamp replaced.
    QCoro::Task<void> pushProfile(QString profileId, QString profileName);

    // Imports the snapshot with exactly this share code, whoever uploaded it, as a new local profile; returns its
    // id. A code that is not one (see normalizedShareCode) fails with std::invalid_argument before any request; a
    // code that opens nothing fails with the backend's "not found" (isNotFound).
    QCoro::Task<QString> openByCode(QString code);
    // Gives one of the user's snapshots a new share code (the old one stops working); returns the new code.
    QCoro::Task<QString> renewShareCode(QString snapshotId);
    // Removes one of the user's snapshots from the backend.
    QCoro::Task<void> deleteSnapshot(QString snapshotId);

    // Eight characters drawn independently and uniformly from kShareCodeAlphabet by the system's secure source.
    static QString newShareCode();
    // A code as typed, without spaces and dashes and in capitals, when it is 8 characters of the alphabet.
    static std::optional<QString> normalizedShareCode(const QString& typed);
    // The backend's answer to a share code that opens nothing.
    static bool isNotFound(const std::exception& error);

Q_SIGNALS:
    // Signed in, signed out, the session's user or the backend changed.
    void changed();

private:
    QString _requireUserId() const;

    AppDatabase& _db;
    SupabaseClient& _client;
    const Clock* _clock;
};

} // namespace kalvo
