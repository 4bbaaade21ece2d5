#pragma once
// Tells a poll whether the host's game it reads is the one the card has
// been played in, or a new game the host has announced since, so that the
// marks and counters of one game never carry into a claim in the next.

#include "chat/ChatText.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

class GameWatch {
public:
    // The host's current game is opened by the announcement that ends at
    // `announcementEnd` in `chat` and is played from `gameStart` on; -1 for
    // both when none of the host's announcements is in the chat (a chat
    // that keeps only its last lines may have lost it). True when the host
    // announced a game that is not the one seen before: after a game opened
    // by another announcement, or after polls that saw no announcement of
    // the host at all.
    bool startsNewGame(const ChatText& chat, qsizetype announcementEnd, qsizetype gameStart);

private:
    bool sameGame(QByteArrayView leadUp, QByteArrayView game) const;
    static QByteArrayView knownBytes(QByteArrayView text, qsizetype gameStart);

    // A game is known by the chat that leads up to its announcement (the
    // last bytes before its end) and by its own text. A chat grows, loses
    // its oldest lines or is cut short at its end: the same announcement
    // keeps its lead-up, or the end of it, and the same game's text goes on
    // from the text seen before or was cut short. The host's next
    // announcement follows the game before, and its text is new. The game's
    // text is known by its first bytes, so a long game is not read whole.
    static constexpr qsizetype kLeadUpBytes = 256;
    static constexpr qsizetype kGameBytesKnown = 4096;
    QByteArray leadUp_;
    qsizetype gameLength_ = 0;
    std::size_t gameHash_ = 0;
    bool announcedSeen_ = false;
    bool unannouncedSeen_ = false;
    // The lineage of the chat of the last poll: a chat of the same lineage
    // only grew, so with the announcement where it was it is the same game.
    quint64 lineage_ = 0;
    bool polled_ = false;
    qsizetype announcementEnd_ = -1;
};
