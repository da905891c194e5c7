/*
 * Reads, rewrites and stores a profile's list of recent messages. parse turns the stored JSON text
 * into a list, with puts a new message in front, serialize writes the list back, and record chains
 * all three inside the store's option update.
 */
#include "features/keyboard/message_history.h"

#include "data/repositories/profile_store.h"

#include <nlohmann/json.hpp>

namespace kalvo::messageHistory {

QStringList parse(const QString& value) {
    QStringList out;
    // With exceptions turned off, bad JSON gives a discarded value rather than throwing; that
    // value is not an array, so the result is an empty list.
    const auto json = nlohmann::ordered_json::parse(value.toStdString(), nullptr, false);
    if (!json.is_array())
        return out;
    // Items that are not strings are skipped, and only the first maxMessages strings are kept,
    // which are the newest.
    for (const auto& item : json)
        if (item.is_string() && out.size() < maxMessages)
            out << QString::fromStdString(item.get<std::string>());
    return out;
}

QString serialize(const QStringList& messages) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const QString& m : messages)
        json.push_back(m.toStdString());
    return QString::fromStdString(json.dump());
}

QStringList with(QStringList history, const QString& message) {
    const QString text = message.trimmed();
    if (text.isEmpty())
        return history;
    // Removing every exact copy before prepending keeps each text once: history [b, a] with
    // message " a " gives [a, b].
    history.removeAll(text);
    history.prepend(text);
    while (history.size() > maxMessages)
        history.removeLast();
    return history;
}

// A plain function: GCC 12 mishandles capturing lambdas made inside coroutines.
QCoro::Task<QString> record(ProfileStore& store, const QString& profileId, const QString& message) {
    return store.updateOption(profileId, optionKey,
                                [message](const QString& value) { return serialize(with(parse(value), message)); });
}

} // namespace kalvo::messageHistory
