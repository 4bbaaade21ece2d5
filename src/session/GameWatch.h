#pragma once
// Tells a poll whether the host's game it reads is the one the card has
// been played in, or a new game the host has announced since, so that the
// marks and counters of one game never carry into a claim in the next.

#include <QByteArray>

#include <cstddef>

class GameWatch {
public:
    // The host's current game is `chat` from `start` on (just after its
    // announcement); `announced` says whether the host's announcement is in
    // the chat at all (a chat that kept only its last lines may have lost
    // it). True when a game was seen before and this one, opened by the
    // host's announcement, does not go on from it. Remembers the game either way.
    bool startsNewGame(const QByteArray& chat, qsizetype start, bool announced);

private:
    // A game's text only grows while it lasts, so it is the same game when
    // the text seen last is where it begins. Its length and a hash stand for
    // it. The chat itself is held only to know an unchanged chat at once:
    // it is the buffer the chat link and the digests hold already, so the
    // unchanged chat of most polls costs nothing and no chat is kept twice.
    QByteArray chat_;
    qsizetype start_ = 0;
    bool seen_ = false;
    qsizetype length_ = 0;
    std::size_t hash_ = 0;
};
