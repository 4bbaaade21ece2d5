/*
 * Loads the bingo and jackpot stores installed in the program folder and checks their contents:
 * built-in names come first and the drawn starter games after them, every bingo record takes
 * fourteen text lines, stored orientations match ComputeOrientations, every pattern has a red
 * centre, and only the asymmetric patterns are twisted. Each test reloads the store itself, so the
 * tests share nothing but the files.
 */
#include "games/BuiltInGames.h"
#include "games/GameStore.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"
#include "textio/TextFile.h"

#include <gtest/gtest.h>

namespace {

// The stores the build installs beside the program.
const QString kProgramFolder = QStringLiteral(QUORVANE_RUNTIME_DIR);

// Keeps store order, so positions in the result are positions in the store.
QStringList namesOf(const QList<BingoGameRecord>& records) {
    QStringList names;
    for (const BingoGameRecord& record : records) names.append(record.name);
    return names;
}

TEST(InstalledBingoStore, ListsTheBuiltInGamesFirstThenTheDrawnOnes) {
    const QList<BingoGameRecord> records = LoadBingoStore(kProgramFolder);
    const QStringList names = namesOf(records);
    // At least the 20 built-in games plus the 14 drawn ones listed below; the assertion stops the
    // test before mid() reads a short list.
    ASSERT_GE(names.size(), 20 + 14);
    EXPECT_EQ(names.mid(0, 20), BuiltInGameNames());
    for (const char* drawn : {"Four Corners", "Postage Stamp", "Small Diamond", "Big Diamond", "Letter X", "Plus Sign",
                              "Picture Frame", "Inside Frame", "Letter T", "Letter L", "Kite", "Arrow", "Six Pack",
                              "Coverall"}) {
        // indexOf gives -1 for an absent name, so this one check fails both when a drawn game is
        // absent and when it sits among the built-ins.
        EXPECT_GE(names.indexOf(drawn), 20) << drawn;
    }
}

TEST(InstalledBingoStore, EveryRecordIsWholeAndStoredAsTheEditorWouldStoreIt) {
    const QList<BingoGameRecord> records = LoadBingoStore(kProgramFolder);
    // Every record occupies exactly 14 lines, so the file's line count is 14 times the record
    // count.
    EXPECT_EQ(textfile::readLines(BingoStorePath(kProgramFolder))->size(), 14 * records.size());
    for (const BingoGameRecord& record : records) {
        // An untwisted record is compared with the twisted=false output, which is all cleared
        // grids, so its stored orientations must be cleared too.
        const OrientationGrids grids = ComputeOrientations(record.pattern, record.twisted);
        EXPECT_EQ(record.orientation2, grids[1]) << record.name.toStdString();
        EXPECT_EQ(record.orientation3, grids[2]) << record.name.toStdString();
        EXPECT_EQ(record.orientation4, grids[3]) << record.name.toStdString();
        EXPECT_EQ(record.pattern[kCentreCell], colours::Red) << record.name.toStdString();
    }
}

TEST(InstalledBingoStore, TheAsymmetricStarterPatternsAreTwisted) {
    for (const BingoGameRecord& record : LoadBingoStore(kProgramFolder)) {
        // Exactly these six names must be twisted, and every other record untwisted.
        const bool shouldTwist = QStringList({"Postage Stamp", "Letter T", "Letter L", "Kite", "Arrow", "Six Pack"})
                                     .contains(record.name);
        EXPECT_EQ(record.twisted, shouldTwist) << record.name.toStdString();
    }
}

TEST(InstalledJackPotStore, HoldsTheStarterGames) {
    QStringList names;
    for (const JackPotGameRecord& record : LoadJackPotStore(kProgramFolder)) {
        names.append(record.name);
        EXPECT_EQ(record.pattern[kCentreCell], colours::Red);
    }
    // The jackpot store holds just these three records, in this order.
    EXPECT_EQ(names, QStringList({"Coverall", "Picture Frame", "Letter X"}));
}

}  // namespace
