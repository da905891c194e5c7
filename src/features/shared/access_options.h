#pragma once

#include "core/state_cell.h"

#include <QCoroTask>
#include <QString>

#include <map>

namespace kalvo {

class AppScope;

// The per-profile options of scanning comfort, dwell, the highlight and the order of the on-screen letters. They live in the profile's key-value
// options and travel in profile files as members of settings.options.
inline constexpr const char* kScanOrderOption = "scanOrder";               // "linear", else row-column
inline constexpr const char* kScanPauseOption = "scanPause";               // "1": rest on a selection
inline constexpr const char* kScanStartOnPressOption = "scanStartOnPress"; // "1": no timer before a press
inline constexpr const char* kDwellOption = "dwellMs";                     // 0 (off) or 300..3000
inline constexpr const char* kHighVisibilityOption = "highVisibility";     // "1": thick two-colour outline
inline constexpr const char* kKeyOrderOption = "keyOrder";                 // "frequency", else alphabetical

enum class ScanOrder { rowColumn, linear };

struct AccessOptions {
    static constexpr qint64 kDwellMin = 300;
    static constexpr qint64 kDwellMax = 3000;

    ScanOrder scanOrder = ScanOrder::rowColumn;
    bool scanPause = false;
    bool scanStartOnPress = false;
    qint64 dwellMs = 0; // 0: off
    bool highVisibility = false;
    bool keysByFrequency = false; // the on-screen letters, most written first

    bool operator==(const AccessOptions&) const = default;

    // Unknown texts give the defaults; a dwell time outside its range (from a file) is clamped into it.
    static AccessOptions fromOptions(const std::map<QString, QString>& options);
    static qint64 clampDwell(qint64 ms);
};

// The options of the active profile; follows profile switches and writes through setAccessOption().
ValueCell<AccessOptions>& accessOptionsProvider(AppScope& scope);
// Stores one option of the active profile and publishes the re-read options.
QCoro::Task<void> setAccessOption(AppScope& scope, QString key, QString value);

} // namespace kalvo
