#include "card/Card.h"

#include <gtest/gtest.h>

namespace {


TEST(Card, StartsWithZeroTextsSystemColourAndAMarkedFreeCentre) {
    Card card;
    EXPECT_EQ(card.CellNumber(0), "0");
    EXPECT_EQ(card.MarkColour(0), colours::SystemWindowBackground);
    EXPECT_EQ(card.CellNumber(kCentreCell), "FS");
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

struct MarkCase {
    const char* name;
    Colour colour;
    bool marked;
    Colour afterToggle;
};

class CardMarkTable : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CardMarkTable, OnlyRedCountsAndToggleFollowsTheColourRules) {
    Card card;
    card.SetMarkColour(3, GetParam().colour);
    EXPECT_EQ(card.IsMarked(3), GetParam().marked);
    card.ToggleMark(3);
    EXPECT_EQ(card.MarkColour(3), GetParam().afterToggle);
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CardMarkTable,
    ::testing::Values(MarkCase{"Red", colours::Red, true, colours::White},
                      MarkCase{"White", colours::White, false, colours::Red},
                      MarkCase{"Yellow", colours::Yellow, false, colours::Red},
                      MarkCase{"Green", colours::Green, false, colours::Red},
                      MarkCase{"SystemColour", colours::SystemWindowBackground, false, colours::White},
                      MarkCase{"OtherColour", 0x123456, false, colours::White}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(Card, ToggleOnTheCentreLeavesItRed) {
    Card card;
    card.ResetMarks();
    card.ToggleMark(kCentreCell);
    EXPECT_EQ(card.MarkColour(kCentreCell), colours::Red);
}

TEST(Card, MarkNumberMatchesExactTextsOnlyAndMarksEveryEqualCell) {
    Card card;
    card.ResetMarks();
    card.SetCellNumber(0, "07");
    card.SetCellNumber(1, "7");
    card.SetCellNumber(7, "07");
    card.MarkNumber("07");
    EXPECT_TRUE(card.IsMarked(0));
    EXPECT_FALSE(card.IsMarked(1));
    EXPECT_TRUE(card.IsMarked(7));
    card.MarkNumber("FS");  // a call never hits the free space's text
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
    EXPECT_EQ(card.MarkColour(4), colours::White);
    EXPECT_EQ(card.markedCount(), 1);
}

}  // namespace
