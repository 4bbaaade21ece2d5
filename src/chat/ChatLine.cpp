/*
 * Reads one chat line into a ChatLine. It tries the two private prefixes first, then an action,
 * then "nick: text", and otherwise keeps the whole line as Other. Call detection runs first on the
 * line after StripEspPrefix, whatever kind the line turns out to be. Every shown piece is decoded
 * from Windows-1252 with control characters replaced, and the own and host flags compare nicks
 * case-insensitively.
 */
#include "chat/ChatLine.h"

#include "chat/CallText.h"
#include "chat/TextRules.h"
#include "textio/Windows1252.h"

namespace {

constexpr QByteArrayView kActionPrefix = "* ";

QString shown(QByteArrayView bytes) {
    QString text = windows1252::decode(bytes);
    for (QChar& c : text) {
        // Code points below 0x20 and DEL become U+FFFD, so a tab or escape byte never reaches the
        // pane.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar::ReplacementCharacter;
    }
    return text;
}

bool sameNick(const QString& a, const QString& b) {
    // An empty nick never matches, so a host or own nick not yet known flags no line.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The same markers the call parser looks for, after any colon of the line.
bool holdsCall(QByteArrayView line) {
    // Every colon is tried, since a speaker's name or text may hold colons before the real marker.
    for (qsizetype colon = line.indexOf(':'); colon >= 0; colon = line.indexOf(':', colon + 1)) {
        const int column = CallMarkerColumn(line.sliced(colon));
        if (column >= 0 && NumberTextAt(line, colon, column)) return true;
    }
    return false;
}

// "nick: text" after `prefix`; false when the separator is missing or the nick empty.
bool readSpeaker(QByteArrayView rest, ChatLine& line) {
    const qsizetype separator = rest.indexOf(WireBytes(wire::kSpeakerSeparator));
    // A separator at 0 would give an empty nick, so such a line is not read as a speaker line.
    if (separator <= 0) return false;
    line.nick = shown(rest.first(separator));
    line.text = shown(rest.sliced(separator + WireBytes(wire::kSpeakerSeparator).size()));
    return true;
}

bool readPrivate(QByteArrayView bytes, std::string_view prefix, ChatLine::Kind kind, ChatLine& line) {
    if (!bytes.startsWith(WireBytes(prefix))) return false;
    if (!readSpeaker(bytes.sliced(WireBytes(prefix).size()), line)) return false;
    line.kind = kind;
    return true;
}

bool readAction(QByteArrayView bytes, ChatLine& line) {
    if (!bytes.startsWith(kActionPrefix)) return false;
    const QByteArrayView rest = bytes.sliced(kActionPrefix.size());
    const qsizetype blank = rest.indexOf(' ');
    // "* " alone, or a blank right after the prefix, is not an action.
    if (blank == 0 || rest.isEmpty()) return false;
    line.kind = ChatLine::Kind::Action;
    line.nick = shown(blank < 0 ? rest : rest.first(blank));
    // An action with no blank, such as "* nick", gives the nick and empty text.
    line.text = blank < 0 ? QString() : shown(rest.sliced(blank + 1));
    return true;
}

}  // namespace

ChatLine ReadChatLine(QByteArrayView bytes, const ChatPeople& people) {
    ChatLine line;
    line.call = holdsCall(StripEspPrefix(bytes));
    if (readPrivate(bytes, wire::kPrivateFromPrefix, ChatLine::Kind::PrivateFrom, line) ||
        readPrivate(bytes, wire::kPrivateToPrefix, ChatLine::Kind::PrivateTo, line)) {
        // A private line counts as ours exactly when it is one we sent, whatever our own nick is.
        line.own = line.kind == ChatLine::Kind::PrivateTo;
        line.withHost = sameNick(line.nick, people.host);
        return line;
    }
    if (readAction(bytes, line) || readSpeaker(bytes, line)) {
        // readAction sets Action itself; readSpeaker leaves the kind Other, and that becomes
        // Channel here.
        if (line.kind == ChatLine::Kind::Other) line.kind = ChatLine::Kind::Channel;
        line.own = sameNick(line.nick, people.ownNick);
        line.withHost = sameNick(line.nick, people.host);
        return line;
    }
    // No form matched, so the whole line is shown with no nick, though call may still be set.
    line.text = shown(bytes);
    return line;
}
