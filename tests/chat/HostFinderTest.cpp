#include "chat/HostFinder.h"
#include "chat/ScriptedFeed.h"

#include "chat/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

const QStringList kBPool = {"02", "05", "Abc"};

struct HostCase {
    const char* name;
    QString text;
    QString host;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class HostOf : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostOf, IsTheSpeakerOfTheLastAnnouncementThatCounts) {
    ScriptedFeed feed;
    Tokenizer tokens;
    QString host = "Old";
    FindHost(GetParam().text, feed, tokens, kBPool, host);
    EXPECT_EQ(host, GetParam().host);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, HostOf,
    ::testing::Values(
        HostCase{"LastOfTwoHosts",
                 "HostA: *** Starting New Game ***\r\nHostA:  B - 7 \r\n"
                 "HostB: *** Starting New Game ***\r\nHostB:  G - 52",
                 "HostB"},
        HostCase{"EspFromPrefixIsNotPartOfTheName", "ESP from HostB: *** Starting New Game ***",
                 "HostB"},
        HostCase{"EspToPrefixIsNotPartOfTheName", "ESP to HostB: *** Starting New Game ***",
                 "HostB"},
        HostCase{"SystemIsNeverTheHost", "<system>: *** Starting New Game ***", "Old"},
        HostCase{"SystemAfterARealHost",
                 "HostB: *** Starting New Game ***\r\n<system>: *** Starting New Game ***",
                 "HostB"},
        HostCase{"EmptySpeaker", ": *** Starting New Game ***", ""},
        HostCase{"TwoBlanksAfterTheColonIsNoAnnouncement", "HostB:  *** Starting New Game ***",
                 "Old"},
        HostCase{"NameInTheBPool", "05: *** Starting New Game ***", "Old"},
        HostCase{"NameInTheBPoolComparedLowerCased", "ABC: *** Starting New Game ***", "Old"},
        HostCase{"NameStartingLikeAPoolNumber", "050: *** Starting New Game ***", "050"},
        HostCase{"ScanStopsAtTheFirstEmptyLine",
                 "HostA: *** Starting New Game ***\r\n\r\nHostB: *** Starting New Game ***",
                 "HostA"},
        HostCase{"NoAnnouncement", "HostA:  B - 7 \r\nPlayer: hi", "Old"},
        HostCase{"NothingToRead", "", "Old"}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    QString chat;
    QString left;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class FreshCopyCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(FreshCopyCut, KeepsWhatFollowsTheLastAnnouncement) {
    ScriptedFeed feed(GetParam().chat);
    Tokenizer tokens;
    QString host;
    FindHost(GetParam().chat, feed, tokens, {}, host);
    EXPECT_EQ(feed.Transcript(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, FreshCopyCut,
    ::testing::Values(
        CutCase{"AfterTheLastHostsAnnouncement",
                "HostA: *** Starting New Game ***\r\nHostA:  B - 7 \r\n"
                "HostB: *** Starting New Game ***\r\nHostB:  G - 52",
                "ostB:  G - 52"},
        CutCase{"SystemAnnouncementStillCuts",
                "Old:  B - 7 \r\n<system>: *** Starting New Game ***\r\nHost:  G - 52",
                "ost:  G - 52"},
        CutCase{"TwoBlanksStillCut", "HostB:  *** Starting New Game ***\r\nHostB:  G - 52",
                "ostB:  G - 52"},
        CutCase{"NoAnnouncementKeepsItWhole", "HostA:  B - 7 \r\nPlayer: hi",
                "HostA:  B - 7 \r\nPlayer: hi"}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(FindHost, TakesNamesFromTheTextHandedInAndCutsTheFreshCopy) {
    ScriptedFeed feed("HostA: *** Starting New Game ***\r\nHostA:  B - 7 ");
    feed.SetTranscript("stale");
    Tokenizer tokens;
    QString host;
    FindHost("HostB: *** Starting New Game ***", feed, tokens, {}, host);
    EXPECT_EQ(host, "HostB");
    EXPECT_EQ(feed.transcriptAtFetch, QStringList{QString()});
    EXPECT_EQ(feed.Transcript(), "ostA:  B - 7 ");
}

TEST(FindHost, ReadsTheFeedsOwnTranscriptEvenThoughItIsClearedFirst) {
    ScriptedFeed feed("Player: hi");
    feed.SetTranscript("HostB: *** Starting New Game ***");
    Tokenizer tokens;
    QString host;
    FindHost(feed.Transcript(), feed, tokens, {}, host);
    EXPECT_EQ(host, "HostB");
}

TEST(FindHost, ALeadingEmptyLineLeavesHostAndFreshCopyAsTheyAre) {
    const QString chat = "HostA: *** Starting New Game ***\r\nHostA:  B - 7 ";
    ScriptedFeed feed(chat);
    Tokenizer tokens;
    QString host = "Old";
    FindHost("\r\n" + chat, feed, tokens, {}, host);
    EXPECT_EQ(host, "Old");
    EXPECT_EQ(feed.Transcript(), chat);
}

TEST(FindHost, ManyGamesInOneTranscriptEndWithTheLastHost) {
    QString chat;
    for (int game = 0; game < 5000; ++game)
        chat += QStringLiteral("Host%1: *** Starting New Game ***\r\nHost%1:  B - 7 \r\n").arg(game);
    chat += "Last: *** Starting New Game ***\r\nLast:  G - 52";
    ScriptedFeed feed(chat);
    Tokenizer tokens;
    QString host;
    FindHost(chat, feed, tokens, {}, host);
    EXPECT_EQ(host, "Last");
    EXPECT_EQ(feed.Transcript(), "ast:  G - 52");
}

}  // namespace

namespace {

// The session keeps one digest cache for the whole evening; the host it
// takes from an unchanged chat must follow the B pool as it changes.
TEST(FindHost, AnUnchangedChatFollowsTheBPoolThroughTheSessionsCache) {
    const QString chat = QStringLiteral("05: *** Starting New Game ***\r\n05:  B - 7 ");
    ScriptedFeed feed(chat);
    Tokenizer tokens;
    TranscriptDigestCache cache;
    QString host = QStringLiteral("Before");
    QStringList bPool = {QStringLiteral("05"), QStringLiteral("06")};

    FindHost(chat, feed, tokens, bPool, host, cache);
    EXPECT_EQ(host, "Before");
    FindHost(chat, feed, tokens, bPool, host, cache);
    EXPECT_EQ(host, "Before");
    bPool = {QStringLiteral("06")};  // a new card drew 05
    FindHost(chat, feed, tokens, bPool, host, cache);
    EXPECT_EQ(host, "05");
    host = QStringLiteral("Typed");
    FindHost(chat, feed, tokens, bPool, host, cache);
    EXPECT_EQ(host, "05");
}

}  // namespace
