#pragma once
// A second person in the channel, for the tests: a plain IRC client that
// logs in, joins, says raw lines and waits for what the server relays,
// answering the server's PINGs meanwhile.

#include "IrcMessage.h"
#include "LoopbackSocket.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class IrcTestClient {
public:
    // A password, when given, goes first as the server asks for it.
    IrcTestClient(std::uint16_t port, std::string nick, std::string_view password = {});

    // True once the server welcomed us (and, for join, once we are in).
    bool loggedIn() const { return loggedIn_; }
    bool join(std::string_view channel);
    void say(std::string_view target, std::string_view text);
    void sendRaw(std::string_view line);

    // The next line from the server that matches, or nullopt at the deadline.
    std::optional<wadapi::IrcMessage> waitFor(const std::function<bool(const wadapi::IrcMessage&)>& matches,
                                              loopback::Clock::duration patience = loopback::Patience);
    // The next PRIVMSG (or NOTICE) with the given text, from anyone.
    std::optional<wadapi::IrcMessage> waitForText(std::string_view text);

private:
    loopback::Connection connection_;
    std::string nick_;
    bool loggedIn_ = false;
};
