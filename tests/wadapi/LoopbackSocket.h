#pragma once
// Small blocking TCP helpers on 127.0.0.1 for the tests: a free port, a
// connection with line reads that give up after a deadline, and a listening
// socket that accepts and then says nothing.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loopback {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds Patience{15};

// A port nobody listens on right now.
std::uint16_t freePort();
// True once something accepts connections on port, false at the deadline.
bool waitUntilListening(std::uint16_t port, Clock::time_point deadline);

class Connection {
public:
    explicit Connection(std::uint16_t port);
    // Takes over an accepted connection.
    static Connection adopt(int fd);
    Connection(Connection&& other) noexcept;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void write(std::string_view bytes);
    // The next line without its line end; nullopt at the deadline or when
    // the other side closed.
    std::optional<std::string> readLine(Clock::time_point deadline);
    void close();

private:
    Connection() = default;

    int fd_ = -1;
    std::string buffer_;
};

// Listens on a free port; accept() takes one waiting connection.
class Listener {
public:
    Listener();
    explicit Listener(std::uint16_t port);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::uint16_t port() const { return port_; }
    // A connection's descriptor, or -1 at the deadline; the caller closes it.
    int accept(Clock::time_point deadline);

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace loopback
