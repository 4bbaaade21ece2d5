#pragma once
// A 5x5 grid of coloured cells laid out in twips inside a frame: the pattern
// an editor draws on, and the small orientation grids of the Bingo editor.
// Cells are named "<name>(i)" in cell order and owned by the frame.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <QString>

#include <array>

class CellLabel;
class QWidget;

// Where cell (column, row) goes inside the frame, in twips: left + step *
// column, top + step * row, size x size.
struct PatternGridLayout {
    int left = 0;
    int top = 0;
    int step = 0;
    int size = 0;
};

class PatternGrid {
public:
    PatternGrid(QWidget* frame, const QString& name, const PatternGridLayout& layout);

    CellLabel* cell(CellIndex i) const { return cells_[i]; }
    // Paints every cell with its colour; cells whose colour is unchanged are
    // left alone.
    void showColours(const Grid<Colour>& colours) const;

private:
    std::array<CellLabel*, kCellCount> cells_{};
};
