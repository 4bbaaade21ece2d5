/*
 * Checks how stored game records are armed for play. ArmBingoGame turns a bingo record into
 * required-cell flags and orientation grids for each of the eight orientations, and ArmJackPotGame
 * arms one flag set from its pattern. The tests read flags back through RequiredCells and draw
 * grids with Picture, so each expectation is a set of cell indices. An untwisted game keeps its
 * stored grids, while a twisted game's grids come only from ComputeOrientations on its pattern.
 */
#include "GridPictures.h"
#include "games/GamesInPlay.h"
#include "games/PatternGrids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
// The centre and cell 1: every orientation puts cell 1 somewhere else.
const Grid<Colour> kCellOne = Picture({".....", "#....", "..#..", ".....", "....."});
// Where cell 1 lands in orientations 1 to 8; cells count down each column, so a quarter turn
// clockwise takes column B, second row, to cell 15.
const std::vector<CellIndex> kCellOneTurned = {1, 15, 23, 9, 21, 19, 3, 5};

TEST(ArmBingoGame, UntwistedGameArmsItsPatternAndKeepsItsStoredGrids) {
    const Grid<Colour> stamp = Picture({"##...", "##...", "..#..", ".....", "....."});
    // Grid 2 is the stamp and grids 3 and 4 are cleared, so flags 2 arm the stamp's four cells
    // without the centre and later flags stay empty.
    const BingoGameInPlay game = ArmBingoGame({kCorners, stamp, ClearedGrid(), ClearedGrid(), false, "Corners"});

    EXPECT_EQ(game.name, "Corners");
    EXPECT_FALSE(game.twisted);
    EXPECT_FALSE(game.claimed);
    EXPECT_EQ(RequiredCells(game.requiredFlags[0]), (std::set<CellIndex>{0, 4, 20, 24}));
    EXPECT_EQ(RequiredCells(game.requiredFlags[1]), (std::set<CellIndex>{0, 1, 5, 6}));
    // These orientations require nothing, so each reports covered; the streamed number is
    // one-based.
    for (int o = 2; o < kOrientationCount; ++o) EXPECT_TRUE(game.requiredFlags[o].covered()) << o + 1;
    EXPECT_EQ(game.orientations[0], kCorners);
    EXPECT_EQ(game.orientations[1], stamp);
    // Orientations 5 to 8 have no stored grid in the record and come back cleared.
    for (int o = 4; o < kOrientationCount; ++o) EXPECT_EQ(game.orientations[o], ClearedGrid()) << o + 1;
}

// Stored grids 2 to 4 of a twisted game are deliberately stale: its
// orientations are computed from its pattern.
TEST(ArmBingoGame, TwistedGameArmsAllEightOrientationsFromItsPattern) {
    // If the three stale corner grids were used they would arm corners; the single expected cell
    // per orientation shows they are ignored.
    const BingoGameInPlay game = ArmBingoGame({kCellOne, kCorners, kCorners, kCorners, true, "Twisted one"});

    EXPECT_TRUE(game.twisted);
    for (int o = 0; o < kOrientationCount; ++o)
        EXPECT_EQ(RequiredCells(game.requiredFlags[o]), std::set<CellIndex>{kCellOneTurned[o]}) << o + 1;
    EXPECT_EQ(game.orientations, ComputeOrientations(kCellOne, true));
}

TEST(ArmBingoGame, CentreOnlyPatternArmsNothing) {
    // The cleared grid stands for a centre-only pattern; the centre is never armed, so no
    // orientation requires anything, twisted or not.
    const BingoGameInPlay game = ArmBingoGame({ClearedGrid(), ClearedGrid(), ClearedGrid(), ClearedGrid(), true, "C"});
    for (const CellFlags& flags : game.requiredFlags) EXPECT_TRUE(flags.covered());
}

TEST(ArmJackPotGame, ArmsTheRedCellsButTheCentre) {
    const Grid<Colour> frame = Picture({"#####", "#...#", "#.#.#", "#...#", "#####"});
    const JackPotGameInPlay game = ArmJackPotGame({"Frame", frame});

    std::set<CellIndex> required = RedCells(frame);
    // The frame's centre is red but is never required, so the expected set is the red cells less
    // kCentreCell.
    required.erase(kCentreCell);
    EXPECT_EQ(RequiredCells(game.requiredFlags), required);
    EXPECT_EQ(game.name, "Frame");
    EXPECT_EQ(game.pattern, frame);
    EXPECT_FALSE(game.claimed);
}

}  // namespace
