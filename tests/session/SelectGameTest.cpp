// Choosing the games to play: the selection arms the game being played from
// its store record, shows the record in its editor and previews a Bingo
// pattern on the card; a twisted game flashes its orientations one a second.

#include "SessionFixture.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "games/Orientations.h"

namespace {

std::set<CellIndex> redCells(const Card& card) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (card.MarkColour(k) == colours::Red) cells.insert(k);
    return cells;
}

std::set<CellIndex> redCells(const Grid<Colour>& grid) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (grid[k] == colours::Red) cells.insert(k);
    return cells;
}

Grid<Colour> whiteWithRedCentre() {
    Grid<Colour> grid = FilledGrid(colours::White);
    grid[kCentreCell] = colours::Red;
    return grid;
}

class SelectGame : public RunningSession {
protected:
    void SetUp() override {
        RunningSession::SetUp();
        session->card().MarkCell(7);
        session->card().SetMarkColour(8, colours::Yellow);
    }
};

TEST_F(SelectGame, UntwistedGameWipesTheCardAndShowsItsPatternGreen) {
    session->chooseBingoGame(kCornersGame);

    Grid<Colour> expected = whiteWithRedCentre();
    for (CellIndex k : kCorners) expected[k] = colours::Green;
    EXPECT_EQ(coloursOf(session->card()), expected);
    EXPECT_FALSE(session->previewShowing());
    ASSERT_TRUE(session->bingoGame());
    EXPECT_EQ(session->bingoGame()->name, "Corners");
    EXPECT_EQ(session->bingoEditor().name(), "Corners");
    EXPECT_EQ(session->bingoEditor().pattern(), patternOf(kCorners));
}

TEST_F(SelectGame, TwistedPreviewFlashesEachOrientationForASecond) {
    const OrientationGrids orientations = ComputeOrientations(patternOf(kColumnB), true);

    session->chooseBingoGame(kTwistedGame);

    EXPECT_EQ(previewTimer().interval, BingoSession::PreviewStepMs);
    for (int o = 0; o < kOrientationCount; ++o) {
        ASSERT_TRUE(session->previewShowing()) << o + 1;
        EXPECT_EQ(redCells(session->card()), redCells(orientations[o])) << o + 1;
        previewTimer().fire();
    }
    EXPECT_FALSE(session->previewShowing());
    EXPECT_EQ(coloursOf(session->card()), whiteWithRedCentre());
    EXPECT_TRUE(session->bingoEditor().twisted());
}

TEST_F(SelectGame, ANewerSelectionDuringThePreviewTakesOverTheCard) {
    session->chooseBingoGame(kTwistedGame);
    previewTimer().fire();

    session->chooseBingoGame(kCornersGame);

    EXPECT_FALSE(session->previewShowing());
    EXPECT_EQ(session->bingoGame()->name, "Corners");
    EXPECT_EQ(session->card().MarkColour(0), colours::Green);
    EXPECT_EQ(redCells(session->card()), std::set<CellIndex>{kCentreCell});
}

TEST_F(SelectGame, ChoosingInTheEditorsOwnSelectorPlaysTheGame) {
    session->bingoEditor().chooseItem(kTwistedGame);

    ASSERT_TRUE(session->bingoGame());
    EXPECT_EQ(session->bingoGame()->name, "Twisted B");
    EXPECT_TRUE(session->previewShowing());
    EXPECT_EQ(session->bingoEditor().chosenPosition(), kTwistedGame);
}

// A name the editor no longer holds (added there, then discarded unsaved)
// selects nothing: the card stays and no game is armed under that name.
TEST_F(SelectGame, APositionWithoutARecordArmsNothing) {
    session->chooseBingoGame(kCornersGame);
    session->card().MarkCell(7);
    const Grid<Colour> before = coloursOf(session->card());

    session->SelectBingoGame(5);

    EXPECT_EQ(coloursOf(session->card()), before);
    EXPECT_FALSE(session->bingoGame());
}

TEST_F(SelectGame, JackPotOnlyTurnsTheCardCentreRed) {
    session->card().UnmarkCell(kCentreCell);
    Grid<Colour> expected = coloursOf(session->card());
    expected[kCentreCell] = colours::Red;

    session->chooseJackPotGame(kLowBJackPot);

    EXPECT_EQ(coloursOf(session->card()), expected);
    ASSERT_TRUE(session->jackPotGame());
    EXPECT_EQ(session->jackPotGame()->name, "Low B");
    EXPECT_EQ(session->jackPotEditor().name(), "Low B");
}

TEST_F(SelectGame, JackPotOffDisarmsTheJackPot) {
    session->chooseJackPotGame(kLowBJackPot);

    session->jackPotOff();

    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_FALSE(session->jackPotGame());
}

}  // namespace
