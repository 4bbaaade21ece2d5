// The channel's events as the host reads them from the server's lines, and
// the malformed lines that must yield none (once, a NICK without a nick
// turned the host deaf to every later message).

#include "IrcEvents.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using wadapi::IrcEvent;
using Kind = IrcEvent::Kind;

// One table row: the raw line, the events it must yield in order, and whether it must be reported
// as malformed; the name becomes the test's name.
struct LineCase {
    const char* name;
    const char* line;
    std::vector<IrcEvent> events;
    bool malformed = false;
};

// Lets a failing parameter print as its name instead of its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// Compares all six fields the cases set, so the loop below can check each event whole.
bool operator==(const IrcEvent& a, const IrcEvent& b) {
    return a.kind == b.kind && a.nick == b.nick && a.newNick == b.newNick && a.text == b.text &&
           a.toChannel == b.toChannel && a.op == b.op;
}

class ChannelEventsOf : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChannelEventsOf, ReadsTheLineOrRefusesIt) {
    const auto message = wadapi::parseIrcLine(GetParam().line);
    // Every line in the table must parse as a message; refusals are judged by channelEventsOf, not
    // by the parser.
    ASSERT_TRUE(message);
    // The channel is "#bingo" and our own nick is "Caller". The cases show both match without
    // regard to case: "#Bingo" counts as the channel and "caller" as us.
    const wadapi::ChannelEvents read = wadapi::channelEventsOf(*message, "#bingo", "Caller");
    EXPECT_EQ(read.malformed, GetParam().malformed);
    ASSERT_EQ(read.events.size(), GetParam().events.size());
    // The index is streamed so a failure names the event that differs.
    for (std::size_t i = 0; i < read.events.size(); ++i) EXPECT_TRUE(read.events[i] == GetParam().events[i]) << i;
}

// In these cases a message to someone else, a server notice, a CTCP request or our own echo yields
// nothing and is not malformed. Our own JOIN gives InChannel, and a KICK of our nick gives
// LinkDown. In "+ov-o Al Bo Cy" each mode letter takes one nick, but only the o modes give events.
// In a 353 reply every nick joins, and an '@' before a nick also sets it as operator while '+' is
// only stripped. Each malformed line yields no events.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChannelEventsOf,
    ::testing::Values(
        LineCase{"PrivateMessage", ":Al!a@h PRIVMSG caller :\x02hi\x02 there", {{Kind::Message, "Al", {}, "hi there"}}},
        LineCase{"ChannelMessage", ":Al!a@h PRIVMSG #Bingo :!start", {{Kind::Message, "Al", {}, "!start", true}}},
        LineCase{"MessageToSomeoneElse", ":Al!a@h PRIVMSG bob :hi", {}},
        LineCase{"ServerNotice", ":irc.example NOTICE Caller :welcome", {}},
        LineCase{"CtcpRequest", ":Al!a@h PRIVMSG Caller :\x01VERSION\x01", {}},
        LineCase{"OurOwnEcho", ":Caller!c@h PRIVMSG #bingo : B - 7 ", {}},
        LineCase{"NickChange", ":Al!a@h NICK :Alan", {{Kind::NickChanged, "Al", "Alan"}}},
        LineCase{"NickWithoutNick", ":Al!a@h NICK", {}, true},
        LineCase{"NickWithEmptyNick", ":Al!a@h NICK :", {}, true},
        LineCase{"NickWithoutSource", "NICK Alan", {}, true},
        LineCase{"WeJoined", ":Caller!c@h JOIN #bingo", {{Kind::InChannel, "Caller"}}},
        LineCase{"SomeoneJoined", ":Al!a@h JOIN :#bingo", {{Kind::Joined, "Al"}}},
        LineCase{"JoinWithoutChannel", ":Al!a@h JOIN", {}, true},
        LineCase{"Part", ":Al!a@h PART #bingo :bye", {{Kind::Left, "Al"}}},
        LineCase{"PartOfAnotherChannel", ":Al!a@h PART #other", {}},
        LineCase{"Quit", ":Al!a@h QUIT :gone", {{Kind::Left, "Al"}}},
        LineCase{"Kick", ":Op!o@h KICK #bingo Al :out", {{Kind::Left, "Al"}}},
        LineCase{"WeWereKicked", ":Op!o@h KICK #bingo Caller", {{Kind::LinkDown, "Caller"}}},
        LineCase{"KickWithoutNick", ":Op!o@h KICK #bingo", {}, true},
        LineCase{"OperatorModes", ":Op!o@h MODE #bingo +ov-o Al Bo Cy",
                 {{Kind::OperatorSet, "Al", {}, {}, false, true}, {Kind::OperatorSet, "Cy", {}, {}, false, false}}},
        LineCase{"ModeMissingItsArgument", ":Op!o@h MODE #bingo +o", {}, true},
        LineCase{"ModeWithoutModes", ":Op!o@h MODE #bingo", {}, true},
        LineCase{"Names", ":irc 353 Caller = #bingo :@Op +Vo Al",
                 {{Kind::Joined, "Op"},
                  {Kind::OperatorSet, "Op", {}, {}, false, true},
                  {Kind::Joined, "Vo"},
                  {Kind::Joined, "Al"}}},
        LineCase{"NamesWithoutTheList", ":irc 353 Caller = #bingo", {}, true},
        LineCase{"PrivmsgWithoutText", ":Al!a@h PRIVMSG Caller", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// botModeOf takes the value of the BOT= token in a 005 reply; it gives nullopt when the token is
// missing or has no value.
TEST(BotMode, IsTheModeTheServerOffers) {
    EXPECT_EQ(wadapi::botModeOf(*wadapi::parseIrcLine(":irc 005 Caller CHANTYPES=# BOT=B :are supported")), 'B');
    EXPECT_EQ(wadapi::botModeOf(*wadapi::parseIrcLine(":irc 005 Caller CHANTYPES=# :are supported")), std::nullopt);
    EXPECT_EQ(wadapi::botModeOf(*wadapi::parseIrcLine(":irc 005 Caller BOT= :are supported")), std::nullopt);
}

}  // namespace
