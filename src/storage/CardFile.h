#pragma once
// Card files (*.crd): the 25 number texts of one card, so a player can keep a
// card given out by a host and play it again. One line per cell in cell
// order, each text in double quotes, CR LF, Windows-1252. Marks are not kept.
// Reading is all or nothing: the caller puts the texts on the card only when
// all 25 were read. Only texts that both the card files and the recovery
// files carry unchanged are written or read (see FieldText.h).

#include "card/Card.h"
#include "card/CellIndex.h"
#include "storage/Loaded.h"
#include "textio/TextFile.h"

#include <QByteArray>
#include <QString>

// Larger files are not read: a card file is well under 1 kB.
inline constexpr qint64 kMaxCardFileBytes = 1 << 20;

// The bytes of a card file, or why a text cannot be written in one.
Loaded<QByteArray> CardFileBytes(const Grid<QString>& numbers);

// The 25 number texts of a card file's bytes, or what is wrong with them.
// Files by other programs with unquoted numbers read the same; anything after
// the 25th field is not read.
Loaded<Grid<QString>> ParseCardFile(const QByteArray& bytes);

// Writes the card's 25 number texts; the old file stays whole on failure.
// The bytes are written in full beside the file, at CardSavingPath, and then
// renamed over it, so a save cut off leaves at most that one file, of a name
// the program knows: the next save of the same card writes over it, and
// SettleCardFiles removes it from the player's folder at start-up.
textfile::WriteResult SaveCardFile(const QString& path, const Card& card);

// Where a card file is written before it is renamed into place.
QString CardSavingPath(const QString& path);

// At start-up: removes what card saves cut off in `folder` (where the card
// dialogs start) left behind; the card files themselves are untouched.
void SettleCardFiles(const QString& folder);

// The 25 number texts of a card file, or an error text naming the file.
Loaded<Grid<QString>> LoadCardFile(const QString& path);

// The path with ".crd" added when the player typed a file name without an
// extension; other paths (and the empty path of a cancelled dialog) unchanged.
QString WithCardExtension(const QString& path);
