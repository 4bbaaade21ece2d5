/*
 * Works out how many more cells must be marked to win a followed game, and which ones. The
 * unmarked cells of each line become a bitset. A line-count game takes the smallest union over
 * every choice of `target` lines, and one-of-each takes the smallest union over every column, row
 * and diagonal triple. Drawn games and the JackPot use their required-cell flags, while the Marked
 * count only compares numbers.
 */
#include "wincheck/ToGo.h"

#include "card/Card.h"
#include "wincheck/CardLine.h"

#include <bitset>
#include <functional>
#include <optional>
#include <vector>

namespace {

using CellSet = std::bitset<kCellCount>;

CellSet unmarkedCells(const CardLine& line, const Card& card) {
    CellSet cells;
    for (CellIndex c : line.cells)
        if (!card.IsMarked(c)) cells.set(c);
    return cells;
}

ToGo missingOf(const CellSet& cells) {
    // missing is the number of set bits, and the cells are listed in ascending order.
    ToGo toGo{ToGo::State::Missing, static_cast<int>(cells.count()), {}};
    for (CellIndex c = 0; c < kCellCount; ++c)
        if (cells.test(c)) toGo.cells.append(c);
    return toGo;
}

std::vector<CellSet> linesWhere(const Card& card, const std::function<bool(const CardLine&)>& take) {
    std::vector<CellSet> lines;
    for (const CardLine& line : kCardLines)
        if (take(line)) lines.push_back(unmarkedCells(line, card));
    return lines;
}

// Lines share cells, so the cheapest `wanted` lines together are found by
// trying every choice of them (at most 495 for four of twelve).
void fewestUnion(const std::vector<CellSet>& lines, int wanted, std::size_t from, CellSet chosen,
                 std::optional<CellSet>& best) {
    // Once enough lines are chosen, the union is kept only if it is strictly smaller, so a tie
    // keeps the first one found.
    if (wanted == 0) {
        if (!best || chosen.count() < best->count()) best = chosen;
        return;
    }
    // The bound leaves room for the lines still wanted: with 5 rows and 2 wanted, i runs from 0 to
    // 3.
    for (std::size_t i = from; i + wanted <= lines.size(); ++i)
        fewestUnion(lines, wanted - 1, i + 1, chosen | lines[i], best);
}

ToGo fewestLines(const std::vector<CellSet>& lines, int wanted) {
    std::optional<CellSet> best;
    fewestUnion(lines, wanted, 0, {}, best);
    // A target larger than the number of lines leaves best empty, which gives the None state. A
    // target of 0 gives an empty union, which means 0 missing.
    return best ? missingOf(*best) : ToGo{};
}

ToGo oneOfEach(const Card& card) {
    std::optional<CellSet> best;
    for (const CardLine& column : kCardLines) {
        if (column.kind != LineKind::Vertical) continue;
        for (const CardLine& row : kCardLines) {
            if (row.kind != LineKind::Horizontal) continue;
            for (const CardLine& diagonal : kCardLines) {
                if (diagonal.kind != LineKind::Diagonal) continue;
                // There are 5 × 5 × 2 = 50 triples, and the union counts a shared cell only once.
                const CellSet cells = unmarkedCells(column, card) | unmarkedCells(row, card) |
                                      unmarkedCells(diagonal, card);
                if (!best || cells.count() < best->count()) best = cells;
            }
        }
    }
    // kCardLines holds columns, rows and diagonals, so at least one triple was tried and best is
    // set.
    return missingOf(*best);
}

ToGo exactCount(int target, const Card& card) {
    const int marked = card.markedCount();
    // With a target of 24 and 25 marked, the game can no longer be won. With 20 marked, 4 are
    // missing but no cells are named.
    if (marked > target) return {ToGo::State::CannotWin, 0, {}};
    return {ToGo::State::Missing, target - marked, {}};
}

ToGo flagsToGo(const CellFlags& flags, const Card& card) {
    CellSet cells;
    for (CellIndex c = 0; c < kCellCount; ++c)
        if (flags.required[c] && !card.IsMarked(c)) cells.set(c);
    return missingOf(cells);
}

}  // namespace

ToGo BuiltInToGo(const BuiltInGame& game, const Card& card) {
    const auto ofKind = [&](LineKind kind) {
        return linesWhere(card, [kind](const CardLine& l) { return l.kind == kind; });
    };
    switch (game.count) {
    case TallyCount::Marked: return exactCount(game.target, card);
    case TallyCount::Lines:
        return fewestLines(linesWhere(card, [](const CardLine&) { return true; }), game.target);
    case TallyCount::HardLines:
        return fewestLines(linesWhere(card, [](const CardLine& l) { return l.hard(); }), game.target);
    case TallyCount::Horizontal: return fewestLines(ofKind(LineKind::Horizontal), game.target);
    case TallyCount::Vertical: return fewestLines(ofKind(LineKind::Vertical), game.target);
    case TallyCount::Diagonal: return fewestLines(ofKind(LineKind::Diagonal), game.target);
    case TallyCount::OneOfEach: return oneOfEach(card);
    }
    return {};
}

ToGo PatternToGo(const OrientationFlags& flags, bool twisted, const Card& card) {
    // Orientation 0 is the pattern as drawn, and it is the only one looked at unless twisted.
    ToGo best = flagsToGo(flags[0], card);
    if (!twisted) return best;
    for (int o = 1; o < kOrientationCount; ++o) {
        ToGo next = flagsToGo(flags[o], card);
        // A strict less-than keeps the earliest orientation on a tie.
        if (next.missing < best.missing) best = std::move(next);
    }
    return best;
}

ToGo JackPotToGo(const CellFlags& flags, const Card& card) { return flagsToGo(flags, card); }
