#pragma once
// The cards the players have registered, by player: a card stays with its
// owner through a nick change and is forgotten when the owner leaves, so a
// nick string never carries a card to someone else. Bounded, so a crowd of
// newcomers cannot grow the host without end.

#include "host/ClaimCheck.h"

#include <QHash>
#include <QString>

// A player as the runner knows them: one number per user, kept across nick
// changes, never given to anyone else.
using PlayerId = qint64;

class PlayerCards {
public:
    static constexpr qsizetype kMostPlayers = 10000;

    // False when the player is new and the host already holds the most cards.
    bool registerCard(PlayerId player, const QString& nick, const CardNumbers& card);
    // Null when the player has registered no card.
    const CardNumbers* card(PlayerId player) const;
    QString nick(PlayerId player) const;
    void rename(PlayerId player, const QString& nick);
    void forget(PlayerId player);
    qsizetype size() const { return players_.size(); }

private:
    struct Player {
        QString nick;
        CardNumbers card;
    };
    QHash<PlayerId, Player> players_;
};
