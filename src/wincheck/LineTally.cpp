/*
 * Counts a card's complete lines, in all, by kind and by hardness, and adds the number of marked
 * cells. TallyLines checks each of the twelve lines and hands each complete one to countLine.
 */
#include "wincheck/LineTally.h"

#include "card/Card.h"
#include "wincheck/CardLine.h"

namespace {

void countLine(const CardLine& line, LineTally& tally) {
    ++tally.LineCount;
    // A line through the free centre counts toward LineCount but not HardLineCount. The Done flags
    // only record that at least one line of that kind is complete.
    if (line.hard()) ++tally.HardLineCount;
    switch (line.kind) {
    case LineKind::Vertical:
        tally.VerticalDone = true;
        ++tally.VerticalCount;
        break;
    case LineKind::Horizontal:
        tally.HorizontalDone = true;
        ++tally.HorizontalCount;
        break;
    case LineKind::Diagonal:
        tally.DiagonalDone = true;
        ++tally.DiagonalCount;
        break;
    }
}

}  // namespace

LineTally TallyLines(const Card& card) {
    LineTally tally;
    for (const CardLine& line : kCardLines)
        if (LineComplete(line, card)) countLine(line, tally);
    tally.MarkedCount = card.markedCount();
    return tally;
}
