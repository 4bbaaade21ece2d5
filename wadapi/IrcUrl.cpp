#include "IrcUrl.h"

#include <algorithm>
#include <cctype>

namespace wadapi {
namespace {

// The default ports, chosen by the scheme when the address gives none: "irc" takes the first,
// "ircs" the second.
constexpr std::uint16_t PlainPort = 6667;
constexpr std::uint16_t TlsPort = 6697;

// Every refusal goes through here, so a failed result has no server and only the error filled.
IrcUrlResult failure(std::string why) { return {std::nullopt, std::move(why)}; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes %XX escapes: "%23bingo" becomes "#bingo". A '%' not followed by two hex digits, as in
// "%2" or "%zz", refuses the whole channel instead of passing it on raw.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text. For "%2" the size is 2, and i + 2 is 2, which is
        // not below it, so this fails.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // Any byte can come out of an escape, CR and LF included; isChannelName is what keeps
        // those out of the channel.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// A channel name may not hold what would end or split a command.
bool isChannelName(std::string_view name) {
    // A prefix alone, such as "#", is too short: at least one character must follow it.
    if (name.size() < 2 || (name.front() != '#' && name.front() != '&')) return false;
    // The explicit length 6 puts the trailing NUL in the searched set; a plain literal would stop
    // short of it.
    return name.find_first_of(std::string_view(" ,\a\r\n\0", 6)) == std::string_view::npos;
}

}  // namespace

IrcUrlResult parseIrcUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return failure("expected irc://host/#channel or ircs://host/#channel");
    const std::string scheme = lowered(url.substr(0, schemeEnd));
    IrcServer server;
    if (scheme == "ircs")
        server.tls = true;
    else if (scheme != "irc")
        return failure("unknown scheme \"" + scheme + "\" (use irc or ircs)");
    // Drops the scheme and "://", so what follows is the authority and then the path.
    url.remove_prefix(schemeEnd + 3);

    const std::size_t slash = url.find('/');
    // With no slash, substr takes the whole rest as the authority, and the path below is empty.
    std::string_view authority = url.substr(0, slash);
    // "user:password@host" would put a password where error output, logs and
    // the process list show it; the password has its own setting. The
    // message never repeats what was written there.
    if (authority.find('@') != std::string_view::npos)
        return failure("a user name or password in the address is not allowed (give the password in its own setting)");
    const std::string_view path = slash == std::string_view::npos ? std::string_view() : url.substr(slash + 1);
    std::string_view portText;
    // A bracketed host is stored without its brackets: "[::1]:7000" gives host "::1" and port text
    // "7000", while "[]" gives an empty host that is refused below.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return failure("unclosed [ in the host");
        server.host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return failure("unexpected text after the host");
        // A colon with nothing after it gets the same "bad port" message as in the unbracketed
        // case.
        if (after == ":") return failure("bad port \"\"");
        if (!after.empty()) portText = after.substr(1);
    } else {
        // Without a colon, colon is npos and substr keeps the whole authority as the host.
        const std::size_t colon = authority.rfind(':');
        server.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return failure("bad port \"\"");
        }
    }
    if (server.host.empty()) return failure("missing host");
    if (server.host.find(' ') != std::string::npos) return failure("bad host \"" + server.host + "\"");
    // The scheme's default is set first and is replaced only by an explicit port that parsePort
    // accepts.
    server.port = server.tls ? TlsPort : PlainPort;
    if (!portText.empty()) {
        const auto port = parsePort(portText);
        if (!port) return failure("bad port \"" + std::string(portText) + "\"");
        server.port = *port;
    }

    if (path.empty()) return failure("missing channel");
    const auto channel = percentDecoded(path);
    if (!channel) return failure("bad %-escape in the channel");
    server.channel = *channel;
    // The decoded path is never empty here, since each character or escape yields one byte.
    // "bingo" becomes "#bingo", and a leading '&' is kept as it is.
    if (server.channel.front() != '#' && server.channel.front() != '&') server.channel.insert(0, 1, '#');
    if (!isChannelName(server.channel)) return failure("bad channel \"" + server.channel + "\"");
    return {std::move(server), {}};
}

// Five digits at most keep the value inside unsigned before the range check. "0", "65536", a sign
// or a blank are all refused.
std::optional<std::uint16_t> parsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace wadapi
