// The host's game, driven by hand-made time and link events: the
// announcement and the game's name, calls that count once they have left,
// the registrations, the claims and their answers, the link going down and
// coming back, players changing nick and leaving, and the next game after a
// win or after the last call.

#include "HostTestCards.h"

#include "host/HostGame.h"
#include "host/HostReplies.h"

#include "chat/TranscriptDigest.h"
#include "textio/Windows1252.h"

#include "support/QtTextPrinting.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

// Failures show the message rather than its bytes.
void PrintTo(const Outgoing& message, std::ostream* out) {
    *out << message.target.toStdString() << " <- ";
    PrintTo(message.text, out);
}

namespace {

using namespace std::chrono_literals;
using Time = HostGame::Time;

const QString Channel = "#bingo";
const QString Announcement = "*** Starting New Game ***";
const QString Claim = "*** BINGO ***";
constexpr Time Pace = 100ms;
constexpr Time Pause = 300ms;
constexpr std::uint32_t Seed = 7;

Outgoing answer(const QString& nick, const QString& text) { return {nick, text, Priority::Answer}; }
Outgoing channelLine(const QString& text) { return {Channel, text, Priority::Game}; }

class HostGameTest : public ::testing::Test {
protected:
    HostGame game{{Channel, GameCatalogue(), "1 Line", {Pace, Pause}}, std::mt19937(Seed)};
    // The first game's call order: the game draws it from the same seed.
    const calling::CallOrder order = [] {
        std::mt19937 random(Seed);
        return calling::shuffledCallOrder(random);
    }();
    const LineCard line = middleRowCardFor(order);
    Time now{0};
    QHash<QString, PlayerId> players;
    // Everything the host said, as the chat of a player it answered shows it.
    QStringList chat;

    // What falls due by `at`; a call leaves for the channel at once unless
    // held back.
    QList<Outgoing> advanceTo(Time at, bool callsLeave = true) {
        now = at;
        const QList<Outgoing> said = game.advance(now);
        for (const Outgoing& message : said)
            if (callsLeave && !message.call.isEmpty()) game.callLeft(message.call, now);
        return heard(said);
    }
    // Starts the first game and makes `calls` calls at the pace.
    void playCalls(int calls) {
        if (game.phase() == HostGame::Phase::BeforeFirstGame) advanceTo(now);
        for (int i = 0; i < calls; ++i) advanceTo(now + Pace);
    }
    // Each nick is a player of its own, told apart without regard to case.
    PlayerId playerOf(const QString& nick) {
        const PlayerId player = players.value(nick.toLower(), players.size() + 1);
        players.insert(nick.toLower(), player);
        return player;
    }
    QList<Outgoing> from(const QString& nick, const QString& text) {
        return heard(game.privateMessage(playerOf(nick), nick, text, now));
    }
    QList<Outgoing> heard(const QList<Outgoing>& said) {
        for (const Outgoing& message : said)
            chat.append(message.target == Channel ? "Host: " + message.text
                                                  : "ESP from Host: " + message.text);
        return said;
    }
    QString winningRegistration() const { return registrationOf(line.card); }
};

TEST_F(HostGameTest, AGameIsAnnouncedNamedAndCalledOneNumberAPace) {
    EXPECT_EQ(advanceTo(0ms),
              (QList<Outgoing>{channelLine(Announcement), channelLine("This game: 1 Line")}));
    EXPECT_TRUE(advanceTo(Pace - 1ms).isEmpty());
    const QList<Outgoing> call = advanceTo(Pace);
    ASSERT_EQ(call.size(), 1);
    EXPECT_EQ(call[0].priority, Priority::Game);
    EXPECT_EQ(call[0].call, QString::fromStdString(calling::numberText(order[0])));
    EXPECT_TRUE(advanceTo(2 * Pace - 1ms).isEmpty());
    EXPECT_EQ(advanceTo(2 * Pace).size(), 1);
    EXPECT_EQ(game.calledNumbers().size(), 2);
}

TEST_F(HostGameTest, ACallCountsOnceItHasLeftAndTheNextIsPacedFromThen) {
    playCalls(0);
    ASSERT_EQ(advanceTo(Pace, false).size(), 1);
    EXPECT_TRUE(game.calledNumbers().isEmpty()) << "proposed, not yet in the channel";
    EXPECT_TRUE(advanceTo(5 * Pace, false).isEmpty()) << "no second call before the first left";

    game.callLeft("76", now);
    game.callLeft(*game.proposedCall() == "01" ? "02" : "01", now);
    EXPECT_TRUE(game.calledNumbers().isEmpty()) << "only the proposed number counts";

    game.callLeft(*game.proposedCall(), now);
    EXPECT_EQ(game.calledNumbers().size(), 1);
    EXPECT_TRUE(advanceTo(now + Pace - 1ms).isEmpty());
    EXPECT_EQ(advanceTo(now + 1ms).size(), 1);
}

TEST_F(HostGameTest, AClaimIsJudgedOnTheCallsThatHadLeftWhenItArrived) {
    from("alice", winningRegistration());
    playCalls(line.completedAfter - 1);
    ASSERT_EQ(advanceTo(now + Pace, false).size(), 1);  // the completing call, still queued

    const QList<Outgoing> early = from("alice", Claim);
    ASSERT_EQ(early.size(), 1);
    EXPECT_EQ(early[0].target, "alice");
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);

    game.callLeft(*game.proposedCall(), now);
    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
}

TEST_F(HostGameTest, ThePlayersProgramFindsTheHostAndEveryNumberOfAGameNobodyWins) {
    playCalls(75);
    EXPECT_EQ(game.phase(), HostGame::Phase::AllCalled);
    // Claims on the last call count until the pause is over.
    EXPECT_TRUE(advanceTo(now + Pause - 1ms).isEmpty());

    const TranscriptDigest digest = DigestTranscript(windows1252::encode(chat.join("\r\n")), 0);
    EXPECT_EQ(digest.announcers, QStringList{"Host"});
    EXPECT_EQ(digest.calls, game.calledNumbers());
    QStringList sorted = digest.calls;
    sorted.sort();
    ASSERT_EQ(sorted.size(), 75);
    EXPECT_EQ(sorted.first(), "01");
    EXPECT_EQ(sorted.last(), "75");
    EXPECT_EQ(sorted.removeDuplicates(), 0);

    const QList<Outgoing> next = advanceTo(now + 1ms);
    ASSERT_EQ(next.size(), 3);
    EXPECT_EQ(next[0].text, "That's all 75 numbers and no winner this time!");
    EXPECT_EQ(next[1].text, Announcement);
    EXPECT_TRUE(game.calledNumbers().isEmpty());
}

TEST_F(HostGameTest, AHeldUpHostMakesOneCallAndKeepsThePaceFromThere) {
    playCalls(1);

    EXPECT_EQ(advanceTo(now + 50 * Pace).size(), 1);
    EXPECT_TRUE(advanceTo(now + Pace - 1ms).isEmpty());
    EXPECT_EQ(advanceTo(now + 1ms).size(), 1);
    EXPECT_EQ(game.calledNumbers().size(), 3);
}

TEST_F(HostGameTest, WhileTheLinkIsDownNothingIsCalledOrJudgedAndTheChannelIsToldWhereTheGameStands) {
    from("alice", winningRegistration());
    playCalls(3);
    ASSERT_EQ(advanceTo(now + Pace, false).size(), 1);
    const QString unsent = *game.proposedCall();

    game.linkDown(now);
    EXPECT_TRUE(advanceTo(now + 20 * Pace).isEmpty());
    EXPECT_TRUE(from("alice", Claim).isEmpty());
    EXPECT_EQ(game.calledNumbers().size(), 3);

    const QList<Outgoing> back = game.linkUp(now);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0], channelLine("Back. 3 numbers called so far: " + game.calledNumbers().join(' ')));
    EXPECT_TRUE(advanceTo(now + Pace - 1ms).isEmpty()) << "paced from the return";
    const QList<Outgoing> next = advanceTo(now + 1ms);
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0].call, unsent) << "the call that never left is made again";
}

TEST_F(HostGameTest, ACardStaysWithItsOwnerThroughANickChangeAndLeavesWithThem) {
    const PlayerId owner = playerOf("alice");
    from("alice", winningRegistration());
    playCalls(line.completedAfter);
    game.playerRenamed(owner, "alice_");

    // Someone else takes the freed nick: a new player with no card.
    const PlayerId newcomer = players.size() + 1;
    EXPECT_EQ(game.privateMessage(newcomer, "alice", Claim, now),
              (QList<Outgoing>{answer("alice", replies::noCard())}));
    EXPECT_EQ(game.privateMessage(owner, "alice_", Claim, now),
              (QList<Outgoing>{channelLine("We have a winner: alice_")}));

    game.playerLeft(owner);
    EXPECT_EQ(game.privateMessage(owner, "alice_", "card", now),
              (QList<Outgoing>{answer("alice_", replies::yourCard(nullptr))}));
}

TEST_F(HostGameTest, AClaimWithoutACardIsAnsweredPrivatelyAndTheGameGoesOn) {
    playCalls(5);

    EXPECT_EQ(from("bob", Claim), (QList<Outgoing>{answer("bob", replies::noCard())}));
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
    EXPECT_EQ(advanceTo(now + Pace).size(), 1);
}

TEST_F(HostGameTest, AnEarlyClaimIsToldWhatTheCardHasSoFar) {
    from("alice", registrationOf(standardCard()));
    playCalls(3);

    const QList<Outgoing> answered = from("alice", Claim);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_TRUE(answered[0].text.startsWith("No Bingo yet for 1 Line after 3 calls")) << answered[0].text.toStdString();
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
}

TEST_F(HostGameTest, ACompleteClaimWinsInTheChannelAndTheNextGameStartsAfterThePause) {
    EXPECT_EQ(from("Alice", winningRegistration()), (QList<Outgoing>{answer("Alice", replies::cardRegistered())}));
    playCalls(line.completedAfter);

    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
    EXPECT_EQ(game.phase(), HostGame::Phase::Won);
    const Time wonAt = now;
    EXPECT_TRUE(advanceTo(wonAt + Pace).isEmpty()) << "no calls after a win";
    EXPECT_TRUE(advanceTo(wonAt + Pause - 1ms).isEmpty());
    const QList<Outgoing> next = advanceTo(wonAt + Pause);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(next.first().text, Announcement);
    EXPECT_TRUE(game.calledNumbers().isEmpty());
    // The card stays registered for the games that follow.
    playCalls(75);
    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
}

TEST_F(HostGameTest, ACardCompletedByTheSameCallsSharesTheWinAndNobodyWinsTwice) {
    from("alice", winningRegistration());
    from("bob", winningRegistration());
    from("carol", registrationOf(standardCard()));
    playCalls(line.completedAfter);
    from("alice", Claim);

    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{answer("alice", replies::alreadyWon())}));
    EXPECT_EQ(from("bob", Claim), (QList<Outgoing>{channelLine("We have a winner: bob")}));
    const QList<Outgoing> answered = from("carol", Claim);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_EQ(answered[0].target, "carol");
    EXPECT_EQ(chat.filter("We have a winner").size(), 2);
}

TEST_F(HostGameTest, ACardRegisteredDuringAGameIsCompletedOnlyByTheCallsAfterIt) {
    playCalls(line.completedAfter);

    // A card made up of the numbers already called.
    EXPECT_EQ(from("mallory", winningRegistration()), (QList<Outgoing>{answer("mallory", replies::cardRegistered())}));
    EXPECT_EQ(from("mallory", Claim),
              (QList<Outgoing>{answer("mallory", replies::completeBeforeRegistration(line.completedAfter))}));
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);

    // A card registered late that a later call completes wins.
    from("alice", registrationOf(standardCard()));
    const HostedGame oneLine = *GameCatalogue().find("1 Line");
    const CardNumbers card = standardCard();
    const qsizetype registeredAfter = game.calledNumbers().size();
    while (CheckClaim(oneLine, &card, game.calledNumbers(), registeredAfter).verdict != ClaimVerdict::Complete)
        playCalls(1);
    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
}

TEST_F(HostGameTest, ARefusedRegistrationIsAnsweredAndKeepsTheCardBefore) {
    from("alice", winningRegistration());
    playCalls(line.completedAfter);

    const QList<Outgoing> refused = from("alice", registrationOf(CardNumbers{}) + QString(50, u'6'));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].text.startsWith("Card not registered")) << refused[0].text.toStdString();
    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
}

TEST_F(HostGameTest, AClaimOnTheLastCallStillWins) {
    from("alice", registrationOf(standardCard()));
    playCalls(75);

    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{channelLine("We have a winner: alice")}));
    const QList<Outgoing> next = advanceTo(now + Pause);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(next.first().text, Announcement) << "no word of a game without a winner";
}

TEST_F(HostGameTest, QuestionsAndNearMissesAreAnsweredPrivatelyAndChangeNothing) {
    EXPECT_EQ(from("alice", Claim), (QList<Outgoing>{answer("alice", replies::noGameYet())}));
    from("alice", winningRegistration());
    playCalls(4);

    EXPECT_EQ(from("alice", "*** JACKPOT ***"), (QList<Outgoing>{answer("alice", replies::noJackpot("1 Line"))}));
    EXPECT_EQ(from("alice", "calls"), (QList<Outgoing>{answer("alice", replies::calls(game.calledNumbers()))}));
    EXPECT_EQ(from("alice", "help").size(), 3);
    EXPECT_EQ(from("alice", "bingo!"), (QList<Outgoing>{answer("alice", replies::claimHint())}));
    EXPECT_TRUE(from("alice", "hello host").isEmpty()) << "chat is not answered";
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
    EXPECT_EQ(game.calledNumbers().size(), 4);
}

TEST_F(HostGameTest, NothingTheHostSaysPrivatelyReadsAsACallOrAnAnnouncement) {
    EXPECT_FALSE(from("alice", Claim).isEmpty());
    playCalls(3);
    for (const char* message : {"*** BINGO ***", "B\u00A1ngo 01", "help", "card", "calls", "Bingo",
                                "jackpot", "*** JACKPOT ***"})
        from("alice", message);
    from("alice", "Bingo " + registrationOf(standardCard()).mid(6));
    from("alice", registrationOf(standardCard()));
    from("alice", "card");
    playCalls(1);
    from("alice", Claim);

    const TranscriptDigest digest = DigestTranscript(windows1252::encode(chat.join("\r\n")), 0);
    EXPECT_EQ(digest.announcers, QStringList{"Host"});
    EXPECT_EQ(digest.calls, game.calledNumbers());
    EXPECT_GE(chat.filter("ESP from Host: ").size(), 15);
}

}  // namespace

namespace {

TEST(PlayerCards, HoldAtMostTheirBoundAndRefuseOnlyNewcomersWhenFull) {
    PlayerCards cards;
    for (PlayerId player = 1; player <= PlayerCards::kMostPlayers; ++player)
        ASSERT_TRUE(cards.registerCard(player, standardCard(), 0));

    EXPECT_FALSE(cards.registerCard(PlayerCards::kMostPlayers + 1, standardCard(), 0));
    EXPECT_TRUE(cards.registerCard(1, standardCard(), 3)) << "a player already known may register again";
    cards.forget(2);
    EXPECT_TRUE(cards.registerCard(PlayerCards::kMostPlayers + 1, standardCard(), 0));
    EXPECT_EQ(cards.size(), PlayerCards::kMostPlayers);
}

}  // namespace
