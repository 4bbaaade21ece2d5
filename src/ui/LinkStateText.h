#pragma once
// The words for the chat room's state on the status line: a short text
// ("In #bingo as LuckyLou") and a longer one for its tooltip naming the
// server, channel, nick and reason as far as they are known. The room's own
// fields came from the network; they are only ever shown as plain text.

#include "chat/ChatRoomState.h"

#include <QString>

// The IRC room the settings name, to fill in what the state does not say.
struct ConfiguredRoom {
    QString server;
    QString channel;
    QString nick;
};

struct LinkStateTexts {
    QString text;
    QString details;
};

LinkStateTexts LinkStateText(const ChatRoomState& state, const ConfiguredRoom& configured);
