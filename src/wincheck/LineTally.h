#pragma once
// The count of complete lines and marked cells that the built-in Bingo games
// are judged by. Computed afresh by every check; nothing carries over.

class Card;

struct LineTally {
    int MarkedCount = 0;      // marked cells, free centre included (0..25)
    int LineCount = 0;        // complete lines (0..12)
    int HardLineCount = 0;    // complete lines that miss the centre (0..8)
    bool VerticalDone = false;
    bool HorizontalDone = false;
    bool DiagonalDone = false;
    int VerticalCount = 0;    // complete columns (0..5)
    int HorizontalCount = 0;  // complete rows (0..5)
    int DiagonalCount = 0;    // complete diagonals (0..2)

    bool operator==(const LineTally&) const = default;
};

LineTally TallyLines(const Card& card);
