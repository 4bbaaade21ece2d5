/*
 * Keeps the card's number texts and marks in two parallel grids. Each setter changes a cell only
 * when the value differs and then announces that one cell, so marking an already marked cell stays
 * silent. The composite operations go through MarkCell and UnmarkCell, so each cell that really
 * changes is announced once per step.
 */
#include "card/Card.h"

Card::Card(QObject* parent) : QObject(parent) {
    numbers_.fill(QStringLiteral("0"));
    marks_.fill(Mark::Blank);
    numbers_[kCentreCell] = QStringLiteral("FS");
    marks_[kCentreCell] = Mark::Marked;
}

void Card::SetCellNumber(CellIndex i, const QString& text) {
    if (numbers_[i] == text) return;
    numbers_[i] = text;
    emit numberChanged(i);
}

void Card::SetCellMark(CellIndex i, Mark mark) {
    if (marks_[i] == mark) return;
    marks_[i] = mark;
    emit markChanged(i);
}

void Card::ResetMarks() {
    // The centre is skipped here and marked afterwards, so a reset never announces the centre
    // being unmarked and marked again.
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (i != kCentreCell) UnmarkCell(i);
    }
    MarkCell(kCentreCell);
}

void Card::MarkNumber(const QString& text) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (numbers_[i] == text) MarkCell(i);
    }
}

void Card::ToggleMark(CellIndex i) {
    const Mark m = marks_[i];
    const bool marks = m == Mark::Unmarked || m == Mark::Preview || m == Mark::Highlighted;
    SetCellMark(i, marks ? Mark::Marked : Mark::Unmarked);
    // A click on the centre itself first turns it Unmarked, then this marks it again, announcing
    // two changes.
    MarkCell(kCentreCell);
}

int Card::markedCount() const {
    int n = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) n += IsMarked(i) ? 1 : 0;
    return n;
}
