/*
 * Implements the token bucket lazily: nothing ticks, and each take or waitTime first credits the
 * time since the last refill, capped at burst, then checks whether one token plus the reserve is
 * there.
 */
#include "FloodBucket.h"

#include <algorithm>
#include <cmath>

namespace wadapi {

FloodBucket::FloodBucket(int burst, double messagesPerSecond, Clock::time_point now)
    : burst_(burst), perSecond_(messagesPerSecond), tokens_(burst), refilledAt_(now) {}

bool FloodBucket::take(Clock::time_point now, int reserve) {
    if (perSecond_ <= 0) return true;
    refill(now);
    if (tokens_ < 1 + reserve) return false;
    tokens_ -= 1;
    return true;
}

FloodBucket::Clock::duration FloodBucket::waitTime(Clock::time_point now, int reserve) {
    if (perSecond_ <= 0) return Clock::duration::zero();
    refill(now);
    const double needed = std::min<double>(1 + reserve, burst_);
    if (tokens_ >= needed) return Clock::duration::zero();
    // Worked: 0.4 tokens, 1 needed and 2 per second give 0.3 s, rounded up to the clock's tick so
    // the wait never ends just short of the token.
    const std::chrono::duration<double> seconds((needed - tokens_) / perSecond_);
    return std::chrono::ceil<Clock::duration>(seconds);
}

void FloodBucket::refill(Clock::time_point now) {
    // A reading at or before the last refill adds nothing, so an equal or earlier time never takes
    // tokens away.
    if (now <= refilledAt_) return;
    const std::chrono::duration<double> elapsed = now - refilledAt_;
    tokens_ = std::min(burst_, tokens_ + elapsed.count() * perSecond_);
    refilledAt_ = now;
}

}  // namespace wadapi
