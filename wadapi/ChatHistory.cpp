#include "ChatHistory.h"

namespace wadapi {

void ChatHistory::add(std::string_view line) {
    if (!text_.empty()) text_.append("\r\n");
    text_.append(line);
}

void ChatHistory::addGameStart(std::string_view line) {
    if (!text_.empty()) text_.append("\r\n");
    gameStarts_.push_back(text_.size());
    text_.append(line);
    if (gameStarts_.size() > keptGames_) dropOldestGame();
}

void ChatHistory::dropOldestGame() {
    gameStarts_.pop_front();
    const std::size_t cut = gameStarts_.front();
    text_.eraseFront(cut);
    for (std::size_t& start : gameStarts_) start -= cut;
}

}  // namespace wadapi
