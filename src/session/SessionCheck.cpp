// The win check of the session: the JackPot step, the line tally and the
// Bingo step in one pass, and the claims that a completed game sends.

#include "session/BingoSession.h"

#include "chat/TextRules.h"
#include "games/BuiltInGames.h"
#include "platform/Timers.h"
#include "wincheck/BuiltInGameRules.h"
#include "wincheck/LineTally.h"
#include "wincheck/ToGo.h"
#include "wincheck/WearDown.h"

namespace {
const QString kBingoClaim = QString::fromLatin1(WireBytes(wire::kBingoClaim));
const QString kJackPotClaim = QString::fromLatin1(WireBytes(wire::kJackpotClaim));

// A drawn game or JackPot is judged by the flags its selection armed, and only
// while the selector shows that game's name and it is not claimed yet: other
// text, or flags worn down by a claim, belong to no open game.
template <typename Game>
Game* openGame(std::optional<Game>& game, const QString& selectorText) {
    if (!game || game->claimed || selectorText != game->name) return nullptr;
    return &*game;
}
}  // namespace

void BingoSession::CheckCard() {
    // The red cells of a twisted game's preview are not called numbers.
    if (previewShowing()) return;
    // No host yet: the check turns into a host search and ends there.
    if (state_.values().host.isEmpty()) {
        lookForHost();
        return;
    }
    judgeCard();
}

void BingoSession::judgeCard() {
    if (state_.values().jackPotGameText != kSelectOne) checkJackPot();
    if (state_.values().bingoGameText != kSelectOne) checkBingoGame();
}

void BingoSession::checkJackPot() {
    JackPotGameInPlay* game = openGame(jackPotGame_, state_.values().jackPotGameText);
    if (!game) return;
    const JackPotCheck check = WearDownJackPot(game->requiredFlags, card_);
    state_.update([&](MainWindowValues& v) { v.jackPotRemaining = check.remaining; });
    if (check.won) autoClaimJackpot();
}

// The twenty built-in games are judged by the selector's text alone.
void BingoSession::checkBingoGame() {
    const QString& name = state_.values().bingoGameText;
    if (const BuiltInGame* builtIn = FindBuiltInGame(name)) {
        if (BuiltInGameWon(*builtIn, TallyLines(card_))) autoClaimBingo();
        return;
    }
    BingoGameInPlay* game = openGame(bingoGame_, name);
    if (!game) return;
    const PatternCheck check = WearDownPattern(game->requiredFlags, game->twisted, card_);
    state_.update([&](MainWindowValues& v) {
        for (int o = 0; o < check.examined; ++o) v.bingoRemaining[o] = check.remaining[o];
    });
    if (check.won) autoClaimBingo();
}

// An automatic claim waits while the back-off runs after one that did not
// go out, and while one of its kind waits in the library's queue. What a
// claim ends, it ends once it has left.
void BingoSession::autoClaimBingo() {
    if (claimWaitTimer_->isActive() || isWaiting(SentText::BingoClaim)) return;
    sendToHost(SentText::BingoClaim, kBingoClaim, true);
}

void BingoSession::autoClaimJackpot() {
    if (claimWaitTimer_->isActive() || isWaiting(SentText::JackPotClaim)) return;
    sendToHost(SentText::JackPotClaim, kJackPotClaim, true);
}

// A Bingo ends the game: the polls stop, so auto mode is off in every place
// it shows, and the player's controls are free again. A game the player
// chose while the claim waited is not the one claimed, and stays open.
void BingoSession::endBingoGame(const QString& game) {
    const bool stillShown = state_.values().bingoGameText == game;
    if (bingoGame_ && stillShown) bingoGame_->claimed = true;
    state_.update([&](MainWindowValues& v) {
        if (stillShown) v.bingoGameText = kSelectOne;
        v.bingoSelectorEnabled = true;
        v.jackPotSelectorEnabled = true;
        v.clearCardEnabled = true;
        v.newCardEnabled = true;
        v.getNumbersEnabled = true;
    });
    setAutoMode(AutoMode::Off);
}

// A JackPot claim leaves auto mode and the polls as they are.
void BingoSession::endJackPotGame(const QString& game) {
    if (state_.values().jackPotGameText != game) return;
    if (jackPotGame_) jackPotGame_->claimed = true;
    state_.update([](MainWindowValues& v) { v.jackPotGameText = kSelectOne; });
}

void BingoSession::ClaimBingo() {
    sendToHost(SentText::BingoClaim, kBingoClaim, false);
    writeRecoveryFiles();
}

void BingoSession::ClaimJackpot() {
    sendToHost(SentText::JackPotClaim, kJackPotClaim, false);
    writeRecoveryFiles();
}

// A claimed game, or one the selector no longer names, is not followed.
ToGo BingoSession::bingoToGo() const {
    const QString& name = state_.values().bingoGameText;
    if (name == kSelectOne) return {};
    if (const BuiltInGame* builtIn = FindBuiltInGame(name)) return BuiltInToGo(*builtIn, card_);
    if (!bingoGame_ || bingoGame_->claimed || name != bingoGame_->name) return {};
    return PatternToGo(bingoGame_->requiredFlags, bingoGame_->twisted, card_);
}

ToGo BingoSession::jackPotToGo() const {
    const QString& name = state_.values().jackPotGameText;
    if (name == kSelectOne || !jackPotGame_ || jackPotGame_->claimed || name != jackPotGame_->name)
        return {};
    return JackPotToGo(jackPotGame_->requiredFlags, card_);
}

// A twisted game's preview paints orientations that are not marks; the count
// follows again once it ends.
void BingoSession::refreshToGo() {
    if (previewShowing()) return;
    const ToGo bingo = bingoToGo();
    const ToGo jackPot = jackPotToGo();
    state_.update([&](MainWindowValues& v) {
        v.bingoToGo = bingo;
        v.jackPotToGo = jackPot;
    });
}
