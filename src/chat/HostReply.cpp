#include "chat/HostReply.h"

#include "chat/TextRules.h"
#include "textio/Windows1252.h"

namespace {

// Where the last line starting with `prefix` starts, or -1.
qsizetype lastLineStart(QByteArrayView chat, const QByteArray& prefix) {
    const qsizetype found = chat.lastIndexOf('\n' + prefix);
    if (found >= 0) return found + 1;
    return chat.startsWith(prefix) ? 0 : -1;
}

}  // namespace

std::optional<QString> HostReplyAfterOurLast(QByteArrayView chat, const QString& host) {
    if (host.isEmpty()) return std::nullopt;
    // A name typed with a character the chat cannot carry is nobody's in it.
    const QByteArray name = windows1252::encode(host);
    if (windows1252::decode(name) != host) return std::nullopt;
    const QByteArray separator = WireBytes(wire::kSpeakerSeparator).toByteArray();
    const qsizetype ours = lastLineStart(chat, WireBytes(wire::kPrivateToPrefix).toByteArray() + name + separator);
    if (ours < 0) return std::nullopt;
    const QByteArray theirs = '\n' + WireBytes(wire::kPrivateFromPrefix).toByteArray() + name + separator;
    const qsizetype found = chat.indexOf(theirs, ours);
    if (found < 0) return std::nullopt;
    const qsizetype start = found + theirs.size();
    qsizetype end = chat.indexOf('\n', start);
    if (end < 0) end = chat.size();
    return windows1252::decode(chat.sliced(start, end - start)).trimmed();
}
