#pragma once
// The host's verdict on a Bingo claim: the player's registered card, marked
// with this game's calls, judged by the same built-in rules the player's
// program claims by.

#include "card/CellIndex.h"
#include "wincheck/BuiltInGameRules.h"
#include "wincheck/LineTally.h"

#include <QString>
#include <QStringList>

// A registered card's number texts in cell order; the centre is free.
using CardNumbers = Grid<QString>;

enum class ClaimVerdict { NoCard, NotComplete, Complete };

struct ClaimCheck {
    ClaimVerdict verdict = ClaimVerdict::NoCard;
    // The card as it stands with every number called so far.
    LineTally tally;
};

// Complete when the game's rule held for the card after some call of the
// game. The line games only grow, so that is the card as it stands; the
// dozens ask for an exact count of marks, which a call or two made before the
// claim arrived may have passed. called holds number texts ("07".."75");
// card is null when the player has registered none.
ClaimCheck CheckClaim(const BuiltInGame& game, const CardNumbers* card, const QStringList& called);
