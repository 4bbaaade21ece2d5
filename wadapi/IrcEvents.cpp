/*
 * Turns one parsed server line into typed events for one channel and one nick of ours.
 * channelEventsOf first checks that the command carries the parameters it needs and, for NICK,
 * JOIN, PART and QUIT, a nick in its source. It then dispatches by command, directly or through
 * readMessage, readModes and readNames, all of which append to the same ChannelEvents. Lines from
 * our own nick are mostly skipped, except JOIN, which marks our own entry into the channel, and
 * KICK, which reports our removal as a lost link. botModeOf reads the bot user mode from an
 * ISUPPORT line on its own.
 */
#include "IrcEvents.h"

#include "IrcNumerics.h"
#include "IrcText.h"
#include "Windows1252.h"

namespace wadapi {
namespace {

using Kind = IrcEvent::Kind;

std::string chatText(std::string_view wire) { return windows1252FromWire(plainText(wire)); }

// Membership prefixes in a NAMES reply; '@' and the higher ranks ('&' admin,
// '~' owner) may run the channel.
constexpr std::string_view MemberPrefixes = "~&@%+";
constexpr std::string_view OperatorPrefixes = "~&@";

// Channel modes that take an argument in either direction (list and member
// modes, the key); 'l' takes one only when set.
bool modeTakesArgument(char mode, bool adding) {
    // For "+ol alice 10", 'o' takes alice and 'l' takes 10; for "-l" no argument is consumed.
    if (std::string_view("ovhaqbeIk").find(mode) != std::string_view::npos) return true;
    return mode == 'l' && adding;
}

void readMessage(const IrcMessage& message, std::string_view channel, std::string_view ourNick,
                 ChannelEvents& out) {
    const std::string_view nick = nickOfSource(message.source);
    // Servers and services without a user part only talk to us while we log in.
    if (message.source.find('!') == std::string::npos) return;
    const std::string_view target = message.param(0);
    const std::string_view text = message.param(1);
    if (parseCtcp(text)) return;
    const bool toChannel = sameIrcName(target, channel);
    // A line addressed anywhere else, such as another channel, yields nothing; one addressed to
    // our nick becomes a private message with toChannel false.
    if (!toChannel && !sameIrcName(target, ourNick)) return;
    out.events.push_back({Kind::Message, chatText(nick), {}, chatText(text), toChannel});
}

void readModes(const IrcMessage& message, ChannelEvents& out) {
    const std::string_view modes = message.param(1);
    // Arguments start at params[2], after the channel and the mode string, and are consumed left
    // to right by the modes that take one: for "MODE #c +o-v alice bob", 'o' takes alice and
    // yields OperatorSet with op true, then 'v' takes bob and yields nothing.
    std::size_t argument = 2;
    bool adding = true;
    for (const char mode : modes) {
        if (mode == '+' || mode == '-') {
            adding = mode == '+';
            continue;
        }
        if (!modeTakesArgument(mode, adding)) continue;
        // A mode short of its argument ends the walk and marks the line malformed, as later
        // arguments could no longer be matched to their modes.
        if (argument >= message.params.size()) {
            out.malformed = true;
            return;
        }
        const std::string_view who = message.params[argument++];
        // Operator, admin and owner may all run the channel.
        if (mode == 'o' || mode == 'a' || mode == 'q')
            out.events.push_back({Kind::OperatorSet, chatText(who), {}, {}, false, adding});
    }
}

// "353 us = #channel :@alice +bob carol"
void readNames(const IrcMessage& message, std::string_view channel, ChannelEvents& out) {
    if (!sameIrcName(message.param(2), channel)) return;
    std::string_view names = message.param(3);
    while (!names.empty()) {
        // find gives npos for the last name, and min turns that into the name's full length;
        // remove_prefix is capped the same way, so the last name empties the list instead of
        // running past it.
        const std::size_t end = std::min(names.find(' '), names.size());
        std::string_view name = names.substr(0, end);
        names.remove_prefix(std::min(end + 1, names.size()));
        bool op = false;
        // One name may carry several prefixes, as "@+alice"; all are stripped, and op is set if
        // any of them is an operator rank.
        while (!name.empty() && MemberPrefixes.find(name.front()) != std::string_view::npos) {
            op = op || OperatorPrefixes.find(name.front()) != std::string_view::npos;
            name.remove_prefix(1);
        }
        // Doubled blanks leave empty names, and a name made only of prefixes leaves nothing, so
        // neither yields an event.
        if (name.empty()) continue;
        out.events.push_back({Kind::Joined, chatText(name)});
        if (op) out.events.push_back({Kind::OperatorSet, chatText(name), {}, {}, false, true});
    }
}

// The fewest parameters each command we read must carry.
std::size_t neededParameters(std::string_view command) {
    if (command == "PRIVMSG" || command == "NOTICE" || command == "KICK" || command == "MODE") return 2;
    if (command == "NICK" || command == "JOIN" || command == "PART") return 1;
    if (command == numeric::RplNamReply) return 4;
    // Zero for the commands not read here, so their parameter count never makes a line malformed.
    return 0;
}

}  // namespace

std::optional<char> botModeOf(const IrcMessage& message) {
    if (message.command != numeric::RplISupport) return std::nullopt;
    for (const std::string& token : message.params) {
        // Only a token of exactly "BOT=" and one character counts; "BOT" alone or a longer value
        // is passed over.
        if (token.size() == 5 && token.starts_with("BOT=")) return token[4];
    }
    return std::nullopt;
}

ChannelEvents channelEventsOf(const IrcMessage& message, std::string_view channel, std::string_view ourNick) {
    ChannelEvents out;
    const std::string& command = message.command;
    const std::string_view nick = nickOfSource(message.source);
    const bool fromUs = !nick.empty() && sameIrcName(nick, ourNick);
    // Only a source with '!' is a user; PART is reported only from users.
    const bool fromUser = !nick.empty() && message.source.find('!') != std::string::npos;
    if (message.params.size() < neededParameters(command) ||
        ((command == "NICK" || command == "JOIN" || command == "PART" || command == "QUIT") && nick.empty())) {
        // QUIT needs no parameters, so it is named here to count as malformed when its source has
        // no nick.
        out.malformed = neededParameters(command) > 0 || command == "QUIT";
        return out;
    }
    if (command == "PRIVMSG" || command == "NOTICE") {
        // Our own PRIVMSG or NOTICE, when the server echoes it back, is not reported as a message.
        if (!fromUs) readMessage(message, channel, ourNick, out);
    } else if (command == "JOIN" && sameIrcName(message.param(0), channel)) {
        // Our own JOIN to the channel is reported as InChannel; anyone else's is reported as
        // Joined.
        out.events.push_back(fromUs ? IrcEvent{Kind::InChannel, chatText(nick)} : IrcEvent{Kind::Joined, chatText(nick)});
    } else if (command == "PART" && sameIrcName(message.param(0), channel) && !fromUs && fromUser) {
        out.events.push_back({Kind::Left, chatText(nick)});
    } else if (command == "QUIT" && !fromUs) {
        out.events.push_back({Kind::Left, chatText(nick)});
    } else if (command == "KICK" && sameIrcName(message.param(0), channel)) {
        const std::string_view kicked = message.param(1);
        if (kicked.empty()) {
            out.malformed = true;
        } else if (sameIrcName(kicked, ourNick)) {
            out.events.push_back({Kind::LinkDown, chatText(kicked)});
        } else {
            out.events.push_back({Kind::Left, chatText(kicked)});
        }
    } else if (command == "NICK" && !fromUs) {
        const std::string_view newNick = message.param(0);
        if (newNick.empty())
            out.malformed = true;
        else
            out.events.push_back({Kind::NickChanged, chatText(nick), chatText(newNick)});
    } else if (command == "MODE" && sameIrcName(message.param(0), channel)) {
        readModes(message, out);
    } else if (command == numeric::RplNamReply) {
        readNames(message, channel, out);
    }
    return out;
}

}  // namespace wadapi
