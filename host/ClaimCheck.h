#pragma once
// The host's verdict on a claim: the player's registered card, marked with
// this game's calls, judged by the same rules the player's program claims
// by (the built-in rules, the drawn patterns' required cells, the JackPot).

#include "card/CellIndex.h"
#include "games/GamesInPlay.h"
#include "wincheck/LineTally.h"

#include <QString>
#include <QStringList>

struct HostedGame;

// A registered card's number texts in cell order; the centre is free.
using CardNumbers = Grid<QString>;

enum class ClaimVerdict { NoCard, NotComplete, Complete };

struct ClaimCheck {
    ClaimVerdict verdict = ClaimVerdict::NoCard;
    // The card as it stands with every number called so far.
    LineTally tally;
};

// Complete when the game's rule held for the card after some call of the
// game. A card registered during the game (after its first `callsBefore`
// calls) must be completed by a later call: a rule that already held when it
// was registered does not count. The line and pattern games
// only grow, so that is the card as it stands; the dozens ask for an exact
// count of marks, which a call or two made before the claim arrived may have
// passed. called holds number texts ("07".."75"); card is null when the
// player has registered none.
ClaimCheck CheckClaim(const HostedGame& game, const CardNumbers* card, const QStringList& called,
                      qsizetype callsBefore = 0);

// True when the JackPot's pattern is covered by the card with the calls, and
// was not yet with the first `callsBefore` of them.
bool CheckJackPot(const JackPotGameInPlay& jackpot, const CardNumbers& card, const QStringList& called,
                  qsizetype callsBefore = 0);
