/*
 * Tests the wear-down checks: each check strikes from the required flags every cell that is marked
 * at that moment. A pattern or JackPot is won once all its required cells have been seen marked at
 * some check, not necessarily all together. Previews are not marks, and a cell marked and unmarked
 * between checks is never seen. Twisted patterns wear down all eight orientations, while untwisted
 * ones touch only the first.
 */
#include "card/Card.h"
#include "wincheck/WearDown.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Builds flags requiring just the listed cells; an empty list gives flags with nothing required.
CellFlags required(std::initializer_list<CellIndex> cells) {
    CellFlags flags;
    for (CellIndex i : cells) flags.required[i] = true;
    return flags;
}

class WearDownTest : public ::testing::Test {
protected:
    void SetUp() override { card.ResetMarks(); }
    void mark(std::initializer_list<CellIndex> cells) {
        for (CellIndex i : cells) card.MarkCell(i);
    }
    Card card;
};

TEST_F(WearDownTest, FourCornersLeaveOneCornerUntilItIsMarked) {
    OrientationFlags flags{};
    flags[0] = required({0, 4, 20, 24});
    mark({0, 4, 20});
    // Cell 24 is only previewed, so remaining still holds it.
    card.SetCellMark(24, Mark::Preview);  // a pattern preview is not a mark

    PatternCheck check = WearDownPattern(flags, false, card);
    EXPECT_EQ(check.remaining[0], required({24}));
    EXPECT_FALSE(check.won);

    mark({24});
    check = WearDownPattern(flags, false, card);
    EXPECT_EQ(check.remaining[0], CellFlags{});
    EXPECT_TRUE(check.won);
}

TEST_F(WearDownTest, ACellSeenMarkedStaysStruckAfterItIsUnmarked) {
    OrientationFlags flags{};
    flags[0] = required({0, 4, 20, 24});
    mark({0, 4, 20});
    // This check is expected to strike 0, 4 and 20 from flags in place. The reset that follows
    // cannot restore them, so marking 24 alone wins.
    WearDownPattern(flags, false, card);
    card.ResetMarks();

    mark({24});
    EXPECT_TRUE(WearDownPattern(flags, false, card).won);
}

TEST_F(WearDownTest, ACellMarkedAndUnmarkedBetweenChecksIsNotSeen) {
    CellFlags flags = required({3, 9});
    mark({3});
    card.UnmarkCell(3);
    mark({9});
    // Only cell 9 is marked when the check runs, so 3 stays required.
    const JackPotCheck check = WearDownJackPot(flags, card);
    EXPECT_EQ(check.remaining, required({3}));
    EXPECT_FALSE(check.won);
}

// Cell 1 as drawn lands on 15, 23, 9, 21, 19, 3 and 5 in orientations 2..8.
OrientationFlags cellOneInEveryOrientation() {
    OrientationFlags flags{};
    // Orientation o requires only cells[o], so marking one of these cells completes exactly one
    // orientation.
    const CellIndex cells[kOrientationCount] = {1, 15, 23, 9, 21, 19, 3, 5};
    for (int o = 0; o < kOrientationCount; ++o) flags[o] = required({cells[o]});
    return flags;
}

TEST_F(WearDownTest, TwistedIsWonByAnyOrientationWhileTheDrawnOneStillWaits) {
    OrientationFlags flags = cellOneInEveryOrientation();
    mark({15});
    // Marking 15 completes the second orientation. All eight are still examined, and the others
    // keep their single required cell.
    const PatternCheck check = WearDownPattern(flags, true, card);
    EXPECT_TRUE(check.won);
    EXPECT_EQ(check.examined, 8);
    EXPECT_EQ(check.remaining[0], required({1}));
    EXPECT_EQ(check.remaining[1], CellFlags{});
    for (int o = 2; o < kOrientationCount; ++o) EXPECT_EQ(check.remaining[o], flags[o]) << o + 1;
}

TEST_F(WearDownTest, UntwistedLeavesOrientationsTwoToEightAlone) {
    OrientationFlags flags = cellOneInEveryOrientation();
    const OrientationFlags before = flags;
    mark({15, 23, 9, 21, 19, 3, 5});

    // Untwisted looks only at orientation 0, whose cell 1 is unmarked. The other remaining entries
    // stay empty and their flags untouched, even though all their cells are marked.
    const PatternCheck check = WearDownPattern(flags, false, card);
    EXPECT_FALSE(check.won);
    EXPECT_EQ(check.examined, 1);
    EXPECT_EQ(check.remaining[0], required({1}));
    for (int o = 1; o < kOrientationCount; ++o) {
        EXPECT_EQ(check.remaining[o], CellFlags{});
        EXPECT_EQ(flags[o].required, before[o].required) << o + 1;
    }
}

TEST_F(WearDownTest, FlagsWithNothingRequiredWinAtTheFirstCheck) {
    // With nothing required, nothing is left, so both kinds are won at the first check.
    OrientationFlags flags{};
    EXPECT_TRUE(WearDownPattern(flags, false, card).won);
    CellFlags jackPot;
    EXPECT_TRUE(WearDownJackPot(jackPot, card).won);
}

TEST_F(WearDownTest, JackPotWearsDownAcrossChecks) {
    CellFlags flags = required({3, 9, 16});
    mark({3});
    EXPECT_EQ(WearDownJackPot(flags, card).remaining, required({9, 16}));
    // Unmarking 3 after it was struck does not bring it back.
    card.UnmarkCell(3);
    mark({9, 16});
    const JackPotCheck check = WearDownJackPot(flags, card);
    EXPECT_EQ(check.remaining, CellFlags{});
    EXPECT_TRUE(check.won);
}

}  // namespace
