#pragma once
// Timers that run only when a test fires them: every timer the code under
// test creates is kept here, and `fire` plays one timeout of it.

#include "platform/Timers.h"

#include <vector>

class FakeTimer : public Timer {
public:
    void start(int intervalMs) override {
        active = true;
        interval = intervalMs;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    // One timeout, as the event loop would deliver it to a running timer.
    void fire() {
        if (active && onTimeout) onTimeout();
    }

    bool active = false;
    int interval = 0;
};

class FakeTimerSource : public TimerSource {
public:
    std::unique_ptr<Timer> createTimer() override {
        auto timer = std::make_unique<FakeTimer>();
        timers.push_back(timer.get());
        return timer;
    }

    std::vector<FakeTimer*> timers;  // in order of creation; owned by their users
};
