#pragma once
// Showing a selected Bingo pattern on the player's card: a twisted game
// flashes its orientations in red one after the other; any other game shows
// its pattern in green, which counts as not marked.

#include "card/CellIndex.h"
#include "card/Colour.h"
#include "games/Orientations.h"

#include <functional>

class Card;
class EventPump;

// For each orientation in turn: its red cells marked for one second, then the
// whole card white. Stops, leaving the card alone, as soon as `superseded`
// says a newer selection has taken over the card during a pause.
// Returns false when it stopped early.
bool ShowTwistedPreview(Card& card, const OrientationGrids& orientations, EventPump& pump,
                        const std::function<bool()>& superseded);

// Every red cell of `pattern` turns green on the card.
void ShowPatternPreview(Card& card, const Grid<Colour>& pattern);
