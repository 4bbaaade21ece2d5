#pragma once
// The stored games of the two kinds, one record per game, in store order.

#include "card/CellIndex.h"
#include "card/Colour.h"

#include <QString>

// A Bingo game: the pattern as drawn and the grids its editor showed for
// orientations 2 to 4 when it was added or last changed (the pattern turned,
// for a twisted game; the cleared grid otherwise). Orientations 5 to 8 are
// never stored; they are computed from the pattern.
struct BingoGameRecord {
    Grid<Colour> pattern{};
    Grid<Colour> orientation2{};
    Grid<Colour> orientation3{};
    Grid<Colour> orientation4{};
    bool twisted = false;
    QString name;

    friend bool operator==(const BingoGameRecord&, const BingoGameRecord&) = default;
};

struct JackPotGameRecord {
    QString name;
    Grid<Colour> pattern{};

    friend bool operator==(const JackPotGameRecord&, const JackPotGameRecord&) = default;
};
