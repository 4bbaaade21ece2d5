/*
 * Splits a raw IRC line into source, command and parameters, builds outgoing lines, and compares
 * names. parseIrcLine and formatIrcLine share one rule: only the last parameter may follow ':' and
 * hold blanks. nextWord and foldCase are helpers for them and for sameIrcName.
 */
#include "IrcMessage.h"

namespace wadapi {
namespace {

std::string_view nextWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return word;
}

char foldCase(char c) {
    // 'A' through 'Z' and the four characters after them, '[', '\\', ']' and '^', fold to the
    // characters 32 higher: '[' becomes '{' and '^' becomes '~'.
    if (c >= 'A' && c <= '^') return static_cast<char>(c + ('a' - 'A'));
    return c;
}

}  // namespace

std::string_view IrcMessage::param(std::size_t index) const {
    return index < params.size() ? std::string_view(params[index]) : std::string_view();
}

std::optional<IrcMessage> parseIrcLine(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '@') nextWord(rest);
    IrcMessage message;
    // ":a!b@c PRIVMSG #x :hi there" gives source "a!b@c", command "PRIVMSG" and the params "#x"
    // and "hi there", the trailing one kept whole with its blanks.
    if (!rest.empty() && rest.front() == ':') message.source = nextWord(rest).substr(1);
    message.command = nextWord(rest);
    if (message.command.empty()) return std::nullopt;
    while (!rest.empty()) {
        if (rest.front() == ':') {
            message.params.emplace_back(rest.substr(1));
            break;
        }
        message.params.emplace_back(nextWord(rest));
    }
    return message;
}

std::string formatIrcLine(std::string_view command, const std::vector<std::string_view>& params) {
    std::string line(command);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string_view param = params[i];
        // A last parameter ":x" goes out as "PONG ::x", so the receiver does not take its own
        // colon as the trailing marker.
        const bool needsColon = param.empty() || param.front() == ':' || param.find(' ') != param.npos;
        line += i + 1 == params.size() && needsColon ? " :" : " ";
        // Whatever a parameter echoes (a PING's token), it cannot end the
        // line early or smuggle in a second one.
        for (const char c : param)
            if (c != '\r' && c != '\n' && c != '\0') line += c;
    }
    line += "\r\n";
    return line;
}

// A source with neither '!' nor '@' comes back whole, so a server name is returned unchanged.
std::string_view nickOfSource(std::string_view source) { return source.substr(0, source.find_first_of("!@")); }

bool sameIrcName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

}  // namespace wadapi
