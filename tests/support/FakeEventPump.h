#pragma once
// A pump whose clock moves only when told: every processEvents() advances the
// clock by `step` seconds and runs an optional hook (to play events that would
// arrive during a wait).

#include "platform/EventPump.h"

#include <functional>

class FakeEventPump : public EventPump {
public:
    double now = 0.0;
    double step = 0.1;
    int pumped = 0;
    std::function<void()> onPump;

    void processEvents() override {
        ++pumped;
        now += step;
        if (onPump) onPump();
    }
    double monotonicSeconds() override { return now; }
};
