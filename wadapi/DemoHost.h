#pragma once
// The demo room's host: announces a game, calls each number 1..75 once in a
// random order, one call per step, and answers the claims and card
// registrations sent to it.

#include "calling/CallOrder.h"

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace wadapi {

class DemoHost {
public:
    static constexpr std::string_view Name = "DemoHost";

    struct Line {
        std::string text;
        bool startsGame = false;
    };

    explicit DemoHost(std::mt19937& random) : random_(random) {}

    // What the host says at its next step: the announcement of a game, a
    // call, or the word that a game has ended.
    Line nextLine();
    struct Answer {
        std::string text;
        bool gameWon = false;
    };
    // The host's answer to a message sent to it, if it has one.
    std::optional<Answer> answer(std::string_view text);

    // "DemoHost:  B - 7 " and "DemoHost:  G - 52".
    static std::string callLine(int number);

private:
    enum class Phase { BeforeGame, Calling, Over };

    Line announceGame();
    Line callNext();
    Line closeGame();
    Line announceNextGame();
    static std::string said(std::string_view text);

    std::mt19937& random_;
    Phase phase_ = Phase::BeforeGame;
    calling::CallOrder order_{};
    std::size_t called_ = 0;
};

}  // namespace wadapi
