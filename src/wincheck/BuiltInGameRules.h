#pragma once
// The twenty Bingo games known by name, judged by the line tally instead of a
// drawn pattern. A selected name that equals none of them is a drawn game.

#include "wincheck/LineTally.h"

#include <QString>

// What a won Bingo game does to auto mode when it is claimed: the dozens
// leave the auto button alone, the line games set it to "Auto Off", and a
// drawn game also clears the check mark of "Auto Get Numbers".
enum class BingoClaimKind { Dozen, Line, Pattern };

struct BuiltInGame {
    const char* name;
    BingoClaimKind kind;
    bool (*rule)(const LineTally&);
};

// The first built-in game whose name equals `name` exactly (case counts), or
// nullptr when the name is not built in.
const BuiltInGame* FindBuiltInGame(const QString& name);

bool BuiltInGameWon(const BuiltInGame& game, const LineTally& tally);
