#pragma once
// What the chat room is doing, as the chat library tells it through its
// optional WadapiRoomState: the demo or file room, connecting to a server,
// in a channel under a nick, the connection lost and tried again in so many
// seconds, a certificate not trusted, or stopped for a reason.

#include <QByteArrayView>
#include <QString>

#include <optional>

// A server's certificate the system does not trust, as the library saw it;
// every field came from the network and is shown as plain text only.
struct ServerCertificate {
    QString server;
    int port = 0;
    QString subject;
    QString issuer;
    QString validFrom;   // ISO 8601, UTC
    QString validUntil;  // ISO 8601, UTC
    QString sha256;      // 64 hexadecimal digits
    // The fingerprint pinned for this server, when the certificate changed
    // since the player trusted it; empty otherwise.
    QString pinnedSha256;

    friend bool operator==(const ServerCertificate&, const ServerCertificate&) = default;
};

struct ChatRoomState {
    enum class Kind { Demo, File, Connecting, InChannel, Lost, Untrusted, Stopped };

    Kind kind = Kind::Stopped;
    QString server;   // Connecting
    QString channel;  // InChannel
    QString nick;     // InChannel
    QString reason;   // Lost, Untrusted, Stopped
    int retrySeconds = 0;  // Lost, Untrusted: until the next try
    std::optional<ServerCertificate> certificate;  // Untrusted, when the library tells

    friend bool operator==(const ChatRoomState&, const ChatRoomState&) = default;
};

// The state in the library's words (UTF-8 fields separated by tabs, see
// wadapi.h); nullopt for a text this program does not know.
std::optional<ChatRoomState> ReadChatRoomState(QByteArrayView text);
