/*
 * Renders a RoomState as the tab-separated line described in RoomState.h. Every free-text value
 * passes through field, so no text from a server can add a field or a line.
 */
#include "RoomState.h"

#include <algorithm>

namespace wadapi {
namespace {

// A reason comes partly from the server: it may not split a field.
std::string field(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return text;
}

std::string secondsUntil(RoomState::Clock::time_point at, RoomState::Clock::time_point now) {
    // Rounded up and never negative: 1.2 s left gives "2", and a retry time already past gives
    // "0".
    const auto left = std::chrono::ceil<std::chrono::seconds>(std::max(at - now, RoomState::Clock::duration::zero()));
    return std::to_string(left.count());
}

std::string certificateFields(const ServerCertificate& certificate) {
    std::string text;
    // Eight values, each after its own tab, in the order of ServerCertificate; the port goes out
    // in decimal.
    for (const std::string& value :
         {certificate.server, std::to_string(certificate.port), certificate.subject, certificate.issuer,
          certificate.validFrom, certificate.validUntil, certificate.sha256, certificate.pinnedSha256})
        text += "\t" + field(value);
    return text;
}

}  // namespace

std::string roomStateText(const RoomState& state, RoomState::Clock::time_point now) {
    switch (state.kind) {
    case RoomState::Kind::Demo: return "demo";
    case RoomState::Kind::File: return "file";
    case RoomState::Kind::Connecting: return "connecting\t" + field(state.server);
    case RoomState::Kind::InChannel: return "joined\t" + field(state.channel) + "\t" + field(state.nick);
    case RoomState::Kind::Lost: return "lost\t" + field(state.reason) + "\t" + secondsUntil(state.retryAt, now);
    case RoomState::Kind::Untrusted:
        return "untrusted\t" + field(state.reason) + "\t" + secondsUntil(state.retryAt, now) +
               (state.certificate ? certificateFields(*state.certificate) : std::string());
    // Stopped leaves the switch and gets the stopped line below.
    case RoomState::Kind::Stopped: break;
    }
    return "stopped\t" + field(state.reason);
}

}  // namespace wadapi
