// A claim or registration that the chat link could not deliver: the session
// reports it at once, with the reason, and changes nothing a delivered one
// would change, so the game stays open and the next check claims it again.
// Once the link delivers, everything happens as for any delivered claim.

#include "SessionFixture.h"
#include "card/EntryMenus.h"
#include "chat/ChatLink.h"

#include <functional>

namespace {

// The main window's values that a delivered claim or registration changes;
// the required-cell texts, the last call and the counts to go follow the
// marks, which the poll changes either way.
MainWindowValues controlsOf(MainWindowValues values) {
    values.bingoRemaining = {};
    values.jackPotRemaining = {};
    values.registrationMessage.clear();
    values.lastCall = 0;
    values.bingoToGo = {};
    values.jackPotToGo = {};
    return values;
}

class ReportingSession : public RunningSession {
protected:
    void SetUp() override {
        RunningSession::SetUp();
        QObject::connect(session.get(), &BingoSession::sendFinished,
                         [this](const SendReport& report) { reports.push_back(report); });
    }

    std::vector<SendReport> reports;
};

struct FailedSendCase {
    const char* label;
    std::function<void(BingoSession&)> prepare;  // the game and auto mode
    std::vector<CellIndex> calledCells;
    bool byTimer;                                 // the poll timer sends; otherwise `press`
    void (BingoSession::*press)();
    SentText text;
    QByteArray message;                           // empty: the registration
    // What the delivered send leaves behind.
    QString bingoTextAfter;
    QString jackPotTextAfter;
    AutoMode autoAfter;
    bool registeredAfter;
};

void PrintTo(const FailedSendCase& c, std::ostream* os) { *os << c.label; }

class FailedSend : public ReportingSession, public ::testing::WithParamInterface<FailedSendCase> {
protected:
    void send() {
        if (GetParam().byTimer)
            pollTimer().fire();
        else
            (session.get()->*GetParam().press)();
    }
    QByteArray expectedMessage() const {
        if (!GetParam().message.isEmpty()) return GetParam().message;
        QByteArray registration = "B\xA1ngo ";
        for (CellIndex k = 0; k < kCellCount; ++k)
            registration += k == kCentreCell ? "99" : numberAt(k).toLatin1();
        return registration;
    }
};

TEST_P(FailedSend, ChangesNothingIsReportedAndGoesOutOnceTheLinkDelivers) {
    const FailedSendCase& c = GetParam();
    c.prepare(*session);
    playGame(c.calledCells);
    const MainWindowValues before = controlsOf(values());
    const bool timerBefore = pollTimer().active;
    const bool entryBefore = session->entryMenus().isEnabled(0);
    chat.sendStatus = "-1";

    send();

    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(chat.sendAttempts, 1);
    EXPECT_EQ(controlsOf(values()), before);
    EXPECT_EQ(pollTimer().active, timerBefore);
    EXPECT_EQ(session->entryMenus().isEnabled(0), entryBefore);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, c.text);
    EXPECT_EQ(reports[0].automatic, c.byTimer);
    EXPECT_EQ(reports[0].host, "Host");
    EXPECT_EQ(reports[0].status, LinkStatus::Refused);
    EXPECT_FALSE(reports[0].sent());

    chat.sendStatus = "0";
    claimWaitTimer().fire();
    send();

    EXPECT_EQ(chat.sent, (QList<SentMessage>{{"Host", expectedMessage()}}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].sent());
    EXPECT_EQ(values().bingoGameText, c.bingoTextAfter);
    EXPECT_EQ(values().jackPotGameText, c.jackPotTextAfter);
    EXPECT_EQ(values().autoMode, c.autoAfter);
    EXPECT_EQ(pollTimer().active, c.autoAfter == AutoMode::On);
    EXPECT_EQ(values().cardRegisteredVisible, c.registeredAfter);
    EXPECT_EQ(values().newCardEnabled, !c.registeredAfter);
}

void lineGameInAutoMode(BingoSession& s) {
    s.setBingoGameText("1 Line");
    s.toggleAutoMode();
}
void drawnGameInAutoMode(BingoSession& s) {
    s.pickBingoSelectorItem(kCornersGame);
    s.toggleAutoMode();
}
void jackPotInAutoMode(BingoSession& s) {
    s.pickJackPotSelectorItem(kLowBJackPot);
    s.toggleAutoModeOnly();
}
void lineGameByHand(BingoSession& s) { s.setBingoGameText("1 Line"); }

const QString kSelect = QStringLiteral("<Select One>");

INSTANTIATE_TEST_SUITE_P(
    Sends, FailedSend,
    ::testing::Values(
        FailedSendCase{"AutomaticBingoOfALineGame", lineGameInAutoMode, kColumnB, true, nullptr,
                       SentText::BingoClaim, "*** BINGO ***", kSelect, kSelect, AutoMode::Off, false},
        FailedSendCase{"AutomaticBingoOfADrawnGame", drawnGameInAutoMode, kCorners, true, nullptr,
                       SentText::BingoClaim, "*** BINGO ***", kSelect, kSelect, AutoMode::Off, false},
        FailedSendCase{"AutomaticJackPot", jackPotInAutoMode, kLowB, true, nullptr,
                       SentText::JackPotClaim, "*** JACKPOT ***", kSelect, kSelect, AutoMode::On, false},
        FailedSendCase{"BingoByHand", lineGameByHand, {0, 6}, false, &BingoSession::ClaimBingo,
                       SentText::BingoClaim, "*** BINGO ***", "1 Line", kSelect, AutoMode::Off, false},
        FailedSendCase{"JackPotByHand", lineGameByHand, {0, 6}, false, &BingoSession::ClaimJackpot,
                       SentText::JackPotClaim, "*** JACKPOT ***", "1 Line", kSelect, AutoMode::Off, false},
        FailedSendCase{"Registration", lineGameByHand, {}, false, &BingoSession::RegisterCard,
                       SentText::Registration, {}, "1 Line", kSelect, AutoMode::Off, true}),
    [](const auto& info) { return std::string(info.param.label); });

// A JackPot and a Bingo completed by one call, with a link that delivers
// nothing: the JackPot's failed claim makes the automatic claims wait, and
// both go out at the first check after the wait once the link delivers
// again, the JackPot first.
TEST_F(ReportingSession, JackPotAndBingoBothStayOpenUntilDelivered) {
    session->setBingoGameText("1 Line");
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->toggleAutoMode();
    playGame(kColumnB);
    chat.sendStatus = "-1";

    pollTimer().fire();
    pollTimer().fire();

    EXPECT_EQ(chat.sendAttempts, 1);
    EXPECT_EQ(values().jackPotGameText, "Low B");
    EXPECT_EQ(values().bingoGameText, "1 Line");
    EXPECT_EQ(values().autoMode, AutoMode::On);

    chat.sendStatus = "0";
    claimWaitTimer().fire();
    pollTimer().fire();

    EXPECT_EQ(chat.sentTexts(), (QStringList{"*** JACKPOT ***", "*** BINGO ***"}));
    EXPECT_EQ(values().autoMode, AutoMode::Off);
}

// A link that stays busy: each claim asks it up to MaxAttempts times, so the
// automatic claims wait between failed attempts, 5 ms and then twice as long
// each time up to a second, while the polls go on taking calls. A delivered
// claim starts the waits afresh.
TEST_F(ReportingSession, FailedAutomaticClaimsBackOffWhilePollsGoOn) {
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->toggleAutoModeOnly();
    playGame(kLowB);
    chat.sendStatus = "6";
    const int perClaim = ChatLink::MaxAttempts;

    std::vector<int> waits;
    for (int attempt = 1; attempt <= 10; ++attempt) {
        pollTimer().fire();
        pollTimer().fire();
        ASSERT_EQ(chat.sendAttempts, attempt * perClaim) << "claims while waiting, attempt " << attempt;
        ASSERT_TRUE(claimWaitTimer().active);
        waits.push_back(claimWaitTimer().interval);
        if (attempt < 10) claimWaitTimer().fire();
    }
    EXPECT_EQ(waits, (std::vector<int>{5, 10, 20, 40, 80, 160, 320, 640, 1000, 1000}));
    EXPECT_EQ(values().jackPotGameText, "Low B");
    EXPECT_EQ(values().autoMode, AutoMode::On);

    // While the claims wait, the polls still take calls.
    playGame({3, 4, 10});
    pollTimer().fire();
    EXPECT_TRUE(session->card().IsMarked(10));
    EXPECT_EQ(chat.sendAttempts, 10 * perClaim);

    chat.sendStatus = "0";
    claimWaitTimer().fire();
    EXPECT_FALSE(claimWaitTimer().active);
    pollTimer().fire();
    EXPECT_EQ(chat.sentTexts(), QStringList{"*** JACKPOT ***"});
    EXPECT_FALSE(claimWaitTimer().active);

    chat.sendStatus = "-1";
    session->ClaimBingo();
    ASSERT_TRUE(claimWaitTimer().active);
    EXPECT_EQ(claimWaitTimer().interval, 5);
}

struct ReasonCase {
    const char* label;
    QByteArray sendStatus;
    bool linkStopped;
    LinkStatus status;
    QString lastLibraryStatus;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.label; }

class SendFailureReason : public ReportingSession, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(SendFailureReason, IsInTheReport) {
    chat.sendStatus = GetParam().sendStatus;
    if (GetParam().linkStopped) session->shutDown();

    session->ClaimBingo();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, GetParam().status);
    if (GetParam().status != LinkStatus::NotStarted) {
        EXPECT_EQ(reports[0].lastLibraryStatus, GetParam().lastLibraryStatus);
    }
    EXPECT_TRUE(chat.sent.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, SendFailureReason,
    ::testing::Values(ReasonCase{"Refused", "-1", false, LinkStatus::Refused, "-1"},
                      ReasonCase{"BusyForEver", "6", false, LinkStatus::StayedBusy, "6"},
                      ReasonCase{"LinkStopped", "-1", true, LinkStatus::NotStarted, {}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
