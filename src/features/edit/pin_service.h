#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

class PreferencesStore;

// The rule for reading the edit-mode PIN. The PIN lives in the preferences store under kPinKey; nothing in the
// application writes it, so without that key the build's default PIN is in force. Stateless; the store is not
// owned.
class PinService {
public:
    static constexpr const char* kPinKey = "kalvo_edit_pin";

    explicit PinService(PreferencesStore* preferences)
        : _preferences(preferences) {}

    // The build's default PIN.
    static QString defaultPin();
    // The stored PIN, or the default when the store holds no text under the key. Fails without a preferences
    // store.
    QCoro::Task<QString> currentPin() const;
    // True exactly when the entry equals the current PIN character for character (no trimming, no numbers).
    QCoro::Task<bool> verify(QString entered) const;

private:
    PreferencesStore* _preferences;
};

} // namespace kalvo
