#pragma once
// Certificates the player trusts for one server each, though the system
// does not (a server with a certificate of its own): WADAPI_IRC_PINNED_CERT,
// "host:port=SHA256,host:port=SHA256", the SHA-256 fingerprint of the
// certificate as 64 hex digits (colons between the pairs allowed).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wadapi {

// By pinKey(host, port): the fingerprint, 64 upper-case hex digits.
using PinnedCertificates = std::map<std::string, std::string>;

// How a server is named among the pins: the host in lower case (no
// brackets around an IPv6 address), a colon and the port.
std::string pinKey(std::string_view host, std::uint16_t port);

// nullopt, with the reason in `error`, when an entry is not host:port=SHA256.
std::optional<PinnedCertificates> parsePinnedCertificates(std::string_view text, std::string& error);

}  // namespace wadapi
