// Drives one IRC session with whatever a server might send, line by line,
// and the queue of protocol replies as a server that reads slowly would:
// after every line our nick is never empty, no line we would send holds a
// CR, LF or NUL before its own line end, and what the session and the
// queue keep stays within their bounds.

#include "FuzzCheck.h"
#include "IrcReplyQueue.h"
#include "IrcSession.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The first byte chooses who we are: with or without an alternative nick
// and a SASL password, and a NICKLEN learnt earlier or not.
wadapi::IrcLogin loginFor(std::uint8_t choice) {
    wadapi::IrcLogin login;
    login.nick = "LuckyLou";
    if (choice & 1) login.alternativeNick = "Lou_2";
    if (choice & 2) login.saslPassword = "secret";
    if (choice & 4) login.serverPassword = "token";
    login.channel = "#bingo";
    login.nickLength = (choice & 8) ? 9 : 0;
    return login;
}

bool isOneLine(std::string_view line) {
    if (line.size() < 2 || !line.ends_with("\r\n")) return false;
    line.remove_suffix(2);
    return line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void checkSession(const wadapi::IrcSession& session) {
    FUZZ_CHECK(!session.nick().empty());
    FUZZ_CHECK(session.nick().find_first_of(std::string_view(" \r\n\0", 4)) == std::string::npos);
    FUZZ_CHECK(session.heldBytes() <= wadapi::IrcSession::MaxHeldBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    wadapi::IrcSession session(loginFor(data[0]));
    wadapi::IrcReplyQueue queue;
    for (const std::string& line : session.opening()) {
        FUZZ_CHECK(isOneLine(line));
        FUZZ_CHECK(queue.push(line));
    }
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const wadapi::IrcSession::Reaction reaction = session.onLine(line);
        for (const std::string& reply : reaction.replies) {
            FUZZ_CHECK(isOneLine(reply));
            // A full queue is reported, never grown past its bound.
            if (!queue.push(reply)) FUZZ_CHECK(queue.size() == wadapi::IrcReplyQueue::MaxLines);
        }
        FUZZ_CHECK(queue.size() <= wadapi::IrcReplyQueue::MaxLines);
        // The server reads one of our lines for every line whose length is
        // odd: sometimes keeping up, sometimes not.
        if (line.size() % 2 == 1) queue.pop();
        checkSession(session);
    }
    return 0;
}
