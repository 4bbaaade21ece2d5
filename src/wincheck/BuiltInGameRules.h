#pragma once
// Judging a built-in Bingo game (games/BuiltInGames.h) by the line tally.

#include "games/BuiltInGames.h"
#include "wincheck/LineTally.h"

bool BuiltInGameWon(const BuiltInGame& game, const LineTally& tally);
