/*
 * Keeps fates in a sliding window: states_ holds the newest Kept entries, and first_ is the id of
 * the oldest, so an id maps to index id - first_. The 501st open drops id 1 and returns 501.
 */
#include "MessageStates.h"

namespace wadapi {

std::uint64_t MessageStates::open() {
    const std::lock_guard lock(mutex_);
    states_.push_back(State::Waiting);
    if (states_.size() > Kept) {
        states_.pop_front();
        ++first_;
    }
    return first_ + states_.size() - 1;
}

void MessageStates::settle(std::uint64_t id, bool written) {
    const std::lock_guard lock(mutex_);
    if (id < first_ || id - first_ >= states_.size()) return;
    State& state = states_[id - first_];
    // A second fate for the same id leaves the first one in place.
    if (state == State::Waiting) state = written ? State::Written : State::Dropped;
}

MessageStates::State MessageStates::state(std::uint64_t id) const {
    const std::lock_guard lock(mutex_);
    if (id < first_ || id - first_ >= states_.size()) return State::Dropped;
    return states_[id - first_];
}

}  // namespace wadapi
