// The win check as the poll and the card clicks run it: a completed game is
// claimed to the host once, the JackPot before the Bingo, and a won game
// changes auto mode by its kind. No claim goes out without a host, while a
// twisted game's preview shows, or for a selector text no selection put there.

#include "SessionFixture.h"
#include "games/JackPotGameEditor.h"
#include "wincheck/LineOverlays.h"

namespace {

const QString kBingo = QStringLiteral("*** BINGO ***");
const QString kJackPot = QStringLiteral("*** JACKPOT ***");

TEST_F(RunningSession, LineGameCompletedByACallIsClaimedOnceAndEndsAutoMode) {
    session->SetBingoGameText("1 Line");
    session->AutoButton();
    playGame({0, 1, 2, 3});
    session->PollCycle();
    ASSERT_TRUE(chat.sent.isEmpty());

    playGame(kColumnB);
    session->PollCycle();

    EXPECT_EQ(chat.sent, (QList<SentMessage>{{"Host", "*** BINGO ***"}}));
    EXPECT_EQ(values().bingoGameText, "<Select One>");
    EXPECT_FALSE(values().timerEnabled);
    EXPECT_EQ(values().autoButtonCaption, "Auto Off");
    for (bool enabled : {values().bingoSelectorEnabled, values().jackPotSelectorEnabled,
                         values().clearCardEnabled, values().newCardEnabled, values().getNumbersEnabled})
        EXPECT_TRUE(enabled);

    session->PollCycle();
    session->CheckCard();
    EXPECT_EQ(chat.sent.size(), 1);
}

struct ClaimKindCase {
    const char* label;
    const char* typedGame;  // a built-in game typed in; none: the drawn "Corners" chosen
    std::vector<CellIndex> calledCells;
    const char* caption;
    bool autoMenuChecked;
};

void PrintTo(const ClaimKindCase& c, std::ostream* os) { *os << c.label; }

class ClaimKind : public RunningSession, public ::testing::WithParamInterface<ClaimKindCase> {};

TEST_P(ClaimKind, WonGameSetsAutoModeByItsKind) {
    if (GetParam().typedGame)
        session->SetBingoGameText(GetParam().typedGame);
    else
        session->ChooseBingoGame(kCornersGame);
    session->AutoButton();
    playGame(GetParam().calledCells);

    session->PollCycle();

    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
    EXPECT_EQ(values().autoButtonCaption, GetParam().caption);
    EXPECT_EQ(values().autoMenuChecked, GetParam().autoMenuChecked);
    EXPECT_FALSE(values().timerEnabled);
    EXPECT_EQ(values().bingoGameText, "<Select One>");
}

INSTANTIATE_TEST_SUITE_P(
    Games, ClaimKind,
    ::testing::Values(
        // Twelve calls and the centre: exactly thirteen marked cells.
        ClaimKindCase{"DozenLeavesTheCaption", "Bakers Dozen", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                      "Auto On", true},
        ClaimKindCase{"LineGameSetsAutoOff", "1 Line", kColumnB, "Auto Off", true},
        ClaimKindCase{"DrawnGameAlsoClearsTheMenu", nullptr, kCorners, "Auto Off", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunningSession, JackPotAndBingoCompletedByOneCallAreClaimedJackPotFirst) {
    session->SetBingoGameText("1 Line");
    session->ChooseJackPotGame(kLowBJackPot);
    playGame({0, 1, 2, 3});
    session->PollCycle();
    ASSERT_TRUE(chat.sent.isEmpty());

    playGame(kColumnB);
    session->PollCycle();

    EXPECT_EQ(chat.sentTexts(), (QStringList{kJackPot, kBingo}));
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_EQ(values().bingoGameText, "<Select One>");
}

TEST_F(RunningSession, JackPotClaimLeavesThePollsRunningButFreesTheCard) {
    session->ChooseJackPotGame(kLowBJackPot);
    session->AutoButton();
    playGame(kLowB);

    session->PollCycle();

    EXPECT_EQ(chat.sent, (QList<SentMessage>{{"Host", "*** JACKPOT ***"}}));
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_TRUE(values().timerEnabled);
    EXPECT_FALSE(values().autoMenuChecked);
    EXPECT_EQ(values().autoButtonCaption, "Auto On");
    EXPECT_FALSE(values().getNumbersEnabled);

    session->OnCellClick(10);
    EXPECT_TRUE(session->card().IsMarked(10));
    EXPECT_EQ(chat.sent.size(), 1);
}

// After a JackPot the menu item is unchecked while the button still reads
// "Auto On"; the button goes by what it shows and stops the polls.
TEST_F(RunningSession, AutoButtonAfterAJackPotStopsThePolls) {
    session->ChooseJackPotGame(kLowBJackPot);
    session->AutoButton();
    playGame(kLowB);
    session->PollCycle();
    ASSERT_FALSE(values().autoMenuChecked);

    session->AutoButton();

    EXPECT_FALSE(values().timerEnabled);
    EXPECT_EQ(values().autoButtonCaption, "Auto Off");
    EXPECT_TRUE(values().getNumbersEnabled);
    EXPECT_TRUE(values().clearCardEnabled);
}

TEST_F(RunningSession, WithoutAHostTheCheckLooksForOneInsteadOfClaiming) {
    session->SetHostText(QString());
    session->SetBingoGameText("1 Line");
    chat.setLines({"Alice: hello"});

    for (CellIndex cell : kColumnB) session->OnCellClick(cell);

    EXPECT_EQ(markedCells(), withCentre(kColumnB));
    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(chat.fetches, 2 * 5);  // each check fetched for the host search

    playGame({});
    session->CheckCard();
    EXPECT_EQ(values().host, "Host");
    EXPECT_TRUE(chat.sent.isEmpty());

    session->CheckCard();
    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
}

// The preview flashes the twisted pattern's orientations in red; those cells
// were never called, so neither the JackPot nor the new Bingo game may count
// them, whether a tick or a click runs the check meanwhile.
TEST_F(RunningSession, NoCheckRunsWhileATwistedGameIsPreviewed) {
    session->ChooseJackPotGame(kLowBJackPot);
    playGame({});
    int eventsDuringPreview = 0;
    duringPump = [&] {
        ++eventsDuringPreview;
        session->PollCycle();
        session->CheckCard();
    };

    session->ChooseBingoGame(kTwistedGame);

    ASSERT_GT(eventsDuringPreview, 0);
    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(chat.fetches, 0);

    duringPump = nullptr;
    session->CheckCard();
    EXPECT_TRUE(chat.sent.isEmpty());
    EXPECT_EQ(values().jackPotRemaining, "YY");
    EXPECT_EQ(values().bingoRemaining[0], "YYYYY");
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
            session->ChooseBingoGame(kCornersGame);
        else
            session->ChooseJackPotGame(kLowBJackPot);
        session->PollCycle();
        ASSERT_EQ(chat.sent.size(), 1);
        chat.sent.clear();
    }
    void typeText() {
        if (GetParam().selector == Selector::Bingo)
            session->SetBingoGameText(GetParam().text);
        else
            session->SetJackPotGameText(GetParam().text);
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
                      TypedTextCase{"UnknownBingoName", Selector::Bingo, "Zigzag", false},
                      TypedTextCase{"EmptiedJackPot", Selector::JackPot, "", false},
                      TypedTextCase{"EmptiedBingoAfterAWin", Selector::Bingo, "", true},
                      TypedTextCase{"WonBingoNameTypedAgain", Selector::Bingo, "Corners", true},
                      TypedTextCase{"EmptiedJackPotAfterAWin", Selector::JackPot, "", true}),
    [](const auto& info) { return std::string(info.param.label); });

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
    session->ChooseJackPotGame(kLowBJackPot);

    session->ChooseJackPotGame(1);
    playGame(kLowB);
    session->PollCycle();

    EXPECT_EQ(values().jackPotGameText, "Unsaved");
    EXPECT_TRUE(chat.sent.isEmpty());
}

TEST_F(RunningSession, ClickTogglesTheCellAndClaimsTheLineItCompletes) {
    session->SetBingoGameText("1 Line");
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
    session->SetBingoGameText("1 Line");
    session->AutoMenu();
    const Grid<Colour> before = coloursOf(session->card());

    session->OnCellClick(7);

    EXPECT_EQ(coloursOf(session->card()), before);
    EXPECT_EQ(chat.sentTexts(), QStringList{kBingo});
}

}  // namespace
