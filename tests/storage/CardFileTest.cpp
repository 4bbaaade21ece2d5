/*
 * Checks how a card is saved to and loaded from a ".crd" file inside a temporary folder. A save
 * writes one quoted line per cell with CRLF endings, and a load gives back the same texts. Loading
 * also accepts unquoted numbers and ignores anything after the 25th line. Missing, short, broken,
 * oversized or unrepresentable files are refused with an error that names the file or the cell.
 * The file also covers when ".crd" is added to a name, and which leftover ".saving" files settling
 * removes.
 */
#include "storage/CardFile.h"

#include "support/QtTextPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The card a player keeps: two-digit numbers such as "07" and the free "FS".
Grid<QString> keptNumbers() {
    Grid<QString> numbers;
    for (CellIndex i = 0; i < kCellCount; ++i)
        numbers[i] = QStringLiteral("%1").arg(columnOf(i) * 15 + rowOf(i) * 2 + 1, 2, 10, QLatin1Char('0'));
    // The centre is overwritten after the loop, so the free cell holds "FS" rather than a number.
    numbers[kCentreCell] = QStringLiteral("FS");
    return numbers;
}

// One line per cell, each number between `before` and `after`.
QByteArray fileOf(const Grid<QString>& numbers, const char* before, const char* after, int lines = kCellCount) {
    QByteArray bytes;
    // `lines` below kCellCount builds a truncated file, as the Only24Lines case does.
    for (CellIndex i = 0; i < lines; ++i) bytes += before + numbers[i].toLatin1() + after + "\r\n";
    return bytes;
}

TEST(CardFile, SavesQuotedLinesAndLoadsTheSameTexts) {
    TempFolder folder;
    Card card;
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellNumber(i, keptNumbers()[i]);

    ASSERT_TRUE(SaveCardFile(folder.file("kept.crd"), card).ok);
    // The saved bytes must match exactly: every cell in double quotes, with CRLF after each line
    // and nothing more.
    EXPECT_EQ(folder.readBytes("kept.crd"), fileOf(keptNumbers(), "\"", "\""));
    const Loaded<Grid<QString>> loaded = LoadCardFile(folder.file("kept.crd"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(*loaded.value, keptNumbers());
    EXPECT_EQ((*loaded.value)[3], "07");
}

TEST(CardFile, ReadsUnquotedNumbersOfOtherProgramsAndNothingAfterThe25th) {
    TempFolder folder;
    // Numbers are wrapped in one blank before and two after, with no quotes, and the lines after
    // the 25th include an unclosed quote, which the load must not read.
    folder.writeBytes("other.crd", fileOf(keptNumbers(), " ", "  ") + "\"unclosed\r\nmore\r\n");
    const Loaded<Grid<QString>> loaded = LoadCardFile(folder.file("other.crd"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(*loaded.value, keptNumbers());
}

struct BrokenCardCase {
    const char* name;
    QByteArray bytes;
    bool exists;  // false: there is no file at all
};

void PrintTo(const BrokenCardCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenCardFileTable : public ::testing::TestWithParam<BrokenCardCase> {};

TEST_P(BrokenCardFileTable, YieldsOneErrorNamingTheFileAndNoTexts) {
    TempFolder folder;
    if (GetParam().exists) folder.writeBytes("broken.crd", GetParam().bytes);
    const Loaded<Grid<QString>> loaded = LoadCardFile(folder.file("broken.crd"));
    EXPECT_FALSE(loaded.ok());
    // Every case, even the missing file, must name the file in its error.
    EXPECT_TRUE(loaded.error.contains("broken.crd")) << loaded.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCardFileTable,
    ::testing::Values(BrokenCardCase{"Missing", {}, false}, BrokenCardCase{"Empty", {}, true},
                      BrokenCardCase{"Only24Lines", fileOf(keptNumbers(), "\"", "\"", 24), true},
                      BrokenCardCase{"UnclosedQuote", "\"01\"\r\n\"03\r\n" + fileOf(keptNumbers(), "\"", "\""), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardFile, SaveIntoAMissingFolderFailsNamingTheFile) {
    TempFolder folder;
    const QString path = folder.file("gone/kept.crd");
    const textfile::WriteResult result = SaveCardFile(path, Card());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("kept.crd")) << result.error.toStdString();
    // A failed save must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(path));
}

struct ExtensionCase {
    const char* typed;
    const char* used;
};

class CardExtensionTable : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(CardExtensionTable, AddsCrdOnlyToANameWithoutExtension) {
    EXPECT_EQ(WithCardExtension(QString::fromLatin1(GetParam().typed)), QString::fromLatin1(GetParam().used));
}

INSTANTIATE_TEST_SUITE_P(Names, CardExtensionTable,
                         ::testing::Values(ExtensionCase{"/cards/mine", "/cards/mine.crd"},
                                           ExtensionCase{"/cards/mine.crd", "/cards/mine.crd"},
                                           ExtensionCase{"/cards/mine.txt", "/cards/mine.txt"},
                                           ExtensionCase{"/my.cards/mine", "/my.cards/mine.crd"},
                                           ExtensionCase{"/cards/mine.", "/cards/mine.crd"},
                                           ExtensionCase{"", ""}));

}  // namespace

// Texts a card file can hold between quotes but that would not come back the
// same from the files the card goes into next (the recovery files read a
// comma as a field end) or from the card file itself (a stray quote).
struct UncarriedCellCase {
    const char* name;
    QByteArray line;   // the third line of the file on disk
    QString cellText;  // the text as a card would hold it
};

void PrintTo(const UncarriedCellCase& uncarried, std::ostream* out) { *out << uncarried.name; }

class UncarriedCellTable : public ::testing::TestWithParam<UncarriedCellCase> {};

TEST_P(UncarriedCellTable, IsRefusedWhenLoadedAndWhenSaved) {
    TempFolder folder;
    Grid<QString> numbers = keptNumbers();
    QByteArray bytes = fileOf(numbers, "\"", "\"");
    const qsizetype third = bytes.indexOf("\r\n", bytes.indexOf("\r\n") + 2) + 2;
    bytes.replace(third, bytes.indexOf("\r\n", third) - third, GetParam().line);
    folder.writeBytes("odd.crd", bytes);
    const Loaded<Grid<QString>> loaded = LoadCardFile(folder.file("odd.crd"));
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error.contains("odd.crd") && loaded.error.contains("cell 3")) << loaded.error.toStdString();

    Card card;
    for (CellIndex i = 0; i < kCellCount; ++i) card.SetCellNumber(i, numbers[i]);
    card.SetCellNumber(2, GetParam().cellText);
    const textfile::WriteResult saved = SaveCardFile(folder.file("new.crd"), card);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("cell 3")) << saved.error.toStdString();
    // Because the save is refused, "new.crd" must not exist at all.
    EXPECT_FALSE(QFileInfo::exists(folder.file("new.crd")));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UncarriedCellTable,
    ::testing::Values(UncarriedCellCase{"Comma", "\"0,7\"", "0,7"},
                      UncarriedCellCase{"StrayQuote", "07\"", "07\""},
                      UncarriedCellCase{"LeadingBlank", "\" 07\"", " 07"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardFile, AFileLargerThanAnyCardIsRefusedUnread) {
    TempFolder folder;
    {
        QFile big(folder.file("big.crd"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Resizing without writing gives a file one byte over kMaxCardFileBytes, so the error must
        // come from the size, reported as "larger".
        ASSERT_TRUE(big.resize(kMaxCardFileBytes + 1));
    }
    const Loaded<Grid<QString>> loaded = LoadCardFile(folder.file("big.crd"));
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error.contains("larger")) << loaded.error.toStdString();
}

// What cut-off saves left behind goes, whatever the case of its name; card
// files and anything else in the folder stay.
TEST(CardFile, SettlingRemovesOnlyWhatCutOffSavesLeft) {
    TempFolder folder;
    // A name ending in ".crd.saving" is removed whatever its letter case, even with nothing before
    // that ending.
    const QStringList left = {"kept.crd.saving", "OLD.CRD.SAVING", ".crd.saving"};
    // Each of these only resembles that ending, by lacking part of it or having text after it, so
    // each must remain.
    const QStringList stay = {"kept.crd", "notes.saving", "kept.crd.saving.txt", "kept.crdsaving"};
    for (const QString& name : left + stay) folder.writeBytes(name, "x");

    SettleCardFiles(folder.path());

    for (const QString& name : left) EXPECT_FALSE(QFileInfo::exists(folder.file(name))) << name.toStdString();
    for (const QString& name : stay) EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();
}
