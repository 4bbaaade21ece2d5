#include "chat/ChatRoomState.h"

#include <QList>

std::optional<ChatRoomState> ReadChatRoomState(QByteArrayView text) {
    const QList<QByteArray> fields = text.toByteArray().split('\t');
    const auto field = [&](qsizetype i) { return i < fields.size() ? QString::fromUtf8(fields[i]) : QString(); };
    const QByteArray& name = fields.front();
    ChatRoomState state;
    bool secondsRead = true;
    if (name == "demo" && fields.size() == 1) {
        state.kind = ChatRoomState::Kind::Demo;
    } else if (name == "file" && fields.size() == 1) {
        state.kind = ChatRoomState::Kind::File;
    } else if (name == "connecting" && fields.size() == 2) {
        state.kind = ChatRoomState::Kind::Connecting;
        state.server = field(1);
    } else if (name == "joined" && fields.size() == 3) {
        state.kind = ChatRoomState::Kind::InChannel;
        state.channel = field(1);
        state.nick = field(2);
    } else if ((name == "lost" || name == "untrusted") && fields.size() == 3) {
        state.kind = name == "lost" ? ChatRoomState::Kind::Lost : ChatRoomState::Kind::Untrusted;
        state.reason = field(1);
        state.retrySeconds = fields[2].toInt(&secondsRead);
    } else if (name == "stopped" && fields.size() == 2) {
        state.kind = ChatRoomState::Kind::Stopped;
        state.reason = field(1);
    } else {
        return std::nullopt;
    }
    if (!secondsRead || state.retrySeconds < 0) return std::nullopt;
    return state;
}
