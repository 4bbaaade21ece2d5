/*
 * Tests how chat bytes become calls on the card and the board. ChatLinkDecoder turns the bytes
 * into a transcript, and ScanChat picks the current game's call texts. ParseCalls then feeds those
 * texts to CallRegistry and marks matching card cells. The fixture shares one decoder, digest
 * cache, card and registry across every parse in a test, so repeated or grown chats are read as
 * successive polls would read them. The parameterised suites check which text follows a marker,
 * and which lines count as the current game.
 */
#include "chat/CallParser.h"
#include "chat/ChatLinkDecoder.h"
#include "chat/TranscriptScan.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

// A card holding 07, 12, 16, 42, 52 and 70, and everything one poll needs.
// Each parse scans a chat text as a poll does and takes the calls it found.
class CallParsing : public ::testing::Test {
protected:
    CallParsing() {
        // Clears the marks before placing six known numbers in cells of different columns, so each
        // call can be traced to one cell.
        card.ResetMarks();
        card.SetCellNumber(0, "07");
        card.SetCellNumber(1, "12");
        card.SetCellNumber(5, "16");
        card.SetCellNumber(10, "42");
        card.SetCellNumber(15, "52");
        card.SetCellNumber(20, "70");
    }

    void Parse(const QByteArray& chat) {
        decoder.transcriptFor(chat);
        // Only the calls list of the scan result is used; the digest cache lets a chat already
        // scanned be replayed rather than read again.
        ParseCalls(ScanChat(decoder.text(), {}, digests).calls, card, registry);
    }

    // Shared by every parse of a test, as in the program, so a text seen
    // before is replayed from its digest and a grown one read on.
    ChatLinkDecoder decoder;
    TranscriptDigestCache digests;
    Card card;
    CallRegistry registry;
};

struct LineCase {
    const char* name;
    QByteArray line;
    QStringList taken;
    int calledCount;
};

// Prints only the case name, so gtest output does not dump the raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class OneLine : public CallParsing, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OneLine, TakesTheNumberTextsTheMarkersIntroduce) {
    Parse(GetParam().line);
    // Every taken text is recorded as written, even one that is no board number; only two-digit
    // texts from 01 to 75 raise calledCount.
    EXPECT_EQ(registry.CalledNumbers(), GetParam().taken);
    EXPECT_EQ(registry.CalledCount(), GetParam().calledCount);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLine,
    ::testing::Values(
        LineCase{"BDigitAndBlankGetsALeadingZero", "Host:  B - 7 ", {"07"}, 1},
        LineCase{"BDigitBeforeMoreText", "Hostname:  B - 7 more", {"07"}, 1},
        LineCase{"BDigitAtTheEndOfTheLineStaysOneCharacter", "Host:  B - 7", {"7"}, 0},
        LineCase{"BDigitAndPunctuation", "Host:  B - 7!", {"7!"}, 0},
        LineCase{"TwoDigits", "Host:  I - 16", {"16"}, 1},
        LineCase{"NoLeadingZeroOutsideColumnB", "Host:  I - 6 ", {"6 "}, 0},
        LineCase{"ColumnN", "Hostname:  N - 42", {"42"}, 1},
        LineCase{"SecondMarkerWithoutItsColonIsNoCall", "Host:  B - 12 and  O - 70", {"12"}, 1},
        LineCase{"EspFromLineIsACall", "ESP from Host:  O - 70 ", {"70"}, 1},
        LineCase{"EspToLineIsACall", "ESP to Host:  G - 52", {"52"}, 1},
        LineCase{"AnySpeakerCalls", "<system>:  G - 52", {"52"}, 1},
        LineCase{"ColonBeforeTheMarkerTakesNoCall", "a:b:  B - 12", {}, 0},
        LineCase{"MarkerLetterIsCaseSensitive", "Host:  b - 12", {}, 0},
        LineCase{"AnnouncementIsNoCall", "Host: *** Starting New Game ***", {}, 0},
        LineCase{"OneBlankAfterTheColonIsNoCall", "Host: B - 12", {}, 0},
        LineCase{"SecondMarkerReadsFromTheFirstColon", "Host:  B - 1 Host:  O - 75",
                 {"01", "1 Host"}, 1},
        LineCase{"ColonRightAfterTheMarker", "Host:  G - :5", {""}, 0},
        LineCase{"NumberTextInTheCodePage", "Host:  G - 5\x80", {"5\u20AC"}, 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The board label is indexed by number minus one, so 52 sits at 51, and one call leaves 75 - 1 =
// 74.
TEST_F(CallParsing, ANewNumberMarksTheCardTheBoardAndEveryCounter) {
    Parse("Host:  G - 52");
    EXPECT_TRUE(card.IsMarked(15));
    // The reset leaves one cell marked besides cell 15, as the off-card case below shows with a
    // count of 1.
    EXPECT_EQ(card.markedCount(), 2);
    EXPECT_EQ(registry.BoardMark(51), Mark::Marked);
    EXPECT_EQ(registry.CalledCount(), 1);
    EXPECT_EQ(registry.CalledCountShown(), 1);
    EXPECT_EQ(registry.NumbersLeft(), 74);
    EXPECT_EQ(registry.NumbersRemaining(), 74);
}

TEST_F(CallParsing, ANumberOffTheCardStillCountsAndPaintsTheBoard) {
    Parse("Host:  O - 75");
    EXPECT_EQ(card.markedCount(), 1);
    EXPECT_EQ(registry.BoardMark(74), Mark::Marked);
    EXPECT_EQ(registry.NumbersLeft(), 74);
}

TEST_F(CallParsing, TheSameTranscriptOverTenPollsCountsEachCallOnce) {
    const QByteArray chat = "Host:  B - 7 \r\nPlayer: hi\r\nHost:  G - 52";
    // Ten polls of the same chat must not step the counters again: two calls leave 75 - 2 = 73.
    for (int poll = 0; poll < 10; ++poll) Parse(chat);
    EXPECT_EQ(registry.CalledNumbers(), (QStringList{"07", "52"}));
    EXPECT_EQ(registry.CalledCount(), 2);
    EXPECT_EQ(registry.NumbersLeft(), 73);
}

TEST_F(CallParsing, TwoSpeakersCallingTheSameNumberCountOnce) {
    Parse("HostA:  G - 52\r\nHostB:  G - 52");
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"52"});
    EXPECT_EQ(registry.CalledCount(), 1);
}

TEST_F(CallParsing, ANumberOfThePreviousGameIsSkippedUntilTheCardIsCleared) {
    const QByteArray twoGames = "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  I - 16\r\n"
                             "Host: *** Starting New Game ***\r\nHost:  B - 7 ";
    Parse("Host: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  I - 16");
    // The grown chat's current game holds only "B - 7", already in the registry, so the count
    // stays at 2.
    Parse(twoGames);
    EXPECT_EQ(registry.CalledCount(), 2);

    // The same chat again, now read from its digest: the cleared registry
    // takes the current game's numbers anew.
    registry.clear();
    card.ResetMarks();
    // With the registry and marks cleared, only the last game's 07 is taken, so cell 0 is marked
    // and cell 5 (16) is not.
    Parse(twoGames);
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"07"});
    EXPECT_TRUE(card.IsMarked(0));
    EXPECT_FALSE(card.IsMarked(5));
}

struct GameCase {
    const char* name;
    QByteArray chat;
    QStringList calls;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class GameCalls : public ::testing::TestWithParam<GameCase> {};

// Only the lines after the last announcement belong to the current game.
TEST_P(GameCalls, AreTheCallsAfterTheLastAnnouncementUpToAnEmptyLine) {
    // A fresh cache per case means no earlier scan can be replayed, so each transcript is read in
    // full.
    TranscriptDigestCache digests;
    EXPECT_EQ(ScanChat(ChatText::standalone(GetParam().chat), {}, digests).calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, GameCalls,
    ::testing::Values(
        GameCase{"AfterTheLastHostsAnnouncement",
                 "HostA: *** Starting New Game ***\r\nHostA:  B - 7 \r\n"
                 "HostB: *** Starting New Game ***\r\nHostB:  G - 52",
                 {"52"}},
        GameCase{"SystemAnnouncementStillCuts",
                 "Old:  B - 7 \r\n<system>: *** Starting New Game ***\r\nHost:  G - 52", {"52"}},
        GameCase{"TwoBlanksStillCut", "HostB:  *** Starting New Game ***\r\nHostB:  G - 52", {"52"}},
        GameCase{"NoAnnouncementKeepsItWhole", "HostA:  B - 7 \r\nPlayer: hi", {"07"}},
        GameCase{"AnEmptyLineEndsTheGamesLines",
                 "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\n\r\nHost:  G - 52", {"07"}},
        GameCase{"ALeadingEmptyLineReadsNothing", "\r\nHost:  B - 7 ", {}},
        // With nothing after the last announcement, reading goes on after the
        // whole chat's first empty line, as the shared line loop does.
        GameCase{"AnnouncementLastReadsOnAfterTheFirstEmptyLine",
                 "Host:  B - 7 \r\n\r\nHost:  G - 52\r\nHost: *** Starting New Game ***\r\n", {"52"}}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST_F(CallParsing, AHugeBinaryLineIsReadToItsEnd) {
    QByteArray line(100000, '\0');
    // Every third byte is a high code-page byte and the rest are NUL. The first NUL lies within
    // the first five characters, so the decoder does not cut the text there and the call at the
    // end is still reached.
    for (int i = 0; i < line.size(); i += 3) line[i] = char(0x80 + i % 128);
    line += "Host:  G - 52";
    Parse(line);
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"52"});
}

}  // namespace
