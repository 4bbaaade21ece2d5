#pragma once
// The games being played: what a selection takes from a store record and
// keeps, whatever the editors do afterwards (the twenty built-in games are
// judged by the selector's text alone). The win check
// wears the required flags down; only the next selection arms them again.

#include "games/GameRecords.h"
#include "games/Orientations.h"
#include "games/RequiredFlags.h"

#include <QString>

struct BingoGameInPlay {
    QString name;
    bool twisted = false;
    // The grids the selection shows and arms: all eight computed from the
    // pattern for a twisted game, the stored grids 1 to 4 otherwise.
    OrientationGrids orientations{};
    OrientationFlags requiredFlags{};
    // Claimed games are not judged again until chosen again.
    bool claimed = false;
};

struct JackPotGameInPlay {
    QString name;
    Grid<Colour> pattern{};
    CellFlags requiredFlags{};
    bool claimed = false;
};

// The grids a Bingo editor shows for a record: a twisted game's orientations
// computed from its pattern; otherwise the stored grids 1 to 4 and cleared
// grids 5 to 8.
OrientationGrids OrientationsOf(const BingoGameRecord& record);

BingoGameInPlay ArmBingoGame(const BingoGameRecord& record);
JackPotGameInPlay ArmJackPotGame(const JackPotGameRecord& record);
