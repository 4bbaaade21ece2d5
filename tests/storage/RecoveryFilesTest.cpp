/*
 * Checks the recovery set end to end. WriteRecoveryFiles puts the number pools and called count
 * into Recover.bak, the 25 cell colours into Recover1.bak and the 25 cell numbers into
 * Recover2.bak, with Recover.set as the seal over them; ReadRecoveryFiles, RestoreCard and
 * SettleRecoveryFiles take them back. Each fixture test gets its own TempFolder and a card built
 * by deal(0). The tables then damage, mix or cut off written sets and expect a Loaded error naming
 * the file at fault. Failed writes must leave the last complete set in place with no staged files
 * behind.
 */
#include "storage/RecoveryFiles.h"

#include "support/QtTextPrinting.h"
#include "support/TempFolder.h"
#include "textio/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace {

// The order matters: MixCase::fromSecond is indexed by it, CutWritingTable skips index 0 to reach
// the three data files, and AFailedWriteKeepsTheLastGoodFiles compares the first three.
const QStringList kSetFiles = {"Recover.set", "Recover.bak", "Recover1.bak", "Recover2.bak"};

// Zero-pads to two digits, so 6 becomes "06"; the expected file lines are built with it.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A card as a new card leaves it: each column drew five numbers of its range
// (`offset` picks which), the centre's draw became "FS", and the ten numbers
// not drawn stay in the column's pool in ascending order.
struct Dealt {
    NumberPools::Pools pools;
    Grid<QString> numbers;
};

// With offset 0, column 0 draws 01 to 05 into rows 0 to 4 and keeps 06 to 15 in its pool; column c
// covers c*15+1 to c*15+15. deal(10) draws the last five of each range instead and leaves the
// first ten in the pool, so the two cards share no drawn number.
Dealt deal(int offset) {
    Dealt dealt;
    for (int column = 0; column < 5; ++column) {
        for (int k = 0; k < 15; ++k) {
            const int number = column * 15 + k + 1;
            if (k >= offset && k < offset + 5) dealt.numbers[cellAt(column, k - offset)] = twoDigits(number);
            else dealt.pools[column] << twoDigits(number);
        }
    }
    // Overwrites the centre cell's draw after the loop, so that number is neither on the card nor
    // in the pool.
    dealt.numbers[kCentreCell] = QStringLiteral("FS");
    return dealt;
}

// ResetMarks comes after the numbers, so the marks start from their reset state; cell 0 then
// writes as " 16777215 " and the centre as " 255 ".
void putOnCard(const Dealt& dealt, Card& card) {
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellNumber(i, dealt.numbers[i]);
    card.ResetMarks();
}

// A file that cannot be read yields an empty list, so the size assertions fail instead of the test
// dereferencing an empty optional.
QStringList linesOf(const TempFolder& folder, const QString& name) {
    return textfile::readLines(folder.file(name)).value_or(QStringList());
}

class RecoveryFiles : public ::testing::Test {
protected:
    // Members are built in declaration order, so dealt is ready before SetUp puts it onto card;
    // each test gets a fresh folder and card.
    void SetUp() override { putOnCard(dealt, card); }

    TempFolder folder;
    Dealt dealt = deal(0);
    Card card;
};

TEST_F(RecoveryFiles, NewCardWritesTagAndNumberPairsThenTheCount) {
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 0, card).ok);
    // Checks the raw bytes so that the CR LF line ends and the tag-before-number order are pinned
    // too.
    EXPECT_TRUE(folder.readBytes("Recover.bak").startsWith("List1\r\n06\r\nList1\r\n07\r\n"));
    const QStringList lines = linesOf(folder, "Recover.bak");
    // 102 lines: 5 pools of 10 numbers, each written as a tag line and a number line (100 lines),
    // then the Text5 tag and the count.
    ASSERT_EQ(lines.size(), 102);
    for (int k = 0; k < 50; ++k) {
        // Pair k belongs to pool k/10, so pairs 0 to 9 carry List1 and pair 49 carries List5; the
        // number is the pool's (k%10)-th entry, in pool order.
        EXPECT_EQ(lines[2 * k], QStringLiteral("List%1").arg(k / 10 + 1));
        EXPECT_EQ(lines[2 * k + 1], dealt.pools[k / 10][k % 10]);
    }
    EXPECT_EQ(lines[100], "Text5");
    EXPECT_EQ(lines[101], "0");
}

TEST_F(RecoveryFiles, MarksAreWrittenAsColoursInPrintFormAndNumbersAsTheyAre) {
    // Cell 1 becomes Blank; cell 0 stays as ResetMarks left it.
    card.SetCellMark(1, Mark::Blank);
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 0, card).ok);
    // Cell 0 writes as " 16777215 " and the Blank cell 1 as "-2147483643 ", each in PrintForm.
    EXPECT_TRUE(folder.readBytes("Recover1.bak").startsWith(" 16777215 \r\n-2147483643 \r\n"));
    const QStringList colourLines = linesOf(folder, "Recover1.bak");
    ASSERT_EQ(colourLines.size(), 25);
    // After ResetMarks the centre is written as " 255 ", the form that ReadsOlderUnsealedFiles
    // reads back as Mark::Marked.
    EXPECT_EQ(colourLines[kCentreCell], " 255 ");
    // Numbers are written unchanged, one per line in cell index order, so the file's lines equal
    // the grid.
    EXPECT_EQ(linesOf(folder, "Recover2.bak"), QStringList(dealt.numbers.begin(), dealt.numbers.end()));
    // 01 and 02 are column 0's first two draws, so cells 0 and 1 are that column's top two rows.
    EXPECT_TRUE(folder.readBytes("Recover2.bak").startsWith("01\r\n02\r\n"));
}

TEST_F(RecoveryFiles, EmptyPoolsWriteOnlyTheCountPairAndReadBackEmpty) {
    // With empty pools, Recover.bak holds only the Text5 pair, and reading gives back empty pools
    // rather than a failure.
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), {}, 17, card).ok);
    EXPECT_EQ(folder.readBytes("Recover.bak"), "Text5\r\n17\r\n");
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value->pools, NumberPools::Pools{});
    EXPECT_EQ(read.value->calledCount, 17);
}

TEST_F(RecoveryFiles, RestoresEveryMarkWithNumbersPoolsAndCount) {
    // Cells 0 to 4 get one of each mark; the cells from 5 on keep their reset marks and are
    // compared too.
    const std::array<Mark, 5> written = {Mark::Highlighted, Mark::Preview, Mark::Blank, Mark::Marked, Mark::Unmarked};
    for (CellIndex i = 0; i < int(written.size()); ++i) card.SetCellMark(i, written[i]);
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 23, card).ok);

    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value->pools, dealt.pools);
    EXPECT_EQ(read.value->calledCount, 23);
    Card restored;
    // RestoreCard puts the numbers and marks that were read onto a fresh card.
    RestoreCard(*read.value, restored);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(restored.CellMark(i), card.CellMark(i)) << "cell " << i;
        EXPECT_EQ(restored.CellNumber(i), dealt.numbers[i]) << "cell " << i;
    }
    // Of the first four cells only the Marked one counts as marked; Highlighted, Preview and Blank
    // do not.
    EXPECT_FALSE(restored.IsMarked(0));
    EXPECT_FALSE(restored.IsMarked(1));
    EXPECT_FALSE(restored.IsMarked(2));
    EXPECT_TRUE(restored.IsMarked(3));
}

TEST_F(RecoveryFiles, ReadsOlderUnsealedFilesWithQuotedAndSpacedFields) {
    // No Recover.set is written, so the set is read as unsealed. Fields may be quoted and padded,
    // and "List5, 70" is two fields on one line, giving pool 4 the number 70.
    folder.writeBytes("Recover.bak", "\"List1\"\r\n \"06\" \r\nList5, 70\r\nText5\r\n 4 \r\n");
    // Cell 0's colour is quoted with spaces inside, which are kept; " 255 " still reads as
    // Mark::Marked.
    QByteArray colourLines = "\" 255 \"\r\n";
    for (int i = 1; i < 25; ++i) colourLines += "-2147483643 \r\n";
    folder.writeBytes("Recover1.bak", colourLines);
    // Cell 0's number is quoted and the other 24 are padded; both must read with the quotes and
    // outer spaces gone.
    QByteArray numberLines = "\"07\"\r\n";
    for (int i = 1; i < 25; ++i) numberLines += " 08 \r\n";
    folder.writeBytes("Recover2.bak", numberLines);

    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value->pools[0], QStringList{"06"});
    EXPECT_EQ(read.value->pools[4], QStringList{"70"});
    EXPECT_EQ(read.value->calledCount, 4);
    EXPECT_EQ(read.value->marks[0], Mark::Marked);
    EXPECT_EQ(read.value->marks[24], Mark::Blank);
    EXPECT_EQ(read.value->numbers[0], "07");
    EXPECT_EQ(read.value->numbers[24], "08");
}

// Damage done to a whole written set before it is read.
struct DamageCase {
    const char* name;
    // Runs on the folder after a complete, sealed set has been written.
    std::function<void(const TempFolder&)> damage;
    const char* fileNamed;  // the file the error must name
};

// Lets GoogleTest show the case name instead of the struct's bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

void removeFile(const TempFolder& folder, const char* name) { QFile::remove(folder.file(name)); }

// Rewrites a file as a set from an earlier version would hold it: no seal,
// so only the file's own content can show the damage.
std::function<void(const TempFolder&)> unsealedWith(const char* name, QByteArray bytes) {
    // The name pointer and the bytes are captured by value; in every use here the name is a string
    // literal.
    return [name, bytes](const TempFolder& folder) {
        // With the seal removed first, the file's bytes alone must reveal the damage.
        removeFile(folder, "Recover.set");
        folder.writeBytes(name, bytes);
    };
}

// Each line gets a CR LF, so repeatedLines(" 255 ", 24) is 24 complete lines.
QByteArray repeatedLines(const QByteArray& line, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += line + "\r\n";
    return bytes;
}

class DamagedRecoveryTable : public RecoveryFiles, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRecoveryTable, YieldsAnErrorNamingTheFileAndNoState) {
    // A complete set with count 5 is written first, so each failure comes only from the damage
    // applied after it.
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 5, card).ok);
    GetParam().damage(folder);
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    EXPECT_FALSE(read.ok());
    // Only the file's name is checked in the error, not the wording.
    EXPECT_TRUE(read.error.contains(GetParam().fileNamed)) << read.error.toStdString();
}

// Only24Colours is one short of 25 cells. ColourNotANumber puts "abc" at cell 7, and
// ColourOfNoMark puts at cell 5 a whole number that must match no mark. ColourBeyond32Bits puts
// 2147483653 at cell 0, above the qint32 maximum of 2147483647. TagOnTheLastLine leaves List3
// without its number, and CountCutOff lacks the Text5 pair. NumbersChangedAfterSealing writes 25
// valid numbers that only the kept seal can show are wrong.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRecoveryTable,
    ::testing::Values(
        DamageCase{"PoolsFileMissing", [](const TempFolder& f) { removeFile(f, "Recover.bak"); }, "Recover.bak"},
        DamageCase{"ColoursFileMissing", [](const TempFolder& f) { removeFile(f, "Recover1.bak"); }, "Recover1.bak"},
        DamageCase{"NumbersFileMissing", [](const TempFolder& f) { removeFile(f, "Recover2.bak"); }, "Recover2.bak"},
        DamageCase{"Only24Colours", unsealedWith("Recover1.bak", repeatedLines(" 255 ", 24)), "Recover1.bak"},
        DamageCase{"ColourNotANumber",
                   unsealedWith("Recover1.bak", repeatedLines(" 255 ", 7) + "abc\r\n" + repeatedLines(" 255 ", 17)),
                   "Recover1.bak"},
        DamageCase{"ColourOfNoMark",
                   unsealedWith("Recover1.bak", repeatedLines(" 255 ", 5) + " 1193046 \r\n" + repeatedLines(" 255 ", 19)),
                   "Recover1.bak"},
        DamageCase{"ColourBeyond32Bits",
                   unsealedWith("Recover1.bak", "2147483653\r\n" + repeatedLines(" 255 ", 24)), "Recover1.bak"},
        DamageCase{"TagOnTheLastLine", unsealedWith("Recover.bak", "Text5\r\n5\r\nList1\r\n06\r\nList3\r\n"),
                   "Recover.bak"},
        DamageCase{"CountCutOff", unsealedWith("Recover.bak", "List1\r\n06\r\nList1\r\n07\r\n"), "Recover.bak"},
        DamageCase{"Only24Numbers", unsealedWith("Recover2.bak", repeatedLines("07", 24)), "Recover2.bak"},
        DamageCase{"UnclosedQuote", unsealedWith("Recover2.bak", "\"07\r\n" + repeatedLines("08", 25)),
                   "Recover2.bak"},
        DamageCase{"NumbersChangedAfterSealing",
                   [](const TempFolder& f) { f.writeBytes("Recover2.bak", repeatedLines("07", 25)); },
                   "Recover2.bak"},
        DamageCase{"SealDamaged", [](const TempFolder& f) { f.writeBytes("Recover.set", "garbage\r\n"); },
                   "Recover.set"}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage to the colours file of a sealed set, and what the error must say:
// a file that does not read is reported for what is wrong in it, as an
// unsealed one is; only a file that reads (another card's) is taken for a
// writing that was cut off.
struct SealedDamageCase {
    const char* name;
    // The bytes written over Recover1.bak of an otherwise intact sealed set.
    QByteArray colours;
    const char* says;
};

void PrintTo(const SealedDamageCase& damage, std::ostream* out) { *out << damage.name; }

class SealedColoursDamage : public RecoveryFiles, public ::testing::WithParamInterface<SealedDamageCase> {};

TEST_P(SealedColoursDamage, IsReportedForWhatIsWrongWithTheFile) {
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 5, card).ok);
    // The seal and the other two files stay as written, so in every case the seal no longer
    // matches Recover1.bak.
    folder.writeBytes("Recover1.bak", GetParam().colours);

    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());

    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error.contains("Recover1.bak")) << read.error.toStdString();
    EXPECT_TRUE(read.error.contains(GetParam().says)) << read.error.toStdString();
    // The message goes into a message box: no control character of the
    // file's bytes, and no line of them at full length.
    EXPECT_FALSE(std::any_of(read.error.begin(), read.error.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        << read.error.toStdString();
    // The Binary case puts a 410-byte first line of control and high bytes before any line end;
    // the error must quote little enough of it to stay under 300 characters.
    EXPECT_LT(read.error.size(), 300) << read.error.toStdString();
}

// In Truncated, 11 full lines and a last " 167" with no line end give 12 fields, since a final
// line without its line end still counts. In AnotherCardsColours, 25 readable " 255 " lines differ
// from the written card, whose cell 0 was unmarked, so only the seal shows the mismatch.
INSTANTIATE_TEST_SUITE_P(
    Damage, SealedColoursDamage,
    ::testing::Values(
        SealedDamageCase{"Empty", "", "holds only 0 of the 25 cell values"},
        SealedDamageCase{"Truncated", repeatedLines(" 255 ", 11) + " 167", "holds only 12 of the 25 cell values"},
        SealedDamageCase{"Binary", QByteArray("\x7f""ELF\x02\x01\x00\x00\xff\xfe", 10) + QByteArray(400, '\x81') +
                                       repeatedLines("\x01\x02", 30),
                         "the colour of cell 0"},
        SealedDamageCase{"ColourNamedRed", "red\r\n" + repeatedLines(" 255 ", 24),
                         "the colour of cell 0, \"red\", is not a whole number"},
        SealedDamageCase{"AnotherCardsColours", repeatedLines(" 255 ", 25), "their last writing was cut off"}),
    [](const auto& info) { return std::string(info.param.name); });

// A set as the program writes it, with every colour a cell can be painted
// in, is read and written again byte for byte.
TEST_F(RecoveryFiles, ASetReadAndWrittenAgainKeepsEveryByte) {
    // No seal is written: the three files form an unsealed set in the program's own byte form.
    const QByteArray pools = "List1\r\n06\r\nList2\r\n17\r\nList5\r\n70\r\nText5\r\n23\r\n";
    // Cells 0 to 3 carry four different colours, 8 white lines fill cells 4 to 11, " 255 " falls
    // on cell 12, and 12 white lines fill cells 13 to 24: 25 in all, two of them " 255 ".
    const QByteArray colours = " 65535 \r\n 65280 \r\n-2147483643 \r\n 255 \r\n" +
                               repeatedLines(" 16777215 ", 8) + " 255 \r\n" + repeatedLines(" 16777215 ", 12);
    QByteArray numbers;
    for (CellIndex i = 0; i < kCellCount; ++i)
        numbers += (i == kCentreCell ? QByteArray("FS") : twoDigits(i + 1).toLatin1()) + "\r\n";
    folder.writeBytes("Recover.bak", pools);
    folder.writeBytes("Recover1.bak", colours);
    folder.writeBytes("Recover2.bak", numbers);

    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    Card restored;
    RestoreCard(*read.value, restored);
    TempFolder again;
    // Writes again into a fresh folder from what was read and the restored card, so every byte
    // must survive the read, restore and write trip.
    ASSERT_TRUE(WriteRecoveryFiles(again.path(), read.value->pools, read.value->calledCount, restored).ok);

    EXPECT_EQ(again.readBytes("Recover.bak"), pools);
    EXPECT_EQ(again.readBytes("Recover1.bak"), colours);
    EXPECT_EQ(again.readBytes("Recover2.bak"), numbers);
    EXPECT_EQ(restored.CellMark(0), Mark::Highlighted);
    EXPECT_EQ(restored.CellMark(1), Mark::Preview);
    EXPECT_EQ(restored.CellMark(2), Mark::Blank);
    // The two " 255 " cells, 3 and 12, are the only marked ones.
    EXPECT_EQ(restored.markedCount(), 2);
}

// The called count as the pools file holds it, and the count read from it.
struct CountCase {
    const char* name;
    // The bytes of the count line; count is the value it must read as.
    QByteArray field;
    int count;
};

void PrintTo(const CountCase& count, std::ostream* out) { *out << count.name; }

class CountFieldTable : public RecoveryFiles, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountFieldTable, ReadsAsAWholeNumber) {
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), {}, 0, card).ok);
    // A sealed empty set is written, then Recover.bak is replaced, unsealed, by the Text5 tag and
    // the case's field.
    unsealedWith("Recover.bak", "Text5\r\n" + GetParam().field + "\r\n")(folder);
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value->calledCount, GetParam().count);
}

// A field with no number reads as 0 rather than failing, and 99999999999, above the int range,
// reads as the int maximum.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountFieldTable,
    ::testing::Values(CountCase{"Plain", "17", 17}, CountCase{"Negative", "-3", -3},
                      CountCase{"NoNumberCountsAsZero", "garbage", 0},
                      CountCase{"BeyondTheRangeStaysAtItsEnd", "99999999999", std::numeric_limits<int>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

// A set whose writing was cut off: the files marked true hold the second
// card's writing, the others still the first card's.
struct MixCase {
    const char* name;
    std::array<bool, 4> fromSecond;  // Recover.set, Recover.bak, Recover1.bak, Recover2.bak
    const char* fileNamed;           // the first file that does not match the seal
};

void PrintTo(const MixCase& mix, std::ostream* out) { *out << mix.name; }

class MixedSetTable : public RecoveryFiles, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixedSetTable, IsRefused) {
    TempFolder second;
    // deal(10) gives the second card other numbers and pools, MarkCell(3) other marks, and count 9
    // another count, so each of its files differs from the first card's.
    const Dealt other = deal(10);
    Card otherCard;
    putOnCard(other, otherCard);
    otherCard.MarkCell(3);
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 0, card).ok);
    ASSERT_TRUE(WriteRecoveryFiles(second.path(), other.pools, 9, otherCard).ok);
    for (int k = 0; k < 4; ++k) {
        // Copies the chosen files of the second set over the first's; index k names the same file
        // in both.
        if (GetParam().fromSecond[k]) folder.writeBytes(kSetFiles[k], second.readBytes(kSetFiles[k]));
    }
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.error.contains(GetParam().fileNamed)) << read.error.toStdString();
}

// The expectations name the first data file, in the order Recover.bak, Recover1.bak, Recover2.bak,
// that disagrees with the seal; with only the seal replaced, Recover.bak already disagrees.
INSTANTIATE_TEST_SUITE_P(
    CutOff, MixedSetTable,
    ::testing::Values(MixCase{"OnlySealWritten", {true, false, false, false}, "Recover.bak"},
                      MixCase{"SealAndPoolsWritten", {true, true, false, false}, "Recover1.bak"},
                      MixCase{"AllButNumbersWritten", {true, true, true, false}, "Recover2.bak"},
                      MixCase{"OnlyNumbersReplaced", {false, false, false, true}, "Recover2.bak"},
                      MixCase{"OnlySealKeptFromBefore", {false, true, true, true}, "Recover.bak"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryFiles, WritingIntoAMissingFolderFailsAndCreatesNothing) {
    // A path inside the temp folder that does not exist; WriteRecoveryFiles must not create it.
    const QString missing = folder.file("gone");
    const textfile::WriteResult result = WriteRecoveryFiles(missing, dealt.pools, 0, card);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(RecoveryFiles, AFailedWriteKeepsTheLastGoodFiles) {
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 0, card).ok);
    QList<QByteArray> before;
    for (const QString& name : kSetFiles) before << folder.readBytes(name);
    removeFile(folder, "Recover2.bak");
    // A folder now stands where Recover2.bak goes, so the new set cannot be written in full.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Recover2.bak"));

    // The mark, the empty pools and count 3 make the new set differ from the one on disk, so an
    // unchanged file shows it was kept.
    card.MarkCell(0);
    const textfile::WriteResult result = WriteRecoveryFiles(folder.path(), {}, 3, card);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("Recover2.bak")) << result.error.toStdString();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(folder.readBytes(kSetFiles[k]), before[k]) << kSetFiles[k].toStdString();
    // The Recover2.bak folder is not counted by QDir::Files, so three means Recover.set,
    // Recover.bak and Recover1.bak, with nothing staged beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);  // no temporary files left
}

// Texts the recovery files cannot carry: each would come back shifted, cut
// or changed, so the writing is refused and the last set stays as it was.
struct UncarriedCase {
    const char* name;
    // Changes the pools or the card after the first set has been written.
    std::function<void(NumberPools::Pools&, Card&)> put;
};

void PrintTo(const UncarriedCase& uncarried, std::ostream* out) { *out << uncarried.name; }

class UncarriedTextTable : public RecoveryFiles, public ::testing::WithParamInterface<UncarriedCase> {};

TEST_P(UncarriedTextTable, IsRefusedBeforeWritingAndTheLastSetStays) {
    // Count 3 is written first, then count 4 with the bad text; reading back count 3 and the dealt
    // numbers shows the refused write left the set untouched.
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 3, card).ok);
    NumberPools::Pools pools = dealt.pools;
    GetParam().put(pools, card);
    const textfile::WriteResult result = WriteRecoveryFiles(folder.path(), pools, 4, card);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value->calledCount, 3);
    EXPECT_EQ(read.value->numbers, dealt.numbers);
}

// A comma would split the cell into two fields, a quote would open a quoted field, and a trailing
// blank would be trimmed as an outer space. A pool number spelled List3 would read as a tag.
INSTANTIATE_TEST_SUITE_P(
    Texts, UncarriedTextTable,
    ::testing::Values(
        UncarriedCase{"CellWithComma", [](auto&, Card& c) { c.SetCellNumber(4, "0,7"); }},
        UncarriedCase{"CellWithQuote", [](auto&, Card& c) { c.SetCellNumber(4, "07\""); }},
        UncarriedCase{"CellWithBlankAtTheEnd", [](auto&, Card& c) { c.SetCellNumber(4, "07 "); }},
        UncarriedCase{"CellOutsideTheCodePage",
                      [](auto&, Card& c) { c.SetCellNumber(4, QString::fromUtf8("\u2605")); }},
        UncarriedCase{"PoolNumberReadingAsATag", [](NumberPools::Pools& p, Card&) { p[0][0] = "List3"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryFiles, AFileLargerThanAnyRecoveryFileIsRefusedUnread) {
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 3, card).ok);
    // Without the seal the error can only come from reading the file itself, and it must report
    // the size.
    removeFile(folder, "Recover.set");
    {
        QFile big(folder.file("Recover2.bak"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // (1 << 20) + 1 is 1048577 bytes, far more than a set of 25-line files needs.
        ASSERT_TRUE(big.resize((1 << 20) + 1));
    }
    const Loaded<RecoveryState> read = ReadRecoveryFiles(folder.path());
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.error.contains("Recover2.bak") && read.error.contains("larger")) << read.error.toStdString();
}

// The disk as a writing of a second card leaves it when it is cut off at
// each step (see RecoverySet.h): which files it staged or moved, and whether
// its seal was written. Reading and the start-up settling must give the
// first card before the seal and the second one from the seal on.
struct CutCase {
    const char* name;
    int moved;       // how many of the three files were renamed into place
    bool nextSeal;   // "Recover.set.next" written
    bool secondCard; // the card that must be read
};

void PrintTo(const CutCase& cut, std::ostream* out) { *out << cut.name; }

class CutWritingTable : public RecoveryFiles, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutWritingTable, ReadsOneWholeSetAndSettlingLeavesNoStaleFile) {
    const Dealt other = deal(10);
    Card otherCard;
    putOnCard(other, otherCard);
    TempFolder second;
    // The first card is written with count 1 and the second with count 2, so the count read back
    // tells which card a set came from.
    ASSERT_TRUE(WriteRecoveryFiles(folder.path(), dealt.pools, 1, card).ok);
    ASSERT_TRUE(WriteRecoveryFiles(second.path(), other.pools, 2, otherCard).ok);
    // For files 1 to 3 of kSetFiles, the first `moved` of them take the second card's bytes under
    // their real names, and the rest lie beside them as name.next.
    for (int k = 0; k < 3; ++k) {
        const QString name = kSetFiles[k + 1];
        folder.writeBytes(k < GetParam().moved ? name : name + ".next", second.readBytes(name));
    }
    if (GetParam().nextSeal) folder.writeBytes("Recover.set.next", second.readBytes("Recover.set"));

    // FilesStaged must still read as the first card, since without Recover.set.next the staged
    // files are not taken. From SealWritten on, the second card is read however many files were
    // moved.
    const int expectedCount = GetParam().secondCard ? 2 : 1;
    const Loaded<RecoveryState> before = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(before.ok()) << before.error.toStdString();
    EXPECT_EQ(before.value->calledCount, expectedCount);

    // Settling must leave exactly the four set files, with no .next file, and the same card as
    // before it ran.
    SettleRecoveryFiles(folder.path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"Recover.bak", "Recover.set", "Recover1.bak", "Recover2.bak"}));
    const Loaded<RecoveryState> after = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(after.ok()) << after.error.toStdString();
    EXPECT_EQ(after.value->calledCount, expectedCount);
    EXPECT_EQ(after.value->numbers, (GetParam().secondCard ? other : dealt).numbers);
}

INSTANTIATE_TEST_SUITE_P(Steps, CutWritingTable,
                         ::testing::Values(CutCase{"FilesStaged", 0, false, false},
                                           CutCase{"SealWritten", 0, true, true},
                                           CutCase{"OneFileMoved", 1, true, true},
                                           CutCase{"TwoFilesMoved", 2, true, true},
                                           CutCase{"AllFilesMovedSealNot", 3, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

