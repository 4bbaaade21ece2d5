#pragma once
// Fills the card with a fresh random card: five distinct numbers per column
// from the column's range, drawn from the number pools, the centre "FS".
// Keeping the window deaf to input meanwhile and copying the new numbers onto
// the line overlays are left to the caller.

class Card;
class EntryMenus;
class NumberPools;
class RandomSource;

// Rebuilds the five pools ("01".."15", "16".."30", ... "61".."75"), clears the
// marks, draws column by column and cell by cell (the centre's draw is thrown
// away for "FS"), leaves the undrawn numbers in the pools in ascending order
// and offers in each column's entry menu exactly the numbers not on the card.
// `random` is seeded once by its owner, never per draw, so cards made within
// the same second still differ.
void NewCard(Card& card, NumberPools& pools, EntryMenus& menus, RandomSource& random);
