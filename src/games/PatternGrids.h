#pragma once
// Grids the editors paint as a whole: one colour everywhere, and the cleared
// grid (white with the free centre red).

#include "card/CellIndex.h"
#include "card/Colour.h"

inline Grid<Colour> FilledGrid(Colour colour) {
    Grid<Colour> grid;
    grid.fill(colour);
    return grid;
}

inline Grid<Colour> ClearedGrid() {
    Grid<Colour> grid = FilledGrid(colours::White);
    grid[kCentreCell] = colours::Red;
    return grid;
}
