/*
 * Holds protocol lines first in, first out, capped at MaxLines, with waiting PONGs collapsed into
 * one.
 */
#include "IrcReplyQueue.h"

#include <algorithm>

namespace wadapi {
namespace {

bool isPong(const std::string& line) { return line.starts_with("PONG "); }

}  // namespace

bool IrcReplyQueue::push(std::string line) {
    if (isPong(line)) {
        const auto waiting = std::find_if(lines_.begin(), lines_.end(), isPong);
        if (waiting != lines_.end()) {
            *waiting = std::move(line);
            return true;
        }
    }
    if (lines_.size() >= MaxLines) return false;
    lines_.push_back(std::move(line));
    return true;
}

std::optional<std::string> IrcReplyQueue::pop() {
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

}  // namespace wadapi
