#include "chat/TranscriptScan.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

namespace {

const QStringList kBPool = {"02", "05", "Abc"};

struct HostCase {
    const char* name;
    QByteArray text;
    QString host;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

class HostOf : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostOf, IsTheSpeakerOfTheLastAnnouncementThatCounts) {
    TranscriptDigestCache digests;
    const ChatScan scan = ScanChat(ChatText::standalone(GetParam().text), kBPool, digests);
    EXPECT_EQ(scan.host.value_or("Old"), GetParam().host);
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
        // The chat comes in Windows-1252; the name is shown decoded.
        HostCase{"NameInTheCodePage", "J\xF6rg \x80: *** Starting New Game ***", "Jörg €"},
        HostCase{"NoAnnouncement", "HostA:  B - 7 \r\nPlayer: hi", "Old"},
        HostCase{"NothingToRead", "", "Old"}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

TEST(FindHost, ALeadingEmptyLineFindsNothing) {
    TranscriptDigestCache digests;
    const ChatScan scan =
        ScanChat(ChatText::standalone("\r\nHostA: *** Starting New Game ***\r\nHostA:  B - 7 "), {}, digests);
    EXPECT_FALSE(scan.host);
    EXPECT_TRUE(scan.calls.isEmpty());
}

TEST(FindHost, ManyGamesInOneTranscriptEndWithTheLastHost) {
    QByteArray chat;
    for (int game = 0; game < 5000; ++game)
        chat += QStringLiteral("Host%1: *** Starting New Game ***\r\nHost%1:  B - 7 \r\n").arg(game).toLatin1();
    chat += "Last: *** Starting New Game ***\r\nLast:  G - 52";
    TranscriptDigestCache digests;
    const ChatScan scan = ScanChat(ChatText::standalone(chat), {}, digests);
    EXPECT_EQ(scan.host, "Last");
    EXPECT_EQ(scan.calls, QStringList{"52"});
}

}  // namespace

namespace {

// The session keeps one digest cache for the whole evening; the host it
// takes from an unchanged chat must follow the B pool as it changes.
TEST(FindHost, AnUnchangedChatFollowsTheBPoolThroughTheSessionsCache) {
    const ChatText chat = ChatText::standalone("05: *** Starting New Game ***\r\n05:  B - 7 ");
    TranscriptDigestCache cache;
    QStringList bPool = {QStringLiteral("05"), QStringLiteral("06")};

    EXPECT_FALSE(ScanChat(chat, bPool, cache).host);
    EXPECT_FALSE(ScanChat(chat, bPool, cache).host);
    bPool = {QStringLiteral("06")};  // a new card drew 05
    EXPECT_EQ(ScanChat(chat, bPool, cache).host, "05");
    EXPECT_EQ(ScanChat(chat, bPool, cache).host, "05");
}

}  // namespace
