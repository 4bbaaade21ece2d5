// The player's host and the host's games: once the Host box names a host,
// someone else announcing a game neither takes the game over nor cuts it;
// the host's own next announcement starts the card afresh; and Get Host
// against a busy chat library says so and asks again on the next tick.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "storage/RecoveryFiles.h"

#include <QList>

namespace {

// Fixture for the host rules: it keeps every notice the running session emits, so each test can
// pick out the kinds it checks.
class HostRules : public RunningSession {
protected:
    // The base SetUp builds the session first, so the connection can only be made afterwards; any
    // notice emitted before this point is not recorded.
    void SetUp() override {
        RunningSession::SetUp();
        QObject::connect(session.get(), &BingoSession::notice,
                         [this](const SessionNotice& n) { notices.append(n); });
    }

    // Keeps the order the notices came in and gives an empty list when none of that kind was
    // emitted, which several tests rely on to mean "not told".
    QList<SessionNotice> noticesOf(SessionNotice::Kind kind) const {
        QList<SessionNotice> found;
        for (const SessionNotice& n : notices)
            if (n.kind == kind) found.append(n);
        return found;
    }

    // Builds one call line per cell, using the number the card holds at that cell, so a poll over
    // these lines marks exactly those cells. For example, callsOf({0, 1}) yields two lines spoken
    // by Host, and callsOf({1}, "Imp") yields one line spoken by Imp.
    QStringList callsOf(const std::vector<CellIndex>& cells, const QString& speaker = QStringLiteral("Host")) const {
        QStringList lines;
        for (CellIndex cell : cells) lines.append(callLine(numberAt(cell), speaker));
        return lines;
    }

    // Index 3 depends on the order the session creates its timers: poll, preview, claim wait, host
    // retry, then send watch and chat watch. Creating them in another order would make this fetch
    // the wrong timer.
    FakeTimer& hostRetryTimer() const { return *timers.timers.at(3); }

    // The list is never cleared in this fixture, so counts cover the whole test, across every
    // poll.
    QList<SessionNotice> notices;
};

// A line someone other than the host says in the middle of the host's game,
// and who the player is told announced a game (nobody: not an announcement
// that names anyone).
struct ImpostorCase {
    const char* label;
    QString line;
    // An empty announcer means the line must produce no ImpostorAnnounced notice at all.
    QString announcer;
};

void PrintTo(const ImpostorCase& c, std::ostream* os) { *os << c.label; }

class OtherAnnouncer : public HostRules, public ::testing::WithParamInterface<ImpostorCase> {};

// The other speaker's line sits between the host's calls for cells 0-1 and 2-3. One poll must
// still keep Host as the host and mark all four cells. The later call for cell 4 then completes
// the top line, so exactly one claim goes to Host.
TEST_P(OtherAnnouncer, NeitherTakesTheGameNorCutsIt) {
    session->setBingoGameText("1 Line");
    QStringList lines = {announcement()};
    lines << callsOf({0, 1}) << GetParam().line << callsOf({2, 3});
    chat.setLines(lines);

    session->getNumbers();

    EXPECT_EQ(values().host, "Host");
    EXPECT_EQ(markedCells(), withCentre({0, 1, 2, 3}));
    const QList<SessionNotice> told = noticesOf(SessionNotice::Kind::ImpostorAnnounced);
    if (GetParam().announcer.isEmpty()) {
        EXPECT_TRUE(told.isEmpty());
    } else {
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text, GetParam().announcer);
    }

    chat.say(callsOf({4}));
    session->getNumbers();
    ASSERT_EQ(chat.sent.size(), 1);
    EXPECT_EQ(chat.sent[0], (SentMessage{"Host", "*** BINGO ***"}));
}

// The expected announcer is the whole speaker part before the announcement text, which is why the
// HostsNameInsideTheLine case expects "Imp: Host". An announcement that follows other words in a
// chat line, or one said by <system>, gives no notice.
INSTANTIATE_TEST_SUITE_P(
    Lines, OtherAnnouncer,
    ::testing::Values(ImpostorCase{"Announcement", announcement("Imp"), "Imp"},
                      ImpostorCase{"PrivateAnnouncement", "ESP from Imp: *** Starting New Game ***", "Imp"},
                      ImpostorCase{"HostsNameInsideTheLine", "Imp: Host: *** Starting New Game ***", "Imp: Host"},
                      ImpostorCase{"AnnouncementInsideAChatLine", "Imp: lol *** Starting New Game ***", ""},
                      ImpostorCase{"System", announcement("<system>"), ""}),
    [](const auto& info) { return std::string(info.param.label); });

// Another speaker's announcement and call come between the host's two calls. The host's later call
// for cell 2 must still mark the card, as must the host's earlier call for cell 0.
TEST_F(HostRules, TheCallsOfSomeoneElsesGameDoNotHideTheHostsOwn) {
    chat.setLines(QStringList{announcement()} << callsOf({0}) << announcement("Imp") << callsOf({1}, "Imp"));
    session->getNumbers();
    chat.say(callsOf({2}));
    session->getNumbers();

    EXPECT_EQ(values().host, "Host");
    EXPECT_TRUE(session->card().IsMarked(0));
    EXPECT_TRUE(session->card().IsMarked(2));
}

// Polling the same unchanged chat three times must not repeat the notice. Only a new announcement
// line from the other speaker adds a second one. Get Host then takes the latest announcer, which
// is Imp.
TEST_F(HostRules, EachAnnouncementBySomeoneElseIsToldOnceAndGetHostFollowsIt) {
    chat.setLines(QStringList{announcement()} << callsOf({0}) << announcement("Imp"));
    for (int poll = 0; poll < 3; ++poll) session->getNumbers();
    EXPECT_EQ(noticesOf(SessionNotice::Kind::ImpostorAnnounced).size(), 1);

    chat.say({announcement("Imp")});
    session->getNumbers();
    EXPECT_EQ(noticesOf(SessionNotice::Kind::ImpostorAnnounced).size(), 2);

    session->lookForHost();
    EXPECT_EQ(values().host, "Imp");
}

// With the Host box empty, the poll follows whoever announced last. Only Imp's game's call (cell
// 1) is marked, and since no host is set, nobody counts as an impostor.
TEST_F(HostRules, WithoutAHostTheLastAnnouncerIsTheHostAsBefore) {
    session->setHostText(QString());
    chat.setLines(QStringList{announcement()} << callsOf({0}) << announcement("Imp") << callsOf({1}, "Imp"));

    session->PollCycle();

    EXPECT_EQ(values().host, "Imp");
    EXPECT_EQ(markedCells(), withCentre({1}));
    EXPECT_TRUE(notices.isEmpty());
}

// The game chosen for the host's next game, the cells the game before
// called and the cells the next one calls: the old marks and worn-down
// cells would complete the game at once.
struct NextGameCase {
    const char* label;
    std::function<void(BingoSession&)> choose;
    std::vector<CellIndex> before;
    // The "before" cells alone must not win the chosen game, but together with "next" they would.
    // That is what makes a leftover mark show up as a wrong claim.
    std::vector<CellIndex> next;
};

void PrintTo(const NextGameCase& c, std::ostream* os) { *os << c.label; }

class HostsNextGame : public HostRules, public ::testing::WithParamInterface<NextGameCase> {};

// The card's numbers are captured first. A new game must clear the marks and the called count but
// keep the same card numbers. It must also rewrite the recovery files to match the fresh state.
TEST_P(HostsNextGame, StartsTheCardAfreshAndClaimsNothingFromTheGameBefore) {
    const Grid<QString> numbers = numbersOf(session->card());
    GetParam().choose(*session);
    chat.setLines(QStringList{announcement()} << callsOf(GetParam().before));
    session->getNumbers();
    ASSERT_TRUE(chat.sent.isEmpty());

    chat.say(QStringList{announcement()} << callsOf(GetParam().next));
    session->getNumbers();

    EXPECT_TRUE(chat.sent.isEmpty()) << chat.sentTexts().join(", ").toStdString();
    EXPECT_EQ(markedCells(), withCentre(GetParam().next));
    EXPECT_EQ(session->registry().CalledCount(), int(GetParam().next.size()));
    EXPECT_EQ(numbersOf(session->card()), numbers);
    EXPECT_EQ(noticesOf(SessionNotice::Kind::NewGameStarted).size(), 1);
    // A Recover now brings back the new game's card, not the old marks.
    const Loaded<RecoveryState> saved = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.value->marks, marksOf(session->card()));
    EXPECT_EQ(saved.value->calledCount, int(GetParam().next.size()));
}

// In OneLine, for example, cells 0-3 from the old game plus 4 from the new one would make the top
// line and trigger a claim. The test expects only cell 4 marked and nothing sent.
INSTANTIATE_TEST_SUITE_P(
    Games, HostsNextGame,
    ::testing::Values(
        NextGameCase{"OneLine", [](BingoSession& s) { s.setBingoGameText("1 Line"); }, {0, 1, 2, 3}, {4}},
        NextGameCase{"DrawnCorners", [](BingoSession& s) { s.pickBingoSelectorItem(kCornersGame); }, {0, 4, 20}, {24}},
        NextGameCase{"JackPot", [](BingoSession& s) { s.pickJackPotSelectorItem(kLowBJackPot); }, {3}, {4}}),
    [](const auto& info) { return std::string(info.param.label); });

// Cell 0 is called in both games. After the second announcement the registry holds just that one
// number, not the three from before, and only cell 0 is marked.
TEST_F(HostRules, ANumberCalledInBothGamesIsMarkedAgainInTheNext) {
    chat.setLines(QStringList{announcement()} << callsOf({0, 1, 2}));
    session->getNumbers();

    chat.say(QStringList{announcement()} << callsOf({0}));
    session->getNumbers();

    EXPECT_EQ(markedCells(), withCentre({0}));
    EXPECT_EQ(session->registry().CalledNumbers(), QStringList{numberAt(0)});
}

// How the chat of one game may change between two polls without a new game.
struct SameGameCase {
    const char* label;
    // Receives the chat room and the host's current game lines: the announcement followed by the
    // calls for cells 0 and 1.
    std::function<void(FakeChatRoom&, const QStringList& game)> change;
};

void PrintTo(const SameGameCase& c, std::ostream* os) { *os << c.label; }

class SameGame : public HostRules, public ::testing::WithParamInterface<SameGameCase> {};

// The chat starts with an older game by Old and a line from Pat, then the host's game. None of the
// changes below may clear the marks for cells 0 and 1 or report a new game.
TEST_P(SameGame, KeepsTheMarks) {
    const QStringList game = QStringList{announcement()} << callsOf({0, 1});
    chat.setLines(QStringList{"Old: *** Starting New Game ***", "Old:  B - 9 ", "Pat: hi"} + game);
    session->getNumbers();

    GetParam().change(chat, game);
    session->getNumbers();

    EXPECT_TRUE(session->card().IsMarked(0));
    EXPECT_TRUE(session->card().IsMarked(1));
    EXPECT_TRUE(noticesOf(SessionNotice::Kind::NewGameStarted).isEmpty());
}

// CutShortAtItsEnd removes the transcript's last five characters, leaving a partly cut final line.
// SomeoneElseAnnounces adds another speaker's game, which must not restart the host's.
INSTANTIATE_TEST_SUITE_P(
    Changes, SameGame,
    ::testing::Values(
        SameGameCase{"GameGoesOn", [](FakeChatRoom& c, const QStringList&) { c.say({"Pat: close!"}); }},
        SameGameCase{"OlderLinesDropped", [](FakeChatRoom& c, const QStringList& game) { c.setLines(game); }},
        SameGameCase{"AnnouncementDropped",
                     [](FakeChatRoom& c, const QStringList& game) { c.setLines(game.mid(1) << "Pat: hi"); }},
        SameGameCase{"CutShortAtItsEnd", [](FakeChatRoom& c, const QStringList&) { c.transcript.chop(5); }},
        SameGameCase{"SomeoneElseAnnounces",
                     [](FakeChatRoom& c, const QStringList&) { c.say({announcement("Imp"), "Imp:  O - 70"}); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Fetch status "6" stands for a busy library here. The notice carries that status text, and the
// host-retry timer asks again on each tick. Only the first busy answer is reported; once the fetch
// succeeds, the timer stops and the ended notice names the host found.
TEST_F(HostRules, GetHostAgainstABusyLibrarySaysSoAndAsksAgainOnTheNextTick) {
    session->setHostText(QString());
    playGame({});
    chat.fetchStatus = "6";

    session->lookForHost();
    EXPECT_EQ(values().host, "");
    ASSERT_EQ(noticesOf(SessionNotice::Kind::HostSearchBusy).size(), 1);
    EXPECT_EQ(noticesOf(SessionNotice::Kind::HostSearchBusy)[0].text, "6");
    ASSERT_TRUE(hostRetryTimer().active);

    hostRetryTimer().fire();  // still busy: asked again, not told again
    EXPECT_TRUE(hostRetryTimer().active);
    EXPECT_EQ(noticesOf(SessionNotice::Kind::HostSearchBusy).size(), 1);

    chat.fetchStatus = "0";
    hostRetryTimer().fire();
    EXPECT_EQ(values().host, "Host");
    EXPECT_FALSE(hostRetryTimer().active);
    const QList<SessionNotice> ended = noticesOf(SessionNotice::Kind::HostSearchEnded);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].text, "Host");
}

// Typing a host while Get Host is waiting on a busy library stops the retry. A later retry
// therefore cannot replace the typed name.
TEST_F(HostRules, AHostTypedWhileGetHostWaitsIsKept) {
    session->setHostText(QString());
    playGame({});
    chat.fetchStatus = "6";
    session->lookForHost();

    session->setHostText("Caller");

    EXPECT_FALSE(hostRetryTimer().active);
    EXPECT_EQ(values().host, "Caller");
}

}  // namespace
