#include "platform/PlayerFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool IsWritableFolder(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

namespace {

// Copies through a temporary name and a rename, so a crash never leaves a
// half-copied store that would then count as the player's own.
bool CopyIfMissing(const QString& from, const QString& to, QString& problem) {
    if (QFileInfo::exists(to)) return false;
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(from, partial)) {
        problem = QStringLiteral("Cannot copy %1 to %2").arg(from, to);
        return false;
    }
    // The installed copy is read-only; the player's copy is theirs to change.
    QFile::setPermissions(partial, QFile::permissions(partial) | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, to)) {
        QFile::remove(partial);
        problem = QStringLiteral("Cannot create %1").arg(to);
        return false;
    }
    return true;
}

}  // namespace

PlayerFolder ChoosePlayerFolder(const QString& programFolder, bool programWritable,
                                const QString& dataFolder, const QStringList& starterFiles) {
    if (programWritable) return {programFolder, {}, {}};
    PlayerFolder chosen{dataFolder, {}, {}};
    if (!QDir().mkpath(dataFolder)) {
        chosen.problem = QStringLiteral("Cannot create the folder %1").arg(dataFolder);
        return chosen;
    }
    const QDir program(programFolder);
    const QDir data(dataFolder);
    for (const QString& name : starterFiles) {
        const QString starter = program.filePath(name);
        if (!QFileInfo::exists(starter)) continue;
        if (CopyIfMissing(starter, data.filePath(name), chosen.problem)) chosen.seeded << name;
    }
    return chosen;
}
