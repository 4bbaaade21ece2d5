// Kills a real writer process (crash/writer) with SIGKILL at random moments
// of its repeated writings, then starts as the program does and reads what
// is on disk: the set, store or card file must be whole and come from one
// writing, the last finished one or the one cut off, and no temporary file
// may be left.
//
// QUORVANE_CRASH_KILLS sets the kills per kind (default 15, a few seconds);
// scripts/crash_test.sh runs 300.

#include "CrashSets.h"
#include "games/GameStore.h"
#include "storage/CardFile.h"
#include "storage/RecoveryFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

namespace {

int killCount() {
    const char* given = std::getenv("QUORVANE_CRASH_KILLS");
    return given ? std::max(1, std::atoi(given)) : 15;
}

// What the writer said before it was killed: the last writing it began and
// the last it finished (-1 for none).
struct KilledRun {
    int lastStarted = -1;
    int lastDone = -1;
};

void note(const QByteArray& line, KilledRun& run) {
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 2) return;
    if (words[0] == "start") run.lastStarted = words[1].toInt();
    if (words[0] == "done") run.lastDone = words[1].toInt();
}

// Starts the writer at writing `first`, lets it write for `delay` after its
// first writing began, and kills it.
KilledRun killWriterAfter(const char* kind, const QString& folder, int first, std::chrono::microseconds delay) {
    QProcess writer;
    writer.start(QStringLiteral(QUORVANE_CRASH_WRITER), {QString::fromLatin1(kind), folder, QString::number(first)});
    EXPECT_TRUE(writer.waitForStarted(10000));
    writer.waitForReadyRead(10000);
    std::this_thread::sleep_for(delay);
    writer.kill();  // SIGKILL
    writer.waitForFinished(10000);
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
    KilledRun run;
    for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) note(line, run);
    return run;
}

struct Tally {
    int kills = 0;
    int duringWriting = 0;  // killed between "start n" and "done n"
    int refused = 0;
    int mixed = 0;
    int stale = 0;
};

// Kills the writer again and again; `check` reads what is on disk and
// returns the writing it came from, or -1 when it is from none.
Tally killRepeatedly(const char* kind, const TempFolder& folder, const QStringList& expectedFiles,
                     const std::function<int(const KilledRun&, int previous, Tally&)>& check) {
    std::random_device seed;
    std::mt19937 random(seed());
    // Up to about two writings long, so the kills fall on every step of one.
    std::uniform_int_distribution<int> delayMicroseconds(0, 80000);
    Tally tally;
    int previous = 0;
    for (int k = 0; k < killCount(); ++k) {
        const KilledRun run =
            killWriterAfter(kind, folder.path(), previous + 1, std::chrono::microseconds(delayMicroseconds(random)));
        ++tally.kills;
        if (run.lastStarted > run.lastDone) ++tally.duringWriting;
        SettleRecoveryFiles(folder.path());  // what the program does at start-up
        SettleGameStores(folder.path());
        SettleCardFiles(folder.path());
        const int recovered = check(run, previous, tally);
        if (recovered >= 0) previous = recovered;
        const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        if (left != expectedFiles) {
            ++tally.stale;
            ADD_FAILURE() << "files left: " << left.join(' ').toStdString();
        }
    }
    std::cout << kind << ": " << tally.kills << " kills (" << tally.duringWriting << " during a writing), "
              << tally.refused << " refused, " << tally.mixed << " mixed, " << tally.stale << " with stale files\n";
    return tally;
}

// The writings a read may come from: the last finished one, or the one the
// kill cut off (which may have finished without saying so).
bool fromRun(int n, const KilledRun& run, int previous) {
    const int lastWhole = run.lastDone >= 0 ? run.lastDone : previous;
    return n == lastWhole || (run.lastStarted > lastWhole && n == run.lastStarted);
}

TEST(WriterCrash, AKilledRecoveryWritingLeavesTheLastOrTheNewSetWhole) {
    TempFolder folder;
    Card first;
    crash::fillCard(0, first);
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), crash::poolsOf(0), crash::countOf(0), first).ok);

    const Tally tally = killRepeatedly(
        "recovery", folder, {"Recover.bak", "Recover.set", "Recover1.bak", "Recover2.bak"},
        [&](const KilledRun& run, int previous, Tally& tally) {
            const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
            if (!read.ok()) {
                ++tally.refused;
                ADD_FAILURE() << read.error.toStdString();
                return -1;
            }
            const int n = read.value->calledCount;
            Card expected;
            crash::fillCard(n, expected);
            Card restored;
            RestoreCard(*read.value, restored);
            bool whole = fromRun(n, run, previous) && read.value->pools == crash::poolsOf(n);
            for (CellIndex i = 0; i < kCellCount; ++i) {
                whole = whole && restored.CellNumber(i) == expected.CellNumber(i) &&
                        restored.CellMark(i) == expected.CellMark(i);
            }
            if (!whole) {
                ++tally.mixed;
                ADD_FAILURE() << "the set read is not writing " << n << " whole";
                return -1;
            }
            return n;
        });
    EXPECT_EQ(tally.refused + tally.mixed + tally.stale, 0);
}

TEST(WriterCrash, AKilledStoreWritingLeavesTheLastOrTheNewStoreWhole) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), crash::gamesOf(0)).ok);

    const Tally tally = killRepeatedly(
        "store", folder, {"Quorvane.bak"}, [&](const KilledRun& run, int previous, Tally& tally) {
            const BingoStoreContent read = ReadBingoStore(folder.path());
            if (read.basis.problem || read.records.isEmpty()) {
                ++tally.refused;
                ADD_FAILURE() << (read.basis.problem ? read.basis.problem->message().toStdString() : "no games");
                return -1;
            }
            const int n = read.records[0].name.section(' ', 1, 1).toInt();
            if (!fromRun(n, run, previous) || read.records != crash::gamesOf(n)) {
                ++tally.mixed;
                ADD_FAILURE() << "the store read is not writing " << n << " whole";
                return -1;
            }
            return n;
        });
    EXPECT_EQ(tally.refused + tally.mixed + tally.stale, 0);
}

// Card files are saved where the player chooses; the card dialogs start in
// the player's folder, which the program clears at start-up.
TEST(WriterCrash, AKilledCardSaveLeavesTheLastOrTheNewCardAndNothingElse) {
    TempFolder folder;
    Card first;
    crash::fillCard(0, first);
    ASSERT_TRUE(SaveCardFile(crash::cardFilePath(folder.path()), first).ok);

    const Tally tally = killRepeatedly(
        "card", folder, {"Card.crd"}, [&](const KilledRun& run, int previous, Tally& tally) {
            const Loaded<Grid<QString>> read = LoadCardFile(crash::cardFilePath(folder.path()));
            if (!read.ok()) {
                ++tally.refused;
                ADD_FAILURE() << read.error.toStdString();
                return -1;
            }
            for (int n : {run.lastDone >= 0 ? run.lastDone : previous, run.lastStarted}) {
                Card expected;
                crash::fillCard(n, expected);
                bool whole = n >= 0 && fromRun(n, run, previous);
                for (CellIndex i = 0; i < kCellCount; ++i)
                    whole = whole && (*read.value)[i] == expected.CellNumber(i);
                if (whole) return n;
            }
            ++tally.mixed;
            ADD_FAILURE() << "the card read is neither the last card saved whole nor the one cut off";
            return -1;
        });
    EXPECT_EQ(tally.refused + tally.mixed + tally.stale, 0);
}

}  // namespace
