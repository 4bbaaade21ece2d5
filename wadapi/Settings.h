#pragma once
// The library's settings, taken from WADAPI_* environment variables afresh by
// every InitDDE, so one process can bring the link up in different rooms.

#include <cstdint>
#include <string>

namespace wadapi {

enum class RoomKind { Demo, File, Unknown };

struct Settings {
    RoomKind room = RoomKind::Demo;
    std::string roomName = "demo";  // as given, for the message about an unknown room
    std::string transcriptPath;
    std::string outboxPath;
    double paceSeconds = 2.0;
    bool echo = false;
    std::int16_t initResult = 0;
    std::string statusScript;
};

Settings readSettings();

}  // namespace wadapi
