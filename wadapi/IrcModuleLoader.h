#pragma once
// Opens the IRC room from its own module, loaded on first use from the folder
// that holds this library.

#include "Room.h"
#include "Settings.h"

#include <memory>
#include <string>

namespace wadapi {

// nullptr, with the reason in `error`, when the module cannot be loaded or the
// settings cannot be used.
std::unique_ptr<Room> openIrcRoomModule(const IrcSettings& settings, bool echo, std::string& error);

}  // namespace wadapi
