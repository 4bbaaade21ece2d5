/*
 * Tests CallRegistry, which records every called text and keeps a 75-label board with paired
 * counters. TakeNumber stores any text, but only a two-digit text from 01 to 75 marks a label,
 * steps the counters and emits their change signals. clear resets the texts, board and counters,
 * while ClearCalledNumbers forgets only the texts. QSignalSpy checks how many change signals each
 * step emits.
 */
#include "chat/CallRegistry.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

namespace {

// Counts the labels in the Marked state, so a test can check that exactly one label changed.
int MarkedLabels(const CallRegistry& registry) {
    int marked = 0;
    for (int i = 0; i < CallRegistry::kBoardSize; ++i)
        marked += registry.BoardMark(i) == Mark::Marked ? 1 : 0;
    return marked;
}

// Each counter has a shown twin, and both pairs are expected to agree unless a count was restored.
void ExpectCounters(const CallRegistry& registry, int called, int left) {
    EXPECT_EQ(registry.CalledCount(), called);
    EXPECT_EQ(registry.CalledCountShown(), called);
    EXPECT_EQ(registry.NumbersLeft(), left);
    EXPECT_EQ(registry.NumbersRemaining(), left);
}

TEST(CallRegistry, StartsEmptyWithFullCountersAndABlankBoard) {
    CallRegistry registry;
    EXPECT_TRUE(registry.CalledNumbers().isEmpty());
    ExpectCounters(registry, 0, 75);
    for (int i = 0; i < CallRegistry::kBoardSize; ++i)
        EXPECT_EQ(registry.BoardMark(i), Mark::Blank);
    // Captions are two digits with a leading zero, index 0 being "01" and index 74 being "75".
    EXPECT_EQ(CallRegistry::BoardCaption(0), "01");
    EXPECT_EQ(CallRegistry::BoardCaption(74), "75");
}

TEST(CallRegistry, ABoardNumberMarksItsLabelAndStepsEveryCounterOnce) {
    CallRegistry registry;
    QSignalSpy board(&registry, &CallRegistry::boardMarkChanged);
    QSignalSpy count(&registry, &CallRegistry::calledCountChanged);
    QSignalSpy remaining(&registry, &CallRegistry::numbersRemainingChanged);

    registry.TakeNumber("52");

    EXPECT_EQ(registry.BoardMark(51), Mark::Marked);
    EXPECT_EQ(MarkedLabels(registry), 1);
    ExpectCounters(registry, 1, 74);
    EXPECT_EQ(registry.CalledNumbers(), QStringList{"52"});
    ASSERT_EQ(board.count(), 1);
    // The signal's first argument is the label index, 52 - 1 = 51.
    EXPECT_EQ(board.at(0).at(0).toInt(), 51);
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(remaining.count(), 1);
}

class NotABoardNumber : public ::testing::TestWithParam<QString> {};

TEST_P(NotABoardNumber, IsRememberedButMarksAndCountsNothing) {
    CallRegistry registry;
    QSignalSpy board(&registry, &CallRegistry::boardMarkChanged);
    registry.TakeNumber(GetParam());
    EXPECT_EQ(registry.CalledNumbers(), QStringList{GetParam()});
    EXPECT_TRUE(registry.Contains(GetParam()));
    ExpectCounters(registry, 0, 75);
    EXPECT_EQ(board.count(), 0);
}

// Single digits, trailing or leading blanks, out-of-range values and fullwidth digits are all kept
// as text yet never counted.
INSTANTIATE_TEST_SUITE_P(Texts, NotABoardNumber,
                         ::testing::Values("7", "7 ", "6 ", "7!", "00", "76", "99", "", " 7",
                                           "\uff10\uff17" /* fullwidth "07" */));

TEST(CallRegistry, ContainsComparesLowerCased) {
    CallRegistry registry;
    // Contains ignores case, so "Ab" matches "aB".
    registry.TakeNumber("Ab");
    EXPECT_TRUE(registry.Contains("aB"));
    EXPECT_FALSE(registry.Contains("07"));
}

TEST(CallRegistry, ARestoredCountIsSteppedFromTheRestoredValueAlone) {
    CallRegistry registry;
    // A restored count affects only CalledCount: 17 + 1 = 18, while the shown count starts from 0
    // and reaches 1.
    registry.SetCalledCount(17);
    registry.TakeNumber("07");
    EXPECT_EQ(registry.CalledCount(), 18);
    EXPECT_EQ(registry.CalledCountShown(), 1);
    EXPECT_EQ(registry.NumbersLeft(), 74);
}

TEST(CallRegistry, ACountRestoredAtTheTopOfItsRangeStaysThere) {
    CallRegistry registry;
    // Stepping a count at int's maximum leaves it there rather than wrapping.
    registry.SetCalledCount(std::numeric_limits<int>::max());
    registry.TakeNumber("07");
    EXPECT_EQ(registry.CalledCount(), std::numeric_limits<int>::max());
}

TEST(CallRegistry, ClearUnmarksTheBoardForgetsTheNumbersAndResetsTheCounters) {
    CallRegistry registry;
    registry.TakeNumber("01");
    registry.TakeNumber("75");
    registry.TakeNumber("7");
    QSignalSpy left(&registry, &CallRegistry::numbersLeftChanged);

    // Clearing leaves the labels Unmarked, which is a different state from the Blank of a fresh
    // board.
    registry.clear();

    EXPECT_TRUE(registry.CalledNumbers().isEmpty());
    ExpectCounters(registry, 0, 75);
    for (int i = 0; i < CallRegistry::kBoardSize; ++i)
        EXPECT_EQ(registry.BoardMark(i), Mark::Unmarked);
    EXPECT_EQ(left.count(), 1);
}

TEST(CallRegistry, ASecondClearAnnouncesNothing) {
    CallRegistry registry;
    registry.clear();
    QSignalSpy board(&registry, &CallRegistry::boardMarkChanged);
    QSignalSpy numbers(&registry, &CallRegistry::calledNumbersChanged);
    QSignalSpy count(&registry, &CallRegistry::calledCountChanged);
    // The board is already cleared, so nothing changes and no signal fires.
    registry.clear();
    EXPECT_EQ(board.count(), 0);
    EXPECT_EQ(numbers.count(), 0);
    EXPECT_EQ(count.count(), 0);
}

TEST(CallRegistry, ForgettingTheNumbersKeepsCountersAndBoard) {
    CallRegistry registry;
    registry.TakeNumber("52");
    // Drops only the remembered texts, so the board mark and the counters from "52" stay.
    registry.ClearCalledNumbers();
    EXPECT_FALSE(registry.Contains("52"));
    ExpectCounters(registry, 1, 74);
    EXPECT_EQ(registry.BoardMark(51), Mark::Marked);
}

}  // namespace
