// The poll cycle and auto mode: "Get Host", "Get Numbers", the auto button,
// the "Auto Get Numbers" menu item, one timer tick taking the new calls, and
// the wait for the chat text, during which no second poll may start.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "wincheck/LineOverlays.h"

namespace {

struct HostCase {
    const char* label;
    QStringList lines;
    QString typedHost;
    QString expectedHost;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.label; }

class GetHost : public RunningSession, public ::testing::WithParamInterface<HostCase> {};

TEST_P(GetHost, TakesTheSpeakerOfTheLastAnnouncement) {
    session->SetHostText(GetParam().typedHost);
    chat.setLines(GetParam().lines);

    session->GetHost();

    EXPECT_EQ(values().host, GetParam().expectedHost);
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, GetHost,
    ::testing::Values(
        HostCase{"LastOfTwoGames", {announcement("Alice"), "Alice:  B - 7 ", announcement("Bob")}, "", "Bob"},
        HostCase{"ReplacesATypedHost", {announcement("Bob"), "Bob:  I - 22"}, "Carol", "Bob"},
        HostCase{"NoAnnouncementKeepsTheTypedHost", {"Alice: hello", "Bob: hi"}, "Carol", "Carol"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunningSession, GetNumbersWithoutAHostAsksForOneAndDoesNothingElse) {
    session->SetHostText(QString());
    playGame({0, 1});

    EXPECT_EQ(session->GetNumbers(), Notice::PleaseGetHost);

    EXPECT_EQ(chat.fetches, 0);
    EXPECT_EQ(markedCells(), std::set<CellIndex>{kCentreCell});
    EXPECT_TRUE(values().newCardEnabled);
}

TEST_F(RunningSession, GetNumbersWithAHostLocksNewCardEvenWithoutACall) {
    playGame({});

    EXPECT_EQ(session->GetNumbers(), Notice::None);

    EXPECT_FALSE(values().newCardEnabled);
    EXPECT_GT(chat.fetches, 0);
    EXPECT_EQ(session->registry().CalledCount(), "0");
}

TEST_F(RunningSession, AutoButtonWithoutAHostAsksForOneAndStaysOff) {
    session->SetHostText(QString());

    EXPECT_EQ(session->AutoButton(), Notice::PleaseGetHost);

    EXPECT_EQ(values().autoButtonCaption, "Auto Off");
    EXPECT_FALSE(values().timerEnabled);
    EXPECT_FALSE(values().autoMenuChecked);
    EXPECT_FALSE(values().newCardEnabled);
    EXPECT_TRUE(values().getNumbersEnabled);
}

TEST_F(RunningSession, AutoButtonLocksTheControlsAndReleasesThemAllButNewCard) {
    EXPECT_EQ(session->AutoButton(), Notice::None);

    EXPECT_EQ(values().autoButtonCaption, "Auto On");
    EXPECT_TRUE(values().timerEnabled);
    EXPECT_TRUE(values().autoMenuChecked);
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().newCardEnabled, values().getNumbersEnabled})
        EXPECT_FALSE(enabled);

    EXPECT_EQ(session->AutoButton(), Notice::None);

    EXPECT_EQ(values().autoButtonCaption, "Auto Off");
    EXPECT_FALSE(values().timerEnabled);
    EXPECT_FALSE(values().autoMenuChecked);
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().getNumbersEnabled})
        EXPECT_TRUE(enabled);
    EXPECT_FALSE(values().newCardEnabled);
}

TEST_F(RunningSession, AutoMenuSwitchesAutoModeWithoutTouchingTheControls) {
    const MainWindowValues before = values();

    session->AutoMenu();

    EXPECT_TRUE(values().autoMenuChecked);
    EXPECT_TRUE(values().timerEnabled);
    EXPECT_EQ(values().autoButtonCaption, "Auto On");
    MainWindowValues unlocked = values();
    unlocked.autoMenuChecked = before.autoMenuChecked;
    unlocked.timerEnabled = before.timerEnabled;
    unlocked.autoButtonCaption = before.autoButtonCaption;
    EXPECT_EQ(unlocked, before);

    session->AutoMenu();

    EXPECT_EQ(values(), before);
}

TEST_F(RunningSession, AutoButtonTurnsOffWhatTheMenuTurnedOn) {
    session->AutoMenu();

    session->AutoButton();

    EXPECT_EQ(values().autoButtonCaption, "Auto Off");
    EXPECT_FALSE(values().timerEnabled);
    EXPECT_FALSE(values().autoMenuChecked);
}

TEST_F(RunningSession, TickWithoutAHostFindsTheHostAndTakesTheCalls) {
    session->SetHostText(QString());
    session->AutoMenu();
    playGame({0, 6});

    session->PollCycle();

    EXPECT_EQ(values().host, "Host");
    EXPECT_EQ(markedCells(), withCentre({0, 6}));
}

TEST_F(RunningSession, TickMarksTheCallsOfTheCurrentGameAndCountsThem) {
    QString offCard;
    for (int n = 1; n <= 15 && offCard.isEmpty(); ++n) {
        const QString text = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!QStringList{numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4)}.contains(text))
            offCard = text;
    }
    playGame(kColumnB, {announcement(), callLine(numberAt(5))});
    chat.transcript += "\r\n" + callLine(offCard).toLatin1();

    session->PollCycle();

    EXPECT_EQ(markedCells(), withCentre(kColumnB));
    const CallRegistry& registry = session->registry();
    EXPECT_EQ(registry.CalledNumbers(),
              (QStringList{numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), offCard}));
    EXPECT_EQ(registry.CalledCount(), "6");
    EXPECT_EQ(registry.CalledCountShown(), "6");
    EXPECT_EQ(registry.NumbersLeft(), "69");
    EXPECT_EQ(registry.NumbersRemaining(), "69");
    EXPECT_EQ(registry.BoardColour(offCard.toInt() - 1), colours::Red);
    EXPECT_NE(registry.BoardColour(numberAt(5).toInt() - 1), colours::Red);
    EXPECT_TRUE(session->overlays().overlay(LineId::ColumnB)[0].visible);
    EXPECT_FALSE(session->overlays().overlay(LineId::Row1)[0].visible);

    session->PollCycle();

    EXPECT_EQ(registry.CalledCount(), "6");
    EXPECT_EQ(registry.CalledNumbers().size(), 6);
}

TEST_F(RunningSession, TickWaitsUntilTheChatTextArrives) {
    playGame({0});
    deliverLateAfter(3);

    session->PollCycle();

    EXPECT_EQ(pump.pumped, 3);
    EXPECT_EQ(markedCells(), withCentre({0}));
    EXPECT_FALSE(session->pollWaiting());
}

// A second poll inside a waiting one would share its line reader and fetch
// the text under it; ticks and "Get Numbers" are skipped while one waits.
TEST_F(RunningSession, NoSecondPollStartsWhileOneWaits) {
    playGame({0, 1});
    chat.emptyDeliveries = 1;
    bool waitingSeen = false;
    duringPump = [&] {
        if (pump.pumped == 1) {
            waitingSeen = session->pollWaiting();
            session->PollCycle();
            EXPECT_EQ(session->GetNumbers(), Notice::None);
        }
        if (pump.pumped == 2) chat.deliverTranscript();
    };

    session->PollCycle();

    EXPECT_TRUE(waitingSeen);
    EXPECT_EQ(chat.fetches, 3);  // the poll's own fetch, then host detection's and the parser's
    EXPECT_EQ(markedCells(), withCentre({0, 1}));
    EXPECT_EQ(session->registry().CalledCount(), "2");
}

TEST_F(RunningSession, ShutDownEndsAWaitForTheChatText) {
    session->SetHostText(QString());
    chat.emptyDeliveries = 1;
    duringPump = [&] {
        if (pump.pumped == 2) session->ShutDown();
    };

    session->GetHost();

    EXPECT_EQ(pump.pumped, 2);
    EXPECT_FALSE(session->pollWaiting());
    EXPECT_GE(chat.kills, 1);
    const int fetches = chat.fetches;
    session->PollCycle();
    EXPECT_EQ(chat.fetches, fetches);
}

}  // namespace
