/*
 * Checks that selecting a stored jackpot pattern by its position arms that pattern on the editor
 * and changes the card only at its centre. The fixture saves a store holding one pattern, "Frame",
 * into a temporary folder. It then gives the card a mark at cell 0, a green colour at cell 6 and
 * an unmarked centre, and the editor is built over that folder and card.
 */
#include "GridPictures.h"
#include "card/Card.h"
#include "games/GameStore.h"
#include "games/JackPotGameEditor.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const Grid<Colour> kFrame = Picture({"#####", "#...#", "#.#.#", "#...#", "#####"});

class SelectJackPotGame : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends the fixture's setup, so no test body runs against a store that
        // was never saved.
        ASSERT_TRUE(SaveJackPotStore(folder.path(), {{"Frame", kFrame}}).ok);
        card.ResetMarks();
        card.MarkCell(0);
        card.SetMarkColour(6, colours::Green);
        card.UnmarkCell(kCentreCell);
    }

    Grid<Colour> cardColours() const {
        Grid<Colour> colours{};
        for (CellIndex k = 0; k < kCellCount; ++k) colours[k] = card.MarkColour(k);
        return colours;
    }

    TempFolder folder;
    Card card;
    // Declared after folder and card, so it is constructed only once both exist; members are built
    // in declaration order.
    JackPotGameEditor editor{folder.path(), card};
};

TEST_F(SelectJackPotGame, ArmsTheRedCellsButTheCentre) {
    editor.SelectJackPotGame(0);

    std::set<CellIndex> frame = RedCells(kFrame);
    // The expected set is every red cell of the pattern except the centre, which the editor must
    // not require.
    frame.erase(kCentreCell);
    EXPECT_EQ(RequiredCells(editor.requiredFlags()), frame);
    EXPECT_EQ(editor.pattern(), kFrame);
    EXPECT_EQ(editor.name(), "Frame");
    EXPECT_TRUE(editor.selectionArmed());
}

TEST_F(SelectJackPotGame, OnlyTurnsTheCardCentreRed) {
    Grid<Colour> expected = cardColours();
    // The only expected change is the centre turning red, although setup left it unmarked; cells 0
    // and 6 keep what setup gave them.
    expected[kCentreCell] = colours::Red;

    editor.SelectJackPotGame(0);

    EXPECT_EQ(cardColours(), expected);
}

TEST_F(SelectJackPotGame, MissingPositionChangesNothing) {
    const Grid<Colour> before = cardColours();
    // Position 1 lies past the single stored pattern.
    editor.SelectJackPotGame(1);
    EXPECT_EQ(cardColours(), before);
    EXPECT_TRUE(editor.requiredFlags().covered());
    EXPECT_EQ(editor.name(), QString());
    EXPECT_FALSE(editor.selectionArmed());
}

}  // namespace
