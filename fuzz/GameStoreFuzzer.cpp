// libFuzzer target for the Bingo and JackPot stores (the first byte chooses
// which). The rest is a store file, read three ways that must agree: parsed
// from the bytes, read from a file, and loaded by the game editor. A save of
// what was read (the editor's "Ok") must keep every record, usable or kept,
// in its place, and saving what is read back then writes the same bytes.

#include "FuzzCheck.h"
#include "games/BingoGameEditor.h"
#include "games/GameStore.h"
#include "games/JackPotGameEditor.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

template <typename Record>
bool sameKept(const StoreContent<Record>& a, const StoreContent<Record>& b) {
    return a.records == b.records && a.basis.kept == b.basis.kept;
}

template <typename Editor, typename Content, typename Read, typename Bytes>
void checkStore(const QString& folder, const QString& path, const QByteArray& bytes, Editor& editor,
                const Content& parsed, Read read, Bytes storeBytes) {
    put(path, bytes);
    const Content fromFile = read(folder);
    FUZZ_CHECK(sameKept(fromFile, parsed));

    editor.discard();
    editor.ensureCreated();
    FUZZ_CHECK(editor.records() == parsed.records);
    const bool blocked = fromFile.basis.problem && fromFile.basis.problem->blocksSaving();
    const EditorOutcome saved = editor.ok();
    FUZZ_CHECK((saved.result == EditorOutcome::Result::Done) == !blocked);
    if (blocked) return;

    const Content reread = read(folder);
    // A store nothing could be matched up in is copied aside and saved empty.
    FUZZ_CHECK(sameKept(reread, parsed));
    const auto written = storeBytes(reread.records, reread.basis.kept);
    FUZZ_CHECK(written.ok());
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    FUZZ_CHECK(file.readAll() == *written.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QString folder = scratchFolder().path();
    static BingoGameEditor bingo(folder);
    static JackPotGameEditor jackPot(folder);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    if (data[0] % 2 == 0)
        checkStore(folder, BingoStorePath(folder), bytes, bingo, ParseBingoStore(bytes), ReadBingoStore,
                   BingoStoreBytes);
    else
        checkStore(folder, JackPotStorePath(folder), bytes, jackPot, ParseJackPotStore(bytes), ReadJackPotStore,
                   JackPotStoreBytes);
    return 0;
}
