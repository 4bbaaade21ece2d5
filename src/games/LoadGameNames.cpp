#include "games/LoadGameNames.h"

#include "games/GameStore.h"

GameNames LoadGameNames(const QString& folder) {
    GameNames names;
    for (const BingoGameRecord& record : LoadBingoStore(folder)) names.bingo.append(record.name);
    for (const JackPotGameRecord& record : LoadJackPotStore(folder)) names.jackPot.append(record.name);
    return names;
}
