#include "games/Orientations.h"

#include "games/PatternGrids.h"

CellIndex OrientationSource(int orientation, CellIndex target) {
    const int c = columnOf(target);
    const int r = rowOf(target);
    switch (orientation) {
    case 1: return target;
    case 2: return 5 * r + (4 - c);        // a quarter clockwise
    case 3: return 24 - target;            // a half
    case 4: return 5 * (4 - r) + c;        // a quarter anticlockwise
    case 5: return 5 * (4 - c) + r;        // mirrored left to right
    case 6: return 24 - (5 * r + c);       // mirrored about the rising diagonal
    case 7: return 5 * c + (4 - r);        // mirrored top to bottom
    case 8: return 5 * r + c;              // mirrored about the falling diagonal
    default: return target;
    }
}

OrientationGrids ComputeOrientations(const Grid<Colour>& pattern, bool twisted) {
    OrientationGrids grids;
    if (!twisted) {
        grids.fill(ClearedGrid());
        return grids;
    }
    for (int o = 1; o <= kOrientationCount; ++o) {
        for (CellIndex t = 0; t < kCellCount; ++t) grids[o - 1][t] = pattern[OrientationSource(o, t)];
    }
    return grids;
}
