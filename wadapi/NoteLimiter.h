#pragma once
// Keeps what the IRC layer prints for a person watching readable under a
// hostile server: the same note is printed at most once a second, and no
// more than a few notes a second in all; what is left out is counted and the
// count printed with the next note that goes out.

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace wadapi {

class NoteLimiter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t MaxPerSecond = 5;

    // The text to print now (with the count of notes left out before it), or
    // nullopt when this note is to be left out. Callable from any thread.
    std::optional<std::string> admit(const std::string& note, Clock::time_point now);

private:
    std::mutex mutex_;
    std::deque<std::pair<Clock::time_point, std::string>> recent_;  // printed within the last second
    std::size_t leftOut_ = 0;
};

}  // namespace wadapi
