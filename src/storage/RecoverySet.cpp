/*
 * Reads and replaces the recovery files in a folder as one sealed set. ReplaceRecoverySet settles
 * any earlier cut-off writing with SettleRecoverySet, then writes each file and the seal under
 * ".next" names with writeSynced and renames them into place. ReadRecoverySet first tries a staged
 * set whose ".next" seal matches files found at either name (nextSet and sealedFiles), and
 * otherwise checks the current files against "Recover.set" (currentSet). The file names are passed
 * in the same order every time, and that order is the order of the seal's lines.
 */
#include "storage/RecoverySet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// A seal for three files is a few hundred bytes; a larger one is not read at all.
constexpr qint64 kMaxSealBytes = 4096;
const QString kStagedSuffix = QStringLiteral(".next");

QString staged(const QString& name) { return name + kStagedSuffix; }

QString nextSealName() { return staged(kRecoverySealName); }

textfile::ReadBytes readIn(const QString& folder, const QString& name, qint64 maxBytes) {
    return textfile::readBytesUpTo(textfile::pathIn(folder, name), maxBytes);
}

bool exists(const QString& folder, const QString& name) {
    return QFileInfo::exists(textfile::pathIn(folder, name));
}

bool renameOver(const QString& folder, const QString& from, const QString& to) {
    return textfile::renameOver(textfile::pathIn(folder, from), textfile::pathIn(folder, to)).ok;
}

void removeIn(const QString& folder, const QString& name) { QFile::remove(textfile::pathIn(folder, name)); }

textfile::WriteResult failedFile(const QString& folder, const QString& name, const QString& why) {
    return {false, QStringLiteral("\"%1\" could not be written: %2")
                       .arg(QDir::toNativeSeparators(textfile::pathIn(folder, name)), why)};
}

// Written in place: a ".next" file cut off part-way is never taken, because
// it does not match the seal written after it.
bool writeWhole(const QString& path, const QByteArray& bytes, QString& why) {
    const textfile::WriteResult written = textfile::writeSynced(path, bytes);
    why = written.error;
    return written.ok;
}

// The set that `seal` names, each file taken from its own name or, when that
// does not hold the sealed bytes, from its ".next" name.
std::optional<QList<NamedBytes>> sealedFiles(const QString& folder, const QStringList& names,
                                             const QByteArray& seal) {
    QList<NamedBytes> files;
    for (const QString& name : names) {
        bool found = false;
        // The target name is tried before its ".next" name, so when both hold the sealed bytes the
        // file in place is used; either way it is recorded under its target name.
        for (const QString& candidate : {name, staged(name)}) {
            const textfile::ReadBytes read = readIn(folder, candidate, kMaxRecoveryFileBytes);
            if (read.ok() && sealNames(seal, {name, read.bytes})) {
                files.append({name, read.bytes});
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    // Each file matching some line is not enough: the seal must equal the seal of exactly these
    // files in this order, which refuses extra lines.
    if (sealOf(files) != seal) return std::nullopt;
    return files;
}

// The set a writing cut off after step 2 left whole, if any.
std::optional<QList<NamedBytes>> nextSet(const QString& folder, const QStringList& names) {
    const textfile::ReadBytes seal = readIn(folder, nextSealName(), kMaxSealBytes);
    // A missing, unreadable or oversized staged seal means there is no staged set.
    if (!seal.ok()) return std::nullopt;
    return sealedFiles(folder, names, seal.bytes);
}

RecoverySetRead failure(RecoverySetRead::Outcome outcome, const QString& name) { return {outcome, name, {}, {}}; }

RecoverySetRead readOutcome(const textfile::ReadBytes& read, const QString& name) {
    return failure(read.status == textfile::ReadBytes::Status::TooLarge ? RecoverySetRead::Outcome::TooLarge
                                                                         : RecoverySetRead::Outcome::CannotOpen,
                   name);
}

RecoverySetRead currentSet(const QString& folder, const QStringList& names) {
    QList<NamedBytes> files;
    for (const QString& name : names) {
        const textfile::ReadBytes read = readIn(folder, name, kMaxRecoveryFileBytes);
        // A missing or unreadable file fails the read before the seal is looked at, and the
        // failure names that file.
        if (!read.ok()) return readOutcome(read, name);
        files.append({name, read.bytes});
    }
    const textfile::ReadBytes seal = readIn(folder, kRecoverySealName, kMaxSealBytes);
    if (seal.status == textfile::ReadBytes::Status::Missing)
        return {RecoverySetRead::Outcome::Whole, {}, files, {}};  // written before sets were sealed
    // An oversized seal is reported as a damaged seal, not as a file that is too large.
    if (seal.status == textfile::ReadBytes::Status::TooLarge)
        return failure(RecoverySetRead::Outcome::SealDamaged, kRecoverySealName);
    if (!seal.ok()) return failure(RecoverySetRead::Outcome::CannotOpen, kRecoverySealName);
    const QString unsealed = firstUnsealed(seal.bytes, files);
    if (unsealed.isEmpty()) return {RecoverySetRead::Outcome::Whole, {}, files, {}};
    if (unsealed == kRecoverySealName) return failure(RecoverySetRead::Outcome::SealDamaged, kRecoverySealName);
    // `name` is the first file that differs from the seal. For example, when the second and third
    // files both differ, `name` is the second and `unsealed` lists both.
    RecoverySetRead read{RecoverySetRead::Outcome::NotTogether, unsealed, files, {}};
    for (const NamedBytes& file : files) {
        if (!sealNames(seal.bytes, file)) read.unsealed.append(file.name);
    }
    return read;
}

// A target taken by a folder cannot be renamed over; finding it before the
// new set is sealed keeps the previous set as it is.
QString blockedTarget(const QString& folder, const QStringList& names) {
    // The seal's own name is checked too, because step 4 renames over it.
    for (const QString& name : names + QStringList{kRecoverySealName}) {
        if (QFileInfo(textfile::pathIn(folder, name)).isDir()) return name;
    }
    return {};
}

void removeStaged(const QString& folder, const QStringList& names) {
    removeIn(folder, nextSealName());  // first: without it the ".next" files are no set
    for (const QString& name : names) removeIn(folder, staged(name));
}

}  // namespace

RecoverySetRead ReadRecoverySet(const QString& folder, const QStringList& names) {
    // A whole staged set comes before the current files, because once its seal is written it is
    // the newer set.
    if (std::optional<QList<NamedBytes>> next = nextSet(folder, names))
        return {RecoverySetRead::Outcome::Whole, {}, *next, {}};
    return currentSet(folder, names);
}

bool SettleRecoverySet(const QString& folder, const QStringList& names) {
    if (const std::optional<QList<NamedBytes>> next = nextSet(folder, names)) {
        for (const NamedBytes& file : *next) {
            // sealedFiles tries the target name first, so a missing ".next" file means this file
            // was taken from its target, which already holds the sealed bytes.
            if (!exists(folder, staged(file.name))) continue;  // already in place
            const textfile::ReadBytes current = readIn(folder, file.name, kMaxRecoveryFileBytes);
            if (current.ok() && current.bytes == file.bytes) continue;
            // Stopping here keeps the staged seal and files, so the next read still puts the set
            // together from them.
            if (!renameOver(folder, staged(file.name), file.name)) return false;
        }
        if (!renameOver(folder, nextSealName(), kRecoverySealName)) return false;
    }
    // This also runs when no staged set is whole: the files left by a writing cut off before step
    // 2 are then discarded.
    removeStaged(folder, names);
    return true;
}

textfile::WriteResult ReplaceRecoverySet(const QString& folder, const QList<NamedBytes>& files) {
    QStringList names;
    for (const NamedBytes& file : files) names.append(file.name);
    // Settling first moves a whole staged set into place before this writing overwrites its
    // ".next" names.
    if (!SettleRecoverySet(folder, names))
        return failedFile(folder, nextSealName(), QStringLiteral("an earlier writing could not be finished"));
    if (const QString blocked = blockedTarget(folder, names); !blocked.isEmpty())
        return failedFile(folder, blocked, QStringLiteral("a folder has its name"));
    QString why;
    for (const NamedBytes& file : files) {
        if (!writeWhole(textfile::pathIn(folder, staged(file.name)), file.bytes, why)) {
            // Nothing is sealed yet, so removing the staged files leaves the previous set and its
            // seal as they were.
            removeStaged(folder, names);
            return failedFile(folder, file.name, why);
        }
    }
    // The seal is written only after every staged file is fully on disk, so it never names a file
    // that is not whole.
    if (!writeWhole(textfile::pathIn(folder, nextSealName()), sealOf(files), why)) {
        removeStaged(folder, names);
        return failedFile(folder, kRecoverySealName, why);
    }
    // The new set is whole from here on; the renames only move it into place.
    for (const NamedBytes& file : files) {
        // No cleanup here: the staged set is whole, and the next read or settle finishes it.
        if (!renameOver(folder, staged(file.name), file.name))
            return failedFile(folder, file.name, QStringLiteral("it could not be replaced"));
    }
    if (!renameOver(folder, nextSealName(), kRecoverySealName))
        return failedFile(folder, kRecoverySealName, QStringLiteral("it could not be replaced"));
    return {true, {}};
}
