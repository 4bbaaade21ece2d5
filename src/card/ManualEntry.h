#pragma once
// Copying a card by hand: a right-button release over a cell pops up its
// column's number menu, the chosen number goes into the cell. The window only
// asks which menu to pop, shows the offered items, reports the choice (if
// any) and then that the pop-up closed.

#include "card/CellIndex.h"

#include <QList>

#include <optional>

class Card;
class EntryMenus;

class ManualEntry {
public:
    ManualEntry(Card& card, EntryMenus& menus) : card_(card), menus_(menus) {}

    // The right button was released over `cell`. Returns the column whose
    // menu should pop up, or nothing: while "New Card" is disabled, over the
    // centre (which is marked again instead), or when that menu is switched
    // off (after a registration).
    std::optional<int> rightButtonReleased(CellIndex cell, bool newCardEnabled);

    // The items (1..15) to offer in the menu of `column`: the visible ones,
    // less any number already in another cell (a loaded card can hold numbers
    // the menus still offer).
    QList<int> offeredItems(int column) const;

    // The player chose item `item` of the popped menu. Column B clears every
    // mark before and after; the replaced number is offered again and the
    // chosen one no longer. An item that was not offered is ignored.
    void chosen(int item);

    // The pop-up returned, chosen or dismissed: the edited cell is unmarked.
    void popupClosed();

private:
    bool isOffered(int column, int item) const;
    void showReplacedNumber(int column, CellIndex cell);

    Card& card_;
    EntryMenus& menus_;
    std::optional<CellIndex> editedCell_;
};
