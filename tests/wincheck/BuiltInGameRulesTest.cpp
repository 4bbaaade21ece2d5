#include "card/Card.h"
#include "games/BuiltInGames.h"
#include "wincheck/BuiltInGameRules.h"
#include "wincheck/LineTally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QStringList kAllNames{
    "Double Dozen",      "Bakers Dozen",       "1 Line",
    "2 Lines",           "3 Lines",            "4 Lines",
    "1 Line Hard",       "2 Lines Hard",       "3 Lines Hard",
    "4 Lines Hard",      "One Of Each",        "1 Horizontal Line",
    "2 Horizontal Lines", "3 Horizontal Lines", "4 Horizontal Lines",
    "1 Vertical Line",   "2 Vertical Lines",   "3 Vertical Lines",
    "4 Vertical Lines",  "1 Diagonal Line"};

// Marks the given cells and the centre, or with `allBut` every cell but them.
void markCard(Card& card, const std::vector<CellIndex>& cells, bool allBut = false) {
    card.ResetMarks();
    if (allBut)
        for (CellIndex i = 0; i < kCellCount; ++i) card.MarkCell(i);
    for (CellIndex i : cells) {
        if (allBut)
            card.UnmarkCell(i);
        else
            card.MarkCell(i);
    }
}

bool won(const QString& name, const LineTally& tally) {
    const BuiltInGame* game = FindBuiltInGame(name);
    return game && BuiltInGameWon(*game, tally);
}

TEST(BuiltInGames, KnowsTheTwentyNamesExactly) {
    for (const QString& name : kAllNames) {
        const BuiltInGame* game = FindBuiltInGame(name);
        ASSERT_NE(game, nullptr) << name.toStdString();
        EXPECT_EQ(QString::fromLatin1(game->name), name);
        EXPECT_TRUE(IsBuiltInGameName(name)) << name.toStdString();
    }
    for (const char* other : {"1 line", "1 Line ", "", "<Select One>", "2 Diagonal Lines", "Full Card"}) {
        EXPECT_EQ(FindBuiltInGame(other), nullptr) << other;
        EXPECT_FALSE(IsBuiltInGameName(other)) << other;
    }
    EXPECT_EQ(BuiltInGameNames().size(), kAllNames.size());
}

// Each counted rule: which tally field it reads and where it flips.
struct CountRule {
    const char* name;
    int LineTally::*count;
    int target;
    bool exact;
};

void PrintTo(const CountRule& rule, std::ostream* os) { *os << rule.name; }

class BuiltInCountRule : public ::testing::TestWithParam<CountRule> {};

LineTally tallyWith(int LineTally::*count, int value, int others) {
    LineTally t{others, others, others, true, true, true, others, others, others};
    t.*count = value;
    return t;
}

TEST_P(BuiltInCountRule, HoldsFromItsTargetOnAndReadsNoOtherField) {
    const CountRule& r = GetParam();
    EXPECT_TRUE(won(r.name, tallyWith(r.count, r.target, 0)));
    EXPECT_FALSE(won(r.name, tallyWith(r.count, r.target - 1, 25)));
    EXPECT_EQ(won(r.name, tallyWith(r.count, r.target + 1, 0)), !r.exact);
    EXPECT_EQ(won(r.name, tallyWith(r.count, 12, 0)), !r.exact);  // numeric, not textual
}

using T = LineTally;
INSTANTIATE_TEST_SUITE_P(
    Games, BuiltInCountRule,
    ::testing::Values(CountRule{"Double Dozen", &T::MarkedCount, 24, true},
                      CountRule{"Bakers Dozen", &T::MarkedCount, 13, true},
                      CountRule{"1 Line", &T::LineCount, 1, false},
                      CountRule{"2 Lines", &T::LineCount, 2, false},
                      CountRule{"3 Lines", &T::LineCount, 3, false},
                      CountRule{"4 Lines", &T::LineCount, 4, false},
                      CountRule{"1 Line Hard", &T::HardLineCount, 1, false},
                      CountRule{"2 Lines Hard", &T::HardLineCount, 2, false},
                      CountRule{"3 Lines Hard", &T::HardLineCount, 3, false},
                      CountRule{"4 Lines Hard", &T::HardLineCount, 4, false},
                      CountRule{"1 Horizontal Line", &T::HorizontalCount, 1, false},
                      CountRule{"2 Horizontal Lines", &T::HorizontalCount, 2, false},
                      CountRule{"3 Horizontal Lines", &T::HorizontalCount, 3, false},
                      CountRule{"4 Horizontal Lines", &T::HorizontalCount, 4, false},
                      CountRule{"1 Vertical Line", &T::VerticalCount, 1, false},
                      CountRule{"2 Vertical Lines", &T::VerticalCount, 2, false},
                      CountRule{"3 Vertical Lines", &T::VerticalCount, 3, false},
                      CountRule{"4 Vertical Lines", &T::VerticalCount, 4, false},
                      CountRule{"1 Diagonal Line", &T::DiagonalCount, 1, false}));

TEST(BuiltInGames, OneOfEachNeedsAColumnARowAndADiagonal) {
    LineTally t;
    t.VerticalDone = t.HorizontalDone = true;
    t.LineCount = t.VerticalCount = t.HorizontalCount = 5;
    EXPECT_FALSE(won("One Of Each", t));
    t.DiagonalDone = true;
    EXPECT_TRUE(won("One Of Each", t));
    t.HorizontalDone = false;
    EXPECT_FALSE(won("One Of Each", t));
}

// Whole cards through the tally to the games.
struct CardCase {
    const char* what;
    std::vector<CellIndex> cells;
    bool allBut;
    LineTally tally;
    std::vector<const char*> wins;
    std::vector<const char*> losses;
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.what; }

class TallyOfCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(TallyOfCard, CountsLinesAndMarksAndDecidesTheGames) {
    const CardCase& c = GetParam();
    Card card;
    markCard(card, c.cells, c.allBut);
    const LineTally tally = TallyLines(card);
    EXPECT_EQ(tally, c.tally) << "marked " << tally.MarkedCount << " lines " << tally.LineCount
                              << " hard " << tally.HardLineCount;
    for (const char* name : c.wins) EXPECT_TRUE(won(name, tally)) << name;
    for (const char* name : c.losses) EXPECT_FALSE(won(name, tally)) << name;
}

// MarkedCount, LineCount, HardLineCount, VerticalDone, HorizontalDone,
// DiagonalDone, VerticalCount, HorizontalCount, DiagonalCount
INSTANTIATE_TEST_SUITE_P(
    Cards, TallyOfCard,
    ::testing::Values(
        CardCase{"only the free centre", {}, false,
                 {1, 0, 0, false, false, false, 0, 0, 0}, {}, {}},
        CardCase{"Row3 by four numbers", {2, 7, 17, 22}, false,
                 {5, 1, 0, false, true, false, 0, 1, 0},
                 {"1 Line", "1 Horizontal Line"}, {"1 Line Hard", "2 Lines", "1 Vertical Line"}},
        CardCase{"ColumnB and Row1 through their shared corner",
                 {0, 1, 2, 3, 4, 5, 10, 15, 20}, false,
                 {10, 2, 2, true, true, false, 1, 1, 0},
                 {"2 Lines", "2 Lines Hard"}, {"3 Lines", "One Of Each"}},
        CardCase{"ColumnN, Row3 and Diagonal",
                 {10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24}, false,
                 {13, 3, 0, true, true, true, 1, 1, 1},
                 {"One Of Each", "3 Lines", "Bakers Dozen", "1 Diagonal Line"},
                 {"4 Lines", "1 Line Hard"}},
        CardCase{"every cell but the corner 0", {0}, true,
                 {24, 9, 6, true, true, true, 4, 4, 1},
                 {"Double Dozen", "4 Lines", "4 Vertical Lines", "4 Horizontal Lines"},
                 {"Bakers Dozen"}},
        CardCase{"the full card", {}, true,
                 {25, 12, 8, true, true, true, 5, 5, 2},
                 {"3 Lines", "4 Lines", "4 Lines Hard", "One Of Each"}, {"Double Dozen"}},
        CardCase{"fourteen marks, no line",
                 {0, 1, 2, 3, 5, 6, 7, 8, 15, 16, 19, 21, 23}, false,
                 {14, 0, 0, false, false, false, 0, 0, 0}, {}, {"Bakers Dozen", "1 Line"}}));

TEST(TallyOfCard, OnlyTheFreeCentreWinsNoBuiltInGame) {
    Card card;
    markCard(card, {});
    const LineTally tally = TallyLines(card);
    for (const QString& name : kAllNames) EXPECT_FALSE(won(name, tally)) << name.toStdString();
}

TEST(TallyOfCard, CountsOnlyMarkedCells) {
    Card card;
    markCard(card, {2, 7, 17});
    card.SetCellMark(22, Mark::Preview);
    card.SetCellMark(3, Mark::Highlighted);
    const LineTally tally = TallyLines(card);
    EXPECT_EQ(tally.MarkedCount, 4);
    EXPECT_EQ(tally.LineCount, 0);
}

}  // namespace
