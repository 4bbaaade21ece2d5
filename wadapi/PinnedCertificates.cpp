/*
 * Reads the WADAPI_IRC_PINNED_CERT value into a map from pinKey to fingerprint. Both sides are
 * normalised, so a lookup matches however the host case or the digit separators were written. The
 * first bad entry stops the parse and leaves a message.
 */
#include "PinnedCertificates.h"

#include "IrcUrl.h"

#include <algorithm>
#include <cctype>

namespace wadapi {
namespace {

constexpr std::size_t FingerprintDigits = 64;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Drops colons and upper-cases the rest: "ab:cd:..." becomes "ABCD...". A non-hex character or a
// 65th digit is refused at once, and fewer than 64 digits fail at the end.
std::optional<std::string> fingerprint(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c == ':') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)) || digits.size() == FingerprintDigits) return std::nullopt;
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (digits.size() != FingerprintDigits) return std::nullopt;
    return digits;
}

}  // namespace

std::string pinKey(std::string_view host, std::uint16_t port) {
    // "[::1]" and "::1" give the same key; host "IRC.Example.net" with port 6697 gives
    // "irc.example.net:6697".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string key(host);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key + ":" + std::to_string(port);
}

std::optional<PinnedCertificates> parsePinnedCertificates(std::string_view text, std::string& error) {
    PinnedCertificates pins;
    // Entries are split on commas. Trailing blanks or a trailing comma end the loop, but an empty
    // entry between two commas is refused.
    while (!trimmed(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = trimmed(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        const std::string_view server = entry.substr(0, equals);
        // The last colon is the split point, so an IPv6 host keeps its own colons. A colon at
        // position 0 means an empty host, which is refused.
        const std::size_t colon = server.rfind(':');
        const auto serverPort = colon == std::string_view::npos ? std::nullopt : parsePort(server.substr(colon + 1));
        const auto sha256 = equals == std::string_view::npos ? std::nullopt : fingerprint(entry.substr(equals + 1));
        if (!serverPort || colon == 0 || !sha256) {
            // At most 200 bytes of the entry are quoted in the message.
            error = "expected host:port=SHA-256 fingerprint (64 hex digits), not \"" + std::string(entry.substr(0, 200)) + "\"";
            return std::nullopt;
        }
        // A later entry with the same key replaces an earlier one.
        pins[pinKey(server.substr(0, colon), *serverPort)] = *sha256;
    }
    return pins;
}

}  // namespace wadapi
