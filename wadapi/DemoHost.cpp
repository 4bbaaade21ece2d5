/*
 * Drives the demo host as a cycle of phases. BeforeGame announces a game and shuffles a fresh call
 * order. Calling gives one number per nextLine until the order runs out or a bingo claim is
 * accepted. Over then says a next game is coming and returns to BeforeGame. Every line is prefixed
 * "DemoHost: ".
 */
#include "DemoHost.h"

#include "calling/BingoCall.h"
#include "calling/CardRegistration.h"
#include "calling/HostPhrases.h"

namespace wadapi {
namespace {

std::string_view registrationAnswer(std::string_view text) {
    // Only whether parseRegistration succeeds decides the answer; the parsed card is not kept.
    return calling::parseRegistration(text) ? "Thanks, your card is registered. Good luck!"
                                            : "I could not read that card: it needs 25 two-digit numbers.";
}

}  // namespace

std::string DemoHost::said(std::string_view text) {
    return std::string(Name).append(": ").append(text);
}

std::string DemoHost::callLine(int number) { return said(calling::callText(number)); }

DemoHost::Line DemoHost::nextLine() {
    if (phase_ == Phase::BeforeGame) return announceGame();
    if (phase_ == Phase::Over) return announceNextGame();
    return called_ < order_.size() ? callNext() : closeGame();
}

DemoHost::Line DemoHost::announceGame() {
    order_ = calling::shuffledCallOrder(random_);
    called_ = 0;
    phase_ = Phase::Calling;
    return {said(calling::kNewGameAnnouncement), true};
}

// Calls order_[called_] and then advances, so nextLine moves to closeGame once called_ reaches
// order_.size().
DemoHost::Line DemoHost::callNext() { return {callLine(order_[called_++])}; }

DemoHost::Line DemoHost::closeGame() {
    phase_ = Phase::Over;
    return {said(calling::kNoWinner)};
}

DemoHost::Line DemoHost::announceNextGame() {
    phase_ = Phase::BeforeGame;
    return {said("Next game coming up, clear your cards!")};
}

std::optional<DemoHost::Answer> DemoHost::answer(std::string_view text) {
    if (text == calling::kBingoClaim) {
        // A claim outside Calling is refused and leaves the phase alone. An accepted claim jumps
        // to Over, so the next step announces the next game.
        if (phase_ != Phase::Calling) return Answer{said("That game is over, wait for the next one!")};
        phase_ = Phase::Over;
        return Answer{said("We have a winner! Well done!"), true};
    }
    // A JackPot claim is acknowledged without changing the phase.
    if (text == calling::kJackpotClaim) return Answer{said("JackPot claimed! Let me check that card.")};
    if (calling::isRegistration(text)) return Answer{said(registrationAnswer(text))};
    return std::nullopt;
}

}  // namespace wadapi
