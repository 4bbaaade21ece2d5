// Start-up leaves the main window ready for a game: auto mode off, a fresh
// card with only the centre marked, the game names loaded, nothing selected;
// a chat library that will not start ends it.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"

#include <QFileInfo>

namespace {

TEST_F(SessionTest, StartUpLeavesAutoModeOffAndNothingSelected) {
    ASSERT_TRUE(session->startUp());

    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    EXPECT_EQ(values().bingoGameText, "<Select One>");
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_TRUE(values().stayOnTop);
    EXPECT_TRUE(values().host.isEmpty());
}

TEST_F(SessionTest, StartUpDealsAFreshCardWithOnlyTheCentreMarked) {
    ASSERT_TRUE(session->startUp());

    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
    EXPECT_EQ(numberAt(kCentreCell), "FS");
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (k == kCentreCell) continue;
        const int number = numberAt(k).toInt();
        EXPECT_EQ(numberAt(k).size(), 2) << k;
        EXPECT_EQ((number - 1) / 15, columnOf(k)) << k << " holds " << numberAt(k).toStdString();
        EXPECT_EQ(session->card().CellMark(k), Mark::Unmarked) << k;
    }
}

TEST_F(SessionTest, StartUpLoadsTheGameNamesAndEmptiesThePoolsAndCalls) {
    ASSERT_TRUE(session->startUp());

    EXPECT_EQ(values().bingoGameNames, (QStringList{"Corners", "Twisted B"}));
    EXPECT_EQ(values().jackPotGameNames, QStringList{"Low B"});
    for (int column = 0; column < 5; ++column) EXPECT_TRUE(session->pools().pool(column).isEmpty()) << column;
    EXPECT_TRUE(session->registry().CalledNumbers().isEmpty());
    EXPECT_EQ(session->registry().CalledCount(), 0);
    EXPECT_EQ(session->registry().NumbersLeft(), 75);
}

// The program shows its window between the two steps: the card is dealt and
// the selectors read "<Select One>" before any store is read.
TEST_F(SessionTest, StartUpInTwoStepsReadsTheStoresOnlyInTheSecond) {
    ASSERT_TRUE(session->startCardAndChatLink());

    EXPECT_TRUE(values().bingoGameNames.isEmpty());
    EXPECT_TRUE(values().jackPotGameNames.isEmpty());
    EXPECT_EQ(values().bingoGameText, "<Select One>");
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});

    session->fillGameSelectors();

    EXPECT_EQ(values().bingoGameNames, (QStringList{"Corners", "Twisted B"}));
    EXPECT_EQ(values().jackPotGameNames, QStringList{"Low B"});
    EXPECT_EQ(values().bingoGameText, "<Select One>");
}

TEST_F(SessionTest, StartUpKeepsTheLastRunsRecoveryFiles) {
    ASSERT_TRUE(session->startUp());

    EXPECT_FALSE(QFileInfo::exists(folder.file("Recover.bak")));
}

TEST_F(SessionTest, StartUpFailsWhenTheChatLibraryDoesNotStart) {
    chat.initResult = 1;

    EXPECT_FALSE(session->startUp());
    EXPECT_TRUE(values().bingoGameNames.isEmpty());
    EXPECT_FALSE(session->startCardAndChatLink());
}

}  // namespace
