#include "host/ClaimCheck.h"

#include "host/GameCatalogue.h"

#include "card/Card.h"
#include "wincheck/BuiltInGameRules.h"
#include "wincheck/WearDown.h"

namespace {

// The card with only its free centre marked.
void fill(Card& marked, const CardNumbers& card) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) marked.SetCellNumber(cell, card[cell]);
    marked.ResetMarks();
}

void fillMarked(Card& marked, const CardNumbers& card, const QStringList& called) {
    fill(marked, card);
    for (const QString& number : called) marked.MarkNumber(number);
}

// Held after some call of the game; for a card registered during the game,
// after a call made since, and not already when it was registered.
bool builtInGameHeld(const BuiltInGame& game, const CardNumbers& card, const QStringList& called,
                     qsizetype callsBefore) {
    Card marked;
    fill(marked, card);
    for (qsizetype i = 0; i < callsBefore; ++i) marked.MarkNumber(called[i]);
    const bool heldAtRegistration = BuiltInGameWon(game, TallyLines(marked));
    if (heldAtRegistration) return callsBefore == 0;
    // A count that only has to be reached stays reached: the card as it
    // stands tells. Only an exact count needs each call looked at.
    if (!game.exactly) {
        for (qsizetype i = callsBefore; i < called.size(); ++i) marked.MarkNumber(called[i]);
        return BuiltInGameWon(game, TallyLines(marked));
    }
    for (qsizetype i = callsBefore; i < called.size(); ++i) {
        marked.MarkNumber(called[i]);
        if (BuiltInGameWon(game, TallyLines(marked))) return true;
    }
    return false;
}

// Struck-off cells stay struck, so the card with every call shows whether
// the pattern was covered after any of them.
bool patternCovered(const BingoGameInPlay& game, const CardNumbers& card, const QStringList& called) {
    Card marked;
    fillMarked(marked, card, called);
    OrientationFlags flags = game.requiredFlags;
    return WearDownPattern(flags, game.twisted, marked).won;
}

bool jackpotCovered(const JackPotGameInPlay& jackpot, const CardNumbers& card, const QStringList& called) {
    Card marked;
    fillMarked(marked, card, called);
    CellFlags flags = jackpot.requiredFlags;
    return WearDownJackPot(flags, marked).won;
}

}  // namespace

ClaimCheck CheckClaim(const HostedGame& game, const CardNumbers* card, const QStringList& called,
                      qsizetype callsBefore) {
    if (!card) return {};
    callsBefore = std::clamp<qsizetype>(callsBefore, 0, called.size());
    const bool complete =
        game.builtIn ? builtInGameHeld(*game.builtIn, *card, called, callsBefore)
                     : patternCovered(game.drawn, *card, called) &&
                           (callsBefore == 0 || !patternCovered(game.drawn, *card, called.first(callsBefore)));
    Card marked;
    fillMarked(marked, *card, called);
    return {complete ? ClaimVerdict::Complete : ClaimVerdict::NotComplete, TallyLines(marked)};
}

bool CheckJackPot(const JackPotGameInPlay& jackpot, const CardNumbers& card, const QStringList& called,
                  qsizetype callsBefore) {
    callsBefore = std::clamp<qsizetype>(callsBefore, 0, called.size());
    return jackpotCovered(jackpot, card, called) &&
           (callsBefore == 0 || !jackpotCovered(jackpot, card, called.first(callsBefore)));
}
