#pragma once
// The timers the session runs (the poll tick, the steps of a twisted game's
// preview), behind a small interface so tests fire them by hand instead of
// waiting for real time.

#include <functional>
#include <memory>

class Timer {
public:
    virtual ~Timer() = default;
    // Calls `onTimeout` every `intervalMs` until stopped; starting a running
    // timer starts its interval afresh.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onTimeout;
};

class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// The program's timers: QTimer on the thread's event loop.
class QtTimerSource : public TimerSource {
public:
    std::unique_ptr<Timer> createTimer() override;
};
