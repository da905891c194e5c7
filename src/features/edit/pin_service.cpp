#include "features/edit/pin_service.h"

#include "build_settings.h"
#include "platform/clock.h"
#include "platform/preferences_store.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <stdexcept>

namespace kalvo {

namespace {

// "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>". The check runs on the UI thread: 20,000 rounds take
// about 80 ms (Qt 6.4, a loaded 2-core machine; 100,000 took 270-400 ms, a felt pause at every try). A record keeps
// its own count, so a later change of this number still reads older records.
constexpr int kIterations = 20'000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

QByteArray derive(const QString& pin, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, iterations, kKeyBytes);
}

QString hashed(const QString& pin) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(pin, salt, kIterations).toBase64()));
}

// Compares in time independent of where the two differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString PinService::defaultPin() {
    return QString::fromUtf8(build::kDefaultPin);
}

QCoro::Task<QString> PinService::currentPin() const {
    if (!_preferences)
        throw std::runtime_error("The preferences store is not available");
    const std::optional<QString> stored = _preferences->getString(QString::fromLatin1(kPinKey));
    // An empty text counts as no PIN at all: it would let anyone in.
    QString pin = stored && !stored->isEmpty() ? *stored : defaultPin();
    co_return pin;
}

bool PinService::_matches(const QString& entered) const {
    if (!_preferences)
        throw std::runtime_error("The preferences store is not available");
    const std::optional<QString> record = _preferences->getString(QString::fromLatin1(kPinHashKey));
    if (record && !record->isEmpty()) {
        const QStringList parts = record->split(QLatin1Char('$'));
        bool ok = false;
        const int iterations = parts.size() == 4 ? parts[1].toInt(&ok) : 0;
        if (!ok || parts[0] != QLatin1String("pbkdf2-sha256") || iterations < 1 || iterations > 10'000'000)
            throw std::runtime_error("The stored PIN cannot be read"); // nobody gets in rather than anybody
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        return sameBytes(derive(entered, salt, iterations), QByteArray::fromBase64(parts[3].toLatin1()));
    }
    const std::optional<QString> stored = _preferences->getString(QString::fromLatin1(kPinKey));
    return entered == (stored && !stored->isEmpty() ? *stored : defaultPin());
}

QCoro::Task<bool> PinService::verify(QString entered) const {
    co_return _matches(entered);
}

qint64 PinService::lockedForMs() const {
    if (_lockedUntilMs < 0 || !_clock)
        return 0;
    return std::max<qint64>(0, _lockedUntilMs - _clock->monotonicMs());
}

int PinService::lockedForSeconds() const {
    return int((lockedForMs() + 999) / 1000);
}

PinService::Check PinService::_count(bool right) {
    if (right) {
        _wrongInRow = 0;
        return Check::Right;
    }
    if (++_wrongInRow >= kMaxWrongTries && _clock) {
        _wrongInRow = 0;
        _lockedUntilMs = _clock->monotonicMs() + kLockMs;
    }
    return Check::Wrong;
}

QCoro::Task<PinService::Check> PinService::tryPin(QString entered) {
    if (lockedForMs() > 0)
        co_return Check::Locked;
    co_return _count(_matches(entered));
}

bool PinService::wellFormed(const QString& pin) {
    if (pin.size() < kMinDigits || pin.size() > kMaxDigits)
        return false;
    for (QChar c : pin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QCoro::Task<PinService::Change> PinService::changePin(QString oldPin, QString newPin, QString repeated) {
    if (lockedForMs() > 0)
        co_return Change::Locked;
    // The entries' shape first: a typing slip in the new PIN costs no try.
    if (!wellFormed(newPin))
        co_return Change::BadFormat;
    if (newPin != repeated)
        co_return Change::Mismatch;
    if (_count(_matches(oldPin)) != Check::Right)
        co_return lockedForMs() > 0 ? Change::Locked : Change::WrongOld;
    _preferences->setString(QString::fromLatin1(kPinHashKey), hashed(newPin));
    // The PIN in clear is no longer in force; it does not stay behind.
    _preferences->remove(QString::fromLatin1(kPinKey));
    co_return Change::Changed;
}

} // namespace kalvo
