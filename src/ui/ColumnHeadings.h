#pragma once
// The "B", "I", "N", "G", "O" headings above a board of numbers (the card on
// the main window, the called-numbers board): five bold, bordered labels on a
// yellow ground, one per column.

#include <QString>

class QWidget;

// Adds the headings as the control array `arrayName` ("Label4(0)".."Label4(4)")
// at the top of `board`, one over each column of 240-twip cells.
void AddColumnHeadings(QWidget* board, const QString& arrayName);
