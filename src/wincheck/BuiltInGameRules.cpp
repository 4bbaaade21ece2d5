#include "wincheck/BuiltInGameRules.h"

#include <array>

namespace {

template <int LineTally::*Count, int Target>
bool exactly(const LineTally& tally) {
    return tally.*Count == Target;
}

template <int LineTally::*Count, int Target>
bool atLeast(const LineTally& tally) {
    return tally.*Count >= Target;
}

bool oneOfEach(const LineTally& tally) {
    return tally.VerticalDone && tally.HorizontalDone && tally.DiagonalDone;
}

using T = LineTally;
constexpr BingoClaimKind Dozen = BingoClaimKind::Dozen;
constexpr BingoClaimKind Line = BingoClaimKind::Line;

// Looked up in this order; the first equal name decides.
constexpr std::array<BuiltInGame, 20> kBuiltInGames{{
    {"Double Dozen", Dozen, &exactly<&T::MarkedCount, 24>},
    {"Bakers Dozen", Dozen, &exactly<&T::MarkedCount, 13>},
    {"1 Line", Line, &atLeast<&T::LineCount, 1>},
    {"2 Lines", Line, &atLeast<&T::LineCount, 2>},
    {"3 Lines", Line, &atLeast<&T::LineCount, 3>},
    {"4 Lines", Line, &atLeast<&T::LineCount, 4>},
    {"1 Line Hard", Line, &atLeast<&T::HardLineCount, 1>},
    {"2 Lines Hard", Line, &atLeast<&T::HardLineCount, 2>},
    {"3 Lines Hard", Line, &atLeast<&T::HardLineCount, 3>},
    {"4 Lines Hard", Line, &atLeast<&T::HardLineCount, 4>},
    {"One Of Each", Line, &oneOfEach},
    {"1 Horizontal Line", Line, &atLeast<&T::HorizontalCount, 1>},
    {"2 Horizontal Lines", Line, &atLeast<&T::HorizontalCount, 2>},
    {"3 Horizontal Lines", Line, &atLeast<&T::HorizontalCount, 3>},
    {"4 Horizontal Lines", Line, &atLeast<&T::HorizontalCount, 4>},
    {"1 Vertical Line", Line, &atLeast<&T::VerticalCount, 1>},
    {"2 Vertical Lines", Line, &atLeast<&T::VerticalCount, 2>},
    {"3 Vertical Lines", Line, &atLeast<&T::VerticalCount, 3>},
    {"4 Vertical Lines", Line, &atLeast<&T::VerticalCount, 4>},
    {"1 Diagonal Line", Line, &atLeast<&T::DiagonalCount, 1>},
}};

}  // namespace

const BuiltInGame* FindBuiltInGame(const QString& name) {
    for (const BuiltInGame& game : kBuiltInGames)
        if (name == QLatin1String(game.name)) return &game;
    return nullptr;
}

bool BuiltInGameWon(const BuiltInGame& game, const LineTally& tally) {
    return game.rule(tally);
}
