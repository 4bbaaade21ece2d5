/*
 * Sorts a typed line into a ChatInput. A blank line gives Nothing, and a line starting with a
 * single slash is read as a command. Anything else is said in the channel. Commands are matched on
 * their lower-cased first word, and the only names known are me and msg.
 */
#include "chat/ChatInput.h"

namespace {

// "//text" says "/text": the way to start a line with a slash.
constexpr QChar kCommandMark = u'/';
constexpr QChar kCtcpMark = u'\x01';

// The first word of `text` and what follows its blank(s).
std::pair<QString, QString> splitWord(const QString& text) {
    // Only the first blank splits; trimmed() then drops any further blanks before the rest.
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) return {text, QString()};
    return {text.first(blank), text.sliced(blank + 1).trimmed()};
}

ChatInput readCommand(const QString& typed) {
    const auto [command, rest] = splitWord(typed);
    ChatInput input;
    input.command = command;
    // command keeps its slash, so sliced(1) drops it, and "/ME" matches like "/me".
    const QString name = command.sliced(1).toLower();
    if (name == u"me") {
        input.kind = rest.isEmpty() ? ChatInput::Kind::MissingText : ChatInput::Kind::Action;
        input.text = rest;
    } else if (name == u"msg") {
        const auto [nick, text] = splitWord(rest);
        input.kind = nick.isEmpty() || text.isEmpty() ? ChatInput::Kind::MissingText
                                                      : ChatInput::Kind::Private;
        input.target = nick;
        input.text = text;
    } else {
        input.kind = ChatInput::Kind::UnknownCommand;
    }
    // A message that goes out keeps no command name; only the refused kinds report one.
    if (input.kind == ChatInput::Kind::Action || input.kind == ChatInput::Kind::Private)
        input.command.clear();
    return input;
}

}  // namespace

ChatInput ReadChatInput(const QString& typed) {
    if (typed.trimmed().isEmpty()) return {};
    // A doubled slash is plain text, so "//hi" is said as "/hi".
    if (typed.startsWith(kCommandMark) && !typed.startsWith(QString(2, kCommandMark)))
        return readCommand(typed.trimmed());
    ChatInput input;
    input.kind = ChatInput::Kind::Say;
    input.text = typed.startsWith(kCommandMark) ? typed.sliced(1) : typed;
    return input;
}

QString ActionMessage(const QString& text) {
    return kCtcpMark + QStringLiteral("ACTION ") + text + kCtcpMark;
}
