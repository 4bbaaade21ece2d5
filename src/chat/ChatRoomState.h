#pragma once
// What the chat room is doing, as the chat library tells it through its
// optional WadapiRoomState: the demo or file room, connecting to a server,
// in a channel under a nick, the connection lost and tried again in so many
// seconds, a certificate not trusted, or stopped for a reason.

#include <QByteArrayView>
#include <QString>

#include <optional>

struct ChatRoomState {
    enum class Kind { Demo, File, Connecting, InChannel, Lost, Untrusted, Stopped };

    Kind kind = Kind::Stopped;
    QString server;   // Connecting
    QString channel;  // InChannel
    QString nick;     // InChannel
    QString reason;   // Lost, Untrusted, Stopped
    int retrySeconds = 0;  // Lost, Untrusted: until the next try

    friend bool operator==(const ChatRoomState&, const ChatRoomState&) = default;
};

// The state in the library's words (UTF-8 fields separated by tabs, see
// wadapi.h); nullopt for a text this program does not know.
std::optional<ChatRoomState> ReadChatRoomState(QByteArrayView text);
