/*
 * Requires exactly the grid's red cells, leaving the free centre unrequired.
 */
#include "games/FlagArming.h"

CellFlags ArmFlags(const Grid<Colour>& grid) {
    CellFlags flags;
    for (CellIndex k = 0; k < kCellCount; ++k) flags.required[k] = grid[k] == colours::Red;
    flags.required[kCentreCell] = false;
    return flags;
}
