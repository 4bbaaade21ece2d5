// The host's game, driven by hand-made time: the announcement and the game's
// name, the calls at the pace, the registrations, the claims and their
// answers, and the next game after a win or after the last call.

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

Outgoing answer(const QString& nick, const QString& text) { return {nick, text, Priority::Answer}; }

using namespace std::chrono_literals;
using Time = HostGame::Time;

const QString Channel = "#bingo";
const QString Announcement = "*** Starting New Game ***";
constexpr Time Pace = 100ms;
constexpr Time Pause = 300ms;

class HostGameTest : public ::testing::Test {
protected:
    HostGame game{{Channel, GameCatalogue(), "1 Line", {Pace, Pause}}, std::mt19937(7)};
    Time now{0};
    QHash<QString, PlayerId> players;
    // Everything the host said, as the chat of a player it answered shows it.
    QStringList chat;

    // What falls due by `at`; a call leaves for the channel at once.
    QList<Outgoing> advanceTo(Time at) {
        now = at;
        const QList<Outgoing> said = game.advance(now);
        for (const Outgoing& message : said)
            if (!message.call.isEmpty()) game.callLeft(message.call, now);
        return heard(said);
    }
    // Starts the first game and makes `calls` calls at the pace.
    void playCalls(int calls) {
        if (game.phase() == HostGame::Phase::BeforeFirstGame) advanceTo(now);
        for (int i = 0; i < calls; ++i) advanceTo(now + Pace);
    }
    // Each nick is a player of its own, told apart without regard to case.
    QList<Outgoing> from(const QString& nick, const QString& text) {
        const PlayerId player = players.value(nick.toLower(), players.size() + 1);
        players.insert(nick.toLower(), player);
        return heard(game.privateMessage(player, nick, text, now));
    }
    QList<Outgoing> heard(const QList<Outgoing>& said) {
        for (const Outgoing& message : said)
            chat.append(message.target == Channel ? "Host: " + message.text
                                                  : "ESP from Host: " + message.text);
        return said;
    }
    // A card complete with the first four calls of the game.
    QString winningRegistration() const {
        return registrationOf(middleRowCard(game.calledNumbers().first(4)));
    }
};

TEST_F(HostGameTest, AGameIsAnnouncedNamedAndCalledOneNumberAPace) {
    EXPECT_EQ(advanceTo(0ms), (QList<Outgoing>{{Channel, Announcement}, {Channel, "This game: 1 Line"}}));
    EXPECT_TRUE(advanceTo(Pace - 1ms).isEmpty());
    ASSERT_EQ(advanceTo(Pace).size(), 1);
    EXPECT_TRUE(advanceTo(2 * Pace - 1ms).isEmpty());
    EXPECT_EQ(advanceTo(2 * Pace).size(), 1);
    EXPECT_EQ(game.calledNumbers().size(), 2);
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

TEST_F(HostGameTest, AClaimWithoutACardIsAnsweredPrivatelyAndTheGameGoesOn) {
    playCalls(5);

    EXPECT_EQ(from("bob", "*** BINGO ***"), (QList<Outgoing>{answer("bob", replies::noCard())}));
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
    EXPECT_EQ(advanceTo(now + Pace).size(), 1);
}

TEST_F(HostGameTest, AnEarlyClaimIsToldWhatTheCardHasSoFar) {
    playCalls(3);
    from("alice", registrationOf(middleRowCard(game.calledNumbers().first(3) + QStringList{"00"})));

    LineTally tally;
    tally.MarkedCount = 4;
    EXPECT_EQ(from("alice", "*** BINGO ***"),
              (QList<Outgoing>{answer("alice", replies::notComplete("1 Line", tally, 3))}));
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
}

TEST_F(HostGameTest, ACompleteClaimWinsInTheChannelAndTheNextGameStartsAfterThePause) {
    playCalls(4);
    EXPECT_EQ(from("Alice", winningRegistration()), (QList<Outgoing>{answer("Alice", replies::cardRegistered())}));

    // Nicks are compared as chat servers do, without regard to case.
    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{{Channel, "We have a winner: alice"}}));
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
    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{{Channel, "We have a winner: alice"}}));
}

TEST_F(HostGameTest, ACardCompletedByTheSameCallsSharesTheWinAndNobodyWinsTwice) {
    playCalls(4);
    from("alice", winningRegistration());
    from("bob", winningRegistration());
    from("carol", registrationOf(standardCard()));
    from("alice", "*** BINGO ***");

    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{answer("alice", replies::alreadyWon())}));
    EXPECT_EQ(from("bob", "*** BINGO ***"), (QList<Outgoing>{{Channel, "We have a winner: bob"}}));
    const QList<Outgoing> answer = from("carol", "*** BINGO ***");
    ASSERT_EQ(answer.size(), 1);
    EXPECT_EQ(answer[0].target, "carol");
    EXPECT_EQ(chat.filter("We have a winner").size(), 2);
}

TEST_F(HostGameTest, AnUnreadableRegistrationIsAnsweredAndKeepsTheCardBefore) {
    playCalls(4);
    from("alice", winningRegistration());

    EXPECT_EQ(from("alice", QStringLiteral("B\u00A1ngo 0102")),
              (QList<Outgoing>{answer("alice", replies::cardUnreadable())}));
    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{{Channel, "We have a winner: alice"}}));
}

TEST_F(HostGameTest, ALaterRegistrationReplacesTheCardBefore) {
    playCalls(4);
    from("alice", winningRegistration());
    from("alice", registrationOf(middleRowCard({"00", "00", "00", "00"})));

    ASSERT_EQ(from("alice", "*** BINGO ***").size(), 1);
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
}

TEST_F(HostGameTest, AClaimOnTheLastCallStillWins) {
    playCalls(75);
    from("alice", registrationOf(standardCard()));

    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{{Channel, "We have a winner: alice"}}));
    const QList<Outgoing> next = advanceTo(now + Pause);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(next.first().text, Announcement) << "no word of a game without a winner";
}

TEST_F(HostGameTest, OtherMessagesChangeNothing) {
    EXPECT_EQ(from("alice", "*** BINGO ***"), (QList<Outgoing>{answer("alice", replies::noGameYet())}));
    playCalls(4);
    from("alice", winningRegistration());

    EXPECT_EQ(from("alice", "*** JACKPOT ***"), (QList<Outgoing>{answer("alice", replies::noJackpot("1 Line"))}));
    EXPECT_TRUE(from("alice", "hello host").isEmpty());
    EXPECT_TRUE(from("alice", "*** BINGO ***!").isEmpty());
    EXPECT_EQ(game.phase(), HostGame::Phase::Calling);
    EXPECT_EQ(game.calledNumbers().size(), 4);
}

TEST_F(HostGameTest, NothingTheHostSaysPrivatelyReadsAsACallOrAnAnnouncement) {
    EXPECT_FALSE(from("alice", "*** BINGO ***").isEmpty());
    playCalls(3);
    from("alice", "*** BINGO ***");
    from("alice", QStringLiteral("B\u00A1ngo 01"));
    from("alice", registrationOf(middleRowCard(game.calledNumbers() + QStringList{"00"})));
    from("alice", "*** BINGO ***");
    from("alice", "*** JACKPOT ***");
    playCalls(1);
    from("alice", "*** BINGO ***");
    from("alice", "*** BINGO ***");

    const TranscriptDigest digest = DigestTranscript(windows1252::encode(chat.join("\r\n")), 0);
    EXPECT_EQ(digest.announcers, QStringList{"Host"});
    EXPECT_EQ(digest.calls, game.calledNumbers());
    EXPECT_EQ(chat.filter("ESP from Host: ").size(), 8);
}

}  // namespace
