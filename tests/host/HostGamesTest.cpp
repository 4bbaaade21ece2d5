// Every game the player can claim, judged by the host with the player's own
// rules: drawn and twisted games of a Bingo store, a JackPot of a JackPot
// store, read from the files the player's program writes.

#include "HostTestCards.h"

#include "host/HostGame.h"
#include "host/HostReplies.h"
#include "host/LoadHostGames.h"

#include "games/GameStore.h"
#include "games/PatternGrids.h"

#include "support/QtTextPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <variant>

namespace {

using namespace std::chrono_literals;

Grid<Colour> pattern(std::initializer_list<CellIndex> cells) {
    Grid<Colour> grid = ClearedGrid();
    for (CellIndex cell : cells) grid[cell] = colours::Red;
    return grid;
}

// The top row: B, I, N, G, O's first cells.
BingoGameRecord topRow(const QString& name, bool twisted) {
    BingoGameRecord record;
    record.name = name;
    record.pattern = pattern({0, 5, 10, 15, 20});
    record.orientation2 = record.orientation3 = record.orientation4 = ClearedGrid();
    record.twisted = twisted;
    return record;
}

JackPotGameRecord corners() { return {"Corners", pattern({0, 4, 20, 24})}; }

GameCatalogue storeGames() {
    GameCatalogue games;
    games.addDrawnGames({topRow("Top Row", false), topRow("Any Edge Row", true), topRow("1 Line", false)});
    games.setJackPot(corners());
    return games;
}

struct DrawnCase {
    const char* name;
    const char* game;
    QStringList called;
    ClaimVerdict verdict;
};

void PrintTo(const DrawnCase& c, std::ostream* out) { *out << c.name; }

class DrawnGames : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnGames, AreJudgedByTheirPatternInTheirOrientations) {
    const auto game = storeGames().find(GetParam().game);
    ASSERT_TRUE(game);
    const CardNumbers card = standardCard();
    EXPECT_EQ(CheckClaim(*game, &card, GetParam().called).verdict, GetParam().verdict);
}

const QStringList TopRowNumbers = {"01", "16", "31", "46", "61"};
const QStringList ColumnB = {"01", "02", "03", "04", "05"};

INSTANTIATE_TEST_SUITE_P(
    Patterns, DrawnGames,
    ::testing::Values(DrawnCase{"PatternAsDrawn", "Top Row", TopRowNumbers, ClaimVerdict::Complete},
                      DrawnCase{"PatternOneShort", "Top Row", TopRowNumbers.mid(1), ClaimVerdict::NotComplete},
                      DrawnCase{"TurnedPatternOfAPlainGame", "Top Row", ColumnB, ClaimVerdict::NotComplete},
                      DrawnCase{"TurnedPatternOfATwistedGame", "Any Edge Row", ColumnB, ClaimVerdict::Complete},
                      // A store record named like a built-in game is judged by the built-in rule.
                      DrawnCase{"BuiltInNameKeepsItsRule", "1 Line", ColumnB, ClaimVerdict::Complete}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JackPot, IsWonWhenItsPatternIsCovered) {
    const JackPotGameInPlay jackpot = ArmJackPotGame(corners());
    EXPECT_TRUE(CheckJackPot(jackpot, standardCard(), {"01", "05", "70", "61", "65"}));
    EXPECT_FALSE(CheckJackPot(jackpot, standardCard(), {"01", "05", "61"}));
}

TEST(JackPot, AWinIsAnnouncedOnceAndTheBingoGameGoesOn) {
    HostGame game({"#bingo", storeGames(), "Top Row", {100ms, 300ms}}, std::mt19937(1));
    game.privateMessage(1, "alice", registrationOf(standardCard()), 0ms);
    game.advance(0ms);
    HostGame::Time now = 0ms;
    QList<Outgoing> answer;
    while ((answer = game.privateMessage(1, "alice", "*** JACKPOT ***", now)).first().target != "#bingo") {
        EXPECT_TRUE(answer.first().text.startsWith("No JackPot yet for Corners")) << answer.first().text.toStdString();
        now += 100ms;
        for (const Outgoing& call : game.advance(now)) game.callLeft(call.call, now);
    }
    EXPECT_EQ(answer.first().text, replies::jackpotWinner("alice"));
    EXPECT_EQ(game.privateMessage(1, "alice", "*** JACKPOT ***", now).first().text, replies::alreadyWon());
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
}

class LoadingGames : public ::testing::Test {
protected:
    TempFolder folder;
    HostOptions options;

    void SetUp() override {
        folder.writeBytes("Quorvane.bak", *BingoStoreBytes({topRow("Top Row", false)}, {}).value);
        folder.writeBytes("JackPotCrd.bak", *JackPotStoreBytes({corners()}, {}).value);
        options.store = folder.file("Quorvane.bak");
        options.jackpotStore = folder.file("JackPotCrd.bak");
        options.game = "top row";
        options.jackpot = "Corners";
    }
    QString problem() const {
        const auto loaded = LoadHostGames(options);
        return std::holds_alternative<QString>(loaded) ? std::get<QString>(loaded) : QString();
    }
};

TEST_F(LoadingGames, ReadsThePlayersStoresAndFindsTheGames) {
    const auto loaded = LoadHostGames(options);
    ASSERT_TRUE(std::holds_alternative<HostGames>(loaded)) << std::get<QString>(loaded).toStdString();
    const HostGames& games = std::get<HostGames>(loaded);
    EXPECT_EQ(games.firstGame, "Top Row");
    ASSERT_TRUE(games.catalogue.jackpot());
    EXPECT_EQ(games.catalogue.jackpot()->name, "Corners");
    EXPECT_TRUE(games.catalogue.find("Bakers Dozen"));
}

TEST_F(LoadingGames, RefusesWhatItCannotPlayAndSaysWhy) {
    options.game = "5 Lines";
    EXPECT_TRUE(problem().contains("choose one of: 1 Line")) << problem().toStdString();
    EXPECT_TRUE(problem().contains("Top Row")) << problem().toStdString();

    options.game = "Top Row";
    options.jackpot = "Diamonds";
    EXPECT_TRUE(problem().contains("choose one of: Corners")) << problem().toStdString();

    options.store = folder.file("missing.bak");
    EXPECT_TRUE(problem().startsWith("--store " + options.store + " cannot be read")) << problem().toStdString();

    folder.writeBytes("damaged.bak", QByteArray("\x01\x02 no store here", 17));
    options.store = folder.file("damaged.bak");
    EXPECT_TRUE(problem().contains("holds no game the host can read")) << problem().toStdString();
}

}  // namespace
