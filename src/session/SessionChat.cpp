// The chat as the chat pane shows it: its lines, read on every fetch and on
// a slow tick while the pane watches it, and the lines the player types.

#include "session/BingoSession.h"

#include "chat/ChatInput.h"
#include "chat/ChatLink.h"
#include "platform/Clock.h"
#include "platform/Timers.h"

namespace {

std::optional<QString> channelOf(const std::optional<ChatRoomState>& room) {
    if (!room || room->kind != ChatRoomState::Kind::InChannel || room->channel.isEmpty()) return std::nullopt;
    return room->channel;
}

}  // namespace

// Brings the chat pane's lines up to the chat the last fetch delivered,
// from the bytes it gained alone; our nick is asked of the room only when
// there is something new to read. Every command that fetches ends here.
void BingoSession::takeChatLines() {
    const ChatText text = chat_->chatText();
    if (chatLines_.hasTaken(text)) return;
    ChatPeople people;
    people.host = state_.values().host;
    const std::optional<ChatRoomState> room = chat_->roomState();
    if (room && room->kind == ChatRoomState::Kind::InChannel) people.ownNick = room->nick;
    const ChatLines::Update update = chatLines_.take(text, people, clock_->nowMs());
    if (update.changed()) emit chatLinesChanged(update);
}

void BingoSession::setChatWatched(bool watched) {
    if (!watched) {
        chatWatchTimer_->stop();
    } else if (!chatWatchTimer_->isActive()) {
        chatWatchTimer_->start(ChatWatchIntervalMs);
    }
}

// Auto mode's own poll reads the chat far more often; a fetch here then
// only adds work. A fetch between polls leaves the poll's reading as it
// was: the scan follows the text by its lineage, and the called numbers
// already taken are not taken again.
void BingoSession::watchChat() {
    if (state_.values().autoMode == AutoMode::On) return;
    if (fetchChat() == LinkStatus::Done) takeChatLines();
}

ChatSendResult BingoSession::sendChatInput(const QString& typed) {
    const ChatInput input = ReadChatInput(typed);
    switch (input.kind) {
    case ChatInput::Kind::Nothing: return ChatSendResult::Nothing;
    case ChatInput::Kind::UnknownCommand: return ChatSendResult::UnknownCommand;
    case ChatInput::Kind::MissingText: return ChatSendResult::MissingText;
    case ChatInput::Kind::Say:
    case ChatInput::Kind::Action:
    case ChatInput::Kind::Private: break;
    }
    const std::optional<QString> channel = channelOf(chat_->roomState());
    if (!channel) return ChatSendResult::NoChannel;
    const bool toChannel = input.kind != ChatInput::Kind::Private;
    const QString message = input.kind == ChatInput::Kind::Action ? ActionMessage(input.text) : input.text;
    const LinkStatus sent = chat_->SendToUser(toChannel ? *channel : input.target, message);
    // Our own line shows at once, not on the next tick.
    if (sent == LinkStatus::Done && fetchChat() == LinkStatus::Done) takeChatLines();
    return sent == LinkStatus::Done ? ChatSendResult::Sent : ChatSendResult::NotSent;
}
