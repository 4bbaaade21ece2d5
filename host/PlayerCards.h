#pragma once
// The cards the players have registered, by player: a card stays with its
// owner through a nick change and is forgotten when the owner leaves, so a
// nick string never carries a card to someone else. A card registered once a
// game's calls have begun plays from the next game, so nobody can register a
// card made up of the numbers already called. Bounded, so a crowd of
// newcomers cannot grow the host without end.

#include "host/ClaimCheck.h"

#include <QHash>
#include <QString>

#include <optional>

// A player as the runner knows them: one number per user, kept across nick
// changes, never given to anyone else.
using PlayerId = qint64;

class PlayerCards {
public:
    static constexpr qsizetype kMostPlayers = 10000;

    // False when the player is new and the host already holds the most cards.
    bool registerCard(PlayerId player, const QString& nick, const CardNumbers& card, bool forNextGame);
    // The card that plays in this game; null when there is none.
    const CardNumbers* card(PlayerId player) const;
    // The card registered last, for this game or the next; null when none.
    const CardNumbers* latestCard(PlayerId player) const;
    // A new game begins: the cards registered for it play from now on.
    void startGame();
    QString nick(PlayerId player) const;
    void rename(PlayerId player, const QString& nick);
    void forget(PlayerId player);
    qsizetype size() const { return players_.size(); }

private:
    struct Player {
        QString nick;
        std::optional<CardNumbers> card;
        std::optional<CardNumbers> next;
    };
    QHash<PlayerId, Player> players_;
};
