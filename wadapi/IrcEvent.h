#pragma once
// What happened on an IRC connection, typed, for a bot that answers events
// rather than reading a chat text: the link came or went, someone spoke,
// joined, left, changed nick or channel-operator status, or one of our own
// messages was written to the server or dropped. Texts and nicks are Windows-1252,
// formatting codes removed.

#include <cstdint>
#include <string>

namespace wadapi {

struct IrcEvent {
    enum class Kind {
        InChannel,    // we joined the channel (again): messages reach it from now on
        LinkDown,     // the connection is lost, or we were kicked
        Message,      // nick said text, to the channel (toChannel) or to us alone
        Written,      // our message `id` has been written to the server, whole
        Dropped,      // our message `id` never will be: too many waiting, or the connection stopped for good
        NickChanged,  // nick is now newNick
        Joined,       // nick joined the channel
        Left,         // nick left the channel or the network (PART, QUIT, KICK)
        OperatorSet,  // nick gained (op) or lost (!op) channel-operator status
    };
    Kind kind;
    std::string nick;
    std::string newNick = {};
    std::string text = {};
    bool toChannel = false;
    bool op = false;
    std::uint64_t id = 0;
};

}  // namespace wadapi
