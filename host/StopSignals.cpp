/*
 * Uses a socket pair as a self-pipe. The handler writes one byte for the signal, and a
 * QSocketNotifier on the other end calls takeSignal on the loop's thread, which passes the byte to
 * onStop.
 */
#include "host/StopSignals.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One pair per process: [0] written by the handler, [1] read by the loop.
int signalSockets[2] = {-1, -1};

extern "C" void writeSignal(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Nothing more can be done from a signal handler if the write fails.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal carry on instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> onStop) : onStop_(std::move(onStop)) {
    // If the pair cannot be made, no handler is set, notifier_ stays empty and the signals keep
    // their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::takeSignal);
    handle(SIGINT, &writeSignal);
    handle(SIGTERM, &writeSignal);
}

StopSignals::~StopSignals() {
    if (!notifier_) return;
    // The handlers go back to the default before the sockets close, so a late signal never writes
    // to a closed descriptor.
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    notifier_.reset();
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void StopSignals::takeSignal() {
    unsigned char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1) onStop_(byte);
}
