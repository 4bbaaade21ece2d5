/*
 * A fixed table of the built-in games, looked up by a linear scan with exact, case-sensitive
 * comparison. BuiltInGameNames returns the names in table order.
 */
#include "games/BuiltInGames.h"

#include <array>

namespace {

// Names for the values of BuiltInGame::exactly, so each row reads as its rule.
constexpr bool Exactly = true;
constexpr bool AtLeast = false;

// Only the two dozens use Exactly. For example, "Bakers Dozen" is won at 13 marked cells but not
// at 14, while "2 Lines" is won at 2 or more.
constexpr std::array<BuiltInGame, 20> kBuiltInGames{{
    {"1 Line", TallyCount::Lines, AtLeast, 1},
    {"2 Lines", TallyCount::Lines, AtLeast, 2},
    {"3 Lines", TallyCount::Lines, AtLeast, 3},
    {"4 Lines", TallyCount::Lines, AtLeast, 4},
    {"1 Line Hard", TallyCount::HardLines, AtLeast, 1},
    {"2 Lines Hard", TallyCount::HardLines, AtLeast, 2},
    {"3 Lines Hard", TallyCount::HardLines, AtLeast, 3},
    {"4 Lines Hard", TallyCount::HardLines, AtLeast, 4},
    {"Bakers Dozen", TallyCount::Marked, Exactly, 13},
    {"Double Dozen", TallyCount::Marked, Exactly, 24},
    {"One Of Each", TallyCount::OneOfEach, AtLeast, 1},
    {"1 Horizontal Line", TallyCount::Horizontal, AtLeast, 1},
    {"2 Horizontal Lines", TallyCount::Horizontal, AtLeast, 2},
    {"3 Horizontal Lines", TallyCount::Horizontal, AtLeast, 3},
    {"4 Horizontal Lines", TallyCount::Horizontal, AtLeast, 4},
    {"1 Vertical Line", TallyCount::Vertical, AtLeast, 1},
    {"2 Vertical Lines", TallyCount::Vertical, AtLeast, 2},
    {"3 Vertical Lines", TallyCount::Vertical, AtLeast, 3},
    {"4 Vertical Lines", TallyCount::Vertical, AtLeast, 4},
    {"1 Diagonal Line", TallyCount::Diagonal, AtLeast, 1},
}};

}  // namespace

QStringList BuiltInGameNames() {
    QStringList names;
    for (const BuiltInGame& game : kBuiltInGames) names.append(QLatin1String(game.name));
    return names;
}

const BuiltInGame* FindBuiltInGame(const QString& name) {
    // QString == QLatin1String is case-sensitive, so "1 line" is not built in. The returned
    // address points into the static table and stays valid for the whole program.
    for (const BuiltInGame& game : kBuiltInGames)
        if (name == QLatin1String(game.name)) return &game;
    return nullptr;
}

bool IsBuiltInGameName(const QString& name) { return FindBuiltInGame(name) != nullptr; }
