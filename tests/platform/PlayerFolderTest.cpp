// Where the player's files go: beside a program the player can write to, or
// else into the player's data folder, seeded once from the starter stores
// beside the program and never over the player's own files.

#include "platform/PlayerFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

// Order matters: seeded lists are compared to this list as it stands.
const QStringList kStarters = {"Quorvane.bak", "JackPotCrd.bak"};

class PlayerFolderTest : public ::testing::Test {
protected:
    // Each starter gets its own contents, so a copy shows which file it came from.
    void SetUp() override {
        program.writeBytes("Quorvane.bak", "starter bingo");
        program.writeBytes("JackPotCrd.bak", "starter jackpot");
    }

    // Under the temporary home folder; the fixture never creates it.
    QString dataFolder() const { return home.file("share/Quorvane"); }
    // Gives empty bytes when the file is missing or cannot be opened, so a missing file never
    // matches any starter's contents.
    QByteArray dataFile(const QString& name) const {
        QFile f(QDir(dataFolder()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempFolder program;
    TempFolder home;
};

TEST_F(PlayerFolderTest, AWritableProgramFolderKeepsTheFiles) {
    // Whether the program folder is writable is passed in, not probed, so both branches run on the
    // same temporary folders.
    const PlayerFolder chosen = ChoosePlayerFolder(program.path(), true, dataFolder(), kStarters);
    EXPECT_EQ(chosen.path, program.path());
    EXPECT_TRUE(chosen.seeded.isEmpty());
    // When the program folder is used, the data folder is not even made.
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));
}

TEST_F(PlayerFolderTest, AReadOnlyProgramSeedsTheDataFolderOnce) {
    const PlayerFolder first = ChoosePlayerFolder(program.path(), false, dataFolder(), kStarters);
    EXPECT_EQ(first.path, dataFolder());
    // Both starters are copied, named in the same order as kStarters.
    EXPECT_EQ(first.seeded, kStarters);
    EXPECT_TRUE(first.problem.isEmpty()) << first.problem.toStdString();
    EXPECT_EQ(dataFile("Quorvane.bak"), "starter bingo");
    EXPECT_EQ(dataFile("JackPotCrd.bak"), "starter jackpot");
    // The copy has to be writable so the player can save over it.
    EXPECT_TRUE(QFileInfo(QDir(dataFolder()).filePath("Quorvane.bak")).isWritable());

    // The files copied by the first call are already there, so this call copies nothing.
    const PlayerFolder second = ChoosePlayerFolder(program.path(), false, dataFolder(), kStarters);
    EXPECT_EQ(second.path, dataFolder());
    EXPECT_TRUE(second.seeded.isEmpty());
}

TEST_F(PlayerFolderTest, ThePlayersOwnFilesAreNeverReplaced) {
    // The player already has a Quorvane.bak of their own before any seeding.
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    QFile own(QDir(dataFolder()).filePath("Quorvane.bak"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("my games");
    own.close();

    const PlayerFolder chosen = ChoosePlayerFolder(program.path(), false, dataFolder(), kStarters);
    // Only the starter the player lacks is copied.
    EXPECT_EQ(chosen.seeded, QStringList{"JackPotCrd.bak"});
    EXPECT_EQ(dataFile("Quorvane.bak"), "my games");
    EXPECT_EQ(dataFile("JackPotCrd.bak"), "starter jackpot");
}

TEST_F(PlayerFolderTest, AMissingStarterIsSkipped) {
    // The program folder now lacks one of the starters.
    ASSERT_TRUE(QFile::remove(program.file("JackPotCrd.bak")));
    const PlayerFolder chosen = ChoosePlayerFolder(program.path(), false, dataFolder(), kStarters);
    EXPECT_EQ(chosen.seeded, QStringList{"Quorvane.bak"});
    EXPECT_TRUE(chosen.problem.isEmpty());
    // A starter that is missing is simply skipped; it is not reported as a problem and no empty
    // file is made in its place.
    EXPECT_FALSE(QFileInfo::exists(QDir(dataFolder()).filePath("JackPotCrd.bak")));
}

TEST_F(PlayerFolderTest, ADataFolderThatCannotBeMadeIsReported) {
    // A file called "share" stands where the data folder's parent should be, so the folder cannot
    // be made.
    home.writeBytes("share", "a file where the folder should be");
    const PlayerFolder chosen = ChoosePlayerFolder(program.path(), false, dataFolder(), kStarters);
    EXPECT_FALSE(chosen.problem.isEmpty());
    // Nothing is reported as seeded when the folder itself could not be made.
    EXPECT_TRUE(chosen.seeded.isEmpty());
}

struct WritableCase {
    const char* name;
    const char* folder;  // inside a temporary folder holding the file "plain"
    bool writable;
};

void PrintTo(const WritableCase& c, std::ostream* os) { *os << c.name; }

class IsWritableFolderTest : public ::testing::TestWithParam<WritableCase> {};

TEST_P(IsWritableFolderTest, SaysWhetherAFileCanBeCreated) {
    TempFolder root;
    root.writeBytes("plain", "x");
    // "." is the temporary folder itself; "plain/inside" is under a file, so nothing can be
    // created there.
    EXPECT_EQ(IsWritableFolder(root.file(GetParam().folder)), GetParam().writable);
    // Hidden is included so that a leftover dot-file from the probe would still show up.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain"})
        << "the probe leaves nothing behind";
}

INSTANTIATE_TEST_SUITE_P(Folders, IsWritableFolderTest,
                         ::testing::Values(WritableCase{"Existing", ".", true},
                                           WritableCase{"Missing", "missing", false},
                                           WritableCase{"UnderAFile", "plain/inside", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
