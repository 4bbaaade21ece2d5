#include "session/GameWatch.h"

#include <QHashFunctions>

bool GameWatch::startsNewGame(QByteArrayView game, bool announced) {
    const bool goesOn = seen_ && game.size() >= length_ && qHash(game.first(length_)) == hash_;
    const bool fresh = seen_ && announced && !goesOn;
    seen_ = true;
    length_ = game.size();
    hash_ = qHash(game);
    return fresh;
}
