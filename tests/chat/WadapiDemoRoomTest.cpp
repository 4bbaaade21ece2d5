// The demo room a newcomer sees: a host who announces games and calls every
// number once in the chat format the parser reads, other players chatting,
// and answers to claims and registrations. WADAPI_PACE=0 makes each fetch one
// step of the room.

#include "support/WadapiTestRoom.h"
#include "textio/Windows1252.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <set>

namespace {

const QString Announcement = "DemoHost: *** Starting New Game ***";

class WadapiDemoRoom : public ::testing::Test {
protected:
    // With pace 0 each fetch is one step of the room; both settings must be made before
    // startedLink creates the link.
    void SetUp() override {
        settings.set("WADAPI_ROOM", "demo");
        settings.set("WADAPI_PACE", "0");
    }

    // Replaces any earlier link with a fresh ChatLink over the library from QUORVANE_RUNTIME_DIR.
    ChatLink& startedLink() {
        link = std::make_unique<ChatLink>(std::make_unique<WadapiLibrary>(QUORVANE_RUNTIME_DIR));
        EXPECT_TRUE(link->start());
        return *link;
    }

    // Needs startedLink first. After the fetches it decodes the whole transcript from Windows-1252
    // and splits it at CR LF.
    QStringList linesAfter(int fetches) {
        for (int i = 0; i < fetches; ++i) link->FetchAllText();
        return windows1252::decode(link->Transcript()).split("\r\n");
    }

    WadapiSettings settings;
    std::unique_ptr<ChatLink> link;
};

// The lines strictly between the first announcement and the next one.
QStringList firstGame(const QStringList& lines) {
    const qsizetype start = lines.indexOf(Announcement);
    const qsizetype end = lines.indexOf(Announcement, start + 1);
    return start < 0 || end < 0 ? QStringList() : lines.mid(start + 1, end - start - 1);
}

TEST_F(WadapiDemoRoom, TheFirstFetchShowsTheHostAnnouncingAGame) {
    startedLink();

    EXPECT_TRUE(linesAfter(1).contains(Announcement));
}

TEST_F(WadapiDemoRoom, AGameCallsEachNumberOnceInTheCallFormat) {
    startedLink();
    const QStringList game = firstGame(linesAfter(80));
    ASSERT_FALSE(game.isEmpty());

    // Two blanks follow the colon. A one-digit number is followed by a blank, as in "B - 7 ".
    const QRegularExpression call("^DemoHost:  ([BINGO]) - (\\d\\d|\\d )$");
    std::set<int> called;
    for (const QString& line : game) {
        const QRegularExpressionMatch match = call.match(line);
        if (!match.hasMatch()) continue;
        const int number = match.captured(2).trimmed().toInt();
        // The column is (number - 1) / 15: 52 gives 51 / 15 = 3, so 'G'; 75 gives 4, so 'O'.
        EXPECT_EQ(match.captured(1), QString("BINGO"[(number - 1) / 15])) << line.toStdString();
        EXPECT_TRUE(called.insert(number).second) << "called twice: " << number;
    }
    // 75 distinct numbers whose smallest is 1 and largest is 75 means exactly 1 to 75.
    EXPECT_EQ(called.size(), 75u);
    EXPECT_EQ(*called.begin(), 1);
    EXPECT_EQ(*called.rbegin(), 75);
}

TEST_F(WadapiDemoRoom, OtherPlayersChatWithoutEverCallingNumbers) {
    startedLink();
    const QStringList lines = linesAfter(400);

    // The negative lookahead keeps only lines that start neither with the host nor with
    // "<system>:".
    const QStringList chatter = lines.filter(QRegularExpression("^(?!DemoHost:|<system>:)"));
    EXPECT_GE(chatter.size(), 20);
    EXPECT_TRUE(chatter.filter(QRegularExpression(":  [BINGO] - ")).isEmpty());
}

TEST_F(WadapiDemoRoom, BingoClaimIsShownAnsweredAndFollowedByANewGame) {
    ChatLink& room = startedLink();
    // Ten fetches let a game get under way before the claim is sent.
    linesAfter(10);

    room.SendToUser("DemoHost", "*** BINGO ***");
    const QStringList lines = linesAfter(3);

    const qsizetype claim = lines.lastIndexOf("ESP to DemoHost: *** BINGO ***");
    ASSERT_GE(claim, 0);
    EXPECT_EQ(lines.value(claim + 1), "DemoHost: We have a winner! Well done!");
    EXPECT_GT(lines.lastIndexOf(Announcement), claim);
}

TEST_F(WadapiDemoRoom, RegistrationAndJackpotAreAnswered) {
    ChatLink& room = startedLink();
    // The short registration holds only five two-digit numbers; "0102030405" repeated five times
    // gives 50 digits, so 25 numbers.
    const QString registration = QString::fromUtf8("B¡ngo 0311071401");
    const QString whole = QString::fromUtf8("B¡ngo ") + QString("0102030405").repeated(5);

    room.SendToUser("DemoHost", registration);
    room.SendToUser("DemoHost", whole);
    room.SendToUser("DemoHost", "*** JACKPOT ***");
    const QStringList lines = linesAfter(1);

    const qsizetype registered = lines.indexOf("ESP to DemoHost: " + registration);
    ASSERT_GE(registered, 0);
    EXPECT_EQ(lines.value(registered + 1),
              "DemoHost: I could not read that card: it needs 25 two-digit numbers.");
    const qsizetype wholeRegistered = lines.indexOf("ESP to DemoHost: " + whole);
    ASSERT_GE(wholeRegistered, 0);
    EXPECT_EQ(lines.value(wholeRegistered + 1), "DemoHost: Thanks, your card is registered. Good luck!");
    const qsizetype jackpot = lines.indexOf("ESP to DemoHost: *** JACKPOT ***");
    ASSERT_GE(jackpot, 0);
    EXPECT_TRUE(lines.value(jackpot + 1).startsWith("DemoHost: ")) << lines.value(jackpot + 1).toStdString();
}

TEST_F(WadapiDemoRoom, LineBreaksInASentMessageCannotForgeChatLines) {
    ChatLink& room = startedLink();

    // Both the user and the message carry CR LF; the expected echo shows each one turned into two
    // blanks on a single line.
    room.SendToUser("Sunny\r\nMallory", "hi\r\nMallory: *** Starting New Game ***");
    const QStringList lines = linesAfter(1);

    EXPECT_TRUE(lines.filter(QRegularExpression("^Mallory")).isEmpty());
    EXPECT_TRUE(lines.contains("ESP to Sunny  Mallory: hi  Mallory: *** Starting New Game ***"));
}

TEST_F(WadapiDemoRoom, AtAHumanPaceFetchesInQuickSuccessionAddNoCalls) {
    // Overrides the pace of 0 set in SetUp, before the link starts.
    settings.set("WADAPI_PACE", "1000");
    startedLink();
    const QStringList first = linesAfter(1);

    EXPECT_EQ(linesAfter(20), first);
}

TEST_F(WadapiDemoRoom, ARoomLeftRunningKeepsOnlyTheLastFewGames) {
    startedLink();
    // 8000 fetches is about 100 games at 80 fetches each.
    const QStringList lines = linesAfter(100 * 80);

    EXPECT_LE(lines.count(Announcement), 3);
    EXPECT_LT(link->Transcript().size(), 30000);
}

// The demo room holds its lines in memory and can tell what it added since
// the last delivery: after the first fetch only the new bytes cross, and
// the transcript reads as the room's whole text would.
TEST_F(WadapiDemoRoom, LaterFetchesCarryOnlyTheNewBytes) {
    // The reference is taken before the library moves into the link; the link owns it from then
    // on, so the reference is good for as long as link lives.
    auto library = std::make_unique<WadapiCountingLibrary>();
    const WadapiCountingLibrary& counts = *library;
    link = std::make_unique<ChatLink>(std::move(library));
    ASSERT_TRUE(link->start());
    QByteArray before;
    for (int fetch = 0; fetch < 200; ++fetch) {
        // The transcript is cleared before every fetch, yet each must start with the one before,
        // so the whole text comes back even when only new bytes cross.
        link->ClearTranscript();
        ASSERT_EQ(link->FetchAllText(), LinkStatus::Done);
        ASSERT_TRUE(link->Transcript().startsWith(before)) << "fetch " << fetch;
        before = link->Transcript();
    }
    // One whole fetch at the start, then 199 calls for the text since the last delivery.
    EXPECT_EQ(counts.fetches, 1);
    EXPECT_EQ(counts.textSinceDelivered, 199);
    EXPECT_TRUE(windows1252::decode(before).split("\r\n").contains(Announcement));
}

// The file room is read afresh from its file and cannot tell: it is asked
// once, and every fetch after that takes the whole text.
TEST(WadapiFileRoomText, ARoomThatCannotTellIsAskedOnceThenFetchedWhole) {
    WadapiFileRoom room;
    room.writeTranscript("Host:  B - 7 ");
    ASSERT_TRUE(room.startLink());
    for (int fetch = 0; fetch < 3; ++fetch) EXPECT_EQ(room.fetch(), QString("Host:  B - 7 "));
    // The room was asked once whether it can tell what is new; all three fetches then took the
    // whole text.
    EXPECT_EQ(room.counts().textSinceAsks, 1);
    EXPECT_EQ(room.counts().fetches, 3);
}

}  // namespace
