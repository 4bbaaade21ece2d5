#include "host/ChatSettings.h"

#include <QtGlobal>

void ApplyChatSettings(const HostOptions& options) {
    if (qEnvironmentVariableIsEmpty("WADAPI_ROOM")) qputenv("WADAPI_ROOM", "irc");
    qputenv("WADAPI_IRC_URL", options.server.toUtf8());
    qputenv("WADAPI_IRC_NICK", options.nick.toUtf8());
}
