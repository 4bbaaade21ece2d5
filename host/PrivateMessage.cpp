#include "host/PrivateMessage.h"

namespace {

constexpr QStringView kPrefix = u"ESP from ";

}  // namespace

// A nick holds no blank and no colon, so the first colon ends it.
std::optional<PrivateMessage> ReadPrivateMessage(QStringView line) {
    if (!line.startsWith(kPrefix)) return std::nullopt;
    const QStringView rest = line.sliced(kPrefix.size());
    const qsizetype colon = rest.indexOf(u':');
    if (colon <= 0) return std::nullopt;
    const QStringView nick = rest.first(colon);
    if (nick.contains(u' ')) return std::nullopt;
    const QStringView after = rest.sliced(colon + 1);
    if (!after.isEmpty() && !after.startsWith(u' ')) return std::nullopt;
    return PrivateMessage{nick.toString(), after.isEmpty() ? QString() : after.sliced(1).toString()};
}
