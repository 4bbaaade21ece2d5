// The operators' channel commands: how they are read, and what they do to
// the host's game (start, stop, pause, resume, pace, the next game, winners).

#include "HostTestCards.h"

#include "host/HostGame.h"
#include "host/HostReplies.h"
#include "host/OperatorCommand.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace std::chrono_literals;
using Time = HostGame::Time;
using Kind = OperatorCommand::Kind;

// A line and the command it must read as; a kind of nullopt means the line is not a command.
struct CommandCase {
    const char* text;
    std::optional<Kind> kind;
    const char* argument = "";
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.text; }

class OperatorCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(OperatorCommands, AreReadWithTheirArgument) {
    // The cases show the command word matched without regard to case and the argument trimmed. The
    // word must open the line and stand whole, so "!started" is not "!start".
    const auto command = ReadOperatorCommand(GetParam().text);
    ASSERT_EQ(command.has_value(), GetParam().kind.has_value());
    if (!command) return;
    EXPECT_EQ(command->kind, *GetParam().kind);
    EXPECT_EQ(command->argument, GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(Lines, OperatorCommands,
                         ::testing::Values(CommandCase{"!start", Kind::Start},
                                           CommandCase{"!START  Bakers Dozen ", Kind::Start, "Bakers Dozen"},
                                           CommandCase{"!stop", Kind::Stop}, CommandCase{"!pause", Kind::Pause},
                                           CommandCase{"!resume", Kind::Resume},
                                           CommandCase{"!pace 2.5", Kind::Pace, "2.5"},
                                           CommandCase{"!game 2 Lines", Kind::Game, "2 Lines"},
                                           CommandCase{"!winners", Kind::Winners},
                                           CommandCase{"!started", std::nullopt},
                                           CommandCase{"start", std::nullopt},
                                           CommandCase{"hello !start", std::nullopt}));

// Keeps what the game hands it, for the tests to look at.
class FakeWinnerBook : public WinnerBook {
public:
    // The index of the appended game serves as its GameId, so addWinner can look the game up by
    // it.
    std::optional<GameId> recordGame(const FinishedGame& game) override {
        games.append(game);
        return games.size() - 1;
    }
    // The id must come from recordGame; any other index is outside games.
    void addWinner(GameId game, const QString& nick) override { games[game].winners.append(nick); }
    // A fixed summary, so the !winners reply can be compared exactly.
    QString winnersSummary() override { return "Tonight: alice"; }

    QList<FinishedGame> games;
};

const QString Channel = "#bingo";
constexpr Time Pace = 100ms;
constexpr Time Pause = 300ms;

class HostCommandsTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeWinnerBook> book = std::make_shared<FakeWinnerBook>();
    // Plays "1 Line" first on the channel. The seeded generator makes the call order the same on
    // every run.
    HostGame game{{Channel, GameCatalogue(), "1 Line", {Pace, Pause, 50ms}, book}, std::mt19937(3)};
    Time now{0};

    // Moves the clock, collects what the game says, and reports each call back to the game as
    // though it had been sent at that same moment.
    QList<Outgoing> advanceTo(Time at) {
        now = at;
        const QList<Outgoing> said = game.advance(now);
        for (const Outgoing& message : said)
            if (!message.call.isEmpty()) game.callLeft(message.call, now);
        return said;
    }
    // Every command comes from the nick "op".
    QList<Outgoing> command(const QString& text) { return game.operatorCommand("op", text, now); }
    // The one line a command gave, which must go where it is expected.
    QString said(const QString& text, const QString& target) {
        const QList<Outgoing> out = command(text);
        if (out.size() != 1 || out[0].target != target) {
            ADD_FAILURE() << text.toStdString() << " gave " << out.size() << " lines";
            return {};
        }
        return out[0].text;
    }
};

TEST_F(HostCommandsTest, PauseHoldsTheCallsAndResumeGoesOnAtThePace) {
    advanceTo(0ms);
    advanceTo(Pace);
    EXPECT_EQ(said("!pause", Channel), replies::paused());
    // Ten paces while paused produce nothing.
    EXPECT_TRUE(advanceTo(now + 10 * Pace).isEmpty());
    // A second pause is answered privately to the operator, not in the channel.
    EXPECT_EQ(said("!pause", "op"), replies::alreadyPaused());

    EXPECT_EQ(said("!resume", Channel), replies::resumed());
    // The pace restarts at the resume: nothing comes a millisecond short of it, and one call comes
    // at it.
    EXPECT_TRUE(advanceTo(now + Pace - 1ms).isEmpty());
    EXPECT_EQ(advanceTo(now + 1ms).size(), 1);
    // Two calls in all: the one before the pause and the one after the resume, so the pause
    // neither lost a call nor added one.
    EXPECT_EQ(game.calledNumbers().size(), 2);
    EXPECT_EQ(said("!resume", "op"), replies::notPaused());
}

TEST_F(HostCommandsTest, PaceIsSetWithinItsLimitsOrRefusedWithThem) {
    // Too small, not a number, missing, too large and nan are each refused with a reply naming the
    // lower limit.
    for (const char* refused : {"!pace 0.01", "!pace fast", "!pace", "!pace 4000", "!pace nan"})
        EXPECT_TRUE(said(refused, "op").contains("from 0.05")) << refused;
    EXPECT_EQ(game.pace(), Pace);

    // The argument is in seconds: "2.5" becomes 2500ms.
    EXPECT_EQ(said("!pace 2.5", Channel), replies::paceSet(2.5));
    EXPECT_EQ(game.pace(), 2500ms);
    advanceTo(0ms);
    // With the clock at zero and the new pace, nothing is called at 2499ms and one call comes at
    // 2500ms.
    EXPECT_TRUE(advanceTo(2499ms).isEmpty());
    EXPECT_EQ(advanceTo(2500ms).size(), 1);
}

TEST_F(HostCommandsTest, TheChosenGameIsPlayedNextAndAnUnknownOneIsRefused) {
    advanceTo(0ms);
    // The refusal lists the games the catalogue knows.
    EXPECT_TRUE(said("!game No Such Game", "op").contains("Bakers Dozen"));
    // The name matches without regard to case, and the reply uses the catalogue's spelling.
    EXPECT_EQ(said("!game bakers dozen", Channel), replies::nextGame("Bakers Dozen"));
    EXPECT_EQ(game.gameName(), "1 Line") << "the game under way goes on";

    while (game.phase() == HostGame::Phase::Calling) advanceTo(now + Pace);
    const QList<Outgoing> next = advanceTo(now + Pause);
    ASSERT_EQ(next.size(), 3);
    EXPECT_EQ(next[2].text, "This game: Bakers Dozen");
}

TEST_F(HostCommandsTest, StopEndsTheGamesUntilStartAndStartTakesAGame) {
    advanceTo(0ms);
    advanceTo(Pace);
    // !start during a game is refused privately.
    EXPECT_EQ(said("!start", "op"), replies::gameUnderWay());

    EXPECT_EQ(said("!stop", Channel), replies::stopped());
    // After a stop, nothing is called for a hundred paces.
    EXPECT_TRUE(advanceTo(now + 100 * Pace).isEmpty());
    // A claim with no game running is answered to the player alone, at Answer priority.
    EXPECT_EQ(game.privateMessage(1, "alice", "*** BINGO ***", now),
              (QList<Outgoing>{{"alice", replies::noGameNow(), Priority::Answer}}));
    EXPECT_EQ(said("!stop", "op"), replies::alreadyStopped());

    // An unknown game given to !start is refused.
    EXPECT_TRUE(said("!start Nothing", "op").startsWith("No game is called"));
    // !start with a game name begins that game at once: two lines, the second naming it, a fresh
    // list of calls, and the first call one pace later.
    const QList<Outgoing> started = command("!start 2 lines");
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1].text, "This game: 2 Lines");
    EXPECT_TRUE(game.calledNumbers().isEmpty());
    EXPECT_EQ(advanceTo(now + Pace).size(), 1);
    EXPECT_TRUE(book->games.isEmpty()) << "a stopped game is not a finished one";
}

TEST_F(HostCommandsTest, FinishedGamesAreKeptWithTheirCallsAndWinners) {
    // Two players register the same card under ids 1 and 2.
    game.privateMessage(1, "alice", registrationOf(standardCard()), now);
    game.privateMessage(2, "bob", registrationOf(standardCard()), now);
    advanceTo(0ms);
    while (game.phase() == HostGame::Phase::Calling) advanceTo(now + Pace);
    // The game is not recorded when calling ends, because claims on the last call still count
    // during the pause.
    ASSERT_EQ(book->games.size(), 0) << "not finished while claims on the last call count";
    advanceTo(now + Pause);
    ASSERT_EQ(book->games.size(), 1);
    EXPECT_EQ(book->games[0].winners, QStringList());
    // All 75 calls are kept, with no winners, because nobody claimed.
    EXPECT_EQ(book->games[0].calls.size(), 75);

    while (game.privateMessage(1, "alice", "*** BINGO ***", now).first().target != Channel) advanceTo(now + Pace);
    ASSERT_EQ(book->games.size(), 2);
    EXPECT_EQ(book->games[1].game, "1 Line");
    EXPECT_EQ(book->games[1].calls, game.calledNumbers());
    // Bob's claim on the same card is added to the same recorded game, after Alice.
    game.privateMessage(2, "bob", "*** BINGO ***", now);
    EXPECT_EQ(book->games[1].winners, (QStringList{"alice", "bob"}));

    // !winners answers in the channel with the book's summary, at Answer priority.
    EXPECT_EQ(command("!winners"), (QList<Outgoing>{{Channel, "Tonight: alice", Priority::Answer}}));
}

}  // namespace
