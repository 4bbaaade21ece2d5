// The host's verdict on a claim: the registered card marked with the game's
// calls and judged by the player's own built-in rules.

#include "HostTestCards.h"

#include "host/ClaimCheck.h"
#include "host/GameCatalogue.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ClaimCase {
    const char* name;
    const char* game;
    bool registered;
    QStringList called;
    ClaimVerdict verdict;
    int markedNow;  // marked cells with every call, free centre included
    int callsBefore = 0;  // the calls made before the card was registered
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }

class ClaimCheckTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(ClaimCheckTest, JudgesTheRegisteredCardByTheGamesRule) {
    const ClaimCase& c = GetParam();
    const auto game = GameCatalogue().find(c.game);
    ASSERT_TRUE(game);
    const CardNumbers card = standardCard();

    const ClaimCheck check = CheckClaim(*game, c.registered ? &card : nullptr, c.called, c.callsBefore);

    EXPECT_EQ(check.verdict, c.verdict);
    if (c.registered) {
        EXPECT_EQ(check.tally.MarkedCount, c.markedNow);
    }
}

const QStringList ColumnB = {"01", "02", "03", "04", "05"};
const QStringList MiddleRow = {"03", "18", "48", "63"};
// Twelve numbers of the card with no line among them.
const QStringList Twelve = {"01", "02", "03", "04", "16", "17", "18", "19", "31", "32", "46", "47"};

QStringList with(QStringList numbers, const QStringList& more) { return numbers + more; }

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimCheckTest,
    ::testing::Values(
        ClaimCase{"NoCardRegistered", "1 Line", false, ColumnB, ClaimVerdict::NoCard, 0},
        ClaimCase{"NotCompleteYet", "1 Line", true, {"03", "18", "48"}, ClaimVerdict::NotComplete, 4},
        ClaimCase{"LineThroughTheFreeCentre", "1 Line", true, MiddleRow, ClaimVerdict::Complete, 5},
        ClaimCase{"LineAmongNumbersOffTheCard", "1 Line", true, with({"70", "06"}, ColumnB),
                  ClaimVerdict::Complete, 6},
        ClaimCase{"OnlyNumbersOffTheCard", "1 Line", true, {"06", "07", "21", "70"},
                  ClaimVerdict::NotComplete, 1},
        ClaimCase{"RowClaimedForAColumnGame", "1 Vertical Line", true, MiddleRow,
                  ClaimVerdict::NotComplete, 5},
        ClaimCase{"CentreLineIsNotHard", "1 Line Hard", true, MiddleRow, ClaimVerdict::NotComplete, 5},
        ClaimCase{"HardLine", "1 Line Hard", true, ColumnB, ClaimVerdict::Complete, 6},
        ClaimCase{"TwoLinesNeedTwo", "2 Lines", true, ColumnB, ClaimVerdict::NotComplete, 6},
        ClaimCase{"TwoLinesSharingACorner", "2 Lines", true, with(ColumnB, {"16", "31", "46", "61"}),
                  ClaimVerdict::Complete, 10},
        ClaimCase{"BakersDozenExactly", "Bakers Dozen", true, Twelve, ClaimVerdict::Complete, 13},
        // The claim left the player at 13 marks; two more calls went out before it arrived.
        ClaimCase{"BakersDozenPassedBeforeTheClaimArrived", "Bakers Dozen", true,
                  with(Twelve, {"48", "62"}), ClaimVerdict::Complete, 15},
        ClaimCase{"BakersDozenOneShort", "Bakers Dozen", true, Twelve.mid(1), ClaimVerdict::NotComplete, 12},
        // A card registered during a game: only a call after it may complete it.
        ClaimCase{"LineCompleteBeforeRegistration", "1 Line", true, with(ColumnB, {"70"}),
                  ClaimVerdict::NotComplete, 6, 5},
        ClaimCase{"LineCompletedAfterRegistration", "1 Line", true, ColumnB, ClaimVerdict::Complete, 6, 4},
        ClaimCase{"DozenReachedBeforeRegistration", "Bakers Dozen", true, with(Twelve, {"48"}),
                  ClaimVerdict::NotComplete, 14, 12},
        ClaimCase{"DozenReachedAfterRegistration", "Bakers Dozen", true, with(Twelve, {"48"}),
                  ClaimVerdict::Complete, 14, 11},
        ClaimCase{"DoubleDozenAtTwentyFour", "Double Dozen", true,
                  {"01", "02", "03", "04", "05", "16", "17", "18", "19", "20", "31", "32",
                   "34", "35", "46", "47", "48", "49", "50", "61", "62", "63", "64"},
                  ClaimVerdict::Complete, 24}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
