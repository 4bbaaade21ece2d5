#pragma once
// The mark of a card cell, or of a number on the called-numbers board. Only
// Marked counts as marked; the other values are ways of not being marked
// that a player can tell apart on screen.

#include <cstdint>

enum class Mark : std::uint8_t {
    Blank,        // never reset or cleared since start-up
    Unmarked,     // reset, cleared or clicked off
    Marked,       // called, clicked, or the free centre
    Preview,      // a cell of the chosen Bingo game's pattern, shown until it is marked
    Highlighted,  // only ever restored from a recovery file; a click marks it
};
