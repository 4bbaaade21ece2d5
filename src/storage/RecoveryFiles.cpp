#include "storage/RecoveryFiles.h"

#include "storage/FileSetWriter.h"
#include "storage/RecoveryFormat.h"
#include "storage/RecoverySeal.h"
#include "textio/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

using ReadState = Loaded<RecoveryState>;

QString shownPath(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(textfile::pathIn(folder, name));
}

Grid<Colour> coloursOf(const Card& card) {
    Grid<Colour> colours{};
    for (CellIndex i = 0; i < kCellCount; ++i) colours[i] = card.MarkColour(i);
    return colours;
}

Grid<QString> numbersOf(const Card& card) {
    Grid<QString> numbers;
    for (CellIndex i = 0; i < kCellCount; ++i) numbers[i] = card.CellNumber(i);
    return numbers;
}

std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString cannotOpen(const QString& folder, const QString& name) {
    return QStringLiteral("The recovery file \"%1\" could not be opened.").arg(shownPath(folder, name));
}

QString damaged(const QString& folder, const QString& name, const QString& why) {
    return QStringLiteral("The recovery file \"%1\" is damaged: %2.").arg(shownPath(folder, name), why);
}

// Empty when the set is whole: sealed and matching its seal, or without a
// seal at all (files left by earlier versions).
QString sealProblem(const QString& folder, const QList<NamedBytes>& files) {
    const QString sealPath = textfile::pathIn(folder, kRecoverySealName);
    if (!QFileInfo::exists(sealPath)) return {};
    const std::optional<QByteArray> seal = readBytes(sealPath);
    if (!seal) return cannotOpen(folder, kRecoverySealName);
    const QString unsealed = firstUnsealed(*seal, files);
    if (unsealed.isEmpty()) return {};
    if (unsealed == kRecoverySealName)
        return damaged(folder, kRecoverySealName, QStringLiteral("it does not list the recovery files"));
    return QStringLiteral("The recovery file \"%1\" does not belong with the other recovery files: "
                          "their last writing was cut off.")
        .arg(shownPath(folder, unsealed));
}

QString textOf(const QList<NamedBytes>& files, const QString& name) {
    for (const NamedBytes& file : files) {
        if (file.name == name) return windows1252::decode(file.bytes);
    }
    return {};
}

ReadState parseSet(const QString& folder, const QList<NamedBytes>& files) {
    const Loaded<PoolsAndCount> pools = readPoolsFile(textOf(files, kPoolsFileName));
    if (!pools.ok()) return ReadState::failure(damaged(folder, kPoolsFileName, pools.error));
    const Loaded<Grid<Colour>> colours = readColoursFile(textOf(files, kColoursFileName));
    if (!colours.ok()) return ReadState::failure(damaged(folder, kColoursFileName, colours.error));
    const Loaded<Grid<QString>> numbers = readNumbersFile(textOf(files, kNumbersFileName));
    if (!numbers.ok()) return ReadState::failure(damaged(folder, kNumbersFileName, numbers.error));
    return ReadState::success({pools.value->pools, pools.value->calledCount, *colours.value, *numbers.value});
}

}  // namespace

textfile::WriteResult WriteRecoveryFiles(const QString& folder, const NumberPools::Pools& pools,
                                         const QString& calledCount, const Card& card) {
    const QList<NamedBytes> files = {
        {kPoolsFileName, textfile::lineFileBytes(poolsFileLines(pools, calledCount))},
        {kColoursFileName, textfile::lineFileBytes(coloursFileLines(coloursOf(card)))},
        {kNumbersFileName, textfile::lineFileBytes(numbersFileLines(numbersOf(card)))},
    };
    std::vector<FileContent> writes = {{textfile::pathIn(folder, kRecoverySealName), sealOf(files)}};
    for (const NamedBytes& file : files) writes.push_back({textfile::pathIn(folder, file.name), file.bytes});
    textfile::WriteResult result = replaceFiles(writes);
    if (!result.ok) result.error = QStringLiteral("The recovery files were not saved: %1").arg(result.error);
    return result;
}

ReadState ReadRecoveryFiles(const QString& folder) {
    QList<NamedBytes> files;
    for (const QString& name : {kPoolsFileName, kColoursFileName, kNumbersFileName}) {
        const std::optional<QByteArray> bytes = readBytes(textfile::pathIn(folder, name));
        if (!bytes) return ReadState::failure(cannotOpen(folder, name));
        files.append({name, *bytes});
    }
    if (const QString problem = sealProblem(folder, files); !problem.isEmpty())
        return ReadState::failure(problem);
    return parseSet(folder, files);
}

void RestoreCard(const RecoveryState& state, Card& card) {
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetMarkColour(i, state.colours[i]);
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellNumber(i, state.numbers[i]);
}
