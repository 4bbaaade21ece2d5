/*
 * Lays its placed widgets out as a grid of equal square cells, centred in whatever size the board
 * is given. place() records each widget's column and row, and arrange() sets every geometry again
 * after each placement and each resize.
 */
#include "ui/CellBoard.h"

#include "ui/AccessibleRoles.h"

#include <QFontMetrics>

#include <algorithm>

CellBoard::CellBoard(int columns, int rows, int smallestCell, QWidget* parent)
    : QWidget(parent), columns_(columns), rows_(rows), smallestCell_(smallestCell) {
    InstallAccessibleRoles();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CellBoard::place(QWidget* cell, int column, int row) {
    cell->setParent(this);
    // Arranging right away gives a new cell its geometry even if no resize follows.
    placed_.push_back({cell, column, row});
    arrange();
}

// Two digits at the size a cell draws them (a share of its height) with room
// around them; never smaller than the font's line height.
int CellBoard::smallestCell() const {
    if (smallestCell_ > 0) return smallestCell_;
    const QFontMetrics metrics(font());
    return std::max(metrics.height() + 6, metrics.horizontalAdvance(QStringLiteral("88")) + 10);
}

int CellBoard::cellSize() const {
    // The smaller share wins, so cells stay square: a 300×480 board with 5 columns and 16 rows
    // gets min(60, 30) = 30-pixel cells.
    return std::max(1, std::min(width() / columns_, height() / rows_));
}

QSize CellBoard::minimumSizeHint() const { return QSize(columns_, rows_) * smallestCell(); }

// The preferred size is a quarter larger than the minimum cell.
QSize CellBoard::sizeHint() const { return QSize(columns_, rows_) * (smallestCell() * 5 / 4); }

void CellBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void CellBoard::arrange() {
    const int cell = cellSize();
    // Any leftover space is split evenly on both sides: with a width of 300 and cells of 30, the
    // offset is (300 − 150) / 2 = 75.
    const int left = (width() - cell * columns_) / 2;
    const int top = (height() - cell * rows_) / 2;
    for (const Placed& p : placed_)
        p.cell->setGeometry(left + p.column * cell, top + p.row * cell, cell, cell);
}
