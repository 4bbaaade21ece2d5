#pragma once
// The two game store files in the program's folder: "Quorvane.bak" for the
// Bingo games and "JackPotCrd.bak" for the JackPot games. Each is a run of
// marker/item line pairs, one section after the other, in Windows-1252 with
// CR LF after every line.
//
// Nothing a player stored is lost by saving: a record the program cannot use
// is kept as it was read and written back in its place, and a file whose
// sections cannot be matched up is copied aside before anything is written
// over it.

#include "games/GameRecords.h"
#include "games/StoreProblem.h"
#include "storage/Loaded.h"
#include "textio/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Larger files are not read: a store of a thousand games is about 1 MB.
inline constexpr qint64 kMaxStoreBytes = 4 << 20;

QString BingoStorePath(const QString& folder);
QString JackPotStorePath(const QString& folder);

// A record the program cannot use (a damaged pattern, a twisted flag that is
// no number), with its item of each section as read.
struct KeptRecord {
    qsizetype usableBefore = 0;  // the usable records that stand before it
    QStringList items;           // one per section, in section order

    friend bool operator==(const KeptRecord&, const KeptRecord&) = default;
};

// What a save builds on besides the records in use: the records kept as
// read, and what was wrong with the file when it was read.
struct StoreBasis {
    QList<KeptRecord> kept;
    std::optional<StoreProblem> problem;

    friend bool operator==(const StoreBasis&, const StoreBasis&) = default;
};

template <typename Record>
struct StoreContent {
    QList<Record> records;  // the usable records, in store order
    StoreBasis basis;
};
using BingoStoreContent = StoreContent<BingoGameRecord>;
using JackPotStoreContent = StoreContent<JackPotGameRecord>;

// Why a game name cannot be stored and read back the same (a line break, or
// characters without a Windows-1252 form), or nullopt when it can.
std::optional<QString> GameNameProblem(const QString& name);

// The records in a store file's bytes. The problem names no file and no copy.
BingoStoreContent ParseBingoStore(const QByteArray& bytes);
JackPotStoreContent ParseJackPotStore(const QByteArray& bytes);

// The bytes of a store holding `records` and, in their places, the kept
// records; or why a name cannot be stored.
Loaded<QByteArray> BingoStoreBytes(const QList<BingoGameRecord>& records, const QList<KeptRecord>& kept);
Loaded<QByteArray> JackPotStoreBytes(const QList<JackPotGameRecord>& records, const QList<KeptRecord>& kept);

// Reads the store in `folder`. A missing file is an empty store; a damaged one
// is copied aside (see StoreProblem) before this returns.
BingoStoreContent ReadBingoStore(const QString& folder);
JackPotStoreContent ReadJackPotStore(const QString& folder);

// The usable records alone.
QList<BingoGameRecord> LoadBingoStore(const QString& folder);
QList<JackPotGameRecord> LoadJackPotStore(const QString& folder);

// Replaces the store file with `records` and the basis's kept records, unless
// the basis's problem forbids replacing it. On failure the file on disk stays
// as it was and `error` says why, ready for a message box.
textfile::WriteResult SaveBingoStore(const QString& folder, const QList<BingoGameRecord>& records,
                                     const StoreBasis& basis = {});
textfile::WriteResult SaveJackPotStore(const QString& folder, const QList<JackPotGameRecord>& records,
                                       const StoreBasis& basis = {});

// At start-up: removes what a save cut off by a crash left beside the stores.
void SettleGameStores(const QString& folder);
