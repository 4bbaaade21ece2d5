/*
 * Builds the library's Settings from three sources, consulted per name in this order: environment
 * variables, passwords the program handed over, then settings files. fileValues reads each
 * candidate file first, refuses a password file others can read, and keeps the first value found
 * for each name. readSettings then runs settingsFrom with a lookup over all three sources; that
 * parses the general settings and, for an IRC room, runs ircProblem, whose first problem becomes
 * the error. A file error replaces any other error.
 */
#include "Settings.h"

#include "ConfigFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>

namespace wadapi {
namespace {

// The names isSettingName accepts, and so the only keys a settings file may set.
constexpr std::array<std::string_view, 18> SettingNames = {
    "WADAPI_ROOM",         "WADAPI_TRANSCRIPT",        "WADAPI_OUTBOX",
    "WADAPI_PACE",         "WADAPI_ECHO",              "WADAPI_INIT_RESULT",
    "WADAPI_STATUS_SCRIPT", "WADAPI_IRC_URL",          "WADAPI_IRC_NICK",
    "WADAPI_IRC_ALT_NICK", "WADAPI_IRC_PASSWORD",      "WADAPI_IRC_SASL_PASSWORD",
    "WADAPI_IRC_ALLOW_PLAIN_PASSWORD", "WADAPI_IRC_CA_FILE", "WADAPI_IRC_BURST",
    "WADAPI_IRC_RATE",     "WADAPI_BUSY_FLAG",         "WADAPI_IRC_PINNED_CERT"};

// Settings whose value must not be readable by other users of the machine.
constexpr std::array<std::string_view, 2> SecretNames = {"WADAPI_IRC_PASSWORD", "WADAPI_IRC_SASL_PASSWORD"};

// The least burst that lets a claim and a registration go out at once even
// right after the program sent a few other messages.
constexpr int LeastBurst = 5;

// Used for settings that fall back to their default instead of failing init; the value is printed
// as it was given.
void warnIgnored(const char* name, const std::string& value, const char* expected) {
    std::fprintf(stderr, "wadapi: ignoring %s=%s (expected %s)\n", name, value.c_str(), expected);
}

// Accepts a finite, non-negative number from strtod with nothing after it. "1.5" gives 1.5; "2s",
// "inf" and "-1" are refused.
std::optional<double> parseSeconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<long> parseWhole(const std::string& text) {
    char* end = nullptr;
    // Base 10, and the whole text must be used. On overflow strtol returns LONG_MIN or LONG_MAX,
    // which the callers' range checks then refuse.
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

std::optional<std::int16_t> parseInt16(const std::string& text) {
    // Example: "40000" parses as a long but is above 32767, so it is refused.
    const auto value = parseWhole(text);
    if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// Matched exactly and case-sensitively. Anything else is Unknown, so settingsFrom can quote the
// name given.
RoomKind roomKind(const std::string& name) {
    if (name == "demo") return RoomKind::Demo;
    if (name == "file") return RoomKind::File;
    if (name == "irc") return RoomKind::Irc;
    return RoomKind::Unknown;
}

// Letters and the specials [ ] \ ` ^ _ { | }, which lie between 'A' and '}'.
bool isNickStart(char c) { return c >= 'A' && c <= '}'; }

// Digits and '-' are allowed only after the first character.
bool isNickChar(char c) { return isNickStart(c) || (c >= '0' && c <= '9') || c == '-'; }

// An empty result means the nick is accepted.
std::string nickProblem(const std::string& nick) {
    if (nick.empty()) return "missing (the name to use in the chat)";
    if (!isNickStart(nick.front())) return "\"" + nick + "\" must start with a letter or one of [ ] \\ ` ^ _ { | }";
    for (const char c : nick)
        if (!isNickChar(c)) return "\"" + nick + "\" may hold only letters, digits and [ ] \\ ` ^ _ { | } -";
    return {};
}

// Fills irc and returns the first problem as "NAME: why", or empty when all checks pass. The
// checks run in setting order, so a bad URL hides a bad nick.
std::string ircProblem(const SettingLookup& lookup, IrcSettings& irc) {
    const std::string url = lookup("WADAPI_IRC_URL").value_or("");
    if (url.empty()) return "WADAPI_IRC_URL: missing (e.g. ircs://irc.example.net:6697/#bingo)";
    IrcUrlResult parsed = parseIrcUrl(url);
    if (!parsed.server) return "WADAPI_IRC_URL: " + parsed.error;
    irc.server = std::move(*parsed.server);
    irc.nick = lookup("WADAPI_IRC_NICK").value_or("");
    if (const std::string problem = nickProblem(irc.nick); !problem.empty()) return "WADAPI_IRC_NICK: " + problem;
    irc.alternativeNick = lookup("WADAPI_IRC_ALT_NICK").value_or("");
    // The alternative nick is optional and checked only when given.
    if (!irc.alternativeNick.empty())
        if (const std::string problem = nickProblem(irc.alternativeNick); !problem.empty())
            return "WADAPI_IRC_ALT_NICK: " + problem;
    irc.password = lookup("WADAPI_IRC_PASSWORD").value_or("");
    // IRC lines end at CR or LF; the explicit length 3 puts NUL in the searched set as well.
    if (irc.password.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return "WADAPI_IRC_PASSWORD: holds a line break";
    irc.saslPassword = lookup("WADAPI_IRC_SASL_PASSWORD").value_or("");
    // Only the exact text "1" allows it.
    irc.allowPlainPassword = lookup("WADAPI_IRC_ALLOW_PLAIN_PASSWORD").value_or("") == "1";
    irc.caFile = lookup("WADAPI_IRC_CA_FILE").value_or("");
    std::string pinProblem;
    // An unset setting parses as empty text and gives no pins.
    const auto pins = parsePinnedCertificates(lookup("WADAPI_IRC_PINNED_CERT").value_or(""), pinProblem);
    if (!pins) return "WADAPI_IRC_PINNED_CERT: " + pinProblem;
    irc.pinnedCertificates = *pins;
    // Unset or empty keeps the default. Below LeastBurst, 1000 or more than 1000 is refused...
    // rather, values below 5 or above 1000 are refused, as is text that is not a whole number.
    if (const auto burst = lookup("WADAPI_IRC_BURST"); burst && !burst->empty()) {
        const auto value = parseWhole(*burst);
        if (!value || *value < LeastBurst || *value > 1000)
            return "WADAPI_IRC_BURST: expected a whole number from 5 to 1000, not \"" + *burst + "\"";
        irc.burst = static_cast<int>(*value);
    }
    // 0 is accepted here; an unset or empty value keeps the default.
    if (const auto rate = lookup("WADAPI_IRC_RATE"); rate && !rate->empty()) {
        const auto value = parseSeconds(*rate);
        if (!value) return "WADAPI_IRC_RATE: expected messages per second, 0 or more, not \"" + *rate + "\"";
        irc.messagesPerSecond = *value;
    }
    return {};
}

std::optional<std::string> variable(std::string_view name) {
    // An unset variable gives nullopt. readSettings also treats an empty one as unset.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

// Read with C stdio: the first file stream of a process sets up the C++
// locale, a few hundred kB of the C++ library's pages, for what is mostly
// a look at files that do not exist.
std::optional<std::string> fileText(const std::string& path, std::string& error) {
    // The unique_ptr closes the file on every return.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) {
        std::error_code ignored;
        // A missing file is not an error; a file that exists but will not open is.
        if (std::filesystem::exists(path, ignored)) error = path + ": cannot be read";
        return std::nullopt;
    }
    std::string text;
    std::array<char, 4096> block;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), in.get())) text.append(block.data(), got);
    if (std::ferror(in.get())) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return text;
}

// A file holding a password must be readable by its owner alone, as ssh
// asks of a private key; otherwise it is refused, saying why.
std::string exposedSecret(const std::string& path, const ConfigFile& file) {
    // Only a file that sets a non-empty password has its mode checked.
    const bool holdsSecret = std::any_of(SecretNames.begin(), SecretNames.end(), [&](std::string_view name) {
        const auto found = file.values.find(std::string(name));
        return found != file.values.end() && !found->second.empty();
    });
    if (!holdsSecret) return {};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return path + ": cannot be read";
    // Any group or other bit refuses the file: mode 0640 is refused and quoted as "0640", while
    // 0600 passes.
    if ((status.st_mode & 077) == 0) return {};
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    return path + ": holds a password but other users can read it (mode " + mode + "); run chmod 600 " + path;
}

// Values of all settings files, the first file found winning for each key.
std::map<std::string, std::string> fileValues(std::string& error) {
    std::map<std::string, std::string> values;
    for (const std::string& path : configFileCandidates()) {
        const auto text = fileText(path, error);
        // Tested before text, so a file that exists but cannot be read stops the search; values
        // from earlier files are kept.
        if (!error.empty()) break;
        if (!text) continue;
        const ConfigFile file = parseConfigFile(*text, isSettingName);
        if (!file.error.empty()) {
            error = path + ": " + file.error;
            break;
        }
        if (const std::string problem = exposedSecret(path, file); !problem.empty()) {
            error = problem;
            break;
        }
        // emplace never replaces, so a name set in an earlier file wins over later ones.
        for (const auto& [key, value] : file.values) values.emplace(key, value);
    }
    return values;
}

}  // namespace

bool isSettingName(std::string_view name) {
    for (const std::string_view known : SettingNames)
        if (known == name) return true;
    return false;
}

Settings settingsFrom(const SettingLookup& lookup) {
    Settings settings;
    auto text = [&lookup](std::string_view name) { return lookup(name).value_or(""); };
    // An empty WADAPI_ROOM leaves the room kind Settings starts with.
    if (const std::string room = text("WADAPI_ROOM"); !room.empty()) {
        settings.roomName = room;
        settings.room = roomKind(room);
    }
    settings.transcriptPath = text("WADAPI_TRANSCRIPT");
    settings.outboxPath = text("WADAPI_OUTBOX");
    settings.busyFlagPath = text("WADAPI_BUSY_FLAG");
    // An unusable pace is warned about and ignored; it does not fail init.
    if (const std::string pace = text("WADAPI_PACE"); !pace.empty()) {
        if (const auto seconds = parseSeconds(pace))
            settings.paceSeconds = *seconds;
        else
            warnIgnored("WADAPI_PACE", pace, "seconds, 0 or more");
    }
    settings.echo = text("WADAPI_ECHO") == "1";
    if (const std::string result = text("WADAPI_INIT_RESULT"); !result.empty()) {
        if (const auto value = parseInt16(result))
            settings.initResult = *value;
        else
            warnIgnored("WADAPI_INIT_RESULT", result, "a 16-bit whole number");
    }
    settings.statusScript = text("WADAPI_STATUS_SCRIPT");
    // Only these two cases set an error; the demo and file settings cannot fail here.
    if (settings.room == RoomKind::Unknown)
        settings.error = "unknown room \"" + settings.roomName + "\" (use demo, file or irc)";
    else if (settings.room == RoomKind::Irc)
        settings.error = ircProblem(lookup, settings.irc);
    return settings;
}

Settings readSettings(const ProgramPasswords& passwords) {
    std::string fileError;
    const std::map<std::string, std::string> fromFiles = fileValues(fileError);
    Settings settings = settingsFrom([&](std::string_view name) -> std::optional<std::string> {
        // An empty variable counts as unset, so the lookup falls through to the program's password
        // and then to the files.
        if (auto value = variable(name); value && !value->empty()) return value;
        if (name == SecretNames[0] && !passwords.server.empty()) return passwords.server;
        if (name == SecretNames[1] && !passwords.account.empty()) return passwords.account;
        if (const auto found = fromFiles.find(std::string(name)); found != fromFiles.end()) return found->second;
        return std::nullopt;
    });
    // A file problem replaces whatever settingsFrom found, even when it found nothing wrong.
    if (!fileError.empty()) settings.error = fileError;
    return settings;
}

}  // namespace wadapi
