#pragma once
// The cards the players have registered, by player: a card stays with its
// owner through a nick change and is forgotten when the owner leaves, so a
// nick string never carries a card to someone else. A card registered once a
// game's calls have begun remembers how many had been made, so that only a
// later call can complete it: nobody wins with a card made up of the numbers
// already called. Bounded, so a crowd of newcomers cannot grow the host
// without end.

#include "host/ClaimCheck.h"

#include <QHash>

// A player as the runner knows them: one number per user, kept across nick
// changes, never given to anyone else.
using PlayerId = qint64;

class PlayerCards {
public:
    static constexpr qsizetype kMostPlayers = 10000;

    struct Registered {
        CardNumbers card;
        // The calls of this game made before the card was registered.
        qsizetype callsBefore = 0;
    };

    // False when the player is new and the host already holds the most cards.
    bool registerCard(PlayerId player, const CardNumbers& card, qsizetype callsBefore);
    // Null when the player has registered no card.
    const Registered* card(PlayerId player) const;
    // A new game begins: every card plays it from its first call.
    void startGame();
    void forget(PlayerId player);
    qsizetype size() const { return players_.size(); }

private:
    QHash<PlayerId, Registered> players_;
};
