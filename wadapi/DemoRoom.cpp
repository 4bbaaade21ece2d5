#include "DemoRoom.h"

#include "Echo.h"
#include "WireTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wadapi {
namespace {

// Games kept in the chat text; older ones scroll away.
constexpr std::size_t KeptGames = 3;
// Steps taken at most when the room is looked at after a long while (a
// sleeping laptop); the rest of the gap is skipped.
constexpr long long MaxCatchUp = 200;

// A chat line holds no line break: a name or text carrying one must not be
// able to forge further lines.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

DemoRoom::DemoRoom(double paceSeconds, bool echo)
    : random_(std::random_device{}()),
      host_(random_),
      chatter_(random_),
      history_(KeptGames),
      paceSeconds_(paceSeconds),
      echo_(echo),
      openedAt_(Clock::now()) {
    say("<system>: Welcome to the demo bingo room! Eyes down, a game is starting.");
    step();
}

const PrefixedText* DemoRoom::allText() {
    catchUp();
    return &history_.text();
}

bool DemoRoom::send(std::string_view target, std::string_view text, MessageFate fate) {
    say(std::string(wire::kPrivateToPrefix) + oneLine(target) + std::string(wire::kSpeakerSeparator) + oneLine(text));
    fate(true);
    if (target != DemoHost::Name) return true;
    if (const auto answer = host_.answer(text)) {
        say(answer->text);
        if (answer->gameWon) say(chatter_.congratulate());
    }
    return true;
}

void DemoRoom::catchUp() {
    if (paceSeconds_ <= 0) {
        step();
        return;
    }
    const std::chrono::duration<double> elapsed = Clock::now() - openedAt_;
    const auto due = static_cast<long long>(std::floor(elapsed.count() / paceSeconds_));
    stepsTaken_ = std::max(stepsTaken_, due - MaxCatchUp);
    while (stepsTaken_ < due) {
        ++stepsTaken_;
        step();
    }
}

void DemoRoom::step() {
    const DemoHost::Line line = host_.nextLine();
    if (line.startsGame)
        sayGameStart(line.text);
    else
        say(line.text);
    if (const auto chat = chatter_.maybeSay()) say(*chat);
}

void DemoRoom::say(std::string_view line) {
    history_.add(line);
    if (echo_) echoLine(line);
}

void DemoRoom::sayGameStart(std::string_view line) {
    history_.addGameStart(line);
    if (echo_) echoLine(line);
}

}  // namespace wadapi
