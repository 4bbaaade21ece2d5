#pragma once
// The "B", "I", "N", "G", "O" headings above a board of numbers (the card on
// the main window, the called-numbers board): five bold labels on a yellow
// ground, one per column, in the board's first row.

#include <QString>

class CellBoard;

// Adds the headings as the control array `arrayName` ("Label4(0)".."Label4(4)").
void AddColumnHeadings(CellBoard* board, const QString& arrayName);
