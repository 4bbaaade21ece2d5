// The IRC conversation without a network: logging in (password, SASL PLAIN,
// a nick in use), keeping the connection alive, and which server lines
// become chat lines for the program.

#include "IrcSession.h"

#include <gtest/gtest.h>

namespace wadapi {
namespace {

using Lines = std::vector<std::string>;

// Only the nick, the SASL password and the #bingo channel are set; callers add a server password
// or an alternative nick when a test needs one.
IrcLogin login(const std::string& nick, const std::string& saslPassword = {}) {
    IrcLogin login;
    login.nick = nick;
    login.saslPassword = saslPassword;
    login.channel = "#bingo";
    return login;
}

IrcSession loggedIn() {
    IrcSession session(login("player"));
    // The 001 welcome registers the session under the nick "player", so the tests that use it
    // start past the login.
    session.onLine(":srv 001 player :Welcome");
    return session;
}

TEST(IrcSession, OpensWithCapabilitiesNickAndUserAndAPasswordFirstWhenSet) {
    // Without any password the opening is the capability request, then NICK, then USER; PASS comes
    // first only when serverPassword is set.
    EXPECT_EQ(IrcSession(login("player")).opening(),
              Lines({"CAP LS 302\r\n", "NICK player\r\n", "USER player 0 * :Quorvane player\r\n"}));
    IrcLogin withServerPassword = login("player", "account-pw");
    withServerPassword.serverPassword = "oauth:abc";
    EXPECT_EQ(IrcSession(withServerPassword).opening().front(), "PASS oauth:abc\r\n");
    // The account's password goes by SASL alone, never as PASS.
    EXPECT_EQ(IrcSession(login("player", "account-pw")).opening().front(), "CAP LS 302\r\n");
}

TEST(IrcSession, WelcomeJoinsTheChannelUnderTheNickTheServerGave) {
    IrcSession session(login("player"));
    EXPECT_FALSE(session.registered());

    // The server names the nick "Player", which differs in case, and the session takes the
    // server's form.
    const auto reaction = session.onLine(":srv 001 Player :Welcome");

    EXPECT_TRUE(session.registered());
    EXPECT_EQ(session.nick(), "Player");
    EXPECT_EQ(reaction.replies, Lines({"JOIN #bingo\r\n"}));
}

struct NickCase {
    const char* name;
    IrcLogin login;
    const char* support;  // a 005 line before the refusals, or nullptr
    // The first nick is left out of tried, so only the replacement nicks are listed.
    Lines tried;          // after the first nick, in order; then the session stops
};

// Google Test finds this PrintTo by argument-dependent lookup and prints the case's name instead
// of its bytes in failure output.
void PrintTo(const NickCase& c, std::ostream* out) { *out << c.name; }

class RefusedNick : public ::testing::TestWithParam<NickCase> {};

TEST_P(RefusedNick, TriesAFewWithinNickLenThenStopsSayingWhy) {
    IrcSession session(GetParam().login);
    if (GetParam().support) session.onLine(GetParam().support);
    Lines tried;
    for (int refusal = 0; refusal < 10 && session.stopReason().empty(); ++refusal) {
        // Each refusal names the session's current nick, so every 433 answers the latest NICK
        // sent. The loop stops at the first non-empty stopReason, or after 10 refusals if there is
        // none.
        const auto reaction = session.onLine(":srv 433 * " + session.nick() + " :Nickname already in use");
        for (const std::string& reply : reaction.replies)
            if (reply.starts_with("NICK ")) tried.push_back(reply.substr(5, reply.size() - 7));
    }
    EXPECT_EQ(tried, GetParam().tried);
    EXPECT_NE(session.stopReason().find("nick refused"), std::string::npos) << session.stopReason();
    EXPECT_FALSE(session.registered());
}

IrcLogin withAlternative(const char* nick, const char* alternative) {
    IrcLogin l = login(nick);
    l.alternativeNick = alternative;
    return l;
}

// In every case the session gives up after the digit 3. "LuckyLouise" has 11 characters, so it is
// cut to 8 characters plus a one-character suffix to fit the default of 9. NICKLEN=5 cuts "player"
// to "play" plus a suffix. Starting from LuckyLou1 skips that candidate.
INSTANTIATE_TEST_SUITE_P(
    Nicks, RefusedNick,
    ::testing::Values(
        NickCase{"UnderscoreThenDigits", login("player"), nullptr, {"player_", "player1", "player2", "player3"}},
        NickCase{"AlternativeFirst", withAlternative("player", "Lou"), nullptr, {"Lou", "player1", "player2", "player3"}},
        // Nine characters while the server has not said its NICKLEN.
        NickCase{"LongNickCutToNine", login("LuckyLouise"), nullptr, {"LuckyLou_", "LuckyLou1", "LuckyLou2", "LuckyLou3"}},
        NickCase{"ServerNickLen", login("player"), ":srv 005 * NICKLEN=5 :are supported",
                 {"play_", "play1", "play2", "play3"}},
        // A candidate already tried is skipped, not sent twice.
        NickCase{"TriedNickSkipped", login("LuckyLou1"), nullptr, {"LuckyLou_", "LuckyLou2", "LuckyLou3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IrcSession, ErroneousNickIsRefusedLikeATakenOneAndAfterWelcomeChangesNothing) {
    // 432 takes the same path as 433: "LuckyLou12" has 10 characters and is cut to "LuckyLou_".
    IrcSession session(login("LuckyLou12"));
    EXPECT_EQ(session.onLine(":srv 432 * LuckyLou12 :Erroneous nickname").replies, Lines({"NICK LuckyLou_\r\n"}));
    session.onLine(":srv 001 LuckyLou_ :Welcome");

    // Once in, another 433 (a nick change of ours refused) changes nothing.
    EXPECT_TRUE(session.onLine(":srv 433 LuckyLou_ x :Nickname already in use").replies.empty());
    // The nick stays the one the welcome gave.
    EXPECT_EQ(session.nick(), "LuckyLou_");
}

TEST(IrcSession, PingIsAnsweredWithItsOwnTokenAndNoLineBreakOrNul) {
    IrcSession session(login("player"));
    // A token without a blank is answered without a colon, and a token with a blank gets one. The
    // CR and NUL are dropped, not turned into blanks, so "a\rQUIT\0b" comes back as "aQUITb" in
    // one line.
    EXPECT_EQ(session.onLine("PING :irc.example.net").replies, Lines({"PONG irc.example.net\r\n"}));
    EXPECT_EQ(session.onLine("PING :a b").replies, Lines({"PONG :a b\r\n"}));
    // The explicit length of 14 keeps the embedded NUL, which a plain C string would end at.
    EXPECT_EQ(session.onLine(std::string("PING :a\rQUIT\0b", 14)).replies, Lines({"PONG aQUITb\r\n"}));
}

TEST(IrcSession, SaslPlainWhenOfferedAndAPasswordIsSet) {
    IrcSession session(login("bob", "pw"));
    // The "*" after LS marks more capability lines to come, so the session holds its answer until
    // the last one.
    EXPECT_TRUE(session.onLine(":srv CAP * LS * :multi-prefix").replies.empty());  // more to come
    // SASL is requested only because the final line offers PLAIN and a password is set.
    EXPECT_EQ(session.onLine(":srv CAP * LS :sasl=PLAIN,EXTERNAL away-notify").replies, Lines({"CAP REQ sasl\r\n"}));
    EXPECT_EQ(session.onLine(":srv CAP * ACK :sasl").replies, Lines({"AUTHENTICATE PLAIN\r\n"}));
    // base64("bob\0bob\0pw")
    EXPECT_EQ(session.onLine("AUTHENTICATE +").replies, Lines({"AUTHENTICATE Ym9iAGJvYgBwdw==\r\n"}));
    EXPECT_EQ(session.onLine(":srv 903 bob :SASL authentication successful").replies, Lines({"CAP END\r\n"}));
}

TEST(IrcSession, SaslLongPayloadIsSentInPiecesEndedByAPlus) {
    // "ab\0ab\0" and 294 bytes make 300, or 400 base64 characters: one full
    // piece, then "+" to say nothing more follows.
    IrcSession session(login("ab", std::string(294, 'x')));
    session.onLine(":srv CAP * LS :sasl");
    session.onLine(":srv CAP * ACK :sasl");
    // The 400 base64 characters fill exactly one piece, so a second AUTHENTICATE carrying only "+"
    // must follow.
    const Lines replies = session.onLine("AUTHENTICATE +").replies;
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].size(), std::string("AUTHENTICATE \r\n").size() + 400);
    EXPECT_EQ(replies[1], "AUTHENTICATE +\r\n");
}

struct CapCase {
    const char* password;
    const char* offer;
    const char* reply;
};

class CapabilityEnd : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapabilityEnd, EndsNegotiationWithoutSasl) {
    // Each offer alone must end the negotiation with a single CAP END, because SASL is not
    // possible with that password or offer.
    IrcSession session(login("bob", GetParam().password));
    EXPECT_EQ(session.onLine(GetParam().offer).replies, Lines({GetParam().reply}));
}

INSTANTIATE_TEST_SUITE_P(
    Offers, CapabilityEnd,
    ::testing::Values(CapCase{"", ":srv CAP * LS :sasl multi-prefix", "CAP END\r\n"},        // no password
                      CapCase{"pw", ":srv CAP * LS :multi-prefix", "CAP END\r\n"},          // no SASL
                      CapCase{"pw", ":srv CAP * LS :sasl=EXTERNAL", "CAP END\r\n"}));       // no PLAIN

TEST(IrcSession, SaslEndsWhenRefusedOrFailed) {
    // The NAK needs only the LS before it, while the 904 failure comes after ACK and the
    // credentials. Both paths end with CAP END, so registration goes on without SASL.
    for (const char* answer : {":srv CAP * NAK :sasl", ":srv 904 bob :SASL authentication failed"}) {
        IrcSession session(login("bob", "pw"));
        session.onLine(":srv CAP * LS :sasl");
        if (std::string_view(answer).find("904") != std::string_view::npos) {
            session.onLine(":srv CAP * ACK :sasl");
            session.onLine("AUTHENTICATE +");
        }
        EXPECT_EQ(session.onLine(answer).replies, Lines({"CAP END\r\n"})) << answer;
    }
}

// Credentials go only in answer to the "+" that follows our own PLAIN.
TEST(IrcSession, AuthenticateNobodyAskedForGetsNoCredentials) {
    // None of these three states has sent AUTHENTICATE PLAIN: nothing yet, SASL offered but not
    // acknowledged, and no SASL offered.
    for (const char* before : {"", ":srv CAP * LS :sasl", ":srv CAP * LS :multi-prefix"}) {
        IrcSession session(login("bob", "pw"));
        if (*before) session.onLine(before);
        const auto reaction = session.onLine("AUTHENTICATE +");
        EXPECT_TRUE(reaction.replies.empty()) << before;
    }
    IrcSession session(login("bob", "pw"));
    session.onLine(":srv CAP * LS :sasl");
    session.onLine(":srv CAP * ACK :sasl");
    EXPECT_EQ(session.onLine("AUTHENTICATE +").replies.size(), 1u);
    // A second "+" after the credentials have been sent is not answered again.
    EXPECT_TRUE(session.onLine("AUTHENTICATE +").replies.empty()) << "credentials sent twice";
}

// A line short of what its command needs changes nothing and is said once.
class MalformedLine : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedLine, IsIgnoredAndSaidOnce) {
    IrcSession session = loggedIn();
    // The same bad line is fed twice: the first time gives one note and the second gives none. The
    // PRIVMSG afterwards shows the session still works.
    const auto first = session.onLine(GetParam());
    const auto second = session.onLine(GetParam());
    EXPECT_EQ(session.nick(), "player");
    EXPECT_TRUE(first.replies.empty());
    EXPECT_TRUE(first.chatLines.empty());
    EXPECT_EQ(first.notes.size(), 1u);
    EXPECT_TRUE(second.notes.empty());
    EXPECT_EQ(session.onLine(":Host!h@x PRIVMSG player :hi").chatLines, Lines({"ESP from Host: hi"}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    ::testing::Values(":player!p@x NICK", ":player!p@x NICK :", "PING", ":Host!h@x KICK #bingo",
                      ":Host!h@x PRIVMSG player", ":srv 001", ":srv 433", ":player!p@x JOIN", "AUTHENTICATE"));

struct ChatCase {
    const char* line;
    std::vector<std::string> chatLines;
};

void PrintTo(const ChatCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.line)); }

class ChatLines : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatLines, ShowWhatPeopleSayInTheProgramsShape) {
    IrcSession session = loggedIn();
    // loggedIn() means "player" is the session's own nick, so lines sent to it count as private.
    EXPECT_EQ(session.onLine(GetParam().line).chatLines, GetParam().chatLines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatLines,
    ::testing::Values(
        ChatCase{":Host!h@x PRIVMSG #bingo :*** Starting New Game ***", {"Host: *** Starting New Game ***"}},
        ChatCase{":Host!h@x PRIVMSG #Bingo : B - 7 ", {"Host:  B - 7 "}},
        // Servers drop trailing blanks; a call of one digit needs its blank.
        ChatCase{":Host!h@x PRIVMSG #bingo : B - 7", {"Host:  B - 7 "}},
        ChatCase{":Host!h@x PRIVMSG #bingo : B - 7 \x0F", {"Host:  B - 7 "}},
        ChatCase{":Host!h@x PRIVMSG #bingo : I - 17", {"Host:  I - 17"}},
        ChatCase{":Host!h@x PRIVMSG #bingo : B - 10", {"Host:  B - 10"}},
        ChatCase{":Host!h@x PRIVMSG player :Card registered", {"ESP from Host: Card registered"}},
        ChatCase{":Host!h@x PRIVMSG PLAYER :Card registered", {"ESP from Host: Card registered"}},
        ChatCase{":Host!h@x NOTICE #bingo :This game: 1 Line", {"Host: This game: 1 Line"}},
        ChatCase{":Host!h@x NOTICE player :You have no card", {"ESP from Host: You have no card"}},
        ChatCase{":Ann!a@x PRIVMSG #bingo :\x01" "ACTION dabs her card\x01", {"* Ann dabs her card"}},
        ChatCase{":Ann!a@x PRIVMSG player :\x01" "ACTION waves\x01", {"* Ann waves"}},
        ChatCase{":Ann!a@x PRIVMSG #bingo :\x02\x03" "4B\xC2\xA1ngo\x0F!", {"Ann: B\xA1ngo!"}},
        // Not shown: other CTCP requests, other channels, servers, joins,
        // parts, modes, numerics.
        ChatCase{":Ann!a@x PRIVMSG player :\x01" "VERSION\x01", {}},
        ChatCase{":Ann!a@x PRIVMSG #other :hello", {}},
        // A nick no server gives, whose control characters would read as
        // blanks: it must not pass for a private line of the host's.
        ChatCase{":ESP\x01" "from\x01" "Host!h@x PRIVMSG #bingo :*** BINGO ***", {}},
        ChatCase{":ESP\x1F" "to!h@x PRIVMSG #bingo :Host: *** BINGO ***", {}},
        ChatCase{":irc.example.net NOTICE player :*** Looking up your hostname", {}},
        ChatCase{":Ann!a@x JOIN #bingo", {}},
        ChatCase{":Ann!a@x PART #bingo :bye", {}},
        ChatCase{":Host!h@x MODE #bingo +m", {}},
        ChatCase{":srv 332 player #bingo :Bingo night", {}}));

TEST(IrcSession, OwnNickChangeIsFollowed) {
    IrcSession session = loggedIn();
    // After the session's own NICK change, lines sent to player2 count as private.
    session.onLine(":player!p@x NICK :player2");
    EXPECT_EQ(session.onLine(":Host!h@x PRIVMSG player2 :hi").chatLines, Lines({"ESP from Host: hi"}));
}

TEST(IrcSession, KickJoinsAgain) {
    IrcSession session = loggedIn();
    // Only a KICK of the session's own nick brings a JOIN; a kick of Ann gets no reply.
    EXPECT_EQ(session.onLine(":Host!h@x KICK #bingo player :out").replies, Lines({"JOIN #bingo\r\n"}));
    EXPECT_TRUE(session.onLine(":Host!h@x KICK #bingo Ann :out").replies.empty());
}

struct SentCase {
    const char* target;
    std::string text;
    const char* wire;      // the PRIVMSG line
    std::string chatLine;  // how it shows in our chat text
};

void PrintTo(const SentCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class OwnMessage : public ::testing::TestWithParam<SentCase> {};

TEST_P(OwnMessage, GoesOutAsOneLineAndShowsInTheProgramsShape) {
    // Both functions are static, so the wire form and the chat line come from the target and the
    // text alone, with no session.
    EXPECT_EQ(IrcSession::messageLines(GetParam().target, GetParam().text), Lines({GetParam().wire}));
    EXPECT_EQ(IrcSession::sentChatLine(GetParam().target, GetParam().text, "player"), GetParam().chatLine);
}

INSTANTIATE_TEST_SUITE_P(
    Sending, OwnMessage,
    ::testing::Values(
        SentCase{"Host", "B\xA1ngo 01 02", "PRIVMSG Host :B\xC2\xA1ngo 01 02\r\n", "ESP to Host: B\xA1ngo 01 02"},
        SentCase{"#bingo", "a\r\nQUIT\nb", "PRIVMSG #bingo :a  QUIT b\r\n", "player: a  QUIT b"},
        // Servers drop trailing blanks; a reset code after one keeps it.
        SentCase{"#bingo", " B - 7 ", "PRIVMSG #bingo : B - 7 \x0F\r\n", "player:  B - 7 "},
        SentCase{"#bingo", " G - 52", "PRIVMSG #bingo : G - 52\r\n", "player:  G - 52"},
        SentCase{"#bingo", "\x01" "ACTION dabs\x01", "PRIVMSG #bingo :\x01" "ACTION dabs\x01\r\n", "* player dabs"},
        SentCase{"Host", "\x01" "ACTION waves\x01", "PRIVMSG Host :\x01" "ACTION waves\x01\r\n", "* player waves"},
        // No other request and no control character goes out, not even
        // inside an action.
        SentCase{"Host", "\x01" "VERSION\x01", "PRIVMSG Host : VERSION \x0F\r\n", "ESP to Host:  VERSION "},
        SentCase{"Host", "\x01" "ACTION a\x01" "PING 1\x01", "PRIVMSG Host :\x01" "ACTION a PING 1\x01\r\n", "* player a PING 1"},
        SentCase{"Host", "\x01" "ACTIONS\x01", "PRIVMSG Host : ACTIONS \x0F\r\n", "ESP to Host:  ACTIONS "},
        SentCase{"Host", "\x02" "BINGO\x03" "4!", "PRIVMSG Host BINGO!\r\n", "ESP to Host: BINGO!"}));

TEST(IrcSessionSending, LongActionIsSplitIntoWholeActions) {
    const std::string body(700, 'a');
    // Seven hundred bytes do not fit in one 512-byte line, so the action is cut into two lines,
    // each a complete action.
    const Lines lines = IrcSession::messageLines("#bingo", "\x01" "ACTION " + body + "\x01");

    ASSERT_EQ(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        const std::string front = "PRIVMSG #bingo :\x01" "ACTION ", back = "\x01\r\n";
        ASSERT_LE(line.size(), 512u);
        ASSERT_EQ(line.rfind(front, 0), 0u) << line;
        ASSERT_TRUE(line.ends_with(back)) << line;
        // The pieces must join back into the body with nothing lost or added at the cut.
        joined += line.substr(front.size(), line.size() - front.size() - back.size());
    }
    EXPECT_EQ(joined, body);
}

TEST(IrcSessionSending, LongMessageIsSplitWithoutCuttingACharacterOrLosingText) {
    std::string text(399, 'x');
    // The UTF-8 form is two bytes, and 399 x's leave only one byte free under the 400-byte limit,
    // so the character opens the second line. Its 2 bytes plus the 500 y's take two more lines,
    // three in all.
    text += "\xA1";  // two bytes in UTF-8: would straddle the 400-byte limit
    text += std::string(500, 'y');

    const Lines lines = IrcSession::messageLines("Host", text);

    std::string joined;
    for (const std::string& line : lines) {
        const std::string prefix = "PRIVMSG Host ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u);
        ASSERT_LE(line.size(), 512u);
        std::string piece = line.substr(prefix.size(), line.size() - prefix.size() - 2);
        // A piece with no blank goes without a colon, so the colon is removed only when one is
        // present.
        if (!piece.empty() && piece.front() == ':') piece.erase(0, 1);
        joined += piece;
    }
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "PRIVMSG Host " + std::string(399, 'x') + "\r\n");
    EXPECT_EQ(joined, std::string(399, 'x') + "\xC2\xA1" + std::string(500, 'y'));
}

TEST(IrcSessionSending, TargetMustBeOneNameAndNothingMore) {
    // A target must be one non-empty name with no blank, tab, comma, line break or leading colon.
    for (const char* good : {"Host", "#bingo", "&local", "[Ann]"}) EXPECT_TRUE(IrcSession::isValidTarget(good)) << good;
    for (const char* bad : {"", "two words", "a,b", "Host\r\nQUIT", ":Host", "tab\there"})
        EXPECT_FALSE(IrcSession::isValidTarget(bad)) << bad;
}

}  // namespace
}  // namespace wadapi
