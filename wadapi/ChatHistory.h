#pragma once
// The lines said in a room so far, joined by CR LF, kept to the last few
// games (and, for a room whose games never start, to a byte budget) so a
// room left running for days stays small.

#include "PrefixedText.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

namespace wadapi {

class ChatHistory {
public:
    explicit ChatHistory(std::size_t keptGames, std::size_t maxBytes = PrefixedText::MaxSize)
        : keptGames_(keptGames), maxBytes_(maxBytes) {}

    void add(std::string_view line);
    // A line that opens a game; the oldest game is dropped once there are
    // more than keptGames.
    void addGameStart(std::string_view line);

    const PrefixedText& text() const { return text_; }
    // Changes whenever the front of the text is cut.
    std::uint64_t lineage() const { return lineage_; }

private:
    void dropOldestGame();
    void dropFront(std::size_t cut);
    void keepWithinBudget();

    std::size_t keptGames_;
    std::size_t maxBytes_;
    PrefixedText text_;
    std::uint64_t lineage_ = 0;
    std::deque<std::size_t> gameStarts_;  // offsets of the lines that opened a game
};

}  // namespace wadapi
