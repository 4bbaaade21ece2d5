#pragma once
// The recovery files: the number pools, the called count, and the card's 25
// mark colours and 25 number texts, written at the game's turning points so
// the player can get the card back after the program was closed or failed.
//
// The three files "Recover.bak", "Recover1.bak" and "Recover2.bak" keep their
// line formats (see RecoveryFormat.h). They are written as one set: all new
// contents go to temporary files first; then the seal "Recover.set" (the
// SHA-256 of each file, see RecoverySeal.h) is renamed into place, then the
// three files. So whenever the program stops, either the seal matches all
// three files, or it names new content that a file does not hold yet and the
// reader refuses the set; a set mixing two cards is never accepted. The seal
// goes first so that even the first write over files without a seal (left by
// earlier versions) is covered. Such older files are still read when they
// parse.
//
// Reading is all or nothing: every file is read and checked before success
// is reported, and the caller applies the state only on success.

#include "card/Card.h"
#include "card/CellIndex.h"
#include "card/Colour.h"
#include "card/NumberPools.h"
#include "storage/Loaded.h"
#include "textio/TextFile.h"

#include <QString>

struct RecoveryState {
    NumberPools::Pools pools;
    QString calledCount;
    Grid<Colour> colours{};
    Grid<QString> numbers;
};

// Writes the set into `folder`. On failure the error names the file; a
// folder that cannot be written leaves the old files as they were.
textfile::WriteResult WriteRecoveryFiles(const QString& folder, const NumberPools::Pools& pools,
                                         const QString& calledCount, const Card& card);

// The state held by the set in `folder`, or an error text naming the file
// that is missing, damaged or not part of the same set as the others.
Loaded<RecoveryState> ReadRecoveryFiles(const QString& folder);

// Puts the recovered colours (unchanged, whatever their value) and number
// texts on the card.
void RestoreCard(const RecoveryState& state, Card& card);
