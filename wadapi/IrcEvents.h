#pragma once
// Reads the events of one channel from the lines a server sends: messages,
// joins, parts, quits, kicks, nick changes, channel-operator changes (MODE
// and the NAMES reply, 353). A line that lacks a parameter its command needs
// is malformed: it yields no event, so it can change nobody's state.

#include "IrcEvent.h"
#include "IrcMessage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wadapi {

struct ChannelEvents {
    std::vector<IrcEvent> events;
    bool malformed = false;
};

// ourNick is the nick the server knows us by before this line.
ChannelEvents channelEventsOf(const IrcMessage& message, std::string_view channel, std::string_view ourNick);

// The user mode that marks a bot, where the server's ISUPPORT line (005)
// offers one ("BOT=B").
std::optional<char> botModeOf(const IrcMessage& message);

}  // namespace wadapi
