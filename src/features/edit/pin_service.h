#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

class Clock;
class PreferencesStore;

// The rule for the edit-mode PIN, and the count of wrong tries of this run. A PIN chosen in edit mode is kept in the
// preferences store as a salted hash under kPinHashKey; without it, a text under kPinKey (written by an older
// version or by hand) is the PIN, and without that the build's default. Neither the store nor the clock is owned.
// UI thread only.
class PinService {
public:
    static constexpr const char* kPinKey = "kalvo_edit_pin";
    static constexpr const char* kPinHashKey = "kalvo_edit_pin_hash";
    static constexpr int kMaxWrongTries = 5;
    static constexpr qint64 kLockMs = 60'000;
    static constexpr int kMinDigits = 4;
    static constexpr int kMaxDigits = 8;

    enum class Check { Right, Wrong, Locked };
    enum class Change { Changed, WrongOld, BadFormat, Mismatch, Locked };

    PinService(PreferencesStore* preferences, Clock* clock)
        : _preferences(preferences)
        , _clock(clock) {}

    // The build's default PIN.
    static QString defaultPin();
    // The PIN kept in clear (kPinKey), or the default when the store holds no text there. Says nothing about a PIN
    // chosen in edit mode, which is kept only as a hash. Fails without a preferences store.
    QCoro::Task<QString> currentPin() const;
    // True exactly when the entry equals the PIN in force character for character (no trimming, no numbers). Counts
    // nothing; see tryPin.
    QCoro::Task<bool> verify(QString entered) const;
    // A try at the PIN dialog: refused while locked; otherwise checked, and the kMaxWrongTries-th wrong try in a row
    // locks further tries for kLockMs.
    QCoro::Task<Check> tryPin(QString entered);
    // Milliseconds until tries are taken again; 0 when not locked.
    qint64 lockedForMs() const;
    // Whole seconds until tries are taken again, rounded up; 0 when not locked.
    int lockedForSeconds() const;

    // True for 4 to 8 ASCII digits.
    static bool wellFormed(const QString& pin);
    // Replaces the PIN after checking the new one (digits only, 4 to 8 of them, typed the same twice) and then the
    // old one (a wrong old PIN counts as a wrong try). The old clear-text PIN, if any, is removed.
    QCoro::Task<Change> changePin(QString oldPin, QString newPin, QString repeated);

private:
    bool _matches(const QString& entered) const;
    Check _count(bool right);

    PreferencesStore* _preferences;
    Clock* _clock;
    int _wrongInRow = 0;
    qint64 _lockedUntilMs = -1; // on the clock's monotonic scale
};

} // namespace kalvo
