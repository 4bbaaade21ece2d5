/*
 * Pins down ComputeOrientations. For a twisted pattern it returns eight grids: the pattern itself,
 * a quarter turn clockwise, a half turn, a quarter turn anticlockwise, the left-to-right mirror,
 * then the same three turns of the mirror, copying each colour unchanged; for an untwisted pattern
 * all eight are cleared. A parameterised suite follows one red cell through every orientation, and
 * the other tests compare whole grids drawn with Picture.
 */
#include "GridPictures.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"

#include <gtest/gtest.h>

namespace {

// The centre and cell 1 (column B, second row): each orientation moves cell 1
// to a different place.
struct WhereCellOneGoes {
    // One-based, as the instantiation lists them; the test subtracts one to index the grids.
    int orientation;
    CellIndex cell;
};

class OrientationOfCellOne : public ::testing::TestWithParam<WhereCellOneGoes> {};

TEST_P(OrientationOfCellOne, LandsWhereTheTurnOrMirrorTakesIt) {
    const Grid<Colour> pattern = Picture({".....", "#....", "..#..", ".....", "....."});
    const OrientationGrids grids = ComputeOrientations(pattern, true);
    // The centre maps to itself under every turn and mirror, so it is always among the red cells.
    EXPECT_EQ(RedCells(grids[GetParam().orientation - 1]), (std::set<CellIndex>{GetParam().cell, kCentreCell}));
}

// For example the mirror, orientation 5, moves column B to column O in the same row, so cell 1
// becomes cell 21.
INSTANTIATE_TEST_SUITE_P(Orientations, OrientationOfCellOne,
                         ::testing::Values(WhereCellOneGoes{1, 1}, WhereCellOneGoes{2, 15}, WhereCellOneGoes{3, 23},
                                           WhereCellOneGoes{4, 9}, WhereCellOneGoes{5, 21}, WhereCellOneGoes{6, 19},
                                           WhereCellOneGoes{7, 3}, WhereCellOneGoes{8, 5}));

const Grid<Colour> kLetterL = Picture({"#....", "#....", "#.#..", "#....", "#####"});

TEST(ComputeOrientations, TurnsAsDescribed) {
    const OrientationGrids grids = ComputeOrientations(kLetterL, true);
    EXPECT_EQ(grids[0], kLetterL);
    EXPECT_EQ(grids[1], Picture({"#####", "#....", "#.#..", "#....", "#...."}));  // a quarter clockwise
    EXPECT_EQ(grids[2], Picture({"#####", "....#", "..#.#", "....#", "....#"}));  // a half
    EXPECT_EQ(grids[3], Picture({"....#", "....#", "..#.#", "....#", "#####"}));  // a quarter anticlockwise
    EXPECT_EQ(grids[4], Picture({"....#", "....#", "..#.#", "....#", "#####"}));  // mirrored left to right
}

TEST(ComputeOrientations, LastThreeAreTheMirrorImageTurned) {
    const Grid<Colour> kite = Picture({"##...", "##...", "..#..", "...#.", "...s#"});
    const OrientationGrids grids = ComputeOrientations(kite, true);
    // Turning the mirror image again: its grids 2 to 4 must equal grids 6 to 8 of the kite, so
    // those are the three turns of the mirror in the same order.
    const OrientationGrids mirrorTurned = ComputeOrientations(grids[4], true);
    for (int o = 5; o < 8; ++o) EXPECT_EQ(grids[o], mirrorTurned[o - 4]) << "orientation " << o + 1;
}

TEST(ComputeOrientations, SymmetricPatternGivesEightEqualGrids) {
    const Grid<Colour> plus = Picture({"..#..", "..#..", "#####", "..#..", "..#.."});
    for (const Grid<Colour>& grid : ComputeOrientations(plus, true)) EXPECT_EQ(grid, plus);
}

TEST(ComputeOrientations, CopiesEveryColourUnchanged) {
    const Grid<Colour> pattern = Picture({"s....", ".....", "..#..", ".....", "....."});
    const OrientationGrids grids = ComputeOrientations(pattern, true);
    // The half turn takes cell 0 to cell 24, so the system colour arrives there unchanged and the
    // white from cell 24 lands in cell 0.
    EXPECT_EQ(grids[2][24], colours::SystemWindowBackground);
    EXPECT_EQ(grids[2][0], colours::White);
}

TEST(ComputeOrientations, NotTwistedClearsAllEight) {
    // When untwisted, the pattern is ignored and every grid is ClearedGrid.
    for (const Grid<Colour>& grid : ComputeOrientations(kLetterL, false)) EXPECT_EQ(grid, ClearedGrid());
}

}  // namespace
