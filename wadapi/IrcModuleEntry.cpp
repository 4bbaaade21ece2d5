// The IRC room module's only export (see IrcModule.h).
#include "IrcModule.h"
#include "IrcRoom.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) wadapi::Room* wadapi_irc_open_room(
    const wadapi::IrcSettings* settings, bool echo, std::string* error) {
    return wadapi::IrcRoom::open(*settings, echo, *error).release();
}

// Checked here so the loader's cast and this definition cannot drift apart.
static_assert(std::is_same_v<decltype(&wadapi_irc_open_room), wadapi::IrcModuleEntry>);
