#pragma once

#include <QString>

#include <optional>

namespace kalvo {

// The platform's key-value preferences. Never holds secrets (see SecretStore). Reads throw std::runtime_error
// when the store itself cannot be read (a damaged or inaccessible file); a missing key is nothing.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    virtual std::optional<bool> getBool(const QString& key) const = 0;
    virtual std::optional<qint64> getInt(const QString& key) const = 0;
    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual void setBool(const QString& key, bool value) = 0;
    virtual void setInt(const QString& key, qint64 value) = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace kalvo
