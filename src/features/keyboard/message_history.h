#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace kalvo {

class ProfileStore;

// The messages a profile spoke last, from the keyboard or the phrases, newest first, as a JSON array of strings in
// the profile option "_keyboardHistory": it stays on this device, as the usage log does. A message said again moves
// to the front.
namespace messageHistory {

constexpr int maxMessages = 50;
inline const QString optionKey = QStringLiteral("_keyboardHistory");

// The list in an option value; a value that is not such an array gives an empty list.
QStringList parse(const QString& value);
QString serialize(const QStringList& messages);
// history with message (trimmed) in front, once, cut to maxMessages. A blank message changes nothing.
QStringList with(QStringList history, const QString& message);
// Adds message to the profile's history in one transaction; gives the stored value.
QCoro::Task<QString> record(ProfileStore& store, const QString& profileId, const QString& message);

} // namespace messageHistory
} // namespace kalvo
