#pragma once
// The frame "Bingo Card" of the main window: the column headings, the 25 cell
// labels mirroring the card (caption = number text, background = mark) and
// the twelve line overlays lying over them, mirroring the overlay model. The
// board grows with the frame. Reports the player's clicks (or Space and the
// menu key on the focused cell) by the cell they land on; the arrow keys
// move the focus from cell to cell, and Tab reaches the card at the cell that
// had the focus last.

#include "card/CellIndex.h"
#include "wincheck/CardLine.h"

#include <QGroupBox>

#include <array>

class Card;
class CellBoard;
class CellLabel;
class LineOverlays;

class CardFrame : public QGroupBox {
    Q_OBJECT
public:
    CardFrame(const Card& card, const LineOverlays& overlays, QWidget* parent);

    // The cell that Tab reaches in the card.
    CellLabel* focusCell() const { return cells_[focusCell_]; }
    CellLabel* cell(CellIndex i) const { return cells_[i]; }

signals:
    // A left click on a cell, or on an overlay element (its covered cell).
    void cellClicked(CellIndex cell);
    // The right button released over a cell (overlays take no right clicks).
    void cellRightReleased(CellIndex cell, const QPoint& globalPosition);

private:
    void addCells();
    void addOverlays();
    void showNumber(CellIndex cell);
    void showMark(CellIndex cell);
    void showOverlayCaption(LineId line, int element);
    void showOverlayVisibility(LineId line, int element);
    CellLabel* overlayLabel(LineId line, int element) const;
    void moveFocus(CellIndex from, int columns, int rows);
    void takeTabStop(CellIndex cell);

    const Card& card_;
    const LineOverlays& overlays_;
    CellBoard* board_ = nullptr;
    Grid<CellLabel*> cells_{};
    CellIndex focusCell_ = 0;
    // Labels of each overlay in its model's element order.
    std::array<std::array<CellLabel*, 5>, kLineCount> overlayLabels_{};
};
