#include "ChatHistory.h"

namespace wadapi {

void ChatHistory::add(std::string_view line) {
    if (!text_.empty()) text_.append("\r\n");
    text_.append(line);
    keepWithinBudget();
}

void ChatHistory::addGameStart(std::string_view line) {
    if (!text_.empty()) text_.append("\r\n");
    gameStarts_.push_back(text_.size());
    text_.append(line);
    if (gameStarts_.size() > keptGames_) dropOldestGame();
    keepWithinBudget();
}

void ChatHistory::dropOldestGame() {
    gameStarts_.pop_front();
    dropFront(gameStarts_.front());
}

// Over budget, the oldest lines go, down to three quarters of it so that
// the cut is not made again for every line.
void ChatHistory::keepWithinBudget() {
    if (text_.size() <= maxBytes_) return;
    const std::string_view text = text_.view();
    const std::size_t lineEnd = text.find("\r\n", text.size() - maxBytes_ / 4 * 3);
    dropFront(lineEnd == std::string_view::npos ? text.size() : lineEnd + 2);
}

void ChatHistory::dropFront(std::size_t cut) {
    text_.eraseFront(cut);
    ++lineage_;
    while (!gameStarts_.empty() && gameStarts_.front() < cut) gameStarts_.pop_front();
    for (std::size_t& start : gameStarts_) start -= cut;
}

}  // namespace wadapi
