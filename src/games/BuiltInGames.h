#pragma once
// The twenty Bingo games known by name, judged by the line tally instead of a
// drawn pattern: their names (in the order the installed store lists them)
// and their rules. A selected name that equals none of them is a drawn game.
// The Bingo editor refuses to change the stored records that carry these names.

#include <QString>
#include <QStringList>

// The count of the line tally a built-in game reads.
enum class TallyCount { Marked, Lines, HardLines, Horizontal, Vertical, Diagonal, OneOfEach };

struct BuiltInGame {
    const char* name;
    TallyCount count;
    // Won at exactly `target` (the dozens) or else at `target` or more.
    bool exactly;
    int target;
};

QStringList BuiltInGameNames();

// The built-in game whose name equals `name` exactly (case counts), or
// nullptr when the name is not built in.
const BuiltInGame* FindBuiltInGame(const QString& name);
bool IsBuiltInGameName(const QString& name);
