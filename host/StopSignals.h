#pragma once
// Turns SIGINT and SIGTERM into a call on the event loop's thread: the signal
// handler only writes the signal's number to a socket the loop watches, and
// the loop calls onStop with it.

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(std::function<void(int signal)> onStop);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the socket could not be made; the signals then end the
    // process the default way.
    bool isWatching() const { return notifier_ != nullptr; }

private:
    void takeSignal();

    std::function<void(int)> onStop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
