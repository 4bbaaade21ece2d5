/*
 * Backs each session Timer with its own QTimer on the thread's event loop, forwarding every
 * timeout to the Timer's onTimeout callback.
 */
#include "platform/Timers.h"

#include <QTimer>

namespace {

class QtTimer : public Timer {
public:
    QtTimer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // An unset onTimeout is skipped, so a timer that fires before its callback is assigned
            // does nothing.
            if (onTimeout) onTimeout();
        });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Timer> QtTimerSource::createTimer() { return std::make_unique<QtTimer>(); }
