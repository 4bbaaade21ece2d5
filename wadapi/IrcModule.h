#pragma once
// The one entry point between libwadapi.so and the IRC room module
// (libwadapi-irc.so), which holds the room with Boost.Asio and OpenSSL so that
// a program in the demo or file room never maps them.

#include "Room.h"
#include "Settings.h"

#include <string>

namespace wadapi {

inline constexpr const char* IrcModuleFileName = "libwadapi-irc.so";
inline constexpr const char* IrcModuleEntryName = "wadapi_irc_open_room";

// Opens the IRC room; nullptr, with the reason in *error, when the settings
// cannot be used. The caller owns the room. C++ types cross this C-linkage
// boundary: both sides are built from this repository by the same compiler
// and standard library, and the module is never used by anything else.
using IrcModuleEntry = Room* (*)(const IrcSettings* settings, bool echo, std::string* error);

}  // namespace wadapi
