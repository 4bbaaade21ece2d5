// The winners kept in SQLite: each finished game whole, kept across a restart
// and a kill, tonight's winners and the all-time top five, and a file that is
// no database left alone.

#include "host/WinnerDatabase.h"

#include "support/QtTextPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Stored joined by single blanks, as the check "07 52 13" shows.
const QStringList Calls = {"07", "52", "13"};

class WinnerDatabaseTest : public ::testing::Test {
protected:
    TempFolder folder;
    QString path = folder.file("night/winners.sqlite");
    // 21:00 local time on a game night.
    QDateTime now{QDate(2026, 12, 12), QTime(21, 0)};

    // The clock reads `now` through `this`, so a test can move `now` after opening and every later
    // record takes the new time. If open returns a message instead of a database, the test is
    // failed and nullptr is returned, which the callers' ASSERT_TRUE then stops on.
    std::unique_ptr<WinnerDatabase> open() {
        auto opened = WinnerDatabase::open(path, [this] { return now; });
        if (auto* problem = std::get_if<QString>(&opened)) {
            ADD_FAILURE() << problem->toStdString();
            return nullptr;
        }
        return std::move(std::get<std::unique_ptr<WinnerDatabase>>(opened));
    }
};

TEST_F(WinnerDatabaseTest, KeepsEachGameWithItsCallsAndWinnersAcrossARestart) {
    {
        // This inner scope destroys the first database before the second open, so the reopened one
        // must read back what was written.
        auto book = open();
        ASSERT_TRUE(book);
        const auto game = book->recordGame({"1 Line", Calls, {"alice"}});
        ASSERT_TRUE(game);
        // Adds a second winner to a game that was already recorded.
        book->addWinner(*game, "bob");
        // A game with no winners is still kept, as the second row below shows, but adds no names
        // to the summary.
        ASSERT_TRUE(book->recordGame({"2 Lines", Calls + QStringList{"33"}, {}}));
    }
    auto book = open();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->winnersSummary(), "Tonight's winners: alice (1), bob (1). All-time top five: alice 1, bob 1.");

    // A connection under its own name, "look", reads the tables directly, apart from the one
    // WinnerDatabase uses.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "look");
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery games("SELECT game, calls FROM games ORDER BY id", db);
        ASSERT_TRUE(games.next());
        EXPECT_EQ(games.value(0).toString(), "1 Line");
        EXPECT_EQ(games.value(1).toString(), "07 52 13");
        ASSERT_TRUE(games.next());
        EXPECT_EQ(games.value(1).toString(), "07 52 13 33");
    }
    db.close();
    // The handle has to be released before removeDatabase; otherwise Qt warns that the connection
    // is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("look");
}

TEST_F(WinnerDatabaseTest, TonightRunsFromNoonAndTheTopFiveCountsEveryNight) {
    auto book = open();
    ASSERT_TRUE(book);
    // 23:00 on the 11th is before noon on the 12th, so these games fall on last night: they count
    // toward the top five but not toward tonight.
    now = QDateTime(QDate(2026, 12, 11), QTime(23, 0));  // last night
    for (const char* nick : {"carol", "carol", "carol", "dave", "erin", "frank", "grace"})
        book->recordGame({"1 Line", Calls, {nick}});
    now = QDateTime(QDate(2026, 12, 12), QTime(12, 30));
    book->recordGame({"1 Line", Calls, {"alice"}});
    // "Alice" and "alice" are counted as one winner, so the summary shows alice (2).
    book->recordGame({"1 Line", Calls, {"Alice"}});
    // 01:30 on the 13th is still before noon, so it falls on the night that began at noon on the
    // 12th.
    now = QDateTime(QDate(2026, 12, 13), QTime(1, 30));  // past midnight: still the same night
    book->recordGame({"1 Line", Calls, {"bob"}});

    // Ties at 1 come out as bob, dave, erin, and frank and grace fall outside the five.
    EXPECT_EQ(book->winnersSummary(),
              "Tonight's winners: alice (2), bob (1). All-time top five: carol 3, alice 2, bob 1, dave 1, erin 1.");
}

TEST_F(WinnerDatabaseTest, AKilledHostLosesOnlyTheGameItWasWriting) {
    // Forked so that the kill ends a whole process, as a crash would, while the parent survives to
    // reopen the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto book = open();
        // Exiting with 1 makes the status something other than SIGKILL, so the parent reports that
        // the child failed before the kill.
        if (!book || !book->recordGame({"1 Line", Calls, {"alice"}})) _exit(1);
        // A game half written when the kill comes.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "half");
        db.setDatabaseName(path);
        db.open();
        // A transaction that is never committed; the kill arrives while it is still open.
        db.transaction();
        QSqlQuery("INSERT INTO games (finished_at, game, calls) VALUES ('x', 'half', '')", db);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed before the kill";

    auto book = open();
    ASSERT_TRUE(book);
    // Only alice's committed game remains; the half-written row is gone.
    EXPECT_EQ(book->winnersSummary(), "Tonight's winners: alice (1). All-time top five: alice 1.");
    // The file still takes writes after the dead process's open transaction.
    EXPECT_TRUE(book->recordGame({"1 Line", Calls, {}}));
}

TEST_F(WinnerDatabaseTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
    // 4096 bytes that are not a database, kept so the file can be compared afterwards.
    const QByteArray notADatabase(4096, 'x');
    folder.writeBytes("notes.sqlite", notADatabase);
    path = folder.file("notes.sqlite");

    // Opened without a clock, since nothing here is recorded.
    const auto opened = WinnerDatabase::open(path);

    ASSERT_TRUE(std::holds_alternative<QString>(opened));
    // The message names the file it refused.
    EXPECT_TRUE(std::get<QString>(opened).contains(path)) << std::get<QString>(opened).toStdString();
    // Refusing the file must not write to it.
    EXPECT_EQ(folder.readBytes("notes.sqlite"), notADatabase);
}

}  // namespace
