#pragma once
// Grids for the game tests, drawn as pictures: five rows top to bottom,
// columns B I N G O left to right, '#' red, '.' white, 's' the system
// window-background colour.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <array>
#include <set>

inline Grid<Colour> Picture(const std::array<const char*, 5>& rows) {
    Grid<Colour> grid{};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const char cell = rows[row][column];
            grid[cellAt(column, row)] = cell == '#'   ? colours::Red
                                        : cell == 's' ? colours::SystemWindowBackground
                                                      : colours::White;
        }
    }
    return grid;
}

inline std::set<CellIndex> RedCells(const Grid<Colour>& grid) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (grid[k] == colours::Red) cells.insert(k);
    return cells;
}

template <typename Flags>
std::set<CellIndex> RequiredCells(const Flags& flags) {
    std::set<CellIndex> cells;
    for (CellIndex k = 0; k < kCellCount; ++k)
        if (flags.required[k]) cells.insert(k);
    return cells;
}
