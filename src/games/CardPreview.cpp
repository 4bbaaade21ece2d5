#include "games/CardPreview.h"

#include "card/Card.h"
#include "games/Pause.h"

namespace {

void unmarkAll(Card& card) {
    for (CellIndex k = 0; k < kCellCount; ++k) card.UnmarkCell(k);
}

}  // namespace

bool ShowTwistedPreview(Card& card, const OrientationGrids& orientations, EventPump& pump,
                        const std::function<bool()>& superseded) {
    for (const Grid<Colour>& grid : orientations) {
        for (CellIndex k = 0; k < kCellCount; ++k) {
            if (grid[k] == colours::Red) card.MarkCell(k);
        }
        Pause(1.0, pump);
        if (superseded()) return false;
        unmarkAll(card);
    }
    return true;
}

void ShowPatternPreview(Card& card, const Grid<Colour>& pattern) {
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (pattern[k] == colours::Red) card.SetMarkColour(k, colours::Green);
    }
}
