// The win check of the session: the JackPot step, the line tally and the
// Bingo step in one pass, and the claims that a completed game sends.

#include "session/BingoSession.h"

#include "chat/ChatLink.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "wincheck/LineTally.h"
#include "wincheck/WearDown.h"

namespace {
const QString kBingoClaim = QStringLiteral("*** BINGO ***");
const QString kJackPotClaim = QStringLiteral("*** JACKPOT ***");
}  // namespace

void BingoSession::CheckCard() {
    // The red cells of a twisted game's preview are not called numbers.
    if (previewShowing() || shutDown_) return;
    if (state_.values().host.isEmpty()) {
        // No host yet: the check turns into a host search and ends there.
        if (waiting_ || !fetchAndWait()) return;
        findHostInTranscript();
        return;
    }
    if (state_.values().jackPotGameText != kSelectOne) checkJackPot();
    if (state_.values().bingoGameText != kSelectOne) checkBingoGame();
}

// A JackPot name is judged by the flags its selection armed, and only while
// the selector shows the game that choice put there. A typed or emptied text,
// or a game already claimed (its flags worn down to nothing), must not send a
// claim for flags that belong to no open game.
void BingoSession::checkJackPot() {
    if (!jackPotChosen_ || !jackPotEditor_->selectionArmed()) return;
    const JackPotCheck check = WearDownJackPot(jackPotEditor_->requiredFlags(), card_);
    state_.update([&](MainWindowValues& v) { v.jackPotRemaining = check.remaining; });
    if (check.won) autoClaimJackpot();
}

void BingoSession::checkBingoGame() {
    const QString name = state_.values().bingoGameText;
    if (const BuiltInGame* game = FindBuiltInGame(name)) {
        if (BuiltInGameWon(*game, TallyLines(card_))) autoClaimBingo(game->kind);
        return;
    }
    if (!bingoChosen_ || !bingoEditor_->selectionArmed()) return;  // as for the JackPot above
    const PatternCheck check =
        WearDownPattern(bingoEditor_->requiredFlags(), bingoEditor_->twisted(), card_);
    state_.update([&](MainWindowValues& v) {
        for (int o = 0; o < check.examined; ++o) v.bingoRemaining[o] = check.remaining[o];
    });
    if (check.won) autoClaimBingo(BingoClaimKind::Pattern);
}

void BingoSession::autoClaimBingo(BingoClaimKind kind) {
    chat_->SendToUser(state_.values().host, kBingoClaim);
    bingoChosen_ = false;
    setTimer(false);
    state_.update([&](MainWindowValues& v) {
        v.bingoGameText = kSelectOne;
        v.bingoSelectorEnabled = true;
        v.jackPotSelectorEnabled = true;
        v.clearCardEnabled = true;
        v.newCardEnabled = true;
        v.getNumbersEnabled = true;
        if (kind != BingoClaimKind::Dozen) v.autoButtonCaption = QStringLiteral("Auto Off");
        if (kind == BingoClaimKind::Pattern) v.autoMenuChecked = false;
    });
}

// A JackPot claim leaves the polls running; only a Bingo ends auto mode.
void BingoSession::autoClaimJackpot() {
    chat_->SendToUser(state_.values().host, kJackPotClaim);
    jackPotChosen_ = false;
    state_.update([](MainWindowValues& v) {
        v.jackPotGameText = kSelectOne;
        v.autoMenuChecked = false;
    });
}

void BingoSession::ClaimBingo() {
    chat_->SendToUser(state_.values().host, kBingoClaim);
    writeRecoveryFiles();
}

void BingoSession::ClaimJackpot() {
    chat_->SendToUser(state_.values().host, kJackPotClaim);
    writeRecoveryFiles();
}
