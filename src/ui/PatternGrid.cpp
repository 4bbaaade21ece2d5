#include "ui/PatternGrid.h"

#include "ui/CellLabel.h"
#include "ui/Twips.h"

PatternGrid::PatternGrid(QWidget* frame, const QString& name, const PatternGridLayout& layout) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        auto* cell = new CellLabel(frame);
        cell->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        PlaceInTwips(cell, layout.left + layout.step * columnOf(i), layout.top + layout.step * rowOf(i),
                     layout.size, layout.size);
        cells_[i] = cell;
    }
}

void PatternGrid::showColours(const Grid<Colour>& colours) const {
    for (CellIndex i = 0; i < kCellCount; ++i) cells_[i]->setBackground(colours[i]);
}
