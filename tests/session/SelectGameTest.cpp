// Choosing the games to play: the selection arms the game being played from
// its store record, shows the record in its editor and previews a Bingo
// pattern on the card; a twisted game flashes its orientations one a second.

#include "SessionFixture.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "games/Orientations.h"

namespace {

// Collects the cells coloured Red, so an orientation grid can be compared with the card's marked
// cells.
std::set<CellIndex> redCells(const Grid<Colour>& grid) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (grid[k] == colours::Red) cells.insert(k);
    return cells;
}

class SelectGame : public RunningSession {
protected:
    // Cell 7 marked and cell 8 highlighted let each test see whether a selection wipes the card.
    void SetUp() override {
        RunningSession::SetUp();
        session->card().MarkCell(7);
        session->card().SetCellMark(8, Mark::Highlighted);
    }
};

// An untwisted game wipes both marks, sets its four corners to Preview at once and runs no timed
// preview; the game and its editor both take the Corners record.
TEST_F(SelectGame, UntwistedGameWipesTheCardAndPreviewsItsPattern) {
    session->pickBingoSelectorItem(kCornersGame);

    Grid<Mark> expected = unmarkedButTheCentre();
    for (CellIndex k : kCorners) expected[k] = Mark::Preview;
    EXPECT_EQ(marksOf(session->card()), expected);
    EXPECT_FALSE(session->previewShowing());
    ASSERT_TRUE(session->bingoGame());
    EXPECT_EQ(session->bingoGame()->name, "Corners");
    EXPECT_EQ(session->bingoEditor().name(), "Corners");
    EXPECT_EQ(session->bingoEditor().pattern(), patternOf(kCorners));
}

TEST_F(SelectGame, TwistedPreviewFlashesEachOrientationForASecond) {
    // The expected orientations are computed the same way the preview builds them, from column B
    // with twisting on.
    const OrientationGrids orientations = ComputeOrientations(patternOf(kColumnB), true);

    session->pickBingoSelectorItem(kTwistedGame);

    EXPECT_EQ(previewTimer().interval, BingoSession::PreviewStepMs);
    // Each step must show that orientation's red cells as marked; one fire moves on, and after the
    // last step the preview ends and the card is left wiped. Streaming o + 1 names the failing
    // step.
    for (int o = 0; o < kOrientationCount; ++o) {
        ASSERT_TRUE(session->previewShowing()) << o + 1;
        EXPECT_EQ(markedCells(), redCells(orientations[o])) << o + 1;
        previewTimer().fire();
    }
    EXPECT_FALSE(session->previewShowing());
    EXPECT_EQ(marksOf(session->card()), unmarkedButTheCentre());
    EXPECT_TRUE(session->bingoEditor().twisted());
}

TEST_F(SelectGame, ANewerSelectionDuringThePreviewTakesOverTheCard) {
    session->pickBingoSelectorItem(kTwistedGame);
    previewTimer().fire();

    // The newer pick stops the running preview, so Corners' Preview marks stand and only the
    // centre is marked.
    session->pickBingoSelectorItem(kCornersGame);

    EXPECT_FALSE(session->previewShowing());
    EXPECT_EQ(session->bingoGame()->name, "Corners");
    EXPECT_EQ(session->card().CellMark(0), Mark::Preview);
    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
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
    session->pickBingoSelectorItem(kCornersGame);
    session->card().MarkCell(7);
    const Grid<Mark> before = marksOf(session->card());

    // The store holds positions 0 and 1 only, so position 5 has no record: the card keeps its
    // marks and Corners, armed before, is no longer armed.
    session->SelectBingoGame(5);

    EXPECT_EQ(marksOf(session->card()), before);
    EXPECT_FALSE(session->bingoGame());
}

TEST_F(SelectGame, JackPotOnlyMarksTheCardCentre) {
    // The centre is unmarked first so the JackPot pick visibly re-marks it; every other mark,
    // including 7 and 8, must stay as it was.
    session->card().UnmarkCell(kCentreCell);
    Grid<Mark> expected = marksOf(session->card());
    expected[kCentreCell] = Mark::Marked;

    session->pickJackPotSelectorItem(kLowBJackPot);

    EXPECT_EQ(marksOf(session->card()), expected);
    ASSERT_TRUE(session->jackPotGame());
    EXPECT_EQ(session->jackPotGame()->name, "Low B");
    EXPECT_EQ(session->jackPotEditor().name(), "Low B");
}

TEST_F(SelectGame, JackPotOffDisarmsTheJackPot) {
    session->pickJackPotSelectorItem(kLowBJackPot);

    // Turning the JackPot off sets its selector back to "<Select One>" and leaves no JackPot game
    // armed.
    session->jackPotOff();

    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_FALSE(session->jackPotGame());
}

}  // namespace
