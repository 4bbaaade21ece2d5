// What the session tells the player during a game: the last call, how far
// the card is from the games being followed, the claims and registrations
// it sent, and the host's answer to them.

#include "SessionFixture.h"

#include <QList>

namespace {

class GameFeedback : public RunningSession {
protected:
    void SetUp() override {
        RunningSession::SetUp();
        QObject::connect(session.get(), &BingoSession::notice,
                         [this](const SessionNotice& n) { notices.append(n); });
        QObject::connect(session.get(), &BingoSession::callTaken,
                         [this](int number) { spoken.append(number); });
    }
    QList<SessionNotice::Kind> noticeKinds() const {
        QList<SessionNotice::Kind> kinds;
        for (const SessionNotice& n : notices) kinds.append(n.kind);
        return kinds;
    }

    QList<SessionNotice> notices;
    QList<int> spoken;
};

TEST_F(GameFeedback, LastCallIsTheNewestNumberOfEachPollAndAClearedCardForgetsIt) {
    chat.setLines({announcement(), callLine("07"), callLine("52")});
    session->getNumbers();
    EXPECT_EQ(values().lastCall, 52);
    EXPECT_EQ(spoken, QList<int>{52});

    session->getNumbers();  // nothing new: nothing to say again
    EXPECT_EQ(spoken, QList<int>{52});

    chat.setLines({announcement(), callLine("07"), callLine("52"), callLine("68")});
    session->getNumbers();
    EXPECT_EQ(values().lastCall, 68);
    EXPECT_EQ(spoken, (QList<int>{52, 68}));

    session->ClearCard();
    EXPECT_EQ(values().lastCall, 0);
}

// The count follows the marks as calls come and the selections change, and
// stops once the game is claimed.
TEST_F(GameFeedback, ToGoFollowsCallsSelectionsAndTheClaim) {
    EXPECT_EQ(values().bingoToGo.state, ToGo::State::None);
    session->setBingoGameText("1 Line Hard");
    EXPECT_EQ(values().bingoToGo.missing, 5);

    playGame({0, 1, 2});
    session->getNumbers();
    EXPECT_EQ(values().bingoToGo.cells, (QList<CellIndex>{3, 4}));

    session->pickJackPotSelectorItem(kLowBJackPot);
    EXPECT_EQ(values().jackPotToGo.cells, (QList<CellIndex>{3, 4}));

    playGame({0, 1, 2, 3, 4});
    session->getNumbers();
    EXPECT_EQ(chat.sentTexts(), (QStringList{"*** JACKPOT ***", "*** BINGO ***"}));
    EXPECT_EQ(values().bingoToGo.state, ToGo::State::None);
    EXPECT_EQ(values().jackPotToGo.state, ToGo::State::None);
}

TEST_F(GameFeedback, DrawnGameCountsItsRequiredCellsAndATwistedOneWaitsForThePreview) {
    session->pickBingoSelectorItem(kCornersGame);
    EXPECT_EQ(values().bingoToGo.cells, (QList<CellIndex>{0, 4, 20, 24}));

    // The preview's red cells are no marks: column B and its turns need five.
    session->pickBingoSelectorItem(kTwistedGame);
    ASSERT_TRUE(previewTimer().active);
    previewTimer().fire();
    EXPECT_EQ(values().bingoToGo.missing, 5);
    finishPreview();
    EXPECT_EQ(values().bingoToGo.missing, 5);
}

// Thirteen calls in one poll pass twelve marks straight to fourteen.
TEST_F(GameFeedback, SkippedExactCountSaysTheGameCanNoLongerBeWon) {
    session->setBingoGameText("Bakers Dozen");
    EXPECT_EQ(values().bingoToGo.missing, 12);
    playGame({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
    session->getNumbers();
    EXPECT_EQ(values().bingoToGo.state, ToGo::State::CannotWin);
    EXPECT_TRUE(chat.sent.isEmpty());
}

TEST_F(GameFeedback, ClaimsAndRegistrationAreToldAndTheHostsAnswerFollows) {
    session->RegisterCard();
    session->ClaimBingo();
    session->setBingoGameText("1 Line");
    playGame({10, 11, 13, 14});
    session->getNumbers();
    EXPECT_EQ(noticeKinds(), (QList<SessionNotice::Kind>{SessionNotice::Kind::CardRegistered,
                                                         SessionNotice::Kind::BingoClaimed,
                                                         SessionNotice::Kind::BingoClaimed}));
    EXPECT_EQ(notices.last().text, "*** BINGO ***");
    notices.clear();

    playGame({10, 11, 13, 14}, {"ESP to Host: *** BINGO ***", "ESP from Host: We have a winner!"});
    session->getNumbers();
    session->getNumbers();
    ASSERT_EQ(noticeKinds(), QList<SessionNotice::Kind>{SessionNotice::Kind::HostReplied});
    EXPECT_EQ(notices[0].text, "We have a winner!");
}

// Our claim shows in the chat, then the room cuts its front past it before
// the host answers: the wait ends and says so rather than watch for good,
// and a later answer is no longer taken for one.
TEST_F(GameFeedback, WaitForTheAnswerEndsWhenOurClaimLeavesTheChat) {
    session->ClaimBingo();
    playGame({0}, {"ESP to Host: *** BINGO ***"});
    session->getNumbers();
    ASSERT_EQ(noticeKinds(), QList<SessionNotice::Kind>{SessionNotice::Kind::BingoClaimed});
    notices.clear();

    playGame({0, 1});
    session->getNumbers();
    ASSERT_EQ(noticeKinds(), QList<SessionNotice::Kind>{SessionNotice::Kind::AnswerUnseen});
    EXPECT_EQ(notices[0].text, "Host");
    notices.clear();

    playGame({0, 1}, {"ESP to Host: *** BINGO ***", "ESP from Host: an answer to someone's claim"});
    session->getNumbers();
    EXPECT_TRUE(notices.isEmpty());
}

// A send that failed is reported as such, never as sent, and no answer is awaited.
TEST_F(GameFeedback, FailedSendIsNotToldAsSent) {
    chat.sendStatus = "-1";
    session->ClaimBingo();
    playGame({0}, {"ESP to Host: *** BINGO ***", "ESP from Host: an answer from before"});
    session->getNumbers();
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(GameFeedback, NoAnswerIsLookedForBeforeWeSendTheHostAnything) {
    playGame({0}, {"ESP to Host: *** BINGO ***", "ESP from Host: an answer from before"});
    session->getNumbers();
    EXPECT_TRUE(notices.isEmpty());
}

// A built-in game is won by any of its lines, so its stored picture of one
// line is not painted on the card.
TEST_F(SessionTest, BuiltInGameFromTheStoreLeavesTheCardUnpainted) {
    const Grid<Colour> cleared = ClearedGrid();
    ASSERT_TRUE(SaveBingoStore(folder.path(), {{patternOf({0, 5, 10, 15, 20}), cleared, cleared, cleared,
                                                false, "1 Line"}})
                    .ok);
    openSession(folder.path());
    ASSERT_TRUE(session->startUp());

    session->pickBingoSelectorItem(0);

    EXPECT_EQ(marksOf(session->card()), unmarkedButTheCentre());
    EXPECT_EQ(values().bingoGameText, "1 Line");
}

}  // namespace
