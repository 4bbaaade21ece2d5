/*
 * Turns store records into games in play. OrientationsOf picks the grids to arm: computed from the
 * pattern for a twisted game, or taken as stored. Each Arm function then marks the required flags
 * from those grids, with claimed left false.
 */
#include "games/GamesInPlay.h"

#include "games/FlagArming.h"
#include "games/PatternGrids.h"

OrientationGrids OrientationsOf(const BingoGameRecord& record) {
    if (record.twisted) return ComputeOrientations(record.pattern, true);
    OrientationGrids grids;
    grids.fill(ClearedGrid());
    // An untwisted record keeps the stored grids 1 to 4, and grids 5 to 8 stay cleared from the
    // fill above.
    grids[0] = record.pattern;
    grids[1] = record.orientation2;
    grids[2] = record.orientation3;
    grids[3] = record.orientation4;
    return grids;
}

BingoGameInPlay ArmBingoGame(const BingoGameRecord& record) {
    BingoGameInPlay game;
    game.name = record.name;
    game.twisted = record.twisted;
    game.orientations = OrientationsOf(record);
    for (int o = 0; o < kOrientationCount; ++o) game.requiredFlags[o] = ArmFlags(game.orientations[o]);
    return game;
}

JackPotGameInPlay ArmJackPotGame(const JackPotGameRecord& record) {
    return {record.name, record.pattern, ArmFlags(record.pattern), false};
}
