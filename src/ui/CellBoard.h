#pragma once
// A board of square cells in columns and rows (the card, a pattern grid, the
// called-numbers board). It grows with the space it is given, keeps its
// cells square and centres them; several widgets may share one place (a line
// overlay lies over its card cell).

#include <QWidget>

#include <vector>

class CellBoard : public QWidget {
    Q_OBJECT
public:
    // `smallestCell` in pixels; 0 makes it fit two digits of the board's font.
    CellBoard(int columns, int rows, int smallestCell, QWidget* parent);

    // Puts `cell` (made a child of the board) at (column, row).
    void place(QWidget* cell, int column, int row);

    int cellSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QWidget* cell;
        int column;
        int row;
    };

    int smallestCell() const;
    void arrange();

    int columns_;
    int rows_;
    int smallestCell_;
    std::vector<Placed> placed_;
};
