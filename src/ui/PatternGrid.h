#pragma once
// A 5x5 board of coloured cells inside a frame: the pattern an editor draws
// on, and the small orientation grids of the Bingo editor. Cells are named
// "<name>(i)" in cell order; the board grows with the space it is given.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <QString>

#include <array>

class CellBoard;
class CellLabel;
class QWidget;

class PatternGrid {
public:
    // `smallestCell` in pixels, 0 for cells that fit two digits.
    PatternGrid(QWidget* frame, const QString& name, int smallestCell);

    CellBoard* board() const { return board_; }
    CellLabel* cell(CellIndex i) const { return cells_[i]; }
    void showColours(const Grid<Colour>& colours) const;

private:
    CellBoard* board_;
    std::array<CellLabel*, kCellCount> cells_{};
};
