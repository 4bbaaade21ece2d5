/*
 * Exercises BingoGameEditor::SelectBingoGame on a store of three records written in a temporary
 * folder. Selecting arms the required flags for each orientation, repaints the card with required
 * cells green, the others white and the centre red, and leaves the record loaded in the editor. A
 * twisted game's orientations come from its pattern and are previewed on the card one after
 * another for about a second each, pumping events through the FakeEventPump, whose onPump hook
 * lets a test watch the card or make a newer selection mid-preview. Positions outside the store
 * change nothing, and chooseItem selects through the editor's selector.
 */
#include "GridPictures.h"
#include "card/Card.h"
#include "games/BingoGameEditor.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"
#include "support/FakeEventPump.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace {

const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
// The centre and cell 1: every orientation puts cell 1 somewhere else.
const Grid<Colour> kCellOne = Picture({".....", "#....", "..#..", ".....", "....."});
const std::vector<CellIndex> kCellOneTurned = {1, 15, 23, 9, 21, 19, 3, 5};

// Tests judge what the card shows only through these mark colours.
std::set<CellIndex> cardRedCells(const Card& card) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (card.MarkColour(k) == colours::Red) cells.insert(k);
    return cells;
}

Grid<Colour> cardColours(const Card& card) {
    Grid<Colour> colours{};
    for (CellIndex k = 0; k < kCellCount; ++k) colours[k] = card.MarkColour(k);
    return colours;
}

class SelectBingoGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored grids 2 to 4 of the twisted game are deliberately stale: the
        // selection computes a twisted game's orientations from its pattern.
        const QList<BingoGameRecord> records = {
            {kCorners, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Corners"},
            {kCellOne, kCorners, kCorners, kCorners, true, "Twisted one"},
            {ClearedGrid(), ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Centre only"},
        };
        ASSERT_TRUE(SaveBingoStore(folder.path(), records).ok);
        card.ResetMarks();
        // A marked cell and a yellow cell before selecting, so the tests can see selection repaint
        // them; cells 7 and 8 are white in the expected grids.
        card.MarkCell(7);
        card.SetMarkColour(8, colours::Yellow);
    }

    TempFolder folder;
    Card card;
    FakeEventPump pump;
    // Declared last, so the folder, card and pump it takes are built first.
    BingoGameEditor editor{folder.path(), card, pump};
};

TEST_F(SelectBingoGame, UntwistedGameArmsItsPatternAndShowsItGreen) {
    editor.SelectBingoGame(0);

    EXPECT_EQ(RequiredCells(editor.requiredFlags()[0]), (std::set<CellIndex>{0, 4, 20, 24}));
    for (int o = 1; o < kOrientationCount; ++o) EXPECT_TRUE(editor.requiredFlags()[o].covered()) << o;
    Grid<Colour> expected = FilledGrid(colours::White);
    for (CellIndex k : {0, 4, 20, 24}) expected[k] = colours::Green;
    expected[kCentreCell] = colours::Red;
    EXPECT_EQ(cardColours(card), expected);
    // An untwisted selection has no preview and so never pumps events.
    EXPECT_EQ(pump.pumped, 0);
}

TEST_F(SelectBingoGame, LeavesTheRecordInTheEditor) {
    editor.SelectBingoGame(0);

    EXPECT_EQ(editor.name(), "Corners");
    EXPECT_EQ(editor.pattern(), kCorners);
    EXPECT_FALSE(editor.twisted());
    EXPECT_EQ(editor.orientations()[0], kCorners);
    // For an untwisted record the editor keeps the stored grids, cleared here.
    for (int o = 1; o < kOrientationCount; ++o) EXPECT_EQ(editor.orientations()[o], ClearedGrid()) << o;
    EXPECT_TRUE(editor.selectionArmed());
}

TEST_F(SelectBingoGame, TwistedGameArmsAllEightOrientationsFromItsPattern) {
    editor.SelectBingoGame(1);

    EXPECT_TRUE(editor.twisted());
    for (int o = 0; o < kOrientationCount; ++o) {
        EXPECT_EQ(RequiredCells(editor.requiredFlags()[o]), std::set<CellIndex>{kCellOneTurned[o]}) << o + 1;
    }
    EXPECT_EQ(editor.orientations(), ComputeOrientations(kCellOne, true));
}

TEST_F(SelectBingoGame, TwistedPreviewFlashesEachOrientationForASecond) {
    std::vector<std::set<CellIndex>> shown;
    bool showingThroughout = true;
    // Runs on each pump during the preview and records each new red set once, so eight entries
    // mean the orientations were shown one after another.
    pump.onPump = [&] {
        showingThroughout = showingThroughout && editor.previewShowing();
        const std::set<CellIndex> red = cardRedCells(card);
        if (shown.empty() || shown.back() != red) shown.push_back(red);
    };
    QSignalSpy showing(&editor, &BingoGameEditor::previewShowingChanged);

    editor.SelectBingoGame(1);

    ASSERT_EQ(shown.size(), 8u);
    for (int o = 0; o < kOrientationCount; ++o)
        EXPECT_EQ(shown[o], (std::set<CellIndex>{kCellOneTurned[o], kCentreCell})) << o + 1;
    EXPECT_TRUE(showingThroughout);
    // Eight orientations at a second each take at least 8 seconds of the fake clock.
    EXPECT_GE(pump.now, 8.0);
    Grid<Colour> whiteWithRedCentre = FilledGrid(colours::White);
    whiteWithRedCentre[kCentreCell] = colours::Red;
    // After the preview the card is white with a red centre; a twisted game's required cells are
    // not painted green.
    EXPECT_EQ(cardColours(card), whiteWithRedCentre);
    EXPECT_FALSE(editor.previewShowing());
    // previewShowingChanged fires exactly twice: true when the preview starts, false when it ends.
    ASSERT_EQ(showing.size(), 2);
    EXPECT_TRUE(showing[0][0].toBool());
    EXPECT_FALSE(showing[1][0].toBool());
}

TEST_F(SelectBingoGame, ANewerSelectionDuringThePreviewKeepsTheCard) {
    bool interrupted = false;
    // The first pump makes a newer selection inside the preview; the rest of the preview must
    // leave the card as that selection painted it.
    pump.onPump = [&] {
        if (interrupted) return;
        interrupted = true;
        editor.SelectBingoGame(0);
    };

    editor.SelectBingoGame(1);

    EXPECT_EQ(editor.name(), "Corners");
    EXPECT_EQ(RequiredCells(editor.requiredFlags()[0]), (std::set<CellIndex>{0, 4, 20, 24}));
    EXPECT_EQ(card.MarkColour(0), colours::Green);
    // Only the centre is red, so no later orientation of the twisted game was drawn over the
    // Corners card.
    EXPECT_EQ(cardRedCells(card), std::set<CellIndex>{kCentreCell});
    EXPECT_FALSE(editor.previewShowing());
}

TEST_F(SelectBingoGame, CentreOnlyPatternArmsNothing) {
    editor.SelectBingoGame(2);
    for (const CellFlags& flags : editor.requiredFlags()) EXPECT_TRUE(flags.covered());
    // No green cells either: the card shows only the red centre.
    EXPECT_EQ(cardRedCells(card), std::set<CellIndex>{kCentreCell});
}

TEST_F(SelectBingoGame, WornFlagsAreArmedAgain) {
    editor.SelectBingoGame(0);
    // Wipes orientation 1's flags as a check would; selecting again must arm them afresh.
    editor.requiredFlags()[0].required.fill(false);
    editor.SelectBingoGame(0);
    EXPECT_EQ(RequiredCells(editor.requiredFlags()[0]), (std::set<CellIndex>{0, 4, 20, 24}));
}

class SelectMissingBingoGame : public SelectBingoGame, public ::testing::WithParamInterface<int> {};

TEST_P(SelectMissingBingoGame, ChangesNothing) {
    editor.SelectBingoGame(0);
    card.MarkCell(7);
    const Grid<Colour> cardBefore = cardColours(card);
    const OrientationGrids gridsBefore = editor.orientations();
    // Cell 0 is cleared so the expected flags show whether the bad position re-armed them.
    editor.requiredFlags()[0].required[0] = false;  // worn by a check
    QSignalSpy flagsChanged(&editor, &BingoGameEditor::requiredFlagsChanged);

    editor.SelectBingoGame(GetParam());

    EXPECT_EQ(cardColours(card), cardBefore);
    EXPECT_EQ(editor.name(), "Corners");
    EXPECT_EQ(editor.orientations(), gridsBefore);
    EXPECT_EQ(RequiredCells(editor.requiredFlags()[0]), (std::set<CellIndex>{4, 20, 24}));
    // No requiredFlagsChanged is emitted either.
    EXPECT_EQ(flagsChanged.size(), 0);
}

// Below zero, one past the last record, and far beyond.
INSTANTIATE_TEST_SUITE_P(Positions, SelectMissingBingoGame, ::testing::Values(-1, 3, 1000));

TEST_F(SelectBingoGame, ChoosingInTheEditorsSelectorRemembersThePositionAndSelects) {
    editor.chooseItem(1);
    EXPECT_EQ(editor.chosenPosition(), 1);
    EXPECT_EQ(editor.selectorText(), "Twisted one");
    EXPECT_EQ(editor.name(), "Twisted one");
    EXPECT_TRUE(editor.twisted());
}

TEST_F(SelectBingoGame, ChoosingAMissingItemInTheEditorsSelectorDoesNothing) {
    editor.chooseItem(3);
    // A bad choice records no position, the selector keeps its placeholder text and nothing is
    // armed.
    EXPECT_FALSE(editor.chosenPosition().has_value());
    EXPECT_EQ(editor.selectorText(), "<Select One>");
    EXPECT_FALSE(editor.selectionArmed());
}

}  // namespace
