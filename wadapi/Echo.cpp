/*
 * Converts one Windows-1252 chat line to UTF-8 and prints it on stderr behind a fixed prefix.
 */
#include "Echo.h"

#include "Windows1252.h"

#include <cstdio>
#include <string>

namespace wadapi {

void echoLine(std::string_view windows1252Line) {
    const std::string line = utf8FromWindows1252(windows1252Line);
    std::fprintf(stderr, "wadapi: %s\n", line.c_str());
}

}  // namespace wadapi
