#pragma once
// The library's settings, taken afresh by every InitDDE (so one process can
// bring the link up in different rooms) from WADAPI_* environment variables
// or, for the keys no variable sets, from a wadapi.conf file.

#include "IrcUrl.h"
#include "PinnedCertificates.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wadapi {

enum class RoomKind { Demo, File, Irc, Unknown };

struct IrcSettings {
    IrcServer server;
    std::string nick;
    std::string alternativeNick;  // tried when nick is refused; empty: nick with '_'
    std::string password;         // the server password, sent as PASS; empty: none
    std::string saslPassword;     // the account's (named nick), sent by SASL only; empty: none
    // Passwords may go over a plain connection to a server outside this machine.
    bool allowPlainPassword = false;
    std::string caFile;  // certificates trusted besides the system's, for ircs
    PinnedCertificates pinnedCertificates;  // each trusted for its own server only
    // Flood control: messages that go out at once, and the pace after that.
    int burst = 5;
    double messagesPerSecond = 0.5;  // 0: no limit
    // Mark ourselves a bot where the server has a mode for it (a host does;
    // a player is a person).
    bool bot = false;

    // Fixed in use; tests shorten them or declare a loopback server remote.
    std::chrono::steady_clock::duration stallLimit = std::chrono::minutes(1);    // one write may take
    std::chrono::steady_clock::duration settledAfter = std::chrono::minutes(1);  // in the channel before the back-off restarts
    bool treatServerAsRemote = false;
};

struct Settings {
    RoomKind room = RoomKind::Demo;
    std::string roomName = "demo";  // as given, for the message about an unknown room
    std::string transcriptPath;
    std::string outboxPath;
    std::string busyFlagPath;
    double paceSeconds = 2.0;
    bool echo = false;
    std::int16_t initResult = 0;
    std::string statusScript;
    IrcSettings irc;
    // Why the settings cannot open a room; empty when they can.
    std::string error;
};

// Passwords the program handed over (from the desktop's secret store), held
// in memory only; empty: none.
enum class PasswordKind { Server, Account };
struct ProgramPasswords {
    std::string server;   // stands in for WADAPI_IRC_PASSWORD
    std::string account;  // stands in for WADAPI_IRC_SASL_PASSWORD
};

// The value of one setting by its name, or nullopt when it is not set.
using SettingLookup = std::function<std::optional<std::string>(std::string_view name)>;

Settings settingsFrom(const SettingLookup& lookup);
// From the environment, the program's passwords and the settings files, in
// that order: for each key the first that sets it wins.
Settings readSettings(const ProgramPasswords& passwords = {});

bool isSettingName(std::string_view name);

}  // namespace wadapi
