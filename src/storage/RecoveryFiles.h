#pragma once
// The recovery files: the number pools, the called count, and the card's 25
// marks and 25 number texts, written at the game's turning points so
// the player can get the card back after the program was closed or failed.
//
// The three files "Recover.bak", "Recover1.bak" and "Recover2.bak" keep their
// line formats (see RecoveryFormat.h) and are replaced as one sealed set (see
// RecoverySet.h): whenever the program stops, Recover finds either the set
// written last or the one before it, never a mix of two cards. Sets left by
// versions without the seal are still read when they parse.
//
// Only texts the files can carry are written (see FieldText.h): a card or
// pool holding any other text is refused before anything is written. Reading
// is all or nothing: every file is read and checked before success is
// reported, and the caller applies the state only on success.

#include "card/Card.h"
#include "card/CellIndex.h"
#include "card/Mark.h"
#include "card/NumberPools.h"
#include "storage/Loaded.h"
#include "textio/TextFile.h"

#include <QString>

struct RecoveryState {
    NumberPools::Pools pools;
    int calledCount = 0;
    Grid<Mark> marks{};
    Grid<QString> numbers;
};

// Writes the set into `folder`. On failure the error names the file or the
// text that could not be written; the previous set stays readable.
textfile::WriteResult WriteRecoveryFiles(const QString& folder, const NumberPools::Pools& pools,
                                         int calledCount, const Card& card);

// The state held by the set in `folder`, or an error text naming the file
// that is missing, too large, damaged or not part of the same set as the
// others.
Loaded<RecoveryState> ReadRecoveryFiles(const QString& folder);

// At start-up: finishes or clears away a writing of the set that was cut
// off, so no temporary file of it is left.
void SettleRecoveryFiles(const QString& folder);

// Puts the recovered marks and number texts on the card.
void RestoreCard(const RecoveryState& state, Card& card);
