/*
 * Tells whether every cell of a card line is marked.
 */
#include "wincheck/CardLine.h"

#include "card/Card.h"

bool LineComplete(const CardLine& line, const Card& card) {
    return std::all_of(line.cells.begin(), line.cells.end(),
                       [&card](CellIndex i) { return card.IsMarked(i); });
}
