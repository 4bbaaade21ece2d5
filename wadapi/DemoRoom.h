#pragma once
// The room a newcomer sees with no setup: a host plays game after game at a
// human pace while other players chat. Nothing runs in the background; the
// room catches up with the time that has passed whenever it is looked at.

#include "ChatHistory.h"
#include "DemoChatter.h"
#include "DemoHost.h"
#include "Room.h"

#include <chrono>
#include <random>

namespace wadapi {

class DemoRoom : public Room {
public:
    // One host step every paceSeconds; 0 makes every look at the room one step.
    DemoRoom(double paceSeconds, bool echo);

    const PrefixedText* allText() override;
    // The message shows in the chat as "ESP to <target>: <text>"; the host
    // answers the ones sent to it.
    // Delivers at once: fate hears "written" before this returns.
    bool send(std::string_view target, std::string_view text, MessageFate fate) override;
    std::optional<std::uint64_t> lineage() const override { return history_.lineage(); }

private:
    using Clock = std::chrono::steady_clock;

    void catchUp();
    void step();
    void say(std::string_view line);
    void sayGameStart(std::string_view line);

    std::mt19937 random_;
    DemoHost host_;
    DemoChatter chatter_;
    ChatHistory history_;
    double paceSeconds_;
    bool echo_;
    Clock::time_point openedAt_;
    long long stepsTaken_ = 0;
};

}  // namespace wadapi
