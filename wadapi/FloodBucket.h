#pragma once
// Flood control for what we say in the chat: a bucket of `burst` tokens,
// one spent per message and refilled at a steady rate, so a few messages in
// a row (a claim right after a registration) go out at once while a long
// run is spread out and the server does not drop the connection for flooding.

#include <chrono>

namespace wadapi {

class FloodBucket {
public:
    using Clock = std::chrono::steady_clock;

    // messagesPerSecond 0 means no limit.
    FloodBucket(int burst, double messagesPerSecond, Clock::time_point now);

    // Spends a token when one is there besides the `reserve` kept back for
    // more important messages; false means wait for waitTime(now, reserve).
    bool take(Clock::time_point now, int reserve = 0);
    // How long until a token is there besides the reserve, zero when one is.
    Clock::duration waitTime(Clock::time_point now, int reserve = 0);

private:
    void refill(Clock::time_point now);

    double burst_;
    double perSecond_;
    double tokens_;
    Clock::time_point refilledAt_;
};

}  // namespace wadapi
