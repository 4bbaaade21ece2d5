/*
 * Tests the Bingo and JackPot stores, which are text files with CRLF line ends. Each file is a run
 * of sections, and each section holds one marker line plus item line pair per record. Damaged
 * Bingo stores are read record by record: records with an unusable item are dropped and reported
 * as a StoreProblem. The returned basis lets a later save put the unusable lines back exactly, or
 * keep a wholly unmatched file in a ".damaged" copy. Oversized files, unstorable names and
 * unwritable paths all make saving fail without changing what is on disk.
 */
#include "GridPictures.h"
#include "games/GameStore.h"
#include "games/LoadGameNames.h"
#include "games/Orientations.h"
#include "games/PatternGrids.h"
#include "games/PatternText.h"
#include "support/TempFolder.h"
#include "textio/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
const Grid<Colour> kStamp = Picture({"##...", "##...", "..#..", ".....", "s...."});

BingoGameRecord plainGame(const QString& name, const Grid<Colour>& pattern = kCorners) {
    return {pattern, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, name};
}

// A twisted record stores orientations 1 to 3 of ComputeOrientations alongside its pattern.
BingoGameRecord twistedGame(const QString& name, const Grid<Colour>& pattern = kStamp) {
    const OrientationGrids grids = ComputeOrientations(pattern, true);
    return {pattern, grids[1], grids[2], grids[3], true, name};
}

// A file that cannot be read gives an empty list, so a line-count assertion then fails.
QStringList storeLines(const TempFolder& folder, const QString& file) {
    return textfile::readLines(folder.file(file)).value_or(QStringList());
}

// Names that look like markers, carry separators of other formats, start with
// blanks, are empty, or need the 8-bit code page.
class StoreNameRoundTrip : public ::testing::TestWithParam<QString> {};

// The tested name sits between two plain records, so a misread name would also shift or lose a
// neighbour.
TEST_P(StoreNameRoundTrip, BingoRecordComesBackUnchanged) {
    TempFolder folder;
    const QList<BingoGameRecord> records = {plainGame(QStringLiteral("before")), twistedGame(GetParam()),
                                            plainGame(QStringLiteral("after"), FilledGrid(colours::SystemWindowBackground))};
    ASSERT_TRUE(SaveBingoStore(folder.path(), records).ok);
    EXPECT_EQ(LoadBingoStore(folder.path()), records);
}

TEST_P(StoreNameRoundTrip, JackPotRecordComesBackUnchanged) {
    TempFolder folder;
    const QList<JackPotGameRecord> records = {{QStringLiteral("before"), kCorners}, {GetParam(), kStamp}};
    ASSERT_TRUE(SaveJackPotStore(folder.path(), records).ok);
    EXPECT_EQ(LoadJackPotStore(folder.path()), records);
}

INSTANTIATE_TEST_SUITE_P(Names, StoreNameRoundTrip,
                         ::testing::Values(QStringLiteral("List3"), QStringLiteral("Combo1"), QStringLiteral("List1"),
                                           QStringLiteral("Corners, big"), QStringLiteral("\"Quoted\" game"),
                                           QStringLiteral("   leading blanks"), QString(),
                                           QString::fromUtf8("B¡ngo € game"), QStringLiteral("lone\rCR"),
                                           QStringLiteral("ends in CR\r")));

// With two records, each of the seven sections is four lines, 28 in all. Marker lines sit at 4s
// and 4s+2. List1 holds patterns, List5 the twisted flags as 0 or 1, and List6 and Combo1 both
// hold names.
TEST(GameStore, BingoSectionsFollowEachOtherWithOnePairPerRecord) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("Corners"), twistedGame("Stamp")}).ok);
    const QStringList lines = storeLines(folder, "Quorvane.bak");
    ASSERT_EQ(lines.size(), 14 * 2);
    const QStringList markers = {"List1", "List2", "List3", "List4", "List5", "List6", "Combo1"};
    for (int s = 0; s < markers.size(); ++s) {
        EXPECT_EQ(lines[4 * s], markers[s]);
        EXPECT_EQ(lines[4 * s + 2], markers[s]);
    }
    EXPECT_EQ(lines[1], PatternText(kCorners));
    EXPECT_EQ(lines[3], PatternText(kStamp));
    EXPECT_EQ(lines.mid(16, 4), QStringList({"List5", "0", "List5", "1"}));
    EXPECT_EQ(lines.mid(20), QStringList({"List6", "Corners", "List6", "Stamp", "Combo1", "Corners", "Combo1", "Stamp"}));
}

// JackPot sections: List1 names, List2 patterns, Combo1 names again.
TEST(GameStore, JackPotSectionsFollowEachOtherWithOnePairPerRecord) {
    TempFolder folder;
    ASSERT_TRUE(SaveJackPotStore(folder.path(), {{"Corners", kCorners}, {"Stamp", kStamp}}).ok);
    EXPECT_EQ(storeLines(folder, "JackPotCrd.bak"),
              QStringList({"List1", "Corners", "List1", "Stamp", "List2", PatternText(kCorners), "List2",
                           PatternText(kStamp), "Combo1", "Corners", "Combo1", "Stamp"}));
}

// One record gives 14 lines. The CRLF count equals the LF count, so there is no bare LF, and the
// last line is Combo1's name.
TEST(GameStore, EveryLineEndsWithCarriageReturnLineFeed) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("Corners")}).ok);
    const QByteArray bytes = folder.readBytes("Quorvane.bak");
    EXPECT_EQ(bytes.count("\r\n"), 14);
    EXPECT_EQ(bytes.count('\n'), 14);
    EXPECT_TRUE(bytes.endsWith("\r\nCorners\r\n"));
}

class UnstorableName : public ::testing::TestWithParam<QString> {};

// Line breaks inside a name, and a character the 8-bit code page cannot hold, fail the save before
// the file is touched.
TEST_P(UnstorableName, IsRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("kept")}).ok);
    const QByteArray before = folder.readBytes("Quorvane.bak");
    const textfile::WriteResult result = SaveBingoStore(folder.path(), {plainGame("kept"), plainGame(GetParam())});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("game name")) << result.error.toStdString();
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), before);
    EXPECT_FALSE(SaveJackPotStore(folder.path(), {{GetParam(), kCorners}}).ok);
}

INSTANTIATE_TEST_SUITE_P(Names, UnstorableName,
                         ::testing::Values(QStringLiteral("two\nlines"), QStringLiteral("crlf\r\nname"),
                                           QString::fromUtf8("star \u2605")));

// An empty list still writes the file, as zero bytes, and it reads back empty.
TEST(GameStore, EmptyStoreIsAnEmptyFile) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {}).ok);
    ASSERT_TRUE(SaveJackPotStore(folder.path(), {}).ok);
    EXPECT_TRUE(QFileInfo::exists(folder.file("Quorvane.bak")));
    EXPECT_TRUE(folder.readBytes("Quorvane.bak").isEmpty());
    EXPECT_TRUE(folder.readBytes("JackPotCrd.bak").isEmpty());
    EXPECT_TRUE(LoadBingoStore(folder.path()).isEmpty());
    EXPECT_TRUE(LoadJackPotStore(folder.path()).isEmpty());
}

TEST(GameStore, MissingFilesAreEmptyStores) {
    TempFolder folder;
    EXPECT_TRUE(LoadBingoStore(folder.path()).isEmpty());
    EXPECT_TRUE(LoadJackPotStore(folder.path()).isEmpty());
    const GameNames names = LoadGameNames(folder.path());
    EXPECT_TRUE(names.bingo.isEmpty());
    EXPECT_TRUE(names.jackPot.isEmpty());
}

// Paths are built with QDir::filePath, so the comparison holds on any platform.
TEST(GameStore, StorePathsUseThePlatformSeparator) {
    EXPECT_EQ(BingoStorePath("/opt/q"), QDir("/opt/q").filePath("Quorvane.bak"));
    EXPECT_EQ(JackPotStorePath("/opt/q"), QDir("/opt/q").filePath("JackPotCrd.bak"));
}

// A store of three Bingo games A, B, C as lines, damaged by hand.
struct DamagedBingoStore {
    const char* what;
    std::function<void(QStringList&)> damage;
    QStringList names;  // the records that can be used
    // Empty when the damage is expected to leave nothing to report.
    std::optional<StoreProblem::Kind> problem;
};

int itemLine(int section, int record) { return 6 * section + 2 * record + 1; }  // 3 records per section

class DamagedBingoStoreLoads : public ::testing::TestWithParam<DamagedBingoStore> {
protected:
    void SetUp() override {
        ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("A"), twistedGame("B"), plainGame("C")}).ok);
        QStringList lines = storeLines(folder, "Quorvane.bak");
        GetParam().damage(lines);
        ASSERT_TRUE(textfile::writeLines(BingoStorePath(folder.path()), lines).ok);
        // The damaged bytes are kept so the .damaged copy can be compared with them later.
        damagedBytes = folder.readBytes("Quorvane.bak");
    }
    TempFolder folder;
    QByteArray damagedBytes;
};

// Only records whose items are usable in every section come back, in order. The problem must name
// the store path, in native form inside its message.
TEST_P(DamagedBingoStoreLoads, EveryUsableRecordAndNoShiftedOne) {
    const BingoStoreContent content = ReadBingoStore(folder.path());
    QStringList names;
    for (const BingoGameRecord& record : content.records) names.append(record.name);
    EXPECT_EQ(names, GetParam().names);
    ASSERT_EQ(content.basis.problem.has_value(), GetParam().problem.has_value());
    if (!GetParam().problem) return;
    EXPECT_EQ(content.basis.problem->kind, *GetParam().problem);
    EXPECT_EQ(content.basis.problem->path, BingoStorePath(folder.path()));
    EXPECT_TRUE(content.basis.problem->message().contains(QDir::toNativeSeparators(BingoStorePath(folder.path()))));
}

// The main window's name list agrees with the editor's records and reports at most one problem for
// the store.
TEST_P(DamagedBingoStoreLoads, NamesOnTheMainWindowMatchTheEditorsRecords) {
    const GameNames names = LoadGameNames(folder.path());
    EXPECT_EQ(names.bingo, GetParam().names);
    EXPECT_EQ(names.problems.size(), GetParam().problem ? 1 : 0);
}

// Saving the usable records plus one more, with the basis, must keep every set of kept items
// unchanged through a second read.
TEST_P(DamagedBingoStoreLoads, SavingLosesNothingThePlayerStored) {
    const BingoStoreContent content = ReadBingoStore(folder.path());
    const BingoGameRecord added = plainGame("Added");
    ASSERT_TRUE(SaveBingoStore(folder.path(), content.records + QList{added}, content.basis).ok);
    const BingoStoreContent saved = ReadBingoStore(folder.path());
    EXPECT_EQ(saved.records, content.records + QList{added});
    EXPECT_EQ(saved.basis.kept.size(), content.basis.kept.size());
    for (qsizetype k = 0; k < saved.basis.kept.size(); ++k)
        EXPECT_EQ(saved.basis.kept[k].items, content.basis.kept[k].items);
    if (content.records.isEmpty() && content.basis.kept.isEmpty() && !damagedBytes.isEmpty()) {
        // Nothing could be matched up: the whole file waits in its copy.
        ASSERT_TRUE(content.basis.problem.has_value());
        EXPECT_EQ(content.basis.problem->keptAsidePath, BingoStorePath(folder.path()) + ".damaged");
        EXPECT_EQ(folder.readBytes("Quorvane.bak.damaged"), damagedBytes);
    }
}

// "2" is a valid flag because any number but zero reads as twisted, so no problem is expected.
const auto kTwistedTwo = [](QStringList& l) { l[itemLine(4, 0)] = "2"; };

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedBingoStoreLoads,
    ::testing::Values(
        DamagedBingoStore{"ShortPattern", [](QStringList& l) { l[itemLine(0, 1)] = "!255!255"; }, {"A", "C"},
                          StoreProblem::Kind::UnusableRecords},
        DamagedBingoStore{"NonIntegerCell",
                          [](QStringList& l) { l[itemLine(2, 1)].replace("!255!", "!red!"); }, {"A", "C"},
                          StoreProblem::Kind::UnusableRecords},
        DamagedBingoStore{"TwistedTwo", kTwistedTwo, {"A", "B", "C"}, std::nullopt},
        DamagedBingoStore{"TwistedEmpty", [](QStringList& l) { l[itemLine(4, 2)] = ""; }, {"A", "B"},
                          StoreProblem::Kind::UnusableRecords},
        DamagedBingoStore{"TwistedWord", [](QStringList& l) { l[itemLine(4, 0)] = "yes"; }, {"B", "C"},
                          StoreProblem::Kind::UnusableRecords},
        DamagedBingoStore{"NameSectionShorter",
                          [](QStringList& l) { l.remove(itemLine(5, 2) - 1, 2); }, {},
                          StoreProblem::Kind::SectionsDisagree},
        DamagedBingoStore{"PatternSectionLonger",
                          [](QStringList& l) {
                              // Inserts a fourth List1 pair after C's, so List1 has one pair more
                              // than the other sections and no record is matched.
                              l.insert(itemLine(0, 2) + 1, "List1");
                              l.insert(itemLine(0, 2) + 2, PatternText(kCorners));
                          },
                          {}, StoreProblem::Kind::SectionsDisagree},
        DamagedBingoStore{"SelectorSectionMissing", [](QStringList& l) { l = l.mid(0, 36); }, {},
                          StoreProblem::Kind::SectionsDisagree},
        DamagedBingoStore{"NotAStore", [](QStringList& l) { l = QStringList{"some", "other", "file"}; }, {},
                          StoreProblem::Kind::NoGames},
        DamagedBingoStore{"MarkerOnTheLastLine", [](QStringList& l) { l.append("List6"); }, {"A", "B", "C"},
                          std::nullopt},
        DamagedBingoStore{"StrayLinesBetweenPairs",
                          [](QStringList& l) { l.insert(0, "stray"); l.insert(13, ""); }, {"A", "B", "C"},
                          std::nullopt},
        DamagedBingoStore{"NoLines", [](QStringList& l) { l.clear(); }, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GameStore, ATwistedFlagReadsAsANumberAndAnyButZeroIsTwisted) {
    for (const char* flag : {"2", "-1", " 1", "01"}) {
        TempFolder folder;
        ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("A")}).ok);
        QStringList lines = storeLines(folder, "Quorvane.bak");
        lines[9] = flag;  // one record: the flag follows the fifth marker
        ASSERT_TRUE(textfile::writeLines(BingoStorePath(folder.path()), lines).ok);
        const QList<BingoGameRecord> records = LoadBingoStore(folder.path());
        ASSERT_EQ(records.size(), 1) << flag;
        EXPECT_TRUE(records[0].twisted) << flag;
    }
}

// B's List2 item is spoiled. Saving with content.basis writes it back in place, so the file is
// byte-for-byte the damaged one.
TEST(GameStore, AnUnusableRecordIsWrittenBackInItsPlaceByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(SaveBingoStore(folder.path(), {plainGame("A"), twistedGame("B"), plainGame("C")}).ok);
    QStringList lines = storeLines(folder, "Quorvane.bak");
    lines[itemLine(1, 1)] = "!damaged";
    ASSERT_TRUE(textfile::writeLines(BingoStorePath(folder.path()), lines).ok);
    const QByteArray damaged = folder.readBytes("Quorvane.bak");

    const BingoStoreContent content = ReadBingoStore(folder.path());
    ASSERT_TRUE(SaveBingoStore(folder.path(), content.records, content.basis).ok);
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), damaged);
}

// One byte over kMaxStoreBytes: the read is refused as TooLarge, and a save with that basis is
// refused too, leaving the size untouched.
TEST(GameStore, AStoreLargerThanAnyTheProgramWritesIsNotReadAndNotSavedOver) {
    TempFolder folder;
    {
        QFile big(folder.file("Quorvane.bak"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxStoreBytes + 1));
    }
    const BingoStoreContent content = ReadBingoStore(folder.path());
    EXPECT_TRUE(content.records.isEmpty());
    ASSERT_TRUE(content.basis.problem.has_value());
    EXPECT_EQ(content.basis.problem->kind, StoreProblem::Kind::TooLarge);
    EXPECT_FALSE(SaveBingoStore(folder.path(), {plainGame("A")}, content.basis).ok);
    EXPECT_EQ(QFileInfo(folder.file("Quorvane.bak")).size(), kMaxStoreBytes + 1);
}

TEST(GameStore, JackPotRecordWithADamagedPatternIsLeftOut) {
    TempFolder folder;
    ASSERT_TRUE(SaveJackPotStore(folder.path(), {{"A", kCorners}, {"B", kStamp}, {"C", kCorners}}).ok);
    QStringList lines = storeLines(folder, "JackPotCrd.bak");
    lines[9] = "!1!2!3";  // B's pattern
    ASSERT_TRUE(textfile::writeLines(JackPotStorePath(folder.path()), lines).ok);
    EXPECT_EQ(LoadJackPotStore(folder.path()), QList<JackPotGameRecord>({{"A", kCorners}, {"C", kCorners}}));
    EXPECT_EQ(LoadGameNames(folder.path()).jackPot, QStringList({"A", "C"}));
}

// A directory in place of the file: the save fails with the native path in the error, the
// directory and its contents survive, and no file is left beside it.
TEST(GameStore, UnwritableStoreReportsAnErrorAndKeepsWhatIsOnDisk) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("Quorvane.bak"));
    folder.writeBytes("Quorvane.bak/kept.txt", "kept");

    const textfile::WriteResult result = SaveBingoStore(folder.path(), {plainGame("Corners")});

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(BingoStorePath(folder.path())))) << result.error.toStdString();
    EXPECT_TRUE(QFileInfo(folder.file("Quorvane.bak")).isDir());
    EXPECT_EQ(folder.readBytes("Quorvane.bak/kept.txt"), QByteArray("kept"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST(GameStore, StoreInAMissingFolderReportsAnError) {
    TempFolder folder;
    // Saving into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(SaveJackPotStore(folder.file("gone"), {{"Corners", kCorners}}).ok);
    EXPECT_FALSE(QFileInfo::exists(folder.file("gone")));
}

}  // namespace
