#pragma once
// The names for the main window's two game selectors, read from the stores at
// start-up. Item i of each list is record i of the editor of that kind: both
// come from the same loader, so a damaged record left out of one is left out
// of the other.

#include "games/StoreProblem.h"

#include <QList>
#include <QString>
#include <QStringList>

struct GameNames {
    QStringList bingo;
    QStringList jackPot;
    // What was wrong with either store, for the player to be told.
    QList<StoreProblem> problems;
};

GameNames LoadGameNames(const QString& folder);
