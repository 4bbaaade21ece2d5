/*
 * Decides whether a built-in game is won. It reads the one count that the game's kind selects from
 * the tally and compares it with the target, either exactly or as a minimum.
 */
#include "wincheck/BuiltInGameRules.h"

namespace {

int countOf(TallyCount count, const LineTally& tally) {
    switch (count) {
    case TallyCount::Marked: return tally.MarkedCount;
    case TallyCount::Lines: return tally.LineCount;
    case TallyCount::HardLines: return tally.HardLineCount;
    case TallyCount::Horizontal: return tally.HorizontalCount;
    case TallyCount::Vertical: return tally.VerticalCount;
    case TallyCount::Diagonal: return tally.DiagonalCount;
    case TallyCount::OneOfEach:
        // This is 1 only when a column, a row and a diagonal are all complete, so a target of 1
        // asks for one of each.
        return tally.VerticalDone && tally.HorizontalDone && tally.DiagonalDone ? 1 : 0;
    }
    return 0;
}

}  // namespace

bool BuiltInGameWon(const BuiltInGame& game, const LineTally& tally) {
    const int value = countOf(game.count, tally);
    // With a target of 4 and 5 cells marked: exact gives false, at-least gives true.
    return game.exactly ? value == game.target : value >= game.target;
}
