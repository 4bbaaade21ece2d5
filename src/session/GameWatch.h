#pragma once
// Tells a poll whether the host's game it reads is the one the card has
// been played in, or a new game the host has announced since, so that the
// marks and counters of one game never carry into a claim in the next.

#include <QByteArrayView>

#include <cstddef>

class GameWatch {
public:
    // `game` is the chat text of the host's current game, from just after
    // its announcement; `announced` says whether the host's announcement is
    // in the chat at all (a chat that kept only its last lines may have lost
    // it). True when a game was seen before and this one, opened by the
    // host's announcement, does not go on from it. Remembers `game` either way.
    bool startsNewGame(QByteArrayView game, bool announced);

private:
    // A game's text only grows while it lasts, so it is the same game when
    // the text seen last is where it begins. Its length and a hash stand for
    // it, rather than a copy of text that may be long.
    bool seen_ = false;
    qsizetype length_ = 0;
    std::size_t hash_ = 0;
};
