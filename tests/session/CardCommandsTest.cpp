// The player's commands on the card: a new card, Clear Card, JackPot Off,
// hand entry, claims by hand, registration, and the recovery files they
// write and Recover reads back.

#include "SessionFixture.h"
#include "card/EntryMenus.h"
#include "chat/CallRegistry.h"
#include "storage/RecoveryFiles.h"
#include "wincheck/LineOverlays.h"

#include <QDir>
#include <QSignalSpy>

namespace {

TEST_F(RunningSession, NewCardFillsThePoolsAndWritesTheRecoveryFiles) {
    // Kept to prove the deal changes the numbers.
    const Grid<QString> before = numbersOf(session->card());

    session->dealNewCard();

    EXPECT_NE(numbersOf(session->card()), before);
    // After the deal, each of the five columns has 10 numbers in its pool.
    for (int column = 0; column < 5; ++column) EXPECT_EQ(session->pools().pool(column).size(), 10) << column;
    // Cells are numbered column by column: column O starts at cell 20, so its element 2 is cell
    // 22.
    EXPECT_EQ(session->overlays().overlay(LineId::ColumnO)[2].caption, numberAt(22));
    // The deal alone has to write the recovery files.
    const Loaded<RecoveryState> saved = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.value->numbers, numbersOf(session->card()));
    EXPECT_EQ(saved.value->pools, session->pools().all());
}

TEST_F(RunningSession, ClearCardReadiesTheSameCardForTheNextGame) {
    session->pickBingoSelectorItem(kCornersGame);
    session->pickJackPotSelectorItem(kLowBJackPot);
    // Cells 0, 5, 10, 15 and 20 are the first cell of each column and so fill Row1, whose overlay
    // the check below finds shown; the other numbers only add marks.
    playGame({0, 1, 2, 3, 5, 10, 15, 20});
    session->PollCycle();
    session->RegisterCard();
    ASSERT_TRUE(session->overlays().overlay(LineId::Row1)[0].visible);
    ASSERT_EQ(chat.sent.size(), 1);  // the registration; no game was complete
    const Grid<QString> numbers = numbersOf(session->card());

    // Clears the marks, game choices, calls and overlays but keeps the card's numbers.
    session->ClearCard();

    EXPECT_FALSE(values().cardRegisteredVisible);
    EXPECT_TRUE(values().newCardEnabled);
    // Only the centre stays marked.
    EXPECT_EQ(marksOf(session->card()), unmarkedButTheCentre());
    EXPECT_EQ(numbersOf(session->card()), numbers);
    EXPECT_EQ(values().bingoGameText, "<Select One>");
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_EQ(values().host, "Host");
    const CallRegistry& registry = session->registry();
    EXPECT_TRUE(registry.CalledNumbers().isEmpty());
    EXPECT_EQ(registry.CalledCount(), 0);
    EXPECT_EQ(registry.CalledCountShown(), 0);
    // All 75 numbers are uncalled once more.
    EXPECT_EQ(registry.NumbersLeft(), 75);
    EXPECT_EQ(registry.NumbersRemaining(), 75);
    for (int index = 0; index < CallRegistry::kBoardSize; ++index)
        EXPECT_EQ(registry.BoardMark(index), Mark::Unmarked) << index;
    for (const CardLine& line : kCardLines)
        for (const LineOverlays::Element& element : session->overlays().overlay(line.id))
            EXPECT_FALSE(element.visible) << static_cast<int>(line.id) << ":" << element.index;
    for (int column = 0; column < EntryMenus::Columns; ++column)
        EXPECT_TRUE(session->entryMenus().isEnabled(column)) << column;

    // Clearing writes the recovery files too, with the same numbers and no marks or calls.
    const Loaded<RecoveryState> saved = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.value->marks, unmarkedButTheCentre());
    EXPECT_EQ(saved.value->calledCount, 0);
    EXPECT_EQ(saved.value->numbers, numbers);
}

TEST_F(RunningSession, JackPotOffStopsTheJackPotUntilItIsChosenAgain) {
    session->pickBingoSelectorItem(kCornersGame);
    session->pickJackPotSelectorItem(kLowBJackPot);

    // Switched off after a jackpot game was chosen, so the choice itself is what gets undone.
    session->jackPotOff();
    playGame(kLowB);
    session->PollCycle();

    EXPECT_EQ(values().bingoGameText, "Corners");
    EXPECT_EQ(values().jackPotGameText, "<Select One>");
    EXPECT_TRUE(chat.sent.isEmpty());

    // Choosing it again claims at the next poll without new calls, because the calls already
    // played are still held.
    session->pickJackPotSelectorItem(kLowBJackPot);
    session->PollCycle();
    EXPECT_EQ(chat.sentTexts(), QStringList{"*** JACKPOT ***"});
}

TEST_F(RunningSession, HandEntryPutsTheNumberOnTheCardAndItsOverlay) {
    // Cell 0 lies in column 0, the B column.
    const int column = session->beginEntry(0);
    ASSERT_EQ(column, 0);
    const QList<int> offered = session->offeredEntries(column);
    ASSERT_FALSE(offered.isEmpty());

    session->chooseEntry(offered.first());
    // The number is placed only once the entry is ended.
    session->endEntry();

    const QString chosen = EntryMenus::caption(0, offered.first());
    EXPECT_EQ(numberAt(0), chosen);
    EXPECT_EQ(session->overlays().overlay(LineId::ColumnB)[0].caption, chosen);
    // The one cell shows in both its column's overlay and its row's.
    EXPECT_EQ(session->overlays().overlay(LineId::Row1)[0].caption, chosen);
}

struct HandClaimCase {
    const char* label;
    // The button under test, as a pointer to a BingoSession method called with no arguments.
    void (BingoSession::*press)();
    QByteArray text;
};

void PrintTo(const HandClaimCase& c, std::ostream* os) { *os << c.label; }

class HandClaim : public RunningSession, public ::testing::WithParamInterface<HandClaimCase> {};

TEST_P(HandClaim, EachPressSendsTheClaimAndWritesTheRecoveryFiles) {
    // Two calls, so the recovery files below hold a called count of 2.
    playGame({0, 6});
    session->PollCycle();

    (session.get()->*GetParam().press)();
    (session.get()->*GetParam().press)();

    const SentMessage claim{"Host", GetParam().text};
    // Pressed twice, sent twice: claims by hand are never held back as repeats.
    EXPECT_EQ(chat.sent, (QList<SentMessage>{claim, claim}));
    const Loaded<RecoveryState> saved = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    // Each press writes the marks the card has at that moment.
    EXPECT_EQ(saved.value->marks, marksOf(session->card()));
    EXPECT_EQ(saved.value->calledCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HandClaim,
                         ::testing::Values(HandClaimCase{"Bingo", &BingoSession::ClaimBingo, "*** BINGO ***"},
                                           HandClaimCase{"JackPot", &BingoSession::ClaimJackpot,
                                                         "*** JACKPOT ***"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunningSession, RegistrationSendsTheCardAndLocksItsNumbers) {
    session->RegisterCard();

    // The fixed prefix, then two characters for each cell in cell order, with the centre sent as
    // "99".
    QByteArray expected = "B\xA1ngo ";
    for (CellIndex k = 0; k < kCellCount; ++k) expected += k == kCentreCell ? "99" : numberAt(k).toLatin1();
    ASSERT_EQ(chat.sent.size(), 1);
    EXPECT_EQ(chat.sent[0].target, "Host");
    EXPECT_EQ(chat.sent[0].text, expected);
    // The same bytes, shown as Latin-1 text.
    EXPECT_EQ(values().registrationMessage, QString::fromLatin1(expected));
    EXPECT_TRUE(values().cardRegisteredVisible);
    EXPECT_FALSE(values().newCardEnabled);
    for (int column = 0; column < EntryMenus::Columns; ++column)
        EXPECT_FALSE(session->entryMenus().isEnabled(column)) << column;
    const Loaded<RecoveryState> saved = ReadRecoveryFiles(folder.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.value->numbers, numbersOf(session->card()));
}

TEST_F(RunningSession, RegistrationWithoutAHostLooksForOneAndSendsNothing) {
    // No host is set, so the registration has no one to go to.
    session->setHostText(QString());
    playGame({});

    session->RegisterCard();

    EXPECT_TRUE(chat.sent.isEmpty());
    // The host field ends as "Host", and nothing is sent.
    EXPECT_EQ(values().host, "Host");
    EXPECT_FALSE(values().cardRegisteredVisible);
    EXPECT_TRUE(values().newCardEnabled);
}

TEST_F(RunningSession, RecoverBringsBackTheLastRunsCard) {
    session->dealNewCard();
    playGame({0, 6});
    session->PollCycle();
    session->ClaimBingo();
    const Grid<QString> numbers = numbersOf(session->card());
    const Grid<Mark> marks = marksOf(session->card());
    const NumberPools::Pools pools = session->pools().all();

    // Reopens over the same folder, as a restart of the program would.
    openSession(folder.path());
    ASSERT_TRUE(session->startUp());
    // Start-up deals another card, so the matches below can only come from recover.
    ASSERT_NE(numbersOf(session->card()), numbers);

    const FileOutcome recovered = session->recover();

    ASSERT_TRUE(recovered.ok) << recovered.message.toStdString();
    EXPECT_EQ(numbersOf(session->card()), numbers);
    EXPECT_EQ(marksOf(session->card()), marks);
    EXPECT_EQ(session->pools().all(), pools);
    // The two calls made before the restart are back.
    EXPECT_EQ(session->registry().CalledCount(), 2);
    // The overlays carry the restored numbers at once.
    EXPECT_EQ(session->overlays().overlay(LineId::ColumnO)[2].caption, numbers[22]);
}

// A whole game in auto mode on the card dealt at start-up: no New Card, no
// claim by hand, no registration; the automatic claim ends it. A program
// killed then must still find that card.
TEST_F(RunningSession, RecoverBringsBackTheStartUpCardAfterAGameInAutoMode) {
    const Grid<QString> numbers = numbersOf(session->card());
    session->setBingoGameText("1 Line");
    session->toggleAutoMode();
    playGame({0, 1});
    pollTimer().fire();
    // Cells 0 to 4 fill the B column; with 1 Line chosen in auto mode, the next poll sends the
    // claim.
    playGame({0, 1, 2, 3, 4});
    pollTimer().fire();
    ASSERT_EQ(chat.sentTexts(), QStringList{"*** BINGO ***"});

    // New Card, a claim by hand and registration were never used, so only the start-up deal and
    // the automatic claim wrote the files read here.
    openSession(folder.path());
    ASSERT_TRUE(session->startUp());
    const FileOutcome recovered = session->recover();

    ASSERT_TRUE(recovered.ok) << recovered.message.toStdString();
    EXPECT_EQ(numbersOf(session->card()), numbers);
    EXPECT_EQ(markedCells(), withCentre({0, 1, 2, 3, 4}));
    EXPECT_EQ(session->registry().CalledCount(), 5);
}

TEST_F(RunningSession, DamagedRecoveryFilesChangeNothing) {
    session->dealNewCard();
    // A recovery file is damaged after the deal wrote good ones.
    folder.writeBytes("Recover1.bak", "not a colour\r\n");
    // The card changes after the files were written, so a partial restore would show in the checks
    // below.
    session->OnCellClick(0);
    const Grid<QString> numbers = numbersOf(session->card());
    const Grid<Mark> marks = marksOf(session->card());
    const NumberPools::Pools pools = session->pools().all();

    const FileOutcome recovered = session->recover();

    EXPECT_FALSE(recovered.ok);
    EXPECT_FALSE(recovered.message.isEmpty());
    EXPECT_EQ(numbersOf(session->card()), numbers);
    EXPECT_EQ(marksOf(session->card()), marks);
    // A failed recover changes neither the card nor the pools.
    EXPECT_EQ(session->pools().all(), pools);
}

// A folder that cannot be written would otherwise interrupt every claim.
TEST_F(SessionTest, RecoveryWriteFailureIsReportedOnceUntilAWriteSucceeds) {
    // This folder is never made, so the first writes fail.
    const QString missing = folder.file("missing");
    openSession(missing);
    ASSERT_TRUE(session->startUp());
    QSignalSpy problems(session.get(), &BingoSession::fileProblem);

    session->ClaimBingo();
    session->ClaimJackpot();
    // Two failed writes, one report.
    EXPECT_EQ(problems.count(), 1);

    ASSERT_TRUE(QDir().mkpath(missing));
    session->ClaimBingo();
    // The write succeeds this time and raises nothing new, and the files can be read.
    EXPECT_EQ(problems.count(), 1);
    EXPECT_TRUE(ReadRecoveryFiles(missing).ok());

    ASSERT_TRUE(QDir(missing).removeRecursively());
    session->ClaimBingo();
    // After a success, the next failure is reported again.
    EXPECT_EQ(problems.count(), 2);
}

TEST_F(RunningSession, AFailedCardSaveNamesTheFileOnceAndTheCause) {
    // The folder does not exist, so the save must fail.
    const QString path = folder.path() + "/no such folder/card.crd";

    const FileOutcome saved = session->saveCard(path);

    ASSERT_FALSE(saved.ok);
    // The file name appears once and the cause once, so the message does not repeat either.
    EXPECT_EQ(saved.message.count(QStringLiteral("card.crd")), 1) << saved.message.toStdString();
    EXPECT_EQ(saved.message.count(QStringLiteral("could not be")), 1) << saved.message.toStdString();
}

}  // namespace
