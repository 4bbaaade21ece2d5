#pragma once
// Arming the required-cell flags of a selected game from one of its grids.

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/RequiredFlags.h"

// Required: every red cell of `grid` except the free centre, which is never
// required.
CellFlags ArmFlags(const Grid<Colour>& grid);
