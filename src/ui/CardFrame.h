#pragma once
// The frame "Bingo Card" of the main window: the column headings, the 25 cell
// labels mirroring the card (caption = number text, background = mark) and
// the twelve line overlays lying over them, mirroring the overlay model.
// Reports the player's clicks by the cell they land on.

#include "card/CellIndex.h"
#include "wincheck/CardLine.h"

#include <QGroupBox>

#include <array>

class Card;
class CellLabel;
class LineOverlays;

class CardFrame : public QGroupBox {
    Q_OBJECT
public:
    CardFrame(const Card& card, const LineOverlays& overlays, QWidget* parent);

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

    const Card& card_;
    const LineOverlays& overlays_;
    Grid<CellLabel*> cells_{};
    // Labels of each overlay in its model's element order.
    std::array<std::array<CellLabel*, 5>, kLineCount> overlayLabels_{};
};
