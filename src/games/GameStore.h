#pragma once
// The two game store files in the program's folder: "Quorvane.bak" for the
// Bingo games and "JackPotCrd.bak" for the JackPot games. Each is a run of
// marker/item line pairs, one section after the other, in Windows-1252 with
// CR LF after every line.

#include "games/GameRecords.h"
#include "textio/TextFile.h"

#include <QList>
#include <QString>

QString BingoStorePath(const QString& folder);
QString JackPotStorePath(const QString& folder);

// The whole records of the store in store order. A missing or unreadable file
// is an empty store; a record whose text cannot be used (a damaged pattern, a
// twisted flag other than "0" or "1", an item missing from one of its
// sections) is left out, and the records after it move up.
QList<BingoGameRecord> LoadBingoStore(const QString& folder);
QList<JackPotGameRecord> LoadJackPotStore(const QString& folder);

// Replaces the store file with `records`. On failure the file on disk stays as
// it was and `error` says why, ready for a message box.
textfile::WriteResult SaveBingoStore(const QString& folder, const QList<BingoGameRecord>& records);
textfile::WriteResult SaveJackPotStore(const QString& folder, const QList<JackPotGameRecord>& records);
