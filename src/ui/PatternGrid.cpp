/*
 * Creates a 5x5 CellBoard in the frame with one CellLabel for each cell index. Each cell is placed
 * by its column and row, named after the grid and given a spoken position counted from 1.
 * showColours then paints every cell and marks the red ones.
 */
#include "ui/PatternGrid.h"

#include "ui/CellBoard.h"
#include "ui/CellLabel.h"
#include "ui/ControlNames.h"

#include <QCoreApplication>

PatternGrid::PatternGrid(QWidget* frame, const QString& name, int smallestCell)
    : board_(new CellBoard(5, 5, smallestCell, frame)) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        auto* cell = new CellLabel(board_);
        // Names follow the cell index, so automation finds cell i as element i of `name`.
        cell->setObjectName(ArrayElementName(name, i));
        board_->place(cell, columnOf(i), rowOf(i));
        // Row and column count from 0 in the code but are spoken from 1, so row 0, column 0 reads
        // "Pattern row 1 column 1".
        cell->setSpokenName(QCoreApplication::translate("PatternGrid", "Pattern row %1 column %2")
                                .arg(rowOf(i) + 1)
                                .arg(columnOf(i) + 1));
        cells_[i] = cell;
    }
}

// Red cells are the pattern; they are drawn bold and ringed as well.
void PatternGrid::showColours(const Grid<Colour>& colours) const {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        cells_[i]->setBackground(colours[i]);
        const bool inPattern = colours[i] == colours::Red;
        // Besides the visual mark, each cell gets the words "on" for pattern cells and "off"
        // otherwise.
        cells_[i]->setMarked(inPattern, inPattern ? QCoreApplication::translate("PatternGrid", "on")
                                                  : QCoreApplication::translate("PatternGrid", "off"));
    }
}
