// The irc room against a real IRC server (ngircd on loopback), driven as the
// program drives it: lines from the channel and in private reach the chat
// text in the program's shape, what the program sends reaches the players,
// and the room rides out a nick in use, a server that dies and comes back,
// and a server that never answers.

#include "IrcRoomUnderTest.h"
#include "IrcTestClient.h"
#include "LoopbackSocket.h"
#include "Ngircd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace {

using wadapi::IrcMessage;

// True when the nick that wadapi::nickOfSource takes from the message's source equals nick; this
// tells the room's lines apart from the caller's and the server's.
bool saidBy(const IrcMessage& message, std::string_view nick) {
    return wadapi::nickOfSource(message.source) == nick;
}

// Waits until nick is in the channel the client is in.
bool seesJoin(IrcTestClient& client, std::string_view nick) {
    // Scans the client's incoming messages for a JOIN whose source is nick; has_value() turns an
    // empty result from waitFor into false.
    return client.waitFor([nick](const IrcMessage& m) { return m.command == "JOIN" && saidBy(m, nick); }).has_value();
}

using MessageState = ChatLink::MessageState;

// The state of the message the room took last, once it is no longer
// `passing` (or as it is when the patience runs out).
MessageState settledState(IrcRoomUnderTest& room, std::int64_t id, MessageState passing = MessageState::Waiting) {
    // Polls every 10 ms until the state leaves `passing` or loopback::Patience runs out. On
    // timeout the last state read is returned, so the caller's EXPECT shows where the message got
    // stuck. For example, a claim queued while the link is down reads Waiting until the room is
    // welcomed again, then Written.
    const auto deadline = loopback::Clock::now() + loopback::Patience;
    MessageState state = room.link().messageState(id);
    while (state == passing && loopback::Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state = room.link().messageState(id);
    }
    return state;
}

// Each test gets its own ngircd and a client logged in as caller that is already in #bingo. Only
// enterRoom makes the room, so a test that must prepare the server first, such as taking nicks,
// builds the room itself after SetUp.
class IrcRoomOnServer : public ::testing::Test {
protected:
    Ngircd server;
    std::unique_ptr<IrcTestClient> caller;
    std::unique_ptr<IrcRoomUnderTest> room;

    void SetUp() override {
        // A fatal assertion in SetUp ends the test before its body runs; the server's error text
        // goes into the failure message.
        ASSERT_TRUE(server.start()) << server.error().toStdString();
        caller = std::make_unique<IrcTestClient>(server.port(), "caller");
        ASSERT_TRUE(caller->loggedIn());
        ASSERT_TRUE(caller->join("#bingo"));
    }

    // The room under test, in the channel.
    void enterRoom(const QByteArray& nick = "player") {
        room = std::make_unique<IrcRoomUnderTest>(ircUrl(server.port()), nick);
        ASSERT_TRUE(room->start());
        // Waiting for the caller to see the room's JOIN keeps a test's first channel line from
        // being sent before the room is in #bingo, where it could never reach the room.
        ASSERT_TRUE(seesJoin(*caller, nick.toStdString()));
    }
};

TEST_F(IrcRoomOnServer, ChannelLinesReachTheProgramAndItsChannelMessagesTheChannel) {
    enterRoom();

    // The server relays lines in the order they are sent, so waiting for the second line below
    // also covers this first one, which the final expectation includes.
    caller->say("#bingo", "*** Starting New Game ***");
    caller->say("#bingo", " B - 7 ");  // the server drops the trailing blank
    // There are two blanks after the colon: one is the blank the chat shape puts after "caller:"
    // and one is the call's own leading blank. The trailing blank comes back because the call ends
    // in one digit.
    ASSERT_TRUE(room->waitForLine("caller:  B - 7 "));
    room->send("#bingo", " B - 8 ");

    const auto heard = caller->waitFor([](const IrcMessage& m) { return m.command == "PRIVMSG"; });
    ASSERT_TRUE(heard);
    EXPECT_TRUE(saidBy(*heard, "player"));
    EXPECT_EQ(heard->param(0), "#bingo");
    EXPECT_EQ(heard->param(1), " B - 8 \x0F");  // the blank survived the server
    // Every fetch is expected to return all the chat text since the room came in, with the room's
    // own channel line placed among the caller's in the order they happened.
    EXPECT_EQ(room->lines(), QStringList({"caller: *** Starting New Game ***", "caller:  B - 7 ",
                                          "player:  B - 8 "}));
    EXPECT_EQ(room->link().DapiStatus(), "0");
}

TEST_F(IrcRoomOnServer, PrivateMessagesGoBothWays) {
    enterRoom();

    // A line sent to the room's nick shows with the "ESP from" prefix, and the room's reply to a
    // nick shows as "ESP to" in its own transcript.
    caller->say("player", "Your card is registered");
    ASSERT_TRUE(room->waitForLine("ESP from caller: Your card is registered"));
    room->send("caller", "*** BINGO ***");

    const auto claim = caller->waitForText("*** BINGO ***");
    ASSERT_TRUE(claim);
    EXPECT_TRUE(saidBy(*claim, "player"));
    EXPECT_EQ(claim->param(0), "caller");
    EXPECT_EQ(room->lines(), QStringList({"ESP from caller: Your card is registered", "ESP to caller: *** BINGO ***"}));
}

TEST_F(IrcRoomOnServer, FormattingActionsAndNoticesShowAsPlainLinesAndNothingElseShows) {
    enterRoom();
    // passerBy joins and then leaves; its JOIN and PART, like the MODE and TOPIC below, must leave
    // no line in the room.
    IrcTestClient passerBy(server.port(), "passer");
    ASSERT_TRUE(passerBy.join("#bingo"));
    passerBy.sendRaw("PART #bingo");

    // The bold and colour codes are stripped, together with the colour's numbers. The CTCP ACTION
    // shows as "* caller waves", and the NOTICE keeps its text but loses its italic and underline
    // codes.
    caller->say("#bingo", "\x02\x03" "04,01*** Starting New Game ***\x0F");
    caller->say("#bingo", "\x01" "ACTION waves\x01");
    caller->sendRaw("NOTICE #bingo :\x1D" "This game:\x1D \x1F" "1 Line\x1F");
    caller->sendRaw("MODE #bingo +t");
    caller->sendRaw("TOPIC #bingo :Bingo night");
    // The colour code takes the digits 12 with it and leaves the call's own leading blank. As the
    // last line sent, it shows that all earlier lines have been handled, whether shown or not.
    caller->say("#bingo", "\x03" "12 I - 17");
    ASSERT_TRUE(room->waitForLine("caller:  I - 17"));

    EXPECT_EQ(room->lines(), QStringList({"caller: *** Starting New Game ***", "* caller waves",
                                          "caller: This game: 1 Line", "caller:  I - 17"}));
}

TEST_F(IrcRoomOnServer, ActionsGoBothWaysAndNoOtherRequestGoesOut) {
    enterRoom();

    // A private action shows just as a channel one does, "* caller nods", with no ESP prefix.
    caller->say("player", "\x01" "ACTION nods\x01");
    ASSERT_TRUE(room->waitForLine("* caller nods"));
    room->send("#bingo", "\x01" "ACTION dabs\x01");
    // A CTCP request other than ACTION must not go out as one: its \x01 bytes turn into blanks,
    // and a reset code keeps the trailing blank.
    room->send("caller", "\x01" "VERSION\x01");

    const auto action = caller->waitFor([](const IrcMessage& m) { return m.command == "PRIVMSG"; });
    ASSERT_TRUE(action);
    EXPECT_EQ(action->param(0), "#bingo");
    EXPECT_EQ(action->param(1), "\x01" "ACTION dabs\x01");
    // PRIVMSGs reach the caller in the order sent, so the channel action came first and this is
    // the private request.
    const auto request = caller->waitFor([](const IrcMessage& m) { return m.command == "PRIVMSG"; });
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param(1), " VERSION \x0F");
    EXPECT_EQ(room->lines(), QStringList({"* caller nods", "* player dabs", "ESP to caller:  VERSION "}));
}

TEST_F(IrcRoomOnServer, RegistrationTextIsUtf8OnTheWireAndWindows1252InTheProgram) {
    enterRoom();

    // The expected lines show that valid UTF-8 and the 8-bit Latin-1 line both reach the program
    // as the same code-page character, and that a character the code page lacks becomes "?".
    caller->say("#bingo", "B\xC2\xA1ngo 01 02 \xE2\x82\xAC");  // UTF-8
    caller->say("#bingo", "B\xA1ngo 03");                      // Latin-1 from an 8-bit client
    caller->say("#bingo", "\xE6\x97\xA5 04");                  // no such character in the code page
    // This is the last of the three lines, so waiting for it covers the two before it.
    ASSERT_TRUE(room->waitForLine("caller: ? 04"));
    room->send("caller", QString::fromUtf8("B¡ngo 05 16 FS"));

    const auto registration = caller->waitFor([](const IrcMessage& m) { return m.command == "PRIVMSG"; });
    ASSERT_TRUE(registration);
    // Whatever the program hands in from its code page goes on the wire as UTF-8.
    EXPECT_EQ(registration->param(1), "B\xC2\xA1ngo 05 16 FS");
    EXPECT_EQ(room->lines(), QStringList({QString::fromUtf8("caller: B¡ngo 01 02 €"), QString::fromUtf8("caller: B¡ngo 03"),
                                          "caller: ? 04", QString::fromUtf8("ESP to caller: B¡ngo 05 16 FS")}));
}

TEST_F(IrcRoomOnServer, TakenNickGivesWayToTheAlternativeThenToOneWithADigit) {
    // Two clients hold player and player_ before the room starts, so the room is refused its nick
    // and the underscore form, since no alternative is set, and lands on player1. The private line
    // to player1 proves the room took that name.
    IrcTestClient first(server.port(), "player");
    IrcTestClient second(server.port(), "player_");
    ASSERT_TRUE(first.loggedIn() && second.loggedIn());

    room = std::make_unique<IrcRoomUnderTest>(ircUrl(server.port()), "player");
    ASSERT_TRUE(room->start());
    ASSERT_TRUE(seesJoin(*caller, "player1"));
    caller->say("player1", "hello");

    EXPECT_TRUE(room->waitForLine("ESP from caller: hello"));
}

TEST_F(IrcRoomOnServer, KillDdeSaysQuitToTheServer) {
    enterRoom();

    // stop() must say QUIT to the server before it closes; the caller sees the QUIT because it
    // shares the channel.
    room->stop();

    const auto quit = caller->waitFor([](const IrcMessage& m) { return m.command == "QUIT"; });
    ASSERT_TRUE(quit);
    EXPECT_TRUE(saidBy(*quit, "player"));
    EXPECT_EQ(room->link().DapiStatus(), "0");
}

TEST_F(IrcRoomOnServer, LostServerIsRejoinedKeepingTheLinesAndAClaimQueuedMeanwhileGoesOutOnce) {
    enterRoom();
    caller->say("#bingo", "*** Starting New Game ***");
    ASSERT_TRUE(room->waitForLine("caller: *** Starting New Game ***"));

    // Killing the server drops the room's link. The caller is dropped too, because its connection
    // died with the server.
    server.kill();
    caller.reset();
    std::optional<std::int64_t> claim;
    {
        // Stand in for the server until the room has tried once and been
        // turned away: from then on it surely knows the link is down, and
        // its next try is seconds away.
        loopback::Listener gate(server.port());
        // The gate accepts one connection attempt and closes it at once. A negative result means
        // the room made no attempt within Patience.
        const int turnedAway = gate.accept(loopback::Clock::now() + loopback::Patience);
        ASSERT_GE(turnedAway, 0);
        ::close(turnedAway);
        // Sending while the link is down must return at once and leave the status at "0"; the
        // claim is queued as Waiting, not sent.
        room->send("caller", "*** BINGO ***");
        EXPECT_EQ(room->link().DapiStatus(), "0");
        claim = room->link().lastMessageId();
        // A second message after the claim marks the end: once it arrives, any repeat of the claim
        // would have arrived before it.
        room->send("caller", "after the claim");
    }
    ASSERT_TRUE(claim);
    EXPECT_EQ(room->link().messageState(*claim), MessageState::Waiting);
    // The room's URL holds the first port, so the restarted server must listen on server.port()
    // again for the room's next try to reach it.
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    caller = std::make_unique<IrcTestClient>(server.port(), "caller");
    ASSERT_TRUE(caller->join("#bingo"));
    ASSERT_TRUE(seesJoin(*caller, "player"));

    int claims = 0;
    // This counts every copy of the claim until the marker line shows up. Exactly one copy means
    // the queue neither lost nor repeated the claim across the reconnection.
    const auto last = caller->waitFor([&claims](const IrcMessage& m) {
        if (m.command == "PRIVMSG" && m.param(1) == "*** BINGO ***") ++claims;
        return m.command == "PRIVMSG" && m.param(1) == "after the claim";
    });
    ASSERT_TRUE(last);
    EXPECT_EQ(claims, 1);
    // The state is polled rather than read once, in case the claim is marked Written a little
    // after it reaches the wire.
    EXPECT_EQ(settledState(*room, *claim), MessageState::Written);
    caller->say("#bingo", " N - 40");
    ASSERT_TRUE(room->waitForLine("caller:  N - 40"));
    // The transcript keeps the line from before the outage, followed by the two lines sent while
    // the link was down.
    EXPECT_EQ(room->lines(), QStringList({"caller: *** Starting New Game ***", "ESP to caller: *** BINGO ***",
                                          "ESP to caller: after the claim", "caller:  N - 40"}));
}

TEST(IrcRoomSilentServer, ChatTextAndSendingAnswerAtOnceAndKillDdeReturns) {
    loopback::Listener silent;
    IrcRoomUnderTest room(ircUrl(silent.port()), "player");
    ASSERT_TRUE(room.start());
    // The listener accepts the connection but never writes to it, so the room waits for a welcome
    // that never comes; every call on the link must still return promptly.
    const int connection = silent.accept(loopback::Clock::now() + loopback::Patience);
    ASSERT_GE(connection, 0);

    EXPECT_EQ(room.lines(), QStringList());
    EXPECT_EQ(room.link().DapiStatus(), "0");
    room.send("caller", "*** BINGO ***");
    EXPECT_EQ(room.link().DapiStatus(), "0");
    EXPECT_EQ(room.lines(), QStringList({"ESP to caller: *** BINGO ***"}));
    const auto claim = room.link().lastMessageId();
    ASSERT_TRUE(claim);
    EXPECT_EQ(room.link().messageState(*claim), MessageState::Waiting);  // never welcomed: it cannot go out

    // Stopping with the claim still queued turns it from Waiting into Dropped.
    room.stop();
    EXPECT_EQ(room.link().DapiStatus(), "0");
    EXPECT_EQ(room.link().messageState(*claim), MessageState::Dropped);
    ::close(connection);
}

// 105 messages are queued before the hand-written welcome, against a bound of 100, so the five
// oldest are dropped and 6 to 105 go out in order.
TEST(IrcRoomQueue, MessagesWaitingForTheServerAreBoundedKeepingTheNewestInOrder) {
    loopback::Listener server;
    IrcRoomUnderTest room(ircUrl(server.port()), "player");
    room.settings.set("WADAPI_IRC_RATE", "0");
    ASSERT_TRUE(room.start());
    loopback::Connection connection = loopback::Connection::adopt(server.accept(loopback::Clock::now() + loopback::Patience));
    ASSERT_TRUE(connection.isOpen());

    constexpr int Sent = 105;
    constexpr int Kept = 100;
    std::vector<std::int64_t> ids;
    for (int i = 1; i <= Sent; ++i) {
        room.send("caller", QString::number(i));
        // value_or(0) pushes a placeholder when no id is given, so ids keeps one entry per message
        // sent.
        ids.push_back(room.link().lastMessageId().value_or(0));
    }
    // The 001 welcome is the line after which the queued messages start going out.
    connection.write(":srv 001 player :Welcome\r\n");

    std::vector<std::string> delivered;
    const auto deadline = loopback::Clock::now() + loopback::Patience;
    while (delivered.size() < Kept) {
        const auto line = connection.readLine(deadline);
        ASSERT_TRUE(line) << delivered.size() << " messages arrived";
        // Only private lines to caller count; the room's login and JOIN lines are skipped.
        // substr(15) drops the 15 characters of "PRIVMSG caller ", and each number goes without a
        // colon because it holds no blank.
        if (line->starts_with("PRIVMSG caller ")) delivered.push_back(line->substr(15));
    }
    std::vector<std::string> newest;
    // Sent - Kept + 1 = 6, so newest holds "6" to "105".
    for (int i = Sent - Kept + 1; i <= Sent; ++i) newest.push_back(std::to_string(i));
    EXPECT_EQ(delivered, newest);
    // The first id is among the five that were pushed out, and the last one must reach Written.
    EXPECT_EQ(settledState(room, ids.front()), MessageState::Dropped);
    EXPECT_EQ(settledState(room, ids.back()), MessageState::Written);
}

TEST(IrcRoomOverTls, JoinsWithAServerPasswordAndReadsTheChannel) {
    // Both the caller and the room must give the server's password to get in.
    Ngircd server({.tls = true, .password = "sesame", .certificateName = {}});
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    IrcTestClient caller(server.port(), "caller", "sesame");
    ASSERT_TRUE(caller.loggedIn());
    ASSERT_TRUE(caller.join("#bingo"));
    // %23 is the URL escape for #, so the path names #bingo; the ircs scheme with the TLS port
    // selects TLS, and the CA file lets the room verify the server's certificate.
    IrcRoomUnderTest room("ircs://127.0.0.1:" + QByteArray::number(server.tlsPort()) + "/%23bingo", "player");
    room.settings.set("WADAPI_IRC_PASSWORD", "sesame");
    room.settings.set("WADAPI_IRC_CA_FILE", server.certificateFile().toLocal8Bit());
    ASSERT_TRUE(room.start());
    ASSERT_TRUE(seesJoin(caller, "player"));

    caller.say("#bingo", " O - 75");

    EXPECT_TRUE(room.waitForLine("caller:  O - 75"));
}

}  // namespace
