// Sending to the host: a claim or registration handed to the chat link may
// wait in the library's queue before it reaches the server. Nothing is told
// as sent, and nothing a sent message changes is changed, until the library
// says it has left; one it drops is told as not sent and leaves the game
// open, as a refused one does.

#include "session/BingoSession.h"

#include "chat/ChatLink.h"
#include "chat/ChatRoomState.h"
#include "platform/Timers.h"

#include <algorithm>

namespace {

SessionNotice::Kind NoticeKindOf(SentText text) {
    switch (text) {
    case SentText::BingoClaim: return SessionNotice::Kind::BingoClaimed;
    case SentText::JackPotClaim: return SessionNotice::Kind::JackPotClaimed;
    case SentText::Registration: break;
    }
    return SessionNotice::Kind::CardRegistered;
}

}  // namespace

// Hands one text to the chat link; true when the library took it to send (at
// once or once it can), false when it refused or dropped it. A library
// that does not tell where its messages are sends them at once.
bool BingoSession::sendToHost(SentText text, const QString& message, bool automatic) {
    const QString host = state_.values().host;
    const bool newCardEnabled = state_.values().newCardEnabled;
    const bool entryEnabled = entryMenus_.isEnabled(0);
    const QString game = text == SentText::JackPotClaim ? state_.values().jackPotGameText
                                                         : state_.values().bingoGameText;
    const LinkStatus status = chat_->SendToUser(host, message);
    if (status != LinkStatus::Done) {
        if (text != SentText::Registration) noteClaimOutcome(false);
        emit sendFinished({text, automatic, host, status, chat_->DapiStatus()});
        return false;
    }
    const std::optional<std::int64_t> id = chat_->lastMessageId();
    const WaitingMessage handed{id.value_or(0), text, message, host, automatic, game,
                                roomHasNoConnection(), newCardEnabled, entryEnabled};
    const ChatLink::MessageState state = id ? chat_->messageState(*id) : ChatLink::MessageState::Written;
    if (state == ChatLink::MessageState::Dropped) {
        messageDropped(handed);
        return false;
    }
    // The host answers privately; its answer is looked for in the polls that
    // follow. Our line shows after the chat read now, whenever it leaves.
    replyWait_.emplace(host, chat_->chatText());
    if (state == ChatLink::MessageState::Written) {
        messageLeft(handed);
        return true;
    }
    if (waiting_.size() >= MaxWaitingMessages) waiting_.removeFirst();
    waiting_.append(handed);
    if (!sendWatchTimer_->isActive()) sendWatchTimer_->start(SendWatchMs);
    emit sendFinished(handed.report(SendReport::Progress::Waiting));
    return true;
}

// Each message is asked once a tick; one whose reason for waiting changed
// (the connection came back, flood control now holds it) is told again.
void BingoSession::followWaitingMessages() {
    if (waiting_.isEmpty()) return;
    const QList<WaitingMessage> watched = waiting_;
    const bool noConnection = roomHasNoConnection();
    for (const WaitingMessage& message : watched) {
        const ChatLink::MessageState state = chat_->messageState(message.id);
        if (state == ChatLink::MessageState::Waiting) {
            if (message.noConnection == noConnection) continue;
            for (WaitingMessage& kept : waiting_)
                if (kept.id == message.id) kept.noConnection = noConnection;
            WaitingMessage told = message;
            told.noConnection = noConnection;
            emit sendFinished(told.report(SendReport::Progress::Waiting));
            continue;
        }
        waiting_.removeIf([&](const WaitingMessage& m) { return m.id == message.id; });
        if (state == ChatLink::MessageState::Written)
            messageLeft(message);
        else
            messageDropped(message);
    }
    if (waiting_.isEmpty()) sendWatchTimer_->stop();
}

std::optional<SendReport> BingoSession::unsentMessage() {
    followWaitingMessages();
    if (waiting_.isEmpty()) return std::nullopt;
    return waiting_.front().report(SendReport::Progress::Waiting);
}

bool BingoSession::isWaiting(SentText text) const {
    return std::any_of(waiting_.cbegin(), waiting_.cend(),
                       [text](const WaitingMessage& m) { return m.text == text; });
}

// A room that is connecting, has lost its server or stopped cannot send;
// one in its channel holds a message only for flood control, and one
// without a network, or a library that does not tell, gives no reason.
bool BingoSession::roomHasNoConnection() const {
    const std::optional<ChatRoomState> room = chat_->roomState();
    if (!room) return false;
    switch (room->kind) {
    case ChatRoomState::Kind::Connecting:
    case ChatRoomState::Kind::Lost:
    case ChatRoomState::Kind::Untrusted:
    case ChatRoomState::Kind::Stopped: return true;
    case ChatRoomState::Kind::Demo:
    case ChatRoomState::Kind::File:
    case ChatRoomState::Kind::InChannel: break;
    }
    return false;
}

void BingoSession::messageLeft(const WaitingMessage& sent) {
    if (sent.text != SentText::Registration) noteClaimOutcome(true);
    emit sendFinished(sent.report(SendReport::Progress::Left));
    if (sent.automatic && sent.text == SentText::BingoClaim) endBingoGame(sent.game);
    if (sent.automatic && sent.text == SentText::JackPotClaim) endJackPotGame(sent.game);
    if (sent.text == SentText::Registration)
        state_.update([](MainWindowValues& v) { v.cardRegisteredVisible = true; });
    emit notice({NoticeKindOf(sent.text), sent.message});
}

// As for a send the library refused: the game stays open and the automatic
// claims wait before claiming again; a registration unlocks the card.
void BingoSession::messageDropped(const WaitingMessage& dropped) {
    if (dropped.text == SentText::Registration) {
        state_.update([&](MainWindowValues& v) { v.newCardEnabled = dropped.newCardEnabledBefore; });
        entryMenus_.setAllEnabled(dropped.entryEnabledBefore);
    } else {
        noteClaimOutcome(false);
    }
    emit sendFinished(dropped.report(SendReport::Progress::Dropped));
}

// Claims by hand go out whenever the player asks; their outcome still tells
// the automatic claims whether the link delivers.
void BingoSession::noteClaimOutcome(bool delivered) {
    if (delivered) {
        claimBackOff_.delivered();
        claimWaitTimer_->stop();
    } else {
        claimWaitTimer_->start(claimBackOff_.failed());
    }
}
