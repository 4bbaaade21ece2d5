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

namespace {

// A chat in which the host's games are interleaved with announcements by
// others, private lines and a host name inside someone else's line.
const QByteArray kContestedChat =
    "Host: *** Starting New Game ***\r\nHost:  B - 7 \r\n"
    "Imp: *** Starting New Game ***\r\nImp:  O - 70\r\n"
    "ESP from Host: *** Starting New Game ***\r\nHost:  G - 52\r\n"
    "Imp: Host: *** Starting New Game ***\r\nImp:  I - 22\r\n"
    "Hostess: *** Starting New Game ***\r\nHost:  N - 40";

// Where the text after a line ends (its CR LF and the next line's first
// character dropped, as every cut after an announcement does).
qsizetype cutAfterLine(const QByteArray& chat, const QByteArray& line) {
    return chat.indexOf(line) + line.size() + 3;
}

TEST(HostGameStart, IsAfterTheHostsLastAnnouncementWhateverOthersSay) {
    HostGameStarts starts;
    const ChatText contested = ChatText::standalone(kContestedChat);
    EXPECT_EQ(starts.startIn(contested, "Host"), cutAfterLine(kContestedChat, "ESP from Host: *** Starting New Game ***"));
    EXPECT_EQ(starts.startIn(contested, "Imp"), cutAfterLine(kContestedChat, "Imp: *** Starting New Game ***"));
    EXPECT_EQ(starts.startIn(contested, "Nobody"), -1);
    EXPECT_EQ(starts.startIn(ChatText::standalone("Pat: hi\r\nHost: *** Starting New Game ***"), "Host"), 40);
}

// The chat grows a character at a time, so the host's announcement is cut
// off at the end of the text at every point: reading on from the last text
// finds what a first reading of the same text finds.
TEST(HostGameStart, ReadOnAsTheChatGrowsIsTheSameAsReadAfresh) {
    HostGameStarts growing;
    const quint64 lineage = ChatText::newLineage();
    for (qsizetype size = 0; size <= kContestedChat.size(); ++size) {
        const QByteArrayView text = QByteArrayView(kContestedChat).first(size);
        HostGameStarts fresh;
        ASSERT_EQ(growing.startIn({text, lineage}, "Host"), fresh.startIn(ChatText::standalone(text), "Host"))
            << "at " << size;
    }
}

}  // namespace
