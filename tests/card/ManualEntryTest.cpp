/*
 * Tests the manual entry of card numbers through the column menus. A right-button release on a
 * cell opens that cell's column menu only when entry is allowed. Choosing an item swaps the cell's
 * number, hides the chosen item and shows the old number again. Closing the popup applies the
 * unmarking. ManualEntry holds the fixture's card and menus, so each test drives
 * rightButtonReleased, then chosen, then popupClosed on the same objects it inspects.
 */
#include "card/Card.h"
#include "card/CardGenerator.h"
#include "card/EntryMenus.h"
#include "card/ManualEntry.h"
#include "card/NumberPools.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

namespace {

// Always returns 0, so every draw takes the lowest number still free, which gives the fixed card
// described below.
class LowestNumber : public RandomSource {
public:
    int below(int) override { return 0; }
};

// A generated card whose numbers are known: B 01..05, I 16..20, N 31 32 FS
// 34 35, G 46..50, O 61..65; the menus offer the rest of each column.
class ManualEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        LowestNumber random;
        // SetUp runs after the members are built, so NewCard fills the same card and menus that
        // entry already refers to.
        NewCard(card, pools, menus, random);
    }

    void markEveryCell() {
        for (CellIndex i = 0; i < kCellCount; ++i) card.MarkCell(i);
    }

    Card card;
    NumberPools pools;
    EntryMenus menus;
    // Declared after card and menus so that both exist when entry binds to them, since members are
    // built in declaration order.
    ManualEntry entry{card, menus};
};

struct ReleaseCase {
    CellIndex cell;
    bool newCardEnabled;
    bool menusEnabled;
    // The column index rightButtonReleased should return, or nullopt when no menu may be popped.
    std::optional<int> column;
};

class ManualEntryRelease : public ManualEntryTest,
                           public ::testing::WithParamInterface<ReleaseCase> {};

// Every cell is marked first, so any stray unmarking by a later choice or close would show in
// markedCount.
TEST_P(ManualEntryRelease, PopsTheCellsColumnMenuOnlyWhenEntryIsAllowed) {
    const ReleaseCase& c = GetParam();
    menus.setAllEnabled(c.menusEnabled);
    markEveryCell();

    EXPECT_EQ(entry.rightButtonReleased(c.cell, c.newCardEnabled), c.column);

    if (!c.column) {
        // No entry started: a stray choice or close changes nothing.
        entry.chosen(15);
        entry.popupClosed();
        EXPECT_EQ(card.markedCount(), kCellCount);
        EXPECT_TRUE(menus.isVisible(0, 15));
    }
}

// Cells run five per column, so the expected column is the cell divided by 5: 19 gives 3 and 13
// gives 2; the centre, -1 and 25 open nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualEntryRelease,
    ::testing::Values(ReleaseCase{0, true, true, 0}, ReleaseCase{7, true, true, 1},
                      ReleaseCase{11, true, true, 2}, ReleaseCase{13, true, true, 2},
                      ReleaseCase{19, true, true, 3}, ReleaseCase{24, true, true, 4},
                      ReleaseCase{7, false, true, std::nullopt},
                      ReleaseCase{7, true, false, std::nullopt},
                      ReleaseCase{kCentreCell, true, true, std::nullopt},
                      ReleaseCase{-1, true, true, std::nullopt},
                      ReleaseCase{25, true, true, std::nullopt}));

// The centre is never given a menu, but a right click re-marks it only when the new-card flag is
// true.
TEST_F(ManualEntryTest, RightClickOnTheCentreMarksItAgainOnlyWhileNewCardIsEnabled) {
    card.UnmarkCell(kCentreCell);
    entry.rightButtonReleased(kCentreCell, false);
    EXPECT_FALSE(card.IsMarked(kCentreCell));
    entry.rightButtonReleased(kCentreCell, true);
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

TEST_F(ManualEntryTest, OffersTheVisibleItemsOfTheColumn) {
    entry.rightButtonReleased(2, true);
    // Column B holds 1..15 and the card holds 1..5, so items 6..15 remain visible.
    EXPECT_EQ(entry.offeredItems(0), QList<int>({6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(entry.offeredItems(2).size(), 11);  // "33" went to the centre
}

TEST_F(ManualEntryTest, ChoiceInColumnBSwapsTheNumberAndClearsEveryMark) {
    markEveryCell();
    ASSERT_EQ(entry.rightButtonReleased(2, true), 0);
    entry.chosen(7);
    entry.popupClosed();

    EXPECT_EQ(card.CellNumber(2), "07");
    EXPECT_FALSE(menus.isVisible(0, 7));
    EXPECT_TRUE(menus.isVisible(0, 3));  // "03" can be entered again
    // A choice in column B clears every mark except the centre's, which is why one cell stays
    // marked.
    EXPECT_EQ(card.markedCount(), 1);
    EXPECT_TRUE(card.IsMarked(kCentreCell));
}

TEST_F(ManualEntryTest, ChoiceInAnotherColumnUnmarksOnlyTheEditedCell) {
    markEveryCell();
    ASSERT_EQ(entry.rightButtonReleased(17, true), 3);
    entry.chosen(15);
    entry.popupClosed();

    // Items map to 15 × column + item, so item 15 in column 3 is 45 + 15 = 60.
    EXPECT_EQ(card.CellNumber(17), "60");
    // Cell 17 is the third cell of column 3 (cells 15..19 hold 46..50), so its old number 48 is
    // item 3, which is shown again.
    EXPECT_TRUE(menus.isVisible(3, 3));  // "48"
    EXPECT_FALSE(menus.isVisible(3, 15));
    EXPECT_FALSE(card.IsMarked(17));
    EXPECT_EQ(card.markedCount(), kCellCount - 1);
}

TEST_F(ManualEntryTest, DismissingTheMenuStillUnmarksTheCellButKeepsItsNumber) {
    card.MarkCell(8);
    ASSERT_EQ(entry.rightButtonReleased(8, true), 1);
    entry.popupClosed();
    EXPECT_FALSE(card.IsMarked(8));
    EXPECT_EQ(card.CellNumber(8), "19");
    EXPECT_EQ(entry.offeredItems(1).size(), 10);
}

TEST_F(ManualEntryTest, ReplacingATextThatIsNotInTheMenuGivesNothingBack) {
    // "0" matches no menu item, so nothing is shown again, while taking item 10 ("70") leaves 9 of
    // the 10 offered.
    card.SetCellNumber(21, "0");
    entry.rightButtonReleased(21, true);
    entry.chosen(10);
    entry.popupClosed();
    EXPECT_EQ(card.CellNumber(21), "70");
    EXPECT_EQ(entry.offeredItems(4).size(), 9);
}

TEST_F(ManualEntryTest, ANumberAlreadyOnALoadedCardIsNeitherOfferedNorTaken) {
    // A loaded card changes the numbers but not the menus, which still
    // offer "09".
    card.SetCellNumber(3, "09");
    entry.rightButtonReleased(1, true);
    EXPECT_FALSE(entry.offeredItems(0).contains(9));
    // Item 9 is rejected because "09" is already on the card, so cell 1 keeps "02"; a later valid
    // choice in the same entry still applies.
    entry.chosen(9);
    EXPECT_EQ(card.CellNumber(1), "02");
    entry.chosen(10);
    EXPECT_EQ(card.CellNumber(1), "10");
}

TEST_F(ManualEntryTest, HiddenOrOutOfRangeItemsAreIgnored) {
    entry.rightButtonReleased(6, true);
    // Items 0 and 16 are outside the 1..15 range, and item 1 is hidden; all three leave cell 6 at
    // "17" and item 2 hidden.
    for (int item : {1, 0, 16}) entry.chosen(item);  // item 1 "16" is on the card
    EXPECT_EQ(card.CellNumber(6), "17");
    EXPECT_FALSE(menus.isVisible(1, 2));
}

}  // namespace
