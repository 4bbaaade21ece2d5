#pragma once
// Required-cell flags of a selected pattern game: per orientation, the cells
// that are required and not yet seen marked. Armed by a selection, worn down
// by the win checker, kept across checks.

#include "card/CellIndex.h"

#include <array>

struct CellFlags {
    Grid<bool> required{};

    bool covered() const {
        for (bool r : required)
            if (r) return false;
        return true;
    }
    bool operator==(const CellFlags&) const = default;
};

inline constexpr int kOrientationCount = 8;
using OrientationFlags = std::array<CellFlags, kOrientationCount>;
