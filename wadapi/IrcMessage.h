#pragma once
// One IRC protocol line, taken apart ("[@tags] [:source] COMMAND params
// [:trailing]") or put together for sending. Bytes are kept as they came:
// the text inside is decoded elsewhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wadapi {

struct IrcMessage {
    std::string source;  // "nick!user@host" or a server name; empty when absent
    std::string command;  // upper case as sent ("PRIVMSG", "001")
    std::vector<std::string> params;  // the trailing one last, without its ':'

    // The parameter at index, or an empty text when there are fewer.
    std::string_view param(std::size_t index) const;
};

// A line without its CR LF; nullopt when it holds no command. Message tags
// are skipped: nothing here needs them.
std::optional<IrcMessage> parseIrcLine(std::string_view line);

// "COMMAND p1 p2 :last" with CR LF. Only the last parameter may hold blanks
// or be empty (it then goes after ':'). CR, LF and NUL in a parameter are
// dropped, so the result is always exactly one line.
std::string formatIrcLine(std::string_view command, const std::vector<std::string_view>& params);

// The nick part of a source ("nick!user@host" gives "nick").
std::string_view nickOfSource(std::string_view source);

// Nicks and channel names compare without case, in the rfc1459 mapping
// ("[]\~" are the lower case of "{}|^"), which IRC servers use by default.
bool sameIrcName(std::string_view a, std::string_view b);

}  // namespace wadapi
