#pragma once
// The twelve lines of the card (five columns, five rows, two diagonals) in the
// order the checker tallies them. Lines that miss the free centre are hard.

#include "card/CellIndex.h"

#include <algorithm>
#include <array>

class Card;

enum class LineId {
    ColumnB, ColumnI, ColumnN, ColumnG, ColumnO,
    Row1, Row2, Row3, Row4, Row5,
    Diagonal, AntiDiagonal,
};

enum class LineKind { Vertical, Horizontal, Diagonal };

struct CardLine {
    LineId id;
    LineKind kind;
    std::array<CellIndex, 5> cells;

    // A hard line has no free cell: all five numbers must be called.
    constexpr bool hard() const {
        return std::find(cells.begin(), cells.end(), kCentreCell) == cells.end();
    }
};

inline constexpr int kLineCount = 12;

inline constexpr std::array<CardLine, kLineCount> kCardLines{{
    {LineId::ColumnB, LineKind::Vertical, {0, 1, 2, 3, 4}},
    {LineId::ColumnI, LineKind::Vertical, {5, 6, 7, 8, 9}},
    {LineId::ColumnN, LineKind::Vertical, {10, 11, 12, 13, 14}},
    {LineId::ColumnG, LineKind::Vertical, {15, 16, 17, 18, 19}},
    {LineId::ColumnO, LineKind::Vertical, {20, 21, 22, 23, 24}},
    {LineId::Row1, LineKind::Horizontal, {0, 5, 10, 15, 20}},
    {LineId::Row2, LineKind::Horizontal, {1, 6, 11, 16, 21}},
    {LineId::Row3, LineKind::Horizontal, {2, 7, 12, 17, 22}},
    {LineId::Row4, LineKind::Horizontal, {3, 8, 13, 18, 23}},
    {LineId::Row5, LineKind::Horizontal, {4, 9, 14, 19, 24}},
    {LineId::Diagonal, LineKind::Diagonal, {0, 6, 12, 18, 24}},
    {LineId::AntiDiagonal, LineKind::Diagonal, {20, 16, 12, 8, 4}},
}};

constexpr const CardLine& cardLine(LineId id) { return kCardLines[static_cast<int>(id)]; }

// True when all five cells of the line are marked.
bool LineComplete(const CardLine& line, const Card& card);
