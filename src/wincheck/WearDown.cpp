/*
 * Strikes required cells off the stored flags once they are seen marked, then reports what remains
 * and whether the game is won. The flags are changed in place, so unmarking a cell later does not
 * bring its requirement back.
 */
#include "wincheck/WearDown.h"

#include "card/Card.h"

namespace {

void strikeOffMarked(CellFlags& flags, const Card& card) {
    for (CellIndex i = 0; i < kCellCount; ++i)
        if (flags.required[i] && card.IsMarked(i)) flags.required[i] = false;
}

}  // namespace

PatternCheck WearDownPattern(OrientationFlags& flags, bool twisted, const Card& card) {
    PatternCheck check;
    // Orientation 0 alone unless twisted, and then all of them.
    check.examined = twisted ? kOrientationCount : 1;
    for (int o = 0; o < check.examined; ++o) {
        strikeOffMarked(flags[o], card);
        check.remaining[o] = flags[o];
        // The game is won as soon as any examined orientation has no required cells left.
        check.won = check.won || flags[o].covered();
    }
    return check;
}

JackPotCheck WearDownJackPot(CellFlags& flags, const Card& card) {
    strikeOffMarked(flags, card);
    return {flags, flags.covered()};
}
