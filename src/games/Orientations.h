#pragma once
// The eight orientations of a twisted Bingo pattern: as drawn, turned a
// quarter, a half and three quarters, and the mirror image of each. A twisted
// game is won when the card covers any one of them.

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/RequiredFlags.h"

#include <array>

using OrientationGrids = std::array<Grid<Colour>, kOrientationCount>;

// The pattern cell that lands on `target` in orientation 1..8.
CellIndex OrientationSource(int orientation, CellIndex target);

// Twisted: the eight orientations of `pattern`, cell values copied unchanged.
// Not twisted: eight cleared grids (white, centre red).
OrientationGrids ComputeOrientations(const Grid<Colour>& pattern, bool twisted);
