#pragma once
// What a wait needs from the outside world: let the window process pending
// events, and read a monotonic clock. Injected so tests can drive waits without
// real time.

class EventPump {
public:
    virtual ~EventPump() = default;
    // Lets the window handle pending events (clicks, ticks) once.
    virtual void processEvents() = 0;
    // Seconds on a monotonic clock; never jumps back (not even at midnight).
    virtual double monotonicSeconds() = 0;
};

// The program's pump: QCoreApplication::processEvents and QElapsedTimer.
class QtEventPump : public EventPump {
public:
    QtEventPump();
    void processEvents() override;
    double monotonicSeconds() override;

private:
    long long startNs_;
};
