#pragma once
// What the room is doing, for the program to show: the demo or file room,
// connecting to a server, in the channel under a nick, the connection lost
// and tried again in so many seconds, a certificate not trusted, or stopped
// for a reason no retry will mend (every nick refused, a password that may
// not go out in clear).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace wadapi {

// A server's certificate as the player may judge it: all of it comes from
// the network.
struct ServerCertificate {
    std::string server;
    std::uint16_t port = 0;
    std::string subject;     // its distinguished name, one line (RFC 2253)
    std::string issuer;
    std::string validFrom;   // ISO 8601 UTC, "2026-12-13T08:00:00Z"
    std::string validUntil;
    std::string sha256;      // of the DER certificate, 64 upper-case hex digits
    std::string pinnedSha256;  // the fingerprint pinned for the server, when this one differs
};

struct RoomState {
    using Clock = std::chrono::steady_clock;
    enum class Kind { Demo, File, Connecting, InChannel, Lost, Untrusted, Stopped };

    Kind kind = Kind::Stopped;
    std::string server;   // Connecting: the host name
    std::string channel;  // InChannel
    std::string nick;     // InChannel
    std::string reason;   // Lost, Untrusted, Stopped: in words
    Clock::time_point retryAt{};  // Lost, Untrusted: when the next try starts
    std::optional<ServerCertificate> certificate = {};  // Untrusted, when the server showed one
};

// The state as the optional export WadapiRoomState gives it: UTF-8 fields
// separated by tabs, the first naming the state:
//   demo | file | connecting<TAB>host | joined<TAB>channel<TAB>nick |
//   lost<TAB>reason<TAB>seconds | untrusted<TAB>reason<TAB>seconds |
//   untrusted<TAB>reason<TAB>seconds<TAB>server<TAB>port<TAB>subject<TAB>
//     issuer<TAB>validFrom<TAB>validUntil<TAB>sha256<TAB>pinnedSha256 |
//   stopped<TAB>reason
// Seconds are those left until the next try, rounded up. No field holds a
// tab or a line break.
std::string roomStateText(const RoomState& state, RoomState::Clock::time_point now);

}  // namespace wadapi
