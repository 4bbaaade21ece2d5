// The poll cycle and auto mode: "Get Host", "Get Numbers", the auto button,
// the "Auto Get Numbers" menu item, one timer tick taking the new calls, and
// a chat that has nothing to give (empty, or a failed fetch).

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "wincheck/LineOverlays.h"

namespace {

// One Get Host scenario: the chat lines, the host typed before the press, and the host the press
// must leave behind.
struct HostCase {
    const char* label;
    QStringList lines;
    QString typedHost;
    QString expectedHost;
};

// gtest prints a failing case by its label through this overload instead of dumping the struct's
// bytes.
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.label; }

class GetHost : public RunningSession, public ::testing::WithParamInterface<HostCase> {};

// The typed host is set before the chat lines, so each case starts from its own typed value;
// lookForHost then reads the chat and the shown host is compared.
TEST_P(GetHost, TakesTheSpeakerOfTheLastAnnouncement) {
    session->setHostText(GetParam().typedHost);
    chat.setLines(GetParam().lines);

    session->lookForHost();

    EXPECT_EQ(values().host, GetParam().expectedHost);
}

// Alice, then Bob announce, so the later announcement wins even with a call in between; Bob's
// announcement replaces a typed Carol; with no announcement, Carol stays. The name generator turns
// each label into the instance's test name.
INSTANTIATE_TEST_SUITE_P(
    Transcripts, GetHost,
    ::testing::Values(
        HostCase{"LastOfTwoGames", {announcement("Alice"), "Alice:  B - 7 ", announcement("Bob")}, "", "Bob"},
        HostCase{"ReplacesATypedHost", {announcement("Bob"), "Bob:  I - 22"}, "Carol", "Bob"},
        HostCase{"NoAnnouncementKeepsTheTypedHost", {"Alice: hello", "Bob: hi"}, "Carol", "Carol"}),
    [](const auto& info) { return std::string(info.param.label); });

// The chat holds calls of cells 0 and 1, yet with no host the press only returns the notice: no
// cell beyond the centre is marked, the host is not looked up, and New Card stays enabled.
TEST_F(RunningSession, GetNumbersWithoutAHostAsksForOneAndDoesNothingElse) {
    session->setHostText(QString());
    playGame({0, 1});

    EXPECT_EQ(session->getNumbers(), Notice::PleaseGetHost);

    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
    EXPECT_EQ(values().host, "");
    EXPECT_TRUE(values().newCardEnabled);
}

// playGame with no cells gives the announcement alone, so nothing is counted, but the press still
// disables New Card.
TEST_F(RunningSession, GetNumbersWithAHostLocksNewCardEvenWithoutACall) {
    playGame({});

    EXPECT_EQ(session->getNumbers(), Notice::None);

    EXPECT_FALSE(values().newCardEnabled);
    EXPECT_EQ(session->registry().CalledCount(), 0);
}

// A refused toggle leaves the timer stopped and Get Numbers enabled; New Card is expected disabled
// here.
TEST_F(RunningSession, AutoButtonWithoutAHostAsksForOneAndStaysOff) {
    session->setHostText(QString());

    EXPECT_EQ(session->toggleAutoMode(), Notice::PleaseGetHost);

    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    EXPECT_FALSE(values().newCardEnabled);
    EXPECT_TRUE(values().getNumbersEnabled);
}

// Switching on disables all five controls and starts the timer at the session's own interval;
// switching off re-enables four of them, while New Card stays disabled after auto mode ends.
TEST_F(RunningSession, AutoButtonLocksTheControlsAndReleasesThemAllButNewCard) {
    EXPECT_EQ(session->toggleAutoMode(), Notice::None);

    EXPECT_EQ(values().autoMode, AutoMode::On);
    EXPECT_TRUE(pollTimer().active);
    EXPECT_EQ(pollTimer().interval, BingoSession::PollIntervalMs);
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().newCardEnabled, values().getNumbersEnabled})
        EXPECT_FALSE(enabled);

    EXPECT_EQ(session->toggleAutoMode(), Notice::None);

    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().getNumbersEnabled})
        EXPECT_TRUE(enabled);
    EXPECT_FALSE(values().newCardEnabled);
}

// Only the mode may change: the copy taken while on gets the old mode back and must then equal the
// values from before, so any other control that moved fails the comparison.
TEST_F(RunningSession, AutoMenuSwitchesAutoModeWithoutTouchingTheControls) {
    const MainWindowValues before = values();

    session->toggleAutoModeOnly();

    EXPECT_EQ(values().autoMode, AutoMode::On);
    EXPECT_TRUE(pollTimer().active);
    MainWindowValues unlocked = values();
    unlocked.autoMode = before.autoMode;
    EXPECT_EQ(unlocked, before);

    session->toggleAutoModeOnly();

    EXPECT_EQ(values(), before);
    EXPECT_FALSE(pollTimer().active);
}

// The button switches off a mode the menu switched on, so it acts on the current mode, not on
// which control set it.
TEST_F(RunningSession, AutoButtonTurnsOffWhatTheMenuTurnedOn) {
    session->toggleAutoModeOnly();

    session->toggleAutoMode();

    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
}

// Unlike the Get Numbers press in the test above, a tick with no host reads "Host" from the
// announcement and goes on to mark cells 0 and 6.
TEST_F(RunningSession, TickWithoutAHostFindsTheHostAndTakesTheCalls) {
    session->setHostText(QString());
    session->toggleAutoModeOnly();
    playGame({0, 6});

    pollTimer().fire();

    EXPECT_EQ(values().host, "Host");
    EXPECT_EQ(markedCells(), withCentre({0, 6}));
}

TEST_F(RunningSession, TickMarksTheCallsOfTheCurrentGameAndCountsThem) {
    QString offCard;
    // Column B holds 5 of the 15 numbers from 1 to 15, so some number is always off the card; "%1"
    // with width 2 and fill '0' turns 3 into "03", matching the card's two-digit texts.
    for (int n = 1; n <= 15 && offCard.isEmpty(); ++n) {
        const QString text = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!QStringList{numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4)}.contains(text))
            offCard = text;
    }
    // The lines before hold an earlier game that called cell 5, then the new announcement and the
    // column B calls; the off-card call is appended last, after a CRLF like the other lines.
    playGame(kColumnB, {announcement(), callLine(numberAt(5))});
    chat.transcript += "\r\n" + callLine(offCard).toLatin1();

    session->PollCycle();

    EXPECT_EQ(markedCells(), withCentre(kColumnB));
    const CallRegistry& registry = session->registry();
    EXPECT_EQ(registry.CalledNumbers(),
              (QStringList{numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), offCard}));
    // Five card calls plus the off-card one make 6, so 75 - 6 = 69 numbers are left.
    EXPECT_EQ(registry.CalledCount(), 6);
    EXPECT_EQ(registry.CalledCountShown(), 6);
    EXPECT_EQ(registry.NumbersLeft(), 69);
    EXPECT_EQ(registry.NumbersRemaining(), 69);
    // The board is indexed from 0, so a call of "07" sits at index 6.
    EXPECT_EQ(registry.BoardMark(offCard.toInt() - 1), Mark::Marked);
    // Cell 5's number was called before the last announcement, so it is not marked on the board.
    EXPECT_NE(registry.BoardMark(numberAt(5).toInt() - 1), Mark::Marked);
    // Marking the whole of column B shows that line's overlay, while Row1, only partly marked,
    // stays hidden.
    EXPECT_TRUE(session->overlays().overlay(LineId::ColumnB)[0].visible);
    EXPECT_FALSE(session->overlays().overlay(LineId::Row1)[0].visible);

    // A second poll over the same text adds nothing: calls already taken are not counted again.
    session->PollCycle();

    EXPECT_EQ(registry.CalledCount(), 6);
    EXPECT_EQ(registry.CalledNumbers().size(), 6);
}

// An empty chat, or a fetch that failed, is an answer: the command ends
// having found nothing, and the next press or tick asks again, so text that
// arrives later is seen.
struct SilentChatCase {
    const char* label;
    QByteArray transcript;
    // The fetch's status answer; "-1" and "6" come with an announcement in the text, yet the tests
    // expect nothing to be found.
    QByteArray status;
};

void PrintTo(const SilentChatCase& c, std::ostream* os) { *os << c.label; }

class SilentChat : public RunningSession, public ::testing::WithParamInterface<SilentChatCase> {
protected:
    void SetUp() override {
        // Start-up and the host run against a working chat first; only then is the chat made
        // silent.
        RunningSession::SetUp();
        chat.transcript = GetParam().transcript;
        chat.fetchStatus = GetParam().status;
    }

    // The chat comes back with a game whose first two cells were called.
    void chatComesBack() {
        // The status goes back to "0" before the lines change, so the next fetch is read.
        chat.fetchStatus = "0";
        playGame({0, 1});
    }
};

TEST_P(SilentChat, GetHostFindsNothingAndTheNextPressSeesTheText) {
    session->setHostText(QString());

    session->lookForHost();
    EXPECT_EQ(values().host, "");

    chatComesBack();
    session->lookForHost();
    EXPECT_EQ(values().host, "Host");
}

// A silent chat is no error: the press returns no notice, marks nothing and keeps the host.
TEST_P(SilentChat, GetNumbersEndsAndTheNextPressTakesTheCalls) {
    EXPECT_EQ(session->getNumbers(), Notice::None);
    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
    EXPECT_EQ(values().host, "Host");

    chatComesBack();
    session->getNumbers();
    EXPECT_EQ(markedCells(), withCentre({0, 1}));
}

// With the chat back, the second press only finds the host; nothing is sent on that press either.
TEST_P(SilentChat, RegisterCardWithoutAHostSendsNothingAndTheNextPressFindsOne) {
    session->setHostText(QString());

    session->RegisterCard();
    EXPECT_EQ(values().host, "");
    EXPECT_TRUE(chat.sent.isEmpty());

    chatComesBack();
    session->RegisterCard();
    EXPECT_EQ(values().host, "Host");
    EXPECT_TRUE(chat.sent.isEmpty());
}

// Three silent ticks mark nothing and leave the timer running, so the fourth tick, after the chat
// is back, takes cells 0 and 1.
TEST_P(SilentChat, AutoModeKeepsPollingAndTakesTheCallsOnceTheChatIsBack) {
    session->toggleAutoMode();
    for (int tick = 0; tick < 3; ++tick) pollTimer().fire();
    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
    EXPECT_TRUE(pollTimer().active);

    chatComesBack();
    pollTimer().fire();
    EXPECT_EQ(markedCells(), withCentre({0, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Chats, SilentChat,
    ::testing::Values(SilentChatCase{"EmptyChat", "", "0"},
                      SilentChatCase{"FetchAnsweredMinusOne", "Host: *** Starting New Game ***", "-1"},
                      SilentChatCase{"BusyUntilTheRetriesRanOut", "Host: *** Starting New Game ***", "6"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunningSession, ShutDownStopsThePolls) {
    session->toggleAutoMode();

    session->shutDown();

    EXPECT_FALSE(pollTimer().active);
    // At least one kill is required, so the chat library may be stopped more than once.
    EXPECT_GE(chat.kills, 1);
}

}  // namespace
