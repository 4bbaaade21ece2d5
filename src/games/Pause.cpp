#include "games/Pause.h"

#include "platform/EventPump.h"

void Pause(double seconds, EventPump& pump) {
    // A monotonic clock, not the time of day, so a wait that spans midnight
    // still ends on time.
    const double start = pump.monotonicSeconds();
    while (pump.monotonicSeconds() - start < seconds) pump.processEvents();
}
