#pragma once
// Where the player's files live (game stores, recovery files, the card
// dialog's first folder). A program in a folder the player can write keeps
// them beside itself; an installed program, whose folder is read-only,
// keeps them in the player's data folder, which on first use is seeded with
// the starter files found beside the program. A file the player already has
// is never replaced.

#include <QString>
#include <QStringList>

struct PlayerFolder {
    QString path;
    // Starter files copied into a data folder by this call.
    QStringList seeded;
    // Why the data folder could not be made or seeded; empty when all went well.
    QString problem;
};

// True when a new file can really be created in `folder` (permissions, a
// read-only mount): the test writes and removes a temporary file.
bool IsWritableFolder(const QString& folder);

// `programWritable`: what IsWritableFolder(programFolder) says.
PlayerFolder ChoosePlayerFolder(const QString& programFolder, bool programWritable,
                                const QString& dataFolder, const QStringList& starterFiles);
