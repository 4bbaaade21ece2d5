#pragma once
// The protocol lines (PONG, CAP, JOIN, NICK …) waiting to go out before any
// chat message. Bounded: a PONG still waiting is replaced by a newer one
// (only the latest PING needs an answer), and once MaxLines wait the server
// is plainly not reading what we send, which push() reports so the
// connection can be given up.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace wadapi {

class IrcReplyQueue {
public:
    static constexpr std::size_t MaxLines = 64;

    // False when the queue is full and the line was not taken.
    bool push(std::string line);
    std::optional<std::string> pop();
    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    void clear() { lines_.clear(); }

private:
    std::deque<std::string> lines_;
};

}  // namespace wadapi
