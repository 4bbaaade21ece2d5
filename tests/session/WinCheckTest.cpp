// The win check as the poll and the card clicks run it: a completed game is
// claimed to the host once, the JackPot before the Bingo; a Bingo ends auto
// mode, a JackPot leaves it. No claim goes out without a host, while a twisted
// game's preview shows, or for a selector text that names no open game; the
// game is judged as its selection armed it, whatever the editors do since.

#include "SessionFixture.h"
#include "chat/CallRegistry.h"
#include "games/BingoGameEditor.h"
#include "games/JackPotGameEditor.h"
#include "wincheck/LineOverlays.h"

namespace {

const QString kBingo = QStringLiteral("*** BINGO ***");
const QString kJackPot = QStringLiteral("*** JACKPOT ***");

TEST_F(RunningSession, LineGameCompletedByACallIsClaimedOnceAndEndsAutoMode) {
    session->setBingoGameText("1 Line");
    session->toggleAutoMode();
    playGame({0, 1, 2, 3});
    session->PollCycle();
    ASSERT_TRUE(chat.sent.isEmpty());

    playGame(kColumnB);
    session->PollCycle();

    EXPECT_EQ(chat.sent, (QList<SentMessage>{{"Host", "*** BINGO ***"}}));
    EXPECT_EQ(values().bingoGameText, "<Select One>");
    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().newCardEnabled, values().getNumbersEnabled})
        EXPECT_TRUE(enabled);

    session->PollCycle();
    session->CheckCard();
    EXPECT_EQ(chat.sent.size(), 1);
}

struct BingoWinCase {
    const char* label;
    const char* typedGame;  // a built-in game typed in; none: the drawn "Corners" chosen
    std::vector<CellIndex> calledCells;
    bool autoFromMenu;      // auto mode switched on with "Auto Get Numbers", not the button
};

void PrintTo(const BingoWinCase& c, std::ostream* os) { *os << c.label; }

class BingoWin : public RunningSession, public ::testing::WithParamInterface<BingoWinCase> {};

// The polls stop, so auto mode is off everywhere it shows: the timer, the
// menu's check mark and the button's caption, whatever kind of game was won
// and however auto mode was switched on.
TEST_P(BingoWin, TurnsAutoModeOffEverywhere) {
    if (GetParam().typedGame)
        session->setBingoGameText(GetParam().typedGame);
    else
        session->pickBingoSelectorItem(kCornersGame);
    if (GetParam().autoFromMenu)
        session->toggleAutoModeOnly();
    else
        session->toggleAutoMode();
    playGame(GetParam().calledCells);

    pollTimer().fire();

    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    EXPECT_EQ(values().bingoGameText, "<Select One>");

    // The next press of the auto button turns auto mode on again.
    EXPECT_EQ(session->toggleAutoMode(), Notice::None);
    EXPECT_EQ(values().autoMode, AutoMode::On);
    EXPECT_TRUE(pollTimer().active);
}

// Twelve calls and the centre: exactly thirteen marked cells.
const std::vector<CellIndex> kThirteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

INSTANTIATE_TEST_SUITE_P(
    Games, BingoWin,
    ::testing::Values(BingoWinCase{"DozenFromTheButton", "Bakers Dozen", kThirteen, false},
                      BingoWinCase{"DozenFromTheMenu", "Bakers Dozen", kThirteen, true},
                      BingoWinCase{"LineGameFromTheButton", "1 Line", kColumnB, false},
                      BingoWinCase{"LineGameFromTheMenu", "1 Line", kColumnB, true},
                      BingoWinCase{"DrawnGameFromTheButton", nullptr, kCorners, false},
                      BingoWinCase{"DrawnGameFromTheMenu", nullptr, kCorners, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunningSession, JackPotAndBingoCompletedByOneCallAreClaimedJackPotFirst) {
    session->setBingoGameText("1 Line");
    session->pickJackPotSelectorItem(kLowBJackPot);
    playGame({0, 1, 2, 3});
    session->PollCycle();
    ASSERT_TRUE(chat.sent.isEmpty());

    playGame(kColumnB);
    session->PollCycle();

    EXPECT_EQ(chat.sentTexts(), (QStringList{kJackPot, kBingo}));
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_EQ(values().bingoGameText, "<Select One>");
}

// Auto mode stays on in every place it shows, so the marks still belong to
// the calls and the next tick polls on.
TEST_F(RunningSession, JackPotClaimLeavesAutoModeAsItWas) {
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->toggleAutoModeOnly();
    playGame(kLowB);

    session->PollCycle();

    EXPECT_EQ(chat.sent, (QList<SentMessage>{{"Host", "*** JACKPOT ***"}}));
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_EQ(values().autoMode, AutoMode::On);
    EXPECT_TRUE(pollTimer().active);

    session->OnCellClick(10);
    EXPECT_FALSE(session->card().IsMarked(10));
    playGame({kLowB[0], kLowB[1], 10});
    pollTimer().fire();
    EXPECT_TRUE(session->card().IsMarked(10));
    EXPECT_EQ(chat.sent.size(), 1);
}

TEST_F(RunningSession, AutoButtonAfterAJackPotStopsThePolls) {
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->toggleAutoMode();
    playGame(kLowB);
    session->PollCycle();
    ASSERT_EQ(values().autoMode, AutoMode::On);

    session->toggleAutoMode();

    EXPECT_EQ(values().autoMode, AutoMode::Off);
    EXPECT_FALSE(pollTimer().active);
    EXPECT_TRUE(values().getNumbersEnabled);
    EXPECT_TRUE(values().clearCardEnabled);
}

TEST_F(RunningSession, WithoutAHostTheCheckLooksForOneInsteadOfClaiming) {
    session->setHostText(QString());
    session->setBingoGameText("1 Line");
    chat.setLines({"Alice: hello"});

    for (CellIndex cell : kColumnB) session->OnCellClick(cell);

    EXPECT_EQ(markedCells(), withCentre(kColumnB));
    EXPECT_TRUE(chat.sent.isEmpty());

    playGame({});
    session->CheckCard();
    EXPECT_EQ(values().host, "Host");
    EXPECT_TRUE(chat.sent.isEmpty());

    session->CheckCard();
    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
}

// The preview flashes the twisted pattern's orientations in red; those cells
// were never called, so neither the JackPot nor the new Bingo game may count
// them, whether a tick, a press or a click runs meanwhile.
TEST_F(RunningSession, NoCheckRunsWhileATwistedGameIsPreviewed) {
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->toggleAutoModeOnly();
    playGame({});

    session->pickBingoSelectorItem(kTwistedGame);
    int steps = 0;
    while (previewTimer().active && steps++ < 16) {
        pollTimer().fire();
        session->getNumbers();
        session->CheckCard();
        previewTimer().fire();
    }

    ASSERT_FALSE(session->previewShowing());
    EXPECT_TRUE(chat.sent.isEmpty());
    session->CheckCard();
    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(values().jackPotRemaining, flagsOf(kLowB));
    EXPECT_EQ(values().bingoRemaining[0], flagsOf(kColumnB));
}

// Calls that come in while the preview shows are not lost: once it has
// ended, every number called is marked on the card.
TEST_F(RunningSession, CallsDuringATwistedPreviewAreMarkedOnceItEnds) {
    session->pickBingoSelectorItem(kTwistedGame);
    playGame({0, 6});

    ASSERT_TRUE(session->previewShowing());
    session->getNumbers();
    previewTimer().fire();
    playGame({0, 6, 13, 24});
    session->getNumbers();
    finishPreview();
    session->getNumbers();

    EXPECT_EQ(markedCells(), withCentre({0, 6, 13, 24}));
    EXPECT_EQ(session->registry().CalledNumbers().size(), 4);
}

enum class Selector { Bingo, JackPot };

struct TypedTextCase {
    const char* label;
    Selector selector;
    QString text;
    bool wonBefore;  // the selector's drawn game was won just before the text changed
};

void PrintTo(const TypedTextCase& c, std::ostream* os) { *os << c.label; }

class TypedSelectorText : public RunningSession, public ::testing::WithParamInterface<TypedTextCase> {
protected:
    void winSelectedGame() {
        if (GetParam().selector == Selector::Bingo)
            session->pickBingoSelectorItem(kCornersGame);
        else
            session->pickJackPotSelectorItem(kLowBJackPot);
        session->PollCycle();
        ASSERT_EQ(chat.sent.size(), 1);
        chat.sent.clear();
    }
    void typeText() {
        if (GetParam().selector == Selector::Bingo)
            session->setBingoGameText(GetParam().text);
        else
            session->setJackPotGameText(GetParam().text);
    }
};

TEST_P(TypedSelectorText, SendsNoClaim) {
    std::vector<CellIndex> cells = kCorners;
    cells.insert(cells.end(), kLowB.begin(), kLowB.end());
    playGame(cells);
    if (GetParam().wonBefore) {
        ASSERT_NO_FATAL_FAILURE(winSelectedGame());
    }

    typeText();
    session->PollCycle();
    session->CheckCard();

    EXPECT_TRUE(chat.sent.isEmpty()) << chat.sentTexts().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Selectors, TypedSelectorText,
    ::testing::Values(TypedTextCase{"EmptiedBingo", Selector::Bingo, "", false},
                      TypedTextCase{"AnotherStoredBingoName", Selector::Bingo, "Twisted B", false},
                      TypedTextCase{"UnknownBingoName", Selector::Bingo, "Zigzag", false},
                      TypedTextCase{"EmptiedJackPot", Selector::JackPot, "", false},
                      TypedTextCase{"EmptiedBingoAfterAWin", Selector::Bingo, "", true},
                      TypedTextCase{"WonBingoNameTypedAgain", Selector::Bingo, "Corners", true},
                      TypedTextCase{"EmptiedJackPotAfterAWin", Selector::JackPot, "", true}),
    [](const auto& info) { return std::string(info.param.label); });

struct RetypedCase {
    const char* label;
    Selector selector;
    QStringList texts;  // typed one after the other after the choice
};

void PrintTo(const RetypedCase& c, std::ostream* os) { *os << c.label; }

class RetypedName : public RunningSession, public ::testing::WithParamInterface<RetypedCase> {};

// While the selector's text names the armed game again, that game is judged.
TEST_P(RetypedName, OfTheChosenGameIsJudgedAgain) {
    const bool bingo = GetParam().selector == Selector::Bingo;
    if (bingo)
        session->pickBingoSelectorItem(kCornersGame);
    else
        session->pickJackPotSelectorItem(kLowBJackPot);
    for (const QString& text : GetParam().texts) {
        if (bingo)
            session->setBingoGameText(text);
        else
            session->setJackPotGameText(text);
    }
    playGame(bingo ? kCorners : kLowB);

    session->getNumbers();

    EXPECT_EQ(chat.sentTexts(), QStringList{bingo ? kBingo : kJackPot});
}

INSTANTIATE_TEST_SUITE_P(
    Selectors, RetypedName,
    ::testing::Values(RetypedCase{"BingoLastLetterAgain", Selector::Bingo, {"Corner", "Corners"}},
                      RetypedCase{"BingoEmptiedAndTypedAgain", Selector::Bingo, {"", "C", "Corners"}},
                      RetypedCase{"JackPotLastLetterAgain", Selector::JackPot, {"Low ", "Low B"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The editors edit the stores and their grids; the game being played stays
// as its selection armed it.
TEST_F(RunningSession, TickingTwistedInTheEditorDoesNotReachThePlayedGame) {
    session->pickBingoSelectorItem(kCornersGame);
    BingoGameEditor& editor = session->bingoEditor();
    ASSERT_EQ(editor.name(), "Corners");

    editor.setTwisted(true);
    session->OnCellClick(7);

    EXPECT_TRUE(chat.sent.isEmpty()) << chat.sentTexts().join(", ").toStdString();
    ASSERT_TRUE(session->bingoGame());
    EXPECT_FALSE(session->bingoGame()->twisted);
}

// Column B turned a quarter is row 1 (cells 0, 5, 10, 15, 20).
TEST_F(RunningSession, EditorCommandsDuringPlayLeaveATwistedGameTwisted) {
    session->pickBingoSelectorItem(kTwistedGame);
    finishPreview();
    BingoGameEditor& editor = session->bingoEditor();
    editor.clearGame();
    editor.setName("Another");
    ASSERT_EQ(editor.addGame().result, EditorOutcome::Result::Done);
    ASSERT_FALSE(editor.twisted());

    playGame({0, 5, 10, 15, 20});
    session->getNumbers();

    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
}

// A JackPot added in its editor and lost when the editor was closed unsaved
// keeps its name in the main window's list; choosing it selects nothing, so
// the flags of the game chosen before must not be judged under its name.
TEST_F(RunningSession, ChoosingAGameTheEditorLostJudgesNoOtherGamesFlags) {
    JackPotGameEditor& editor = session->jackPotEditor();
    editor.setName("Unsaved");
    editor.clickCell(20);
    ASSERT_EQ(editor.addGame().result, EditorOutcome::Result::Done);
    editor.discard();
    ASSERT_EQ(values().jackPotGameNames, (QStringList{"Low B", "Unsaved"}));
    session->pickJackPotSelectorItem(kLowBJackPot);

    session->pickJackPotSelectorItem(1);
    playGame(kLowB);
    session->PollCycle();

    EXPECT_EQ(values().jackPotGameText, "Unsaved");
    EXPECT_TRUE(chat.sent.isEmpty());
}

TEST_F(RunningSession, ClickTogglesTheCellAndClaimsTheLineItCompletes) {
    session->setBingoGameText("1 Line");
    for (CellIndex cell : {0, 1, 2, 3}) session->OnCellClick(cell);
    ASSERT_TRUE(chat.sent.isEmpty());

    session->OnCellClick(4);

    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
    EXPECT_TRUE(session->overlays().overlay(LineId::ColumnB)[4].visible);

    session->OnCellClick(4);
    session->OnCellClick(kCentreCell);

    EXPECT_EQ(markedCells(), withCentre({0, 1, 2, 3}));
    EXPECT_FALSE(session->overlays().overlay(LineId::ColumnB)[4].visible);
}

TEST_F(RunningSession, ClickInAutoModeChangesNoMarkButClaimsWhatThePollLeft) {
    playGame(kColumnB);
    session->PollCycle();
    session->setBingoGameText("1 Line");
    session->toggleAutoModeOnly();
    const Grid<Mark> before = marksOf(session->card());

    session->OnCellClick(7);

    EXPECT_EQ(marksOf(session->card()), before);
    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
}

}  // namespace
