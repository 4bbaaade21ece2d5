#include "platform/EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace {
long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

QtEventPump::QtEventPump() : startNs_(nowNs()) {}

void QtEventPump::processEvents() {
    // Waiting for at most a few milliseconds keeps a long wait from spinning
    // a core while still handling every event as it comes.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double QtEventPump::monotonicSeconds() { return (nowNs() - startNs_) / 1e9; }
