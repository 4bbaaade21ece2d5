#include "Settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace wadapi {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

void warnIgnored(const char* name, const std::string& value, const char* expected) {
    std::fprintf(stderr, "wadapi: ignoring %s=%s (expected %s)\n", name, value.c_str(), expected);
}

std::optional<double> parseSeconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<std::int16_t> parseInt16(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

RoomKind roomKind(const std::string& name) {
    if (name == "demo") return RoomKind::Demo;
    if (name == "file") return RoomKind::File;
    return RoomKind::Unknown;
}

}  // namespace

Settings readSettings() {
    Settings settings;
    if (const std::string room = variable("WADAPI_ROOM"); !room.empty()) {
        settings.roomName = room;
        settings.room = roomKind(room);
    }
    settings.transcriptPath = variable("WADAPI_TRANSCRIPT");
    settings.outboxPath = variable("WADAPI_OUTBOX");
    if (const std::string pace = variable("WADAPI_PACE"); !pace.empty()) {
        if (const auto seconds = parseSeconds(pace))
            settings.paceSeconds = *seconds;
        else
            warnIgnored("WADAPI_PACE", pace, "seconds, 0 or more");
    }
    settings.echo = variable("WADAPI_ECHO") == "1";
    if (const std::string result = variable("WADAPI_INIT_RESULT"); !result.empty()) {
        if (const auto value = parseInt16(result))
            settings.initResult = *value;
        else
            warnIgnored("WADAPI_INIT_RESULT", result, "a 16-bit whole number");
    }
    settings.statusScript = variable("WADAPI_STATUS_SCRIPT");
    return settings;
}

}  // namespace wadapi
