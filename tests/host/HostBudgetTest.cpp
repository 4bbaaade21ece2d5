// What bounds the host's work: the answers per user, the players it keeps
// apart by nick changes and departures, and the pace flood control allows.

#include "host/AnswerBudget.h"
#include "host/PaceLimit.h"
#include "host/PlayerRoster.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Admission = AnswerBudget::Admission;

// kBurst questions at one instant are all answered. The next gets SlowDown once, and later ones
// are ignored until kQuiet, counted here from time zero where the slow-down was given.
TEST(AnswerBudget, AFlooderIsToldOnceThenIgnoredForAWhile) {
    AnswerBudget budget;
    for (int i = 0; i < AnswerBudget::kBurst; ++i) EXPECT_EQ(budget.admit("al", 0ms), Admission::Answer) << i;
    EXPECT_EQ(budget.admit("al", 0ms), Admission::SlowDown);
    EXPECT_EQ(budget.admit("al", 1ms), Admission::Ignore);
    EXPECT_EQ(budget.admit("al", AnswerBudget::kQuiet - 1ms), Admission::Ignore);
    // Others are not held up by the flooder.
    EXPECT_EQ(budget.admit("bo", 1ms), Admission::Answer);
    EXPECT_EQ(budget.admit("al", AnswerBudget::kQuiet), Admission::Answer);
}

TEST(AnswerBudget, SomeoneAskingAtAnEasyPaceIsAlwaysAnswered) {
    AnswerBudget budget;
    // One question per kRefill never drains the budget, even over fifty questions.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(budget.admit("al", i * AnswerBudget::kRefill), Admission::Answer) << i;
}

TEST(AnswerBudget, KeepsNoMoreUsersThanItsBound) {
    AnswerBudget budget;
    // Fills the table with kMostUsers distinct users at time zero; a new user is then ignored
    // rather than stored.
    for (int i = 0; i < AnswerBudget::kMostUsers; ++i) budget.admit(QString::number(i), 0ms);
    EXPECT_EQ(budget.admit("late", 1ms), Admission::Ignore);
    // Once the first ones have been quiet long enough, they make room.
    EXPECT_EQ(budget.admit("later", AnswerBudget::kRefill * AnswerBudget::kBurst), Admission::Answer);
}

TEST(PlayerRoster, ANickChangeKeepsThePlayerAndAFreedNickIsSomeoneNew) {
    PlayerRoster roster({});
    const auto al = roster.playerOf("Al");
    ASSERT_TRUE(al);
    // Nicks match without regard to case, so "AL" is the same player as "Al".
    EXPECT_EQ(roster.playerOf("AL"), al);
    EXPECT_EQ(roster.renamed("al", "Alan"), al);
    EXPECT_EQ(roster.playerOf("Alan"), al);
    // After the rename, "Al" is free again, and whoever takes it becomes a new player.
    const auto taker = roster.playerOf("Al");
    EXPECT_NE(taker, al);
    // left() returns the player who left, and the nick that player held then stands for someone
    // new.
    EXPECT_EQ(roster.left("alan"), al);
    EXPECT_NE(roster.playerOf("Alan"), al);
    // Renaming an unknown nick gives nullopt.
    EXPECT_EQ(roster.renamed("nobody", "x"), std::nullopt);
}

TEST(PlayerRoster, NicksCompareInTheServersCaseMapping) {
    PlayerRoster roster({});
    // Under the IRC case mapping the bracket pairs [ and {, ] and }, and ~ and ^ compare equal, so
    // these two nicks are one player.
    EXPECT_EQ(roster.playerOf("[al]~"), roster.playerOf("{AL}^"));
}

TEST(PlayerRoster, IsBounded) {
    PlayerRoster roster({});
    for (int i = 0; i < PlayerRoster::kMostPlayers; ++i) ASSERT_TRUE(roster.playerOf(QString::number(i)));
    EXPECT_EQ(roster.playerOf("late"), std::nullopt);
    // A departure frees a place, so the nick refused at the bound is accepted afterwards.
    roster.left("0");
    EXPECT_TRUE(roster.playerOf("late"));
}

TEST(PlayerRoster, ChannelOperatorsAndAdminsMayRunTheChannel) {
    // Admins are given to the constructor and match "boss" without regard to case.
    PlayerRoster roster({"Boss"});
    EXPECT_TRUE(roster.mayRunTheChannel("boss"));
    EXPECT_FALSE(roster.mayRunTheChannel("Op"));
    roster.setOperator("Op", true);
    EXPECT_TRUE(roster.mayRunTheChannel("op"));
    // Operator status follows the nick through a rename and leaves the old nick.
    roster.renamed("Op", "Op2");
    EXPECT_FALSE(roster.mayRunTheChannel("Op"));
    EXPECT_TRUE(roster.mayRunTheChannel("Op2"));
    roster.setOperator("Op2", false);
    EXPECT_FALSE(roster.mayRunTheChannel("Op2"));
    roster.setOperator("Op3", true);
    // forgetOperators drops every operator flag that was set.
    roster.forgetOperators();
    EXPECT_FALSE(roster.mayRunTheChannel("Op3"));
}

// A message rate for flood control, the pace to try with it, and whether that pace must be
// refused.
struct PaceCase {
    double rate;
    std::chrono::milliseconds pace;
    bool refused;
};

class PaceLimit : public ::testing::TestWithParam<PaceCase> {};

TEST_P(PaceLimit, RefusesAPaceFloodControlCannotKeepAndNamesOneItCan) {
    wadapi::IrcSettings irc;
    irc.messagesPerSecond = GetParam().rate;
    const QString problem = PaceProblem(GetParam().pace, irc);
    // An empty problem text means the pace is accepted.
    EXPECT_EQ(!problem.isEmpty(), GetParam().refused) << problem.toStdString();
    if (GetParam().refused) {
        // A refusal names FastestPace in seconds. With a rate of 0.5, 1999ms is refused and 2000ms
        // accepted.
        EXPECT_TRUE(problem.contains(QString("fastest pace that works is %1")
                                         .arg(static_cast<double>(FastestPace(irc).count()) / 1000.0)))
            << problem.toStdString();
        // The pace a refusal names must itself be accepted.
        EXPECT_TRUE(PaceProblem(FastestPace(irc), irc).isEmpty());
    }
}

// A rate of 0 accepts even a 10ms pace.
INSTANTIATE_TEST_SUITE_P(Rates, PaceLimit,
                         ::testing::Values(PaceCase{0.5, 1000ms, true}, PaceCase{0.5, 1999ms, true},
                                           PaceCase{0.5, 2000ms, false}, PaceCase{2, 500ms, false},
                                           PaceCase{3, 100ms, true}, PaceCase{0, 10ms, false}));

}  // namespace
