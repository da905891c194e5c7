#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace kalvo {

class AppDatabase;
class Clock;
class ShareSheet;

// A document or file that cannot be imported as a profile. The message says why, for logs and tests; screens
// show their own message key instead.
class ProfileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns one profile (its boards, pages, buttons and phrases) into the profile document, and such a document back
// into a new profile with fresh ids. Holds only the store.
class BackupService {
public:
    // Limits that keep a hostile file from exhausting memory or holding the store for long: far above any real
    // profile (a 10,000-button profile is about 3 MB).
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    static constexpr size_t maxRecordsPerKind = 100000;

    explicit BackupService(AppDatabase& db)
        : _db(db) {}

    // The document of the profile: format, version, exportedAt (local time, ISO 8601 with milliseconds, no zone),
    // profile, boards, pages, buttons, phrases; arrays in store order. An invalid exportedAt means now. Fails when
    // no profile has that id.
    QCoro::Task<nlohmann::ordered_json> exportProfileData(QString profileId, QDateTime exportedAt = {});

    // Offers the document as one file "kalvo_<name>yyyyMMdd_HHmm.kalvo.json" (two-space JSON, application/json)
    // through the share sheet. True when the share sheet took the file, false when the user cancelled.
    QCoro::Task<bool> exportAndShare(QString profileId, QString profileName, ShareSheet& share, const Clock& clock);

    // Reads a profile document from a file (UTF-8 JSON, a top-level object) and imports it; the file is read and
    // decoded off the UI thread. Returns the new profile's id.
    QCoro::Task<QString> importProfile(QString path);

    // Creates a new profile from a decoded document in one transaction; nothing remains when it fails. Fails with
    // "Not a Kalvo profile file" when "format" is not "kalvo-profile", and with a ProfileFormatError for any
    // missing, mistyped or out-of-range member. Returns the new profile's id.
    QCoro::Task<QString> importFromMap(nlohmann::ordered_json document);

    // Reads and decodes a profile file off the UI thread and checks that it is a profile document; writes nothing.
    QCoro::Task<nlohmann::ordered_json> readProfileFile(QString path);
    // The id of the profile the document was exported from, when that profile is in this store.
    QCoro::Task<std::optional<QString>> existingProfileOf(const nlohmann::ordered_json& document);

    // Replaces the profile's boards, pages, buttons, phrases, settings and options with the document's, in one
    // transaction: the id, name, creation time and spoken-word log stay. Nothing changes when it fails (the same
    // errors as importFromMap, or the store's when there is no such profile).
    QCoro::Task<void> restoreInto(QString profileId, nlohmann::ordered_json document);

private:
    AppDatabase& _db;
};

} // namespace kalvo
