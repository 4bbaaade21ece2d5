#pragma once
// How far the card is from winning a game being followed: the fewest unmarked
// cells whose marking would win it, and which cells those are. Worked out
// from the marks (and, for a drawn game or the JackPot, the required cells
// still missing); the window only shows it.

#include "card/CellIndex.h"
#include "games/BuiltInGames.h"
#include "games/RequiredFlags.h"

#include <QList>

class Card;

struct ToGo {
    enum class State {
        None,       // no game followed
        Missing,    // `missing` cells still to mark (0: complete)
        CannotWin,  // an exact count was passed: the game can no longer be won
    };
    State state = State::None;
    int missing = 0;
    // The cells of one fewest set, in cell order; empty when any unmarked
    // cells will do (the dozens count marks, not places).
    QList<CellIndex> cells;

    bool operator==(const ToGo&) const = default;
};

ToGo BuiltInToGo(const BuiltInGame& game, const Card& card);

// A drawn game: the fewest over the orientations looked at (all eight when
// twisted). A required cell counts as missing until it is seen marked.
ToGo PatternToGo(const OrientationFlags& flags, bool twisted, const Card& card);
ToGo JackPotToGo(const CellFlags& flags, const Card& card);
