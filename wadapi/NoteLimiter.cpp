/*
 * A note is refused if the same text, or five notes in all, were printed within the last second;
 * recent_ holds that window. Refusals are counted until the next admitted note, which carries the
 * count.
 */
#include "NoteLimiter.h"

#include <algorithm>

namespace wadapi {

std::optional<std::string> NoteLimiter::admit(const std::string& note, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    while (!recent_.empty() && now - recent_.front().first >= std::chrono::seconds(1)) recent_.pop_front();
    const bool repeated =
        std::any_of(recent_.begin(), recent_.end(), [&](const auto& printed) { return printed.second == note; });
    if (repeated || recent_.size() >= MaxPerSecond) {
        ++leftOut_;
        return std::nullopt;
    }
    recent_.emplace_back(now, note);
    if (leftOut_ == 0) return note;
    std::string text = note + " (notes left out before this: " + std::to_string(leftOut_) + ")";
    leftOut_ = 0;
    return text;
}

}  // namespace wadapi
