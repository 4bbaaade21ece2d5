#pragma once
// Shows chat traffic on the console for a person watching the room
// (WADAPI_ECHO=1): Windows-1252 bytes are written out as UTF-8.

#include <string_view>

namespace wadapi {

// One line on stderr: "wadapi: " then the line.
void echoLine(std::string_view windows1252Line);

}  // namespace wadapi
