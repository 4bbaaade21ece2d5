// libFuzzer target for the recovery files. The input is split into the three
// files at the first two "\0\0" pairs; its first byte chooses the seal: none
// (files of a version without seals), a good one, or a bad one (the seal of
// other bytes). A bad seal must be refused; a set that is read must write
// and read back as the same state.

#include "FuzzCheck.h"
#include "storage/RecoveryFiles.h"
#include "storage/RecoverySeal.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList kNames = {"Recover.bak", "Recover1.bak", "Recover2.bak"};

void put(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QList<NamedBytes> splitFiles(QByteArray rest) {
    QList<NamedBytes> files;
    for (int k = 0; k < 2; ++k) {
        const qsizetype cut = rest.indexOf(QByteArray("\0\0", 2));
        files.append({kNames[k], cut < 0 ? rest : rest.left(cut)});
        rest = cut < 0 ? QByteArray() : rest.mid(cut + 2);
    }
    files.append({kNames[2], rest});
    return files;
}

bool sameState(const RecoveryState& a, const RecoveryState& b) {
    return a.pools == b.pools && a.calledCount == b.calledCount && a.marks == b.marks && a.numbers == b.numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int sealKind = data[0] % 3;
    const QList<NamedBytes> files =
        splitFiles(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1));
    const QString folder = scratchFolder().path();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const NamedBytes& file : files) put(folder, file.name, file.bytes);
    QByteArray seal;
    if (sealKind == 1) seal = sealOf(files);
    if (sealKind == 2) {
        QList<NamedBytes> other = files;
        other[int(data[0] / 3) % 3].bytes.append('x');
        seal = sealOf(other);
    }
    if (sealKind != 0) put(folder, QStringLiteral("Recover.set"), seal);

    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder);
    if (sealKind == 2) FUZZ_CHECK(!read.ok());
    if (!read.ok()) return 0;

    Card card;
    RestoreCard(*read.value, card);
    const QString copy = QDir(folder).filePath(QStringLiteral("copy"));
    QDir().mkpath(copy);
    FUZZ_CHECK(WriteRecoveryFiles(copy, read.value->pools, read.value->calledCount, card).ok);
    const Loaded<RecoveryState> again = ReadRecoveryFiles(copy);
    FUZZ_CHECK(again.ok() && sameState(*again.value, *read.value));
    return 0;
}
