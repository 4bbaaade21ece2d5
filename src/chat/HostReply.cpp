#include "chat/HostReply.h"

namespace {

// Where the last line starting with `prefix` starts, or -1.
qsizetype lastLineStart(const QString& chat, const QString& prefix) {
    const qsizetype found = chat.lastIndexOf(QLatin1Char('\n') + prefix);
    if (found >= 0) return found + 1;
    return chat.startsWith(prefix) ? 0 : -1;
}

}  // namespace

std::optional<QString> HostReplyAfterOurLast(const QString& chat, const QString& host) {
    if (host.isEmpty()) return std::nullopt;
    const qsizetype ours = lastLineStart(chat, QStringLiteral("ESP to ") + host + QStringLiteral(": "));
    if (ours < 0) return std::nullopt;
    const QString theirs = QStringLiteral("\nESP from ") + host + QStringLiteral(": ");
    const qsizetype found = chat.indexOf(theirs, ours);
    if (found < 0) return std::nullopt;
    const qsizetype start = found + theirs.size();
    qsizetype end = chat.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = chat.size();
    return chat.mid(start, end - start).trimmed();
}
