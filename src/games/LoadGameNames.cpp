/*
 * Reads both stores with the readers the editors use. It collects each store's usable record names
 * in store order and any problem found, Bingo first.
 */
#include "games/LoadGameNames.h"

#include "games/GameStore.h"

GameNames LoadGameNames(const QString& folder) {
    GameNames names;
    const BingoStoreContent bingo = ReadBingoStore(folder);
    for (const BingoGameRecord& record : bingo.records) names.bingo.append(record.name);
    if (bingo.basis.problem) names.problems.append(*bingo.basis.problem);
    const JackPotStoreContent jackPot = ReadJackPotStore(folder);
    for (const JackPotGameRecord& record : jackPot.records) names.jackPot.append(record.name);
    if (jackPot.basis.problem) names.problems.append(*jackPot.basis.problem);
    return names;
}
