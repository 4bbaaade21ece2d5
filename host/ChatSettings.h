#pragma once
// The IRC link the host runs on: the server address and the nick from its
// command line, everything else (flood control, a password, trusted
// certificates) from the chat library's own settings, WADAPI_IRC_* variables
// or wadapi.conf. A password is never taken from the command line, where
// other users of the machine could read it. The host marks itself a bot.

#include "host/HostOptions.h"

#include "Settings.h"

#include <QString>

#include <variant>

std::variant<wadapi::IrcSettings, QString> HostIrcSettings(const HostOptions& options);
