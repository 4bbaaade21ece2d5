#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <thread>

namespace loopback {
namespace {

sockaddr_in address(std::uint16_t port) {
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(port);
    in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return in;
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline that has passed gives 0, so poll returns at once instead of blocking; a negative
    // timeout would make poll wait forever.
    return left > 0 ? static_cast<int>(left) : 0;
}

bool readable(int fd, Clock::time_point deadline) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, millisecondsUntil(deadline)) > 0;
}

int listeningSocket(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in in = address(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    return fd;
}

std::uint16_t boundPort(int fd) {
    sockaddr_in in{};
    socklen_t length = sizeof in;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&in), &length);
    return ntohs(in.sin_port);
}

}  // namespace

// Binding port 0 lets the kernel pick the port, and the socket is closed right away, so the port
// was free only at the moment of the call.
std::uint16_t freePort() {
    const int fd = listeningSocket(0);
    const std::uint16_t port = boundPort(fd);
    ::close(fd);
    return port;
}

bool waitUntilListening(std::uint16_t port, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        // Each try opens a throwaway connection and closes it at once; a refused connect leaves
        // isOpen false.
        if (Connection(port).isOpen()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

Connection::Connection(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in in = address(port);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0) close();
}

Connection Connection::adopt(int fd) {
    Connection connection;
    connection.fd_ = fd;
    return connection;
}

// The moved-from object is left with -1, so its destructor closes nothing.
Connection::Connection(Connection&& other) noexcept : fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)) {}

Connection::~Connection() { close(); }

void Connection::write(std::string_view bytes) {
    while (fd_ >= 0 && !bytes.empty()) {
        const ssize_t written = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // A failed or zero-byte send closes the connection and drops the rest of the bytes.
        if (written <= 0) return close();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::optional<std::string> Connection::readLine(Clock::time_point deadline) {
    for (;;) {
        // Complete lines already in the buffer are returned before the socket is read, so one recv
        // that carried several lines serves several calls. Example: a buffer holding "A\r\nB"
        // returns "A" and keeps "B".
        if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (fd_ < 0 || !readable(fd_, deadline)) return std::nullopt;
        char chunk[4096];
        const ssize_t length = ::recv(fd_, chunk, sizeof chunk, 0);
        // 0 means the other side closed; any partial line left in buffer_ is never returned.
        if (length <= 0) {
            close();
            return std::nullopt;
        }
        buffer_.append(chunk, static_cast<std::size_t>(length));
    }
}

void Connection::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

Listener::Listener() : Listener(0) {}

Listener::Listener(std::uint16_t port) : fd_(listeningSocket(port)), port_(boundPort(fd_)) {}

Listener::~Listener() { ::close(fd_); }

int Listener::accept(Clock::time_point deadline) {
    if (!readable(fd_, deadline)) return -1;
    return ::accept(fd_, nullptr, nullptr);
}

}  // namespace loopback
