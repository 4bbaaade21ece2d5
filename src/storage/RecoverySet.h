#pragma once
// How the three recovery files are replaced on disk as one set, so that a
// kill at any moment leaves either the previous set or the new one whole.
//
// A writing first settles any earlier writing that was cut off (see
// SettleRecoverySet), then:
//   1. writes each new file in full beside its target as "<name>.next";
//   2. writes the seal of the new files as "Recover.set.next": from this
//      moment the new set is whole on disk, each file either at its own name
//      or still at its ".next" name;
//   3. renames each ".next" file over its target, one at a time;
//   4. renames "Recover.set.next" over the seal "Recover.set".
// A kill before step 2 leaves the previous set and its seal untouched; a kill
// after it leaves the new set, which the reader puts together from the files
// that match the new seal. A ".next" file or seal cut off part-way matches
// nothing and is never taken.

#include "storage/RecoverySeal.h"
#include "textio/TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Larger recovery files are not read: the program's own are a few kB.
inline constexpr qint64 kMaxRecoveryFileBytes = 1 << 20;

// The files in the order given; on failure the error names the file.
textfile::WriteResult ReplaceRecoverySet(const QString& folder, const QList<NamedBytes>& files);

struct RecoverySetRead {
    enum class Outcome {
        Whole,        // `files` is one whole set (sealed, or left by a version without seals)
        CannotOpen,   // the file `name` is missing or cannot be opened
        TooLarge,     // the file `name` is larger than kMaxRecoveryFileBytes
        NotTogether,  // the file `name` is not the one its seal names
        SealDamaged,  // the seal does not name the files
    };
    Outcome outcome = Outcome::CannotOpen;
    QString name;
    // The whole set; for NotTogether, every file as read, so the caller can
    // tell a file that was damaged from one left by a writing cut off.
    QList<NamedBytes> files;
    // For NotTogether: every file that is not the one its seal names.
    QStringList unsealed;
};

// The newest whole set among the files in `folder`, read with their names
// in the order given.
RecoverySetRead ReadRecoverySet(const QString& folder, const QStringList& names);

// Finishes a writing that was cut off after its new set was whole (step 2),
// or removes what it left when it was cut off earlier, so no stale ".next"
// file outlives the next start. Returns false when a finishing rename failed;
// the set is then still read whole, from the ".next" files.
bool SettleRecoverySet(const QString& folder, const QStringList& names);
