/*
 * Copies the red cells of a grid onto a card, as marks or as preview marks, and unmarks every
 * cell. A cell of any other colour is left as it was.
 */
#include "games/CardPreview.h"

#include "card/Card.h"

void ShowOrientation(Card& card, const Grid<Colour>& orientation) {
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (orientation[k] == colours::Red) card.MarkCell(k);
    }
}

void ShowPatternPreview(Card& card, const Grid<Colour>& pattern) {
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (pattern[k] == colours::Red) card.SetCellMark(k, Mark::Preview);
    }
}

void UnmarkAll(Card& card) {
    for (CellIndex k = 0; k < kCellCount; ++k) card.UnmarkCell(k);
}
