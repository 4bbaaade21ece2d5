/*
 * Turns the flood-control rate into the shortest gap between calls and checks a requested pace
 * against it.
 */
#include "host/PaceLimit.h"

#include <cmath>

std::chrono::milliseconds FastestPace(const wadapi::IrcSettings& irc) {
    if (irc.messagesPerSecond <= 0) return std::chrono::milliseconds(0);
    // Rounding up keeps calls within the rate: 3 messages a second gives ceil(333.3) = 334 ms. A
    // rate of zero or below returns zero, so any pace passes.
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(1000.0 / irc.messagesPerSecond)));
}

QString PaceProblem(std::chrono::milliseconds pace, const wadapi::IrcSettings& irc) {
    const std::chrono::milliseconds fastest = FastestPace(irc);
    if (pace >= fastest) return {};
    return QString("--pace %1 is faster than flood control lets calls out (%2 messages a second, "
                   "WADAPI_IRC_RATE); the fastest pace that works is %3")
        .arg(static_cast<double>(pace.count()) / 1000.0)
        .arg(irc.messagesPerSecond)
        .arg(static_cast<double>(fastest.count()) / 1000.0);
}
