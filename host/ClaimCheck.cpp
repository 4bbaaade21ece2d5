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

bool builtInGameHeld(const BuiltInGame& game, const CardNumbers& card, const QStringList& called) {
    Card marked;
    fill(marked, card);
    bool held = BuiltInGameWon(game, TallyLines(marked));
    for (const QString& number : called) {
        marked.MarkNumber(number);
        held = held || BuiltInGameWon(game, TallyLines(marked));
    }
    return held;
}

// Struck-off cells stay struck, so the card with every call shows whether
// the pattern was covered after any of them.
bool patternCovered(const BingoGameInPlay& game, const Card& marked) {
    OrientationFlags flags = game.requiredFlags;
    return WearDownPattern(flags, game.twisted, marked).won;
}

}  // namespace

ClaimCheck CheckClaim(const HostedGame& game, const CardNumbers* card, const QStringList& called) {
    if (!card) return {};
    Card marked;
    fillMarked(marked, *card, called);
    const bool complete =
        game.builtIn ? builtInGameHeld(*game.builtIn, *card, called) : patternCovered(game.drawn, marked);
    return {complete ? ClaimVerdict::Complete : ClaimVerdict::NotComplete, TallyLines(marked)};
}

bool CheckJackPot(const JackPotGameInPlay& jackpot, const CardNumbers& card, const QStringList& called) {
    CellFlags flags = jackpot.requiredFlags;
    Card marked;
    fillMarked(marked, card, called);
    return WearDownJackPot(flags, marked).won;
}
