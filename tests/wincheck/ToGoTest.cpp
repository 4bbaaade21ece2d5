// How far a card is from winning: the fewest unmarked cells that would win,
// over exactly the lines (or orientations) a game counts, and an exact-count
// game that was passed.

#include "card/Card.h"
#include "games/BuiltInGames.h"
#include "games/Orientations.h"
#include "wincheck/BuiltInGameRules.h"
#include "wincheck/LineTally.h"
#include "wincheck/ToGo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

std::vector<CellIndex> allBut(std::vector<CellIndex> left) {
    std::vector<CellIndex> cells;
    for (CellIndex c = 0; c < kCellCount; ++c)
        if (std::find(left.begin(), left.end(), c) == left.end()) cells.push_back(c);
    return cells;
}

void markOnly(Card& card, const std::vector<CellIndex>& cells) {
    for (CellIndex c = 0; c < kCellCount; ++c) card.UnmarkCell(c);
    for (CellIndex c : cells) card.MarkCell(c);
}

struct BuiltInCase {
    const char* game;
    std::vector<CellIndex> marked;  // the centre is marked only when listed
    ToGo::State state;
    int missing;
    QList<CellIndex> cells;  // the fewest set expected (empty: any cells)
};

void PrintTo(const BuiltInCase& c, std::ostream* os) {
    *os << c.game << " with " << c.marked.size() << " marked";
}

class BuiltInToGoTest : public ::testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInToGoTest, CountsTheFewestCellsTheRuleNeeds) {
    const BuiltInCase& c = GetParam();
    const BuiltInGame* game = FindBuiltInGame(QString::fromLatin1(c.game));
    ASSERT_NE(game, nullptr);
    Card card;
    markOnly(card, c.marked);

    const ToGo toGo = BuiltInToGo(*game, card);

    EXPECT_EQ(toGo.state, c.state);
    EXPECT_EQ(toGo.missing, c.missing);
    EXPECT_EQ(toGo.cells, c.cells);
}

using S = ToGo::State;

INSTANTIATE_TEST_SUITE_P(
    Rules, BuiltInToGoTest,
    ::testing::Values(
        // Through the centre the lines are cheapest: four cells (the first
        // such line in tally order, ColumnN).
        BuiltInCase{"1 Line", {12}, S::Missing, 4, {10, 11, 13, 14}},
        BuiltInCase{"1 Line", {12, 2, 7, 17}, S::Missing, 1, {22}},
        BuiltInCase{"1 Line", {12, 2, 7, 17, 22}, S::Missing, 0, {}},
        // A hard line misses the centre: Row3 needs one cell, a hard line four.
        BuiltInCase{"1 Line Hard", {12, 2, 7, 17}, S::Missing, 4, {0, 1, 3, 4}},
        // A complete Row3 wins no hard game.
        BuiltInCase{"1 Line Hard", {12, 2, 7, 17, 22, 20, 21, 23}, S::Missing, 1, {24}},
        // Two lines: the two cheapest together, where a shared cell counts once.
        // ColumnB and Row3 share cell 2: nine cells less the shared one.
        BuiltInCase{"2 Lines", {12}, S::Missing, 8, {0, 1, 2, 3, 4, 7, 17, 22}},
        BuiltInCase{"2 Lines", {12, 1, 2, 3, 4, 5, 10, 15, 20}, S::Missing, 1, {0}},
        // Three lines through the centre: Row3, ColumnN and a diagonal.
        BuiltInCase{"3 Lines", {12, 2, 7, 17, 22, 10, 11, 13, 14, 0, 6, 18}, S::Missing, 1, {24}},
        BuiltInCase{"2 Lines Hard", {0, 1, 2, 3, 4}, S::Missing, 4, {5, 10, 15, 20}},
        // Two columns and two rows crossing them: twenty cells less four shared.
        BuiltInCase{"4 Lines Hard", {}, S::Missing, 16,
                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 20, 21}},
        BuiltInCase{"2 Horizontal Lines", {12, 2, 7, 17, 22, 1, 6, 11, 16}, S::Missing, 1, {21}},
        // A complete column does not help a row game.
        BuiltInCase{"1 Horizontal Line", {0, 1, 2, 3, 4, 12}, S::Missing, 3, {7, 17, 22}},
        BuiltInCase{"3 Vertical Lines", {12, 10, 11, 13, 14, 0, 1, 2, 3, 4}, S::Missing, 5,
                    {5, 6, 7, 8, 9}},
        BuiltInCase{"1 Diagonal Line", {12, 0, 6, 20, 16, 8}, S::Missing, 1, {4}},
        // One Of Each: ColumnB, Row1 and the anti-diagonal meet at three
        // corners, which beats three lines through the centre (12).
        BuiltInCase{"One Of Each", {12}, S::Missing, 11, {0, 1, 2, 3, 4, 5, 8, 10, 15, 16, 20}},
        BuiltInCase{"One Of Each", allBut({24}), S::Missing, 0, {}},
        // The dozens count marks, any cells.
        BuiltInCase{"Bakers Dozen", {12, 0, 1}, S::Missing, 10, {}},
        BuiltInCase{"Bakers Dozen", allBut({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}), S::Missing, 0, {}},
        BuiltInCase{"Bakers Dozen", allBut({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}), S::CannotWin, 0, {}},
        BuiltInCase{"Double Dozen", allBut({0, 1}), S::Missing, 1, {}},
        BuiltInCase{"Double Dozen", allBut({}), S::CannotWin, 0, {}}));

// Nothing to go means the rule holds, and the rule holds only when nothing
// is to go, on every card a walk of marks passes through.
TEST(BuiltInToGo, NothingToGoExactlyWhenTheGameIsWon) {
    const CellIndex order[] = {12, 0, 24, 6, 18, 2, 7, 17, 22, 10, 11, 13, 14, 20, 16, 8, 4,
                               1, 3, 5, 9, 15, 19, 21, 23};
    for (const QString& name : BuiltInGameNames()) {
        const BuiltInGame* game = FindBuiltInGame(name);
        Card card;
        markOnly(card, {});
        for (CellIndex next : order) {
            card.MarkCell(next);
            const ToGo toGo = BuiltInToGo(*game, card);
            const bool won = BuiltInGameWon(*game, TallyLines(card));
            EXPECT_EQ(toGo.state == S::Missing && toGo.missing == 0, won)
                << name.toStdString() << " after marking " << next;
        }
    }
}

CellFlags required(std::vector<CellIndex> cells) {
    CellFlags flags;
    for (CellIndex c : cells) flags.required[c] = true;
    return flags;
}

TEST(PatternToGo, CountsRequiredCellsNotYetMarked) {
    Card card;
    markOnly(card, {0, 4});
    card.SetCellMark(20, Mark::Preview);  // a previewed cell is not a mark
    OrientationFlags flags{};
    flags[0] = required({0, 4, 20, 24});

    const ToGo toGo = PatternToGo(flags, false, card);

    EXPECT_EQ(toGo.state, S::Missing);
    EXPECT_EQ(toGo.missing, 2);
    EXPECT_EQ(toGo.cells, (QList<CellIndex>{20, 24}));
}

// Twisted: the fewest over all eight orientations; untwisted: the pattern as
// drawn alone, however close another orientation is.
TEST(PatternToGo, TwistedTakesTheClosestOrientation) {
    Card card;
    markOnly(card, {20, 21, 22, 23});
    OrientationFlags flags{};
    for (int o = 0; o < kOrientationCount; ++o) flags[o] = required({0, 1, 2, 3, 4});
    flags[3] = required({20, 21, 22, 23, 24});

    EXPECT_EQ(PatternToGo(flags, true, card).cells, QList<CellIndex>{24});
    EXPECT_EQ(PatternToGo(flags, false, card).missing, 5);
}

TEST(JackPotToGo, StruckOffCellsNoLongerCount) {
    Card card;
    markOnly(card, {});
    const CellFlags flags = required({3});  // cell 4 was struck off at an earlier check

    const ToGo toGo = JackPotToGo(flags, card);

    EXPECT_EQ(toGo.missing, 1);
    EXPECT_EQ(toGo.cells, QList<CellIndex>{3});
}

}  // namespace
