#include "session/GameWatch.h"

#include <QHashFunctions>

#include <algorithm>

// Either the lead-up is the one seen before (a chat only loses lines before
// an announcement, so it can only have become shorter), or the game's text
// goes on from the text seen before (lines inserted before the
// announcement, as a chat replaced by a longer copy of itself has).
bool GameWatch::sameGame(QByteArrayView leadUp, QByteArrayView game) const {
    if (leadUp.size() <= leadUp_.size() && QByteArrayView(leadUp_).endsWith(leadUp)) return true;
    return game.size() >= gameLength_ && qHash(game.first(gameLength_)) == gameHash_;
}

// The first bytes of the game, by which it is known.
QByteArrayView GameWatch::knownBytes(QByteArrayView text, qsizetype gameStart) {
    const QByteArrayView game = text.sliced(std::clamp<qsizetype>(gameStart, 0, text.size()));
    return game.first(std::min(game.size(), kGameBytesKnown));
}

bool GameWatch::startsNewGame(const ChatText& chat, qsizetype announcementEnd, qsizetype gameStart) {
    if (polled_ && chat.lineage == lineage_ && announcementEnd == announcementEnd_) {
        // The same game grown: it becomes known by more of its bytes, up to the bound.
        if (announcementEnd >= 0 && gameLength_ < kGameBytesKnown) {
            const QByteArrayView game = knownBytes(chat.bytes, gameStart);
            gameLength_ = game.size();
            gameHash_ = qHash(game);
        }
        return false;
    }
    polled_ = true;
    lineage_ = chat.lineage;
    announcementEnd_ = announcementEnd;
    if (announcementEnd < 0) {
        unannouncedSeen_ = true;
        return false;
    }
    const QByteArrayView text = chat.bytes;
    const qsizetype end = std::min(announcementEnd, text.size());
    const qsizetype start = std::max<qsizetype>(0, end - kLeadUpBytes);
    const QByteArrayView leadUp = text.sliced(start, end - start);
    const QByteArrayView game = knownBytes(text, gameStart);
    const bool fresh = announcedSeen_ ? !sameGame(leadUp, game) : unannouncedSeen_;
    leadUp_ = leadUp.toByteArray();
    gameLength_ = game.size();
    gameHash_ = qHash(game);
    announcedSeen_ = true;
    unannouncedSeen_ = false;
    return fresh;
}
