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

bool GameWatch::startsNewGame(const QByteArray& chat, qsizetype announcementEnd, qsizetype gameStart) {
    if (chat.constData() == chat_.constData() && chat.size() == chat_.size() &&
        announcementEnd == announcementEnd_)
        return false;
    chat_ = chat;
    announcementEnd_ = announcementEnd;
    if (announcementEnd < 0) {
        unannouncedSeen_ = true;
        return false;
    }
    const QByteArrayView text(chat);
    const qsizetype end = std::min(announcementEnd, text.size());
    const qsizetype start = std::max<qsizetype>(0, end - kLeadUpBytes);
    const QByteArrayView leadUp = text.sliced(start, end - start);
    const QByteArrayView game = text.sliced(std::clamp<qsizetype>(gameStart, 0, text.size()));
    const bool fresh = announcedSeen_ ? !sameGame(leadUp, game) : unannouncedSeen_;
    leadUp_ = leadUp.toByteArray();
    gameLength_ = game.size();
    gameHash_ = qHash(game);
    announcedSeen_ = true;
    unannouncedSeen_ = false;
    return fresh;
}
