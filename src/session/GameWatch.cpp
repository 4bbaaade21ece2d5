#include "session/GameWatch.h"

#include <QByteArrayView>
#include <QHashFunctions>

#include <algorithm>

bool GameWatch::startsNewGame(const QByteArray& chat, qsizetype start, bool announced) {
    if (seen_ && chat.constData() == chat_.constData() && chat.size() == chat_.size() && start == start_)
        return false;
    const QByteArrayView game = QByteArrayView(chat).sliced(std::clamp<qsizetype>(start, 0, chat.size()));
    const bool goesOn = seen_ && game.size() >= length_ && qHash(game.first(length_)) == hash_;
    const bool fresh = seen_ && announced && !goesOn;
    seen_ = true;
    chat_ = chat;
    start_ = start;
    length_ = game.size();
    hash_ = qHash(game);
    return fresh;
}
