// The IRC line grammar, formatting-code removal and the code page on the
// wire, each as a table of lines as servers and clients really send them.

#include "IrcMessage.h"
#include "IrcText.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>

namespace wadapi {
namespace {

// source is empty for a line without a prefix; params hold the trailing parameter without its
// colon.
struct ParseCase {
    const char* line;
    const char* source;
    const char* command;
    std::vector<std::string> params;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.line; }

class ParseIrcLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIrcLine, TakesApartSourceCommandAndParameters) {
    // The result is empty for an unparsable line, so the row stops before it is dereferenced.
    const auto message = parseIrcLine(GetParam().line);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->source, GetParam().source);
    EXPECT_EQ(message->command, GetParam().command);
    EXPECT_EQ(message->params, GetParam().params);
}

// Tags before the prefix are skipped, runs of blanks between middle parameters count as one
// separator, and a trailing parameter is kept exactly, its blanks and any later colons included,
// or as an empty string after a bare colon.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseIrcLine,
    ::testing::Values(
        ParseCase{"PING :irc.example.net", "", "PING", {"irc.example.net"}},
        // The call format keeps its two blanks and the trailing one.
        ParseCase{":host!h@x PRIVMSG #bingo : B - 7 ", "host!h@x", "PRIVMSG", {"#bingo", " B - 7 "}},
        ParseCase{":srv 001 player :Welcome to IRC", "srv", "001", {"player", "Welcome to IRC"}},
        ParseCase{"@time=2024-01-01T00:00:00Z;id=1 :a!b@c NOTICE me :hi :)", "a!b@c", "NOTICE", {"me", "hi :)"}},
        ParseCase{":srv CAP * LS * :multi-prefix sasl", "srv", "CAP", {"*", "LS", "*", "multi-prefix sasl"}},
        ParseCase{":a!b@c PRIVMSG #bingo :", "a!b@c", "PRIVMSG", {"#bingo", ""}},
        ParseCase{":srv 353  me  =  #bingo :@a b", "srv", "353", {"me", "=", "#bingo", "@a b"}},
        ParseCase{"JOIN #bingo", "", "JOIN", {"#bingo"}}));

// A line that holds only a prefix or only tags has no command and parses to nothing.
TEST(ParseIrcLine, LineWithoutCommandIsNothing) {
    EXPECT_FALSE(parseIrcLine(""));
    EXPECT_FALSE(parseIrcLine(":irc.example.net"));
    EXPECT_FALSE(parseIrcLine("@tag=1"));
}

// Only a last parameter that is empty, holds a blank or starts with a colon gets the colon, so
// ":)" goes out as "::)"; every line ends in CR LF.
TEST(FormatIrcLine, PutsOnlyALastParameterThatNeedsItAfterAColon) {
    EXPECT_EQ(formatIrcLine("NICK", {"player"}), "NICK player\r\n");
    EXPECT_EQ(formatIrcLine("PRIVMSG", {"#bingo", "*** BINGO ***"}), "PRIVMSG #bingo :*** BINGO ***\r\n");
    EXPECT_EQ(formatIrcLine("PRIVMSG", {"host", ":)"}), "PRIVMSG host ::)\r\n");
    EXPECT_EQ(formatIrcLine("PRIVMSG", {"host", ""}), "PRIVMSG host :\r\n");
    EXPECT_EQ(formatIrcLine("CAP", {"LS", "302"}), "CAP LS 302\r\n");
}

// The nick is whatever precedes '!' or '@', and a server name stays whole; names compare with case
// folded, "[" matching "{" as in RFC 1459 case mapping.
TEST(IrcNames, NickOfSourceAndCaseFolding) {
    EXPECT_EQ(nickOfSource("Host!~h@example.net"), "Host");
    EXPECT_EQ(nickOfSource("Host@example.net"), "Host");
    EXPECT_EQ(nickOfSource("irc.example.net"), "irc.example.net");
    EXPECT_TRUE(sameIrcName("#Bingo", "#bINGO"));
    EXPECT_TRUE(sameIrcName("[Ann]", "{ann}"));
    EXPECT_FALSE(sameIrcName("#bingo", "#bingo2"));
}

// wire is the text as received, expected the text once converted.
struct TextCase {
    std::string wire;
    std::string expected;
};

// PrintToString escapes control bytes, so rows holding formatting codes get readable names.
void PrintTo(const TextCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.wire); }

class PlainText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlainText, RemovesFormattingCodes) { EXPECT_EQ(plainText(GetParam().wire), GetParam().expected); }

// Bold, italic, underline, strike, reverse, monospace and reset codes are dropped; a colour code
// takes at most two digits and a comma only with digits after it, so "\x03" "0475" leaves "75" and
// "\x03" "4,hi" leaves ",hi".
INSTANTIATE_TEST_SUITE_P(
    Codes, PlainText,
    ::testing::Values(TextCase{"\x02" "bold\x02 \x1D" "italic\x1D \x1F" "under\x1F \x1E" "gone\x1E", "bold italic under gone"},
                      TextCase{"\x03" "4red\x03 plain", "red plain"},
                      TextCase{"\x03" "04,12*** BINGO ***\x0F", "*** BINGO ***"},
                      // Only two digits belong to a colour: the third is text.
                      TextCase{"\x03" "0475", "75"},
                      // A comma without a digit after it is text.
                      TextCase{"\x03" "4,hi", ",hi"},
                      TextCase{"\x03" "12 B - 7 ", " B - 7 "},
                      TextCase{"\x04" "FF0000,00ff00red\x04", "red"},
                      // Fewer than six hex digits are no hex colour.
                      TextCase{"\x04" "FF00 x", "FF00 x"},
                      TextCase{"\x16" "rev\x11" "mono\x0F", "revmono"},
                      // Anything else that could end or cut a line is a blank.
                      TextCase{std::string("a\0b\tc\x7F" "d\x01", 8), "a b c d "}));

// A CTCP request starts with \x01; the closing \x01 may be missing, the argument may be absent,
// and text without the leading \x01 is no request.
TEST(ParseCtcp, ActionsAndOtherRequests) {
    const auto action = parseCtcp("\x01" "ACTION waves at everyone\x01");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->verb, "ACTION");
    EXPECT_EQ(action->argument, "waves at everyone");
    const auto unterminated = parseCtcp("\x01" "ACTION dances");
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->argument, "dances");
    const auto version = parseCtcp("\x01" "VERSION\x01");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->verb, "VERSION");
    EXPECT_FALSE(parseCtcp("plain text"));
}

class FromWire : public ::testing::TestWithParam<TextCase> {};

TEST_P(FromWire, GivesWindows1252) { EXPECT_EQ(windows1252FromWire(GetParam().wire), GetParam().expected); }

// Valid UTF-8 becomes code-page bytes; bytes that are not valid UTF-8 (Latin-1, overlong forms,
// surrogates, a sequence cut short) pass through unchanged; characters outside the code page
// become '?'.
INSTANTIATE_TEST_SUITE_P(
    Bytes, FromWire,
    ::testing::Values(TextCase{"B\xC2\xA1ngo 01", "B\xA1ngo 01"},
                      TextCase{"\xE2\x82\xAC 5 \xE2\x80\x99", "\x80 5 \x92"},  // euro sign, right quote
                      TextCase{"B\xA1ngo", "B\xA1ngo"},                        // Latin-1, not UTF-8
                      TextCase{"caf\xE9 ok", "caf\xE9 ok"},
                      TextCase{"it\x92s", "it\x92s"},                          // an 8-bit client's quote
                      TextCase{"\xE6\x97\xA5 \xF0\x9F\x8E\xB1", "? ?"},        // not in the code page
                      TextCase{"\xC0\xAF", "\xC0\xAF"},                        // overlong: two stray bytes
                      TextCase{"\xED\xA0\x80", "\xED\xA0\x80"},                // a lone surrogate
                      TextCase{"end \xC2", "end \xC2"}));                      // cut short

// 0x81 has no code-page character, so it goes out as U+0081, "\xC2\x81"; the loop then round-trips
// every byte from 0x20 to 0xFF.
TEST(ToWire, Windows1252BecomesUtf8) {
    EXPECT_EQ(utf8FromWindows1252("B\xA1ngo 01"), "B\xC2\xA1ngo 01");
    EXPECT_EQ(utf8FromWindows1252("\x80\x92\x81"), "\xE2\x82\xAC\xE2\x80\x99\xC2\x81");
    for (int byte = 0x20; byte < 0x100; ++byte) {
        // The cast fits bytes above 0x7F into a char before the round trip.
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(windows1252FromWire(utf8FromWindows1252(one)), one) << byte;
    }
}

}  // namespace
}  // namespace wadapi
