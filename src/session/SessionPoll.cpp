// The poll cycle and auto mode: one fetch of the chat text, one scan of it
// for the host and the calls, then applying what was found and the win
// check, once by hand or on every timer tick.

#include "session/BingoSession.h"

#include "chat/CallParser.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "chat/TranscriptScan.h"
#include "platform/Timers.h"
#include "wincheck/LineOverlays.h"

LinkStatus BingoSession::fetchChat() {
    chat_->ClearTranscript();
    return chat_->FetchAllText();
}

// Nothing when the chat is empty or the fetch failed; the next command or
// tick asks again. Once the player has a host, only that host's
// announcements open a game.
std::optional<ChatScan> BingoSession::fetchAndScan() {
    if (fetchChat() != LinkStatus::Done || chat_->Transcript().isEmpty()) return std::nullopt;
    const QString& host = state_.values().host;
    if (host.isEmpty()) return ScanChat(chat_->chatText(), pools_.pool(0), digests_);
    return ScanChatForHost(chat_->chatText(), host, pools_.pool(0), digests_, hostGames_);
}

// One read of the chat: the host, a new game of the host's, the calls.
// False when there was nothing to read.
bool BingoSession::readChat() {
    const bool hostKnown = !state_.values().host.isEmpty();
    const std::optional<ChatScan> scan = fetchAndScan();
    if (!scan) return false;
    applyHost(*scan);
    if (hostKnown) followHostGame(*scan);
    applyCalls(*scan);
    return true;
}

// Calls taken are written to the recovery files at once: a card played in
// auto mode is otherwise never written (the card dealt at start-up is not,
// and automatic claims write nothing), and a program killed mid-game must
// still find it with Recover.
void BingoSession::applyCalls(const ChatScan& scan) {
    const qsizetype before = registry_->CalledNumbers().size();
    ParseCalls(scan.calls, card_, *registry_);
    overlays_->RefreshOverlays(card_);
    const QStringList& taken = registry_->CalledNumbers();
    if (taken.size() > before) writeRecoveryFiles();
    for (qsizetype i = taken.size() - 1; i >= before; --i) {
        const std::optional<int> number = CallRegistry::BoardNumber(taken[i]);
        if (!number) continue;
        state_.update([&](MainWindowValues& v) { v.lastCall = *number; });
        emit callTaken(*number);
        break;
    }
    lookForHostReply();
}

// Each poll reads only what the chat gained since the last one. A wait whose
// message has left the chat ends, and says so, rather than wait for good.
void BingoSession::lookForHostReply() {
    if (!replyWait_) return;
    switch (replyWait_->update(chat_->chatText())) {
    case HostReplyWait::Outcome::Waiting: return;
    case HostReplyWait::Outcome::Answered:
        emit notice({SessionNotice::Kind::HostReplied, replyWait_->answer()});
        break;
    case HostReplyWait::Outcome::OurLineGone:
        emit notice({SessionNotice::Kind::AnswerUnseen, replyWait_->host()});
        break;
    }
    replyWait_.reset();
}

// A host search in the check would read the text this poll just read, so a
// poll that leaves no host known ends without a check. Each tick also asks
// after the messages waiting in the chat library's queue. The chat pane's
// lines are read last: a claim does not wait for them.
void BingoSession::PollCycle() {
    followWaitingMessages();
    if (previewShowing()) return;
    if (readChat() && !state_.values().host.isEmpty()) judgeCard();
    takeChatLines();
}

// During a twisted game's preview the press is skipped like a tick: calls
// marked now would be wiped by the preview's next step.
Notice BingoSession::getNumbers() {
    if (state_.values().host.isEmpty()) return Notice::PleaseGetHost;
    if (previewShowing()) return Notice::None;
    const bool read = readChat();
    state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
    if (read && !state_.values().host.isEmpty()) judgeCard();
    takeChatLines();
    return Notice::None;
}

Notice BingoSession::toggleAutoMode() {
    state_.update([](MainWindowValues& v) { v.newCardEnabled = false; });
    if (state_.values().host.isEmpty()) return Notice::PleaseGetHost;
    const bool turningOff = state_.values().autoMode == AutoMode::On;
    state_.update([&](MainWindowValues& v) {
        v.bingoSelectorEnabled = turningOff;
        v.jackPotSelectorEnabled = turningOff;
        v.clearCardEnabled = turningOff;
        v.getNumbersEnabled = turningOff;
    });
    setAutoMode(turningOff ? AutoMode::Off : AutoMode::On);
    return Notice::None;
}

void BingoSession::toggleAutoModeOnly() {
    setAutoMode(state_.values().autoMode == AutoMode::On ? AutoMode::Off : AutoMode::On);
}
