#pragma once
// Where an IRC room is: "irc://host[:port]/#channel" (plain, port 6667 by
// default) or "ircs://host[:port]/#channel" (TLS, port 6697). The one reader
// of such addresses for the chat library and quorvane-host alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wadapi {

struct IrcServer {
    std::string host;
    std::uint16_t port = 0;
    bool tls = false;
    std::string channel;  // with its prefix: "#bingo"
};

struct IrcUrlResult {
    std::optional<IrcServer> server;
    std::string error;  // why there is no server, e.g. "missing channel"
};

// The channel may be written "#bingo", "%23bingo" or "bingo" (taken as
// "#bingo"), since '#' starts a fragment in other kinds of address. An
// address holding a user name or password ("irc://lou:pw@host/#c") is
// refused, and the error never repeats it.
IrcUrlResult parseIrcUrl(std::string_view url);

// A TCP port written in decimal, 1 to 65535; nullopt for anything else.
std::optional<std::uint16_t> parsePort(std::string_view text);

}  // namespace wadapi
