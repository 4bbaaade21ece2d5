#pragma once
// What became of each message the program sent: written to the chat, still
// waiting in a room's queue, or dropped. Ids count up from 1 across the
// life of the process, so an id from an earlier link never names a message
// of a later one. Only the latest messages are kept; an older id answers as
// dropped, as does one never given. A room settles its messages on its own
// thread, the program asks on its own.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace wadapi {

class MessageStates {
public:
    enum class State : std::int16_t { Dropped = -1, Waiting = 0, Written = 1 };
    // Ids kept; a program asks about its latest claims, never hundreds back.
    static constexpr std::size_t Kept = 500;

    // A new message, waiting.
    std::uint64_t open();
    // A waiting message was written (or dropped); a settled one stays as it is.
    void settle(std::uint64_t id, bool written);
    State state(std::uint64_t id) const;

private:
    mutable std::mutex mutex_;
    std::uint64_t first_ = 1;  // the id of states_.front()
    std::deque<State> states_;
};

}  // namespace wadapi
