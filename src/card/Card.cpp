#include "card/Card.h"

Card::Card(QObject* parent) : QObject(parent) {
    numbers_.fill(QStringLiteral("0"));
    marks_.fill(colours::SystemWindowBackground);
    numbers_[kCentreCell] = QStringLiteral("FS");
    marks_[kCentreCell] = colours::Red;
}

void Card::SetCellNumber(CellIndex i, const QString& text) {
    if (numbers_[i] == text) return;
    numbers_[i] = text;
    emit numberChanged(i);
}

void Card::SetMarkColour(CellIndex i, Colour colour) {
    if (marks_[i] == colour) return;
    marks_[i] = colour;
    emit markChanged(i);
}

void Card::ResetMarks() {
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
    const Colour c = marks_[i];
    const bool turnsRed = c == colours::White || c == colours::Yellow || c == colours::Green;
    SetMarkColour(i, turnsRed ? colours::Red : colours::White);
    MarkCell(kCentreCell);
}

int Card::markedCount() const {
    int n = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) n += IsMarked(i) ? 1 : 0;
    return n;
}
