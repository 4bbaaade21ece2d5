#include "host/PrivateMessage.h"

#include "WireTexts.h"

#include <QString>

#include <algorithm>

namespace {

const QString kPrefix = QString::fromLatin1(wire::kPrivateFromPrefix.data(), qsizetype(wire::kPrivateFromPrefix.size()));

// The host names players back in the chat, so a name that could break a line
// or a chat command is not taken as a nick.
bool plausibleNick(QStringView nick) {
    return !nick.isEmpty() &&
           std::none_of(nick.begin(), nick.end(), [](QChar c) { return c == u' ' || c.unicode() < 0x20; });
}

}  // namespace

// A nick holds no blank and no colon, so the first colon ends it.
std::optional<PrivateMessage> ReadPrivateMessage(QStringView line) {
    if (!line.startsWith(kPrefix)) return std::nullopt;
    const QStringView rest = line.sliced(kPrefix.size());
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0) return std::nullopt;
    const QStringView nick = rest.first(colon);
    if (!plausibleNick(nick)) return std::nullopt;
    const QStringView after = rest.sliced(colon + 1);
    if (!after.isEmpty() && !after.startsWith(u' ')) return std::nullopt;
    return PrivateMessage{nick.toString(), after.isEmpty() ? QString() : after.sliced(1).toString()};
}
