/*
 * Tests Card's starting texts and marks, how each mark shade answers IsMarked and ToggleMark, that
 * MarkNumber matches cell texts exactly, and that ResetMarks keeps the texts. Across these, the
 * free centre stays marked.
 */
#include "card/Card.h"

#include <gtest/gtest.h>

namespace {


TEST(Card, StartsWithZeroTextsBlankCellsAndAMarkedFreeCentre) {
    Card card;
    EXPECT_EQ(card.CellNumber(0), "0");
    // A default cell is Blank, not Unmarked.
    EXPECT_EQ(card.CellMark(0), Mark::Blank);
    EXPECT_FALSE(card.IsMarked(0));
    EXPECT_EQ(card.CellNumber(kCentreCell), "FS");
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

struct MarkCase {
    const char* name;
    Mark mark;
    bool marked;
    Mark afterToggle;
};

class CardMarkTable : public ::testing::TestWithParam<MarkCase> {};

// Only Marked counts as marked. A toggle turns Marked and Blank into Unmarked and every other
// shade into Marked.
TEST_P(CardMarkTable, OnlyMarkedCountsAndAClickMarksEveryOtherShadeButBlank) {
    Card card;
    card.SetCellMark(3, GetParam().mark);
    EXPECT_EQ(card.IsMarked(3), GetParam().marked);
    card.ToggleMark(3);
    EXPECT_EQ(card.CellMark(3), GetParam().afterToggle);
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, CardMarkTable,
    ::testing::Values(MarkCase{"Marked", Mark::Marked, true, Mark::Unmarked},
                      MarkCase{"Unmarked", Mark::Unmarked, false, Mark::Marked},
                      MarkCase{"Highlighted", Mark::Highlighted, false, Mark::Marked},
                      MarkCase{"Preview", Mark::Preview, false, Mark::Marked},
                      MarkCase{"Blank", Mark::Blank, false, Mark::Unmarked}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(Card, ToggleOnTheCentreLeavesItMarked) {
    Card card;
    card.ResetMarks();
    // Even after a reset and a toggle, the centre reads as marked.
    card.ToggleMark(kCentreCell);
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

TEST(Card, MarkNumberMatchesExactTextsOnlyAndMarksEveryEqualCell) {
    Card card;
    card.ResetMarks();
    card.SetCellNumber(0, "07");
    card.SetCellNumber(1, "7");
    card.SetCellNumber(7, "07");
    // "7" does not match "07", while both cells holding "07" are marked.
    card.MarkNumber("07");
    EXPECT_TRUE(card.IsMarked(0));
    EXPECT_FALSE(card.IsMarked(1));
    EXPECT_TRUE(card.IsMarked(7));
    card.MarkNumber("FS");  // a call never hits the free space's text
    // Three means the two "07" cells plus the centre.
    EXPECT_EQ(card.markedCount(), 3);
}

TEST(Card, ResetMarksKeepsTextsIncludingAnUnusualCentre) {
    Card card;
    card.SetCellNumber(kCentreCell, "42");
    card.SetCellNumber(4, "13");
    card.MarkCell(4);
    card.ResetMarks();
    EXPECT_EQ(card.CellNumber(kCentreCell), "42");
    EXPECT_EQ(card.CellNumber(4), "13");
    EXPECT_EQ(card.CellMark(4), Mark::Unmarked);
    // The count of 1 is the centre alone, which stays marked even with the text "42".
    EXPECT_EQ(card.markedCount(), 1);
}

}  // namespace
