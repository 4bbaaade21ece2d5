#include "host/ChatSettings.h"

#include <QtGlobal>

std::variant<wadapi::IrcSettings, QString> HostIrcSettings(const HostOptions& options) {
    // The library reads its settings from the environment: the command line
    // is put there, over whatever room the user had chosen for the player.
    qputenv("WADAPI_ROOM", "irc");
    qputenv("WADAPI_IRC_URL", options.server.toUtf8());
    qputenv("WADAPI_IRC_NICK", options.nick.toUtf8());
    wadapi::Settings settings = wadapi::readSettings();
    if (!settings.error.empty()) return QString::fromStdString(settings.error);
    settings.irc.bot = true;
    return settings.irc;
}
