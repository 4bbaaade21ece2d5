// The host of the session: Get Host, the host a poll finds, games announced
// by someone other than the host, and the host's next game, on which the
// card starts afresh.

#include "session/BingoSession.h"

#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"
#include "chat/TranscriptScan.h"
#include "games/FlagArming.h"
#include "platform/Timers.h"
#include "wincheck/LineOverlays.h"

void BingoSession::lookForHost() {
    hostRetryTimer_->stop();
    searchHost(false);
}

// A library that stayed busy gave no chat to read: the player hears of it
// once, and the search runs again on the next tick until the library
// answers. Whatever it then answers ends the wait, and the player hears how.
void BingoSession::searchHost(bool retrying) {
    const LinkStatus fetched = fetchChat();
    if (fetched == LinkStatus::StayedBusy) {
        if (!retrying) emit notice({SessionNotice::Kind::HostSearchBusy, chat_->DapiStatus()});
        hostRetryTimer_->start(PollIntervalMs);
        return;
    }
    if (fetched == LinkStatus::Done && !chat_->Transcript().isEmpty()) {
        const ChatScan scan = ScanChat(chat_->chatText(), pools_.pool(0), digests_);
        if (scan.host) takeHost(*scan.host);
    }
    if (retrying) emit notice({SessionNotice::Kind::HostSearchEnded, state_.values().host});
    takeChatLines();
}

void BingoSession::takeHost(const QString& host) {
    state_.update([&](MainWindowValues& v) { v.host = host; });
}

// Without a host the announcer becomes the host. With one, the host stays:
// anyone in the room can type the announcement. The player is told once of
// each such announcement and can follow it with Get Host.
void BingoSession::applyHost(const ChatScan& scan) {
    if (!scan.host) return;
    const QString& host = state_.values().host;
    if (host.isEmpty()) {
        takeHost(*scan.host);
    } else if (*scan.host != host) {
        noteImpostor(*scan.host, scan.announcements);
    }
}

void BingoSession::noteImpostor(const QString& announcer, qsizetype announcements) {
    if (announcer == impostorTold_ && announcements == impostorToldAt_) return;
    impostorTold_ = announcer;
    impostorToldAt_ = announcements;
    emit notice({SessionNotice::Kind::ImpostorAnnounced, announcer});
}

void BingoSession::followHostGame(const ChatScan& scan) {
    if (gameWatch_.startsNewGame(chat_->chatText(), scan.hostAnnouncementEnd, scan.hostGameStart))
        startGameAfresh();
}

// The host's next game: the card keeps its numbers and the games chosen,
// but loses the marks, the called numbers, the counters and the lines of
// the game before, and the pattern games still open need all their cells
// again. The recovery files follow, so a Recover never brings the old
// game's marks into the new one.
void BingoSession::startGameAfresh() {
    card_.ResetMarks();
    registry_->clear();
    overlays_->hideAll();
    if (bingoGame_ && !bingoGame_->claimed) {
        for (int o = 0; o < kOrientationCount; ++o)
            bingoGame_->requiredFlags[o] = ArmFlags(bingoGame_->orientations[o]);
    }
    if (jackPotGame_ && !jackPotGame_->claimed) jackPotGame_->requiredFlags = ArmFlags(jackPotGame_->pattern);
    state_.update([](MainWindowValues& v) { v.lastCall = 0; });
    refreshToGo();
    writeRecoveryFiles();
    emit notice({SessionNotice::Kind::NewGameStarted, state_.values().host});
}
