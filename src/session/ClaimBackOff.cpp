/*
 * Doubles the claim wait on each failure, capped at the longest delay.
 */
#include "session/ClaimBackOff.h"

#include <algorithm>

int ClaimBackOff::failed() {
    // From 0 the wait starts at 5 ms, then goes 10, 20, … 640; the next doubling, 1280, is capped
    // to 1000.
    delayMs_ = delayMs_ == 0 ? FirstDelayMs : std::min(delayMs_ * 2, LongestDelayMs);
    return delayMs_;
}
