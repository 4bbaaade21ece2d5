#pragma once
// Wearing down the required cells of a drawn Bingo game or of the JackPot: a
// required cell is struck off for good once a check sees it marked, and the
// game is won when some examined orientation has nothing left. The flags are
// owned by the selection and persist across checks; these steps only strike.

#include "games/RequiredFlags.h"

#include <array>

class Card;

struct PatternCheck {
    // Orientations looked at: 1 (the pattern as drawn) or all 8 when twisted.
    int examined = 0;
    // The required cells still missing of orientation o at o - 1; none
    // beyond `examined`.
    OrientationFlags remaining{};
    bool won = false;
};

struct JackPotCheck {
    CellFlags remaining;
    bool won = false;
};

// Strikes off every flag whose cell is marked, in the orientations examined
// (orientations 2..8 are left untouched unless `twisted`).
PatternCheck WearDownPattern(OrientationFlags& flags, bool twisted, const Card& card);

// The JackPot has one orientation only.
JackPotCheck WearDownJackPot(CellFlags& flags, const Card& card);
