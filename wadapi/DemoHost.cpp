#include "DemoHost.h"

#include <algorithm>
#include <numeric>

namespace wadapi {
namespace {

constexpr std::string_view Bingo = "*** BINGO ***";
constexpr std::string_view Jackpot = "*** JACKPOT ***";
// A card registration: "B¡ngo " (the ¡ is 0xA1) and the card's numbers.
constexpr std::string_view Registration = "B\xA1ngo ";

char columnLetter(int number) { return "BINGO"[(number - 1) / 15]; }

}  // namespace

std::string DemoHost::said(std::string_view text) {
    return std::string(Name).append(": ").append(text);
}

std::string DemoHost::callLine(int number) {
    std::string line(Name);
    line.append(":  ").append(1, columnLetter(number)).append(" - ").append(std::to_string(number));
    if (number < 10) line.append(" ");
    return line;
}

DemoHost::Line DemoHost::nextLine() {
    if (phase_ == Phase::BeforeGame) return announceGame();
    if (phase_ == Phase::Over) return announceNextGame();
    return called_ < order_.size() ? callNext() : closeGame();
}

DemoHost::Line DemoHost::announceGame() {
    std::iota(order_.begin(), order_.end(), 1);
    std::shuffle(order_.begin(), order_.end(), random_);
    called_ = 0;
    phase_ = Phase::Calling;
    return {said("*** Starting New Game ***"), true};
}

DemoHost::Line DemoHost::callNext() { return {callLine(order_[called_++])}; }

DemoHost::Line DemoHost::closeGame() {
    phase_ = Phase::Over;
    return {said("That's all 75 numbers and no winner this time!")};
}

DemoHost::Line DemoHost::announceNextGame() {
    phase_ = Phase::BeforeGame;
    return {said("Next game coming up, clear your cards!")};
}

std::optional<DemoHost::Answer> DemoHost::answer(std::string_view text) {
    if (text == Bingo) {
        if (phase_ != Phase::Calling) return Answer{said("That game is over, wait for the next one!")};
        phase_ = Phase::Over;
        return Answer{said("We have a winner! Well done!"), true};
    }
    if (text == Jackpot) return Answer{said("JackPot claimed! Let me check that card.")};
    if (text.starts_with(Registration))
        return Answer{said("Thanks, your card is registered. Good luck!")};
    return std::nullopt;
}

}  // namespace wadapi
