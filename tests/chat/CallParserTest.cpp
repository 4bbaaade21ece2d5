#include "chat/CallParser.h"
#include "chat/HostFinder.h"
#include "chat/ScriptedFeed.h"

#include "chat/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

// A card holding 07, 12, 16, 42, 52 and 70, and everything one poll needs.
class CallParsing : public ::testing::Test {
protected:
    CallParsing() {
        card.ResetMarks();
        card.SetCellNumber(0, "07");
        card.SetCellNumber(1, "12");
        card.SetCellNumber(5, "16");
        card.SetCellNumber(10, "42");
        card.SetCellNumber(15, "52");
        card.SetCellNumber(20, "70");
    }

    void Parse(const QString& text) {
        ParseCalls(
            text, feed, tokens, card, registry, [this] { marksAtRefresh << card.markedCount(); },
            digests);
    }

    // One poll as the program runs it: host detection, then the parser on
    // the transcript as host detection left it.
    void Poll(const QString& chat) {
        feed.chatText = chat;
        feed.ClearTranscript();
        feed.FetchAllText();
        QString host;
        FindHost(feed.Transcript(), feed, tokens, {}, host, digests);
        Parse(feed.Transcript());
    }

    ScriptedFeed feed;
    Tokenizer tokens;
    // Shared by every parse of a test, as in the program, so texts seen
    // before are replayed from their digest.
    TranscriptDigestCache digests;
    Card card;
    CallRegistry registry;
    QList<int> marksAtRefresh;
};

struct LineCase {
    const char* name;
    QString line;
    QStringList taken;
    const char* calledCount;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class OneLine : public CallParsing, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OneLine, TakesTheNumberTextsTheMarkersIntroduce) {
    Parse(GetParam().line);
    EXPECT_EQ(registry.CalledNumbers(), GetParam().taken);
    EXPECT_EQ(registry.CalledCount(), GetParam().calledCount);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLine,
    ::testing::Values(
        LineCase{"BDigitAndBlankGetsALeadingZero", "Host:  B - 7 ", {"07"}, "1"},
        LineCase{"BDigitBeforeMoreText", "Hostname:  B - 7 more", {"07"}, "1"},
        LineCase{"BDigitAtTheEndOfTheLineStaysOneCharacter", "Host:  B - 7", {"7"}, "0"},
        LineCase{"BDigitAndPunctuation", "Host:  B - 7!", {"7!"}, "0"},
        LineCase{"TwoDigits", "Host:  I - 16", {"16"}, "1"},
        LineCase{"NoLeadingZeroOutsideColumnB", "Host:  I - 6 ", {"6 "}, "0"},
        LineCase{"ColumnN", "Hostname:  N - 42", {"42"}, "1"},
        LineCase{"SecondMarkerWithoutItsColonIsNoCall", "Host:  B - 12 and  O - 70", {"12"}, "1"},
        LineCase{"EspFromLineIsACall", "ESP from Host:  O - 70 ", {"70"}, "1"},
        LineCase{"EspToLineIsACall", "ESP to Host:  G - 52", {"52"}, "1"},
        LineCase{"AnySpeakerCalls", "<system>:  G - 52", {"52"}, "1"},
        LineCase{"ColonBeforeTheMarkerTakesNoCall", "a:b:  B - 12", {}, "0"},
        LineCase{"MarkerLetterIsCaseSensitive", "Host:  b - 12", {}, "0"},
        LineCase{"AnnouncementIsNoCall", "Host: *** Starting New Game ***", {}, "0"},
        LineCase{"OneBlankAfterTheColonIsNoCall", "Host: B - 12", {}, "0"},
        LineCase{"SecondMarkerReadsFromTheFirstColon", "Host:  B - 1 Host:  O - 75",
                 {"01", "1 Host"}, "1"},
        LineCase{"ColonRightAfterTheMarker", "Host:  G - :5", {""}, "0"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(CallParsing, ANewNumberMarksTheCardTheBoardAndEveryCounter) {
    Parse("Host:  G - 52");
    EXPECT_TRUE(card.IsMarked(15));
    EXPECT_EQ(card.markedCount(), 2);
    EXPECT_EQ(registry.BoardColour(51), colours::Red);
    EXPECT_EQ(registry.CalledCount(), "1");
    EXPECT_EQ(registry.CalledCountShown(), "1");
    EXPECT_EQ(registry.NumbersLeft(), "74");
    EXPECT_EQ(registry.NumbersRemaining(), "74");
}

TEST_F(CallParsing, ANumberOffTheCardStillCountsAndPaintsTheBoard) {
    Parse("Host:  O - 75");
    EXPECT_EQ(card.markedCount(), 1);
    EXPECT_EQ(registry.BoardColour(74), colours::Red);
    EXPECT_EQ(registry.NumbersLeft(), "74");
}

TEST_F(CallParsing, TheSameTranscriptOverTenPollsCountsEachCallOnce) {
    const QString chat = "Host:  B - 7 \r\nPlayer: hi\r\nHost:  G - 52";
    for (int poll = 0; poll < 10; ++poll) Parse(chat);
    EXPECT_EQ(registry.CalledNumbers(), (QStringList{"07", "52"}));
    EXPECT_EQ(registry.CalledCount(), "2");
    EXPECT_EQ(registry.NumbersLeft(), "73");
}

TEST_F(CallParsing, TwoSpeakersCallingTheSameNumberCountOnce) {
    Parse("HostA:  G - 52\r\nHostB:  G - 52");
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"52"});
    EXPECT_EQ(registry.CalledCount(), "1");
}

TEST_F(CallParsing, ANumberOfThePreviousGameIsSkippedUntilTheCardIsCleared) {
    const QString twoGames = "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  I - 16\r\n"
                             "Host: *** Starting New Game ***\r\nHost:  B - 7 ";
    Poll("Host: *** Starting New Game ***\r\nHost:  B - 7 \r\nHost:  I - 16");
    Poll(twoGames);
    EXPECT_EQ(registry.CalledCount(), "2");

    // The same chat again, now read from its digest: the cleared registry
    // takes the current game's numbers anew.
    registry.clear();
    card.ResetMarks();
    Poll(twoGames);
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"07"});
    EXPECT_TRUE(card.IsMarked(0));
    EXPECT_FALSE(card.IsMarked(5));
}

TEST_F(CallParsing, AnEmptyLineEndsTheParseAndLeavesTheRestForTheNextReader) {
    Parse("Host:  B - 7 \r\n\r\nHost:  G - 52\r\nHost:  O - 70");
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"07"});
    EXPECT_EQ(tokens.Remainder(), u"Host:  G - 52\r\nHost:  O - 70");

    // A reader handed an empty text goes on from the shared remainder.
    Parse(QString());
    EXPECT_EQ(registry.CalledNumbers(), (QStringList{"07", "52", "70"}));
}

TEST_F(CallParsing, ReadsTheTextHandedInAndCutsTheFreshCopyOnce) {
    feed.SetTranscript("stale");
    feed.chatText = "Old:  G - 52\r\nHost: *** Starting New Game ***\r\nHost:  O - 70";
    Parse("Host:  B - 7 ");
    EXPECT_EQ(feed.transcriptAtFetch, QStringList{QString()});
    EXPECT_EQ(feed.Transcript(), "ost:  O - 70");
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"07"});
}

TEST_F(CallParsing, ParsesTheFeedsOwnTranscriptEvenThoughItIsClearedFirst) {
    feed.SetTranscript("Host:  B - 7 \r\nHost:  N - 42");
    feed.chatText = "Host:  O - 70";
    Parse(feed.Transcript());
    EXPECT_EQ(registry.CalledNumbers(), (QStringList{"07", "42"}));
}

TEST_F(CallParsing, ALeadingEmptyLineParsesNothingAndLeavesTheFreshCopyUncut) {
    feed.chatText = "Host: *** Starting New Game ***\r\nHost:  B - 7 ";
    Parse("\r\nHost:  B - 7 ");
    EXPECT_TRUE(registry.CalledNumbers().isEmpty());
    EXPECT_EQ(feed.Transcript(), feed.chatText);
    EXPECT_TRUE(marksAtRefresh.isEmpty());
}

TEST_F(CallParsing, OverlaysAreRefreshedWithEveryNewMarkInPlace) {
    Parse("Host:  B - 7 \r\nHost:  I - 16\r\nPlayer: nice");
    ASSERT_FALSE(marksAtRefresh.isEmpty());
    EXPECT_EQ(marksAtRefresh.last(), 3);
}

TEST_F(CallParsing, OverlaysAreRefreshedEvenWhenNoLineTookANumber) {
    card.MarkCell(24);  // a click since the last poll
    Parse("Player: hi");
    EXPECT_EQ(marksAtRefresh, QList<int>{2});
}

TEST_F(CallParsing, AHugeBinaryLineIsReadToItsEnd) {
    QString line(100000, QChar(0));
    for (int i = 0; i < line.size(); i += 3) line[i] = QChar(0xFFFF - i % 512);
    line += "Host:  G - 52";
    Parse(line);
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"52"});
}

}  // namespace
