#pragma once
// The chat library takes its settings from WADAPI_* variables when the link
// starts. The host fills them in from its command line for its own process:
// the irc room, the server address and the nick. A WADAPI_ROOM the user has
// set wins over the irc room (WADAPI_ROOM=file runs the host in a file room,
// as the tests do); the address and the nick always come from the command
// line. A password is never taken from the command line, where other users of
// the machine could read it: it stays with WADAPI_IRC_PASSWORD or wadapi.conf.

#include "host/HostOptions.h"

void ApplyChatSettings(const HostOptions& options);
