// Opening the chat room again with new settings keeps the game the player is
// in: the card, its marks, the called numbers, the games and the host stay;
// the library gets the passwords for the new start; a start that fails
// leaves the link down with the library's reason and auto mode off.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "chat/ChatLink.h"

namespace {

class Relink : public RunningSession {
protected:
    // A game under way: Corners chosen, two of its corners called and marked.
    void playSomeOfAGame() {
        session->pickBingoSelectorItem(kCornersGame);
        playGame({0, 4});
        ASSERT_EQ(session->getNumbers(), Notice::None);
        ASSERT_EQ(markedCells(), withCentre({0, 4}));
        numbers = numbersOf(session->card());
        calledCount = session->registry().CalledCount();
    }

    void expectTheGameKept() const {
        EXPECT_EQ(numbersOf(session->card()), numbers);
        EXPECT_EQ(markedCells(), withCentre({0, 4}));
        EXPECT_EQ(session->registry().CalledCount(), calledCount);
        EXPECT_EQ(values().host, "Host");
        EXPECT_EQ(values().bingoGameText, "Corners");
        ASSERT_TRUE(session->bingoGame().has_value());
    }

    Grid<QString> numbers;
    int calledCount = 0;
};

TEST_F(Relink, StartsTheLinkAgainWithThePasswordsAndKeepsTheGame) {
    chat.offersPasswords = true;
    playSomeOfAGame();

    EXPECT_TRUE(session->relink(QStringLiteral("bouncer-pw"), QString()));

    EXPECT_EQ(chat.kills, 1);
    EXPECT_EQ(chat.inits, 2);
    EXPECT_EQ(chat.passwords.value(ChatLibrary::ServerPassword), "bouncer-pw");
    // An empty one clears what an earlier start was given.
    EXPECT_TRUE(chat.passwords.contains(ChatLibrary::AccountPassword));
    EXPECT_EQ(chat.passwords.value(ChatLibrary::AccountPassword), "");
    expectTheGameKept();
    // The new room's calls go on marking the same card.
    playGame({0, 4, 20});
    EXPECT_EQ(session->getNumbers(), Notice::None);
    EXPECT_EQ(markedCells(), withCentre({0, 4, 20}));
}

TEST_F(Relink, KeepsPollingInAutoModeWhenTheLinkComesBack) {
    ASSERT_EQ(session->toggleAutoMode(), Notice::None);
    ASSERT_TRUE(pollTimer().active);

    EXPECT_TRUE(session->relink(QString(), QString()));

    EXPECT_EQ(values().autoMode, AutoMode::On);
    EXPECT_TRUE(pollTimer().active);
}

TEST_F(Relink, ThatFailsLeavesTheLinkDownWithTheReasonAndAutoModeOff) {
    playSomeOfAGame();
    ASSERT_EQ(session->toggleAutoMode(), Notice::None);
    chat.initResult = 1;
    chat.failureReason = QStringLiteral("WADAPI_IRC_URL: missing channel");

    EXPECT_FALSE(session->relink(QString(), QString()));

    EXPECT_EQ(session->chat().failureReason(), "WADAPI_IRC_URL: missing channel");
    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    expectTheGameKept();
    // Settings mended, the next try brings the link back.
    chat.initResult = 0;
    EXPECT_TRUE(session->relink(QString(), QString()));
}

}  // namespace
