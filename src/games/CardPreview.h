#pragma once
// Showing a selected Bingo pattern on the player's card: a twisted game
// flashes its orientations in red one after the other (the session steps
// them on a timer); any other game shows its pattern as previewed cells,
// which count as not marked.

#include "card/CellIndex.h"
#include "card/Colour.h"

class Card;

// One step of a twisted game's preview: every red cell of `orientation`
// marked on the card.
void ShowOrientation(Card& card, const Grid<Colour>& orientation);

// Every red cell of `pattern` is previewed on the card.
void ShowPatternPreview(Card& card, const Grid<Colour>& pattern);

// All 25 cells unmarked, the centre too.
void UnmarkAll(Card& card);
