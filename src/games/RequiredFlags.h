#pragma once
// Required-cell flags of a selected pattern game: per orientation, the cells
// that are required and not yet seen marked. Armed by a selection, worn down
// by the win checker, kept across checks.

#include "card/CellIndex.h"

#include <QString>

#include <array>

struct CellFlags {
    Grid<bool> required{};

    // One "Y" per required cell still missing, in cell order; "" when covered.
    QString remainingText() const {
        QString text;
        for (bool r : required)
            if (r) text += QLatin1Char('Y');
        return text;
    }
    bool covered() const {
        for (bool r : required)
            if (r) return false;
        return true;
    }
};

inline constexpr int kOrientationCount = 8;
using OrientationFlags = std::array<CellFlags, kOrientationCount>;
