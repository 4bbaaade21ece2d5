/*
 * Checks Pause against a FakeEventPump with a settable clock and step: it must pump events until
 * at least the asked seconds have passed, finish within one step of that, and not pump at all for
 * zero seconds.
 */
#include "games/Pause.h"
#include "support/FakeEventPump.h"

#include <gtest/gtest.h>

namespace {

struct PauseCase {
    double start;
    double seconds;
};

class PauseWaits : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseWaits, UntilTheClockHasMovedOnByTheSeconds) {
    FakeEventPump pump;
    pump.now = GetParam().start;
    pump.step = 0.25;

    Pause(GetParam().seconds, pump);

    const double waited = pump.now - GetParam().start;
    EXPECT_GE(waited, GetParam().seconds);
    // For example 2.5 seconds from 12.0 with step 0.25 must end at or after 14.5 and before 14.75.
    EXPECT_LT(waited, GetParam().seconds + pump.step);
}

// Starts near what would be midnight on a time-of-day clock, too.
INSTANTIATE_TEST_SUITE_P(Waits, PauseWaits,
                         ::testing::Values(PauseCase{0.0, 1.0}, PauseCase{86399.5, 1.0}, PauseCase{12.0, 2.5},
                                           PauseCase{5.0, 0.1}));

TEST(Pause, ProcessesEventsWhileWaiting) {
    FakeEventPump pump;
    pump.step = 0.1;
    int events = 0;
    pump.onPump = [&] { ++events; };
    Pause(1.0, pump);
    // One second at 0.1 a step needs at least ten pumps.
    EXPECT_GE(events, 10);
}

TEST(Pause, ZeroSecondsReturnsAtOnce) {
    FakeEventPump pump;
    Pause(0.0, pump);
    EXPECT_EQ(pump.pumped, 0);
}

}  // namespace
