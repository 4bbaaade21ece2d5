// The status line of the main window as the session reports a game: the
// last call, how far the card is from the Bingo game and the JackPot with the
// missing numbers named while few are left, the claims sent and the host's
// answer; and "Read Calls Aloud", off until the player turns it on.

#include "MainWindowHarness.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>

#include <vector>

namespace uitest {
namespace {

class StatusLine : public MainWindowTest {
protected:
    QString shown(const char* name) const {
        auto* label = window->statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
        if (!label) throw std::runtime_error(std::string("no status label ") + name);
        return label->isVisible() ? label->text() : QString();
    }
    // "{k}" in an expected text stands for the number in card cell k.
    QString withCardNumbers(QString text) const {
        static const QRegularExpression cellRef(QStringLiteral("\\{(\\d+)\\}"));
        QRegularExpressionMatch m;
        while ((m = cellRef.match(text)).hasMatch())
            text.replace(m.capturedStart(), m.capturedLength(),
                         QString::number(session->card().CellNumber(m.captured(1).toInt()).toInt()));
        return text;
    }
    void startGame(const QStringList& calls) {
        QStringList lines{QStringLiteral("Host: *** Starting New Game ***")};
        for (const QString& c : calls) lines.append(QStringLiteral("Host:  ") + c);
        room.setLines(lines);
        click(QStringLiteral("Command5"));  // Get Host
    }
};

struct ToGoCase {
    const char* label;
    const char* bingoGame;       // typed; nullptr: the drawn "Corners" chosen
    std::vector<CellIndex> clicked;
    bool withJackPot;            // the JackPot "Cross" chosen as well
    const char* bingoText;
    const char* jackPotText;
};

void PrintTo(const ToGoCase& c, std::ostream* os) { *os << c.label; }

class StatusLineToGo : public StatusLine, public ::testing::WithParamInterface<ToGoCase> {};

TEST_P(StatusLineToGo, NamesWhatIsMissing) {
    const ToGoCase& c = GetParam();
    if (c.bingoGame)
        session->setBingoGameText(QString::fromLatin1(c.bingoGame));
    else
        session->pickBingoSelectorItem(0);
    if (c.withJackPot) session->pickJackPotSelectorItem(0);
    for (CellIndex cell : c.clicked) clickCell(cell);

    EXPECT_EQ(shown("lblBingoToGo"), withCardNumbers(QString::fromUtf8(c.bingoText)));
    EXPECT_EQ(shown("lblJackPotToGo"), withCardNumbers(QString::fromUtf8(c.jackPotText)));
}

INSTANTIATE_TEST_SUITE_P(
    Games, StatusLineToGo,
    ::testing::Values(
        ToGoCase{"many left", "1 Line", {}, false, "1 Line: 4 to go", ""},
        ToGoCase{"one left", "1 Line", {10, 11, 13}, false, "1 Line: 1 to go: N {14}", ""},
        ToGoCase{"hard lines skip the centre", "1 Line Hard", {10, 11, 13, 14, 0, 1}, false,
                 "1 Line Hard: 3 to go: B {2}, B {3}, B {4}", ""},
        ToGoCase{"drawn game", nullptr, {0, 4}, false, "Corners: 2 to go: O {20}, O {24}", ""},
        ToGoCase{"any numbers", "Double Dozen", {}, false, "Double Dozen: 23 to go (any numbers)", ""},
        ToGoCase{"count passed", "Bakers Dozen", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}, false,
                 "Bakers Dozen: count passed, can no longer be won", ""},
        ToGoCase{"JackPot too", "1 Line", {10, 11, 13, 2, 7, 17}, true, "1 Line: 1 to go: N {14}",
                 "JackPot: 2 to go: N {14}, O {22}"},
        ToGoCase{"nothing followed", "<Select One>", {0}, false, "", ""}));

TEST_F(StatusLine, ShowsTheLastCallTheClaimAndTheHostsAnswer) {
    EXPECT_EQ(shown("lblLastCall"), "");
    startGame({"B - 7 ", "G - 52"});
    click(QStringLiteral("Command9"));  // Get Numbers
    EXPECT_EQ(shown("lblLastCall"), "Last: G 52");

    click(QStringLiteral("Command1"));  // Bingo
    EXPECT_EQ(window->statusBar()->currentMessage(), "Claim sent to Host: *** BINGO ***");

    room.setLines({"Host: *** Starting New Game ***", "Host:  B - 7 ", "ESP to Host: *** BINGO ***",
                   "ESP from Host: Not yet: B 7 only"});
    click(QStringLiteral("Command9"));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Host answers: Not yet: B 7 only");
    EXPECT_EQ(shown("lblLastCall"), "Last: G 52");  // the message leaves the call in view
}

struct WaitingCase {
    const char* label;
    const char* button;
    const char* roomState;
    const char* waitingText;
    const char* sentText;
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.label; }

class StatusLineWaiting : public StatusLine, public ::testing::WithParamInterface<WaitingCase> {};

// A message the chat library holds is told as waiting, with the reason the
// room gives, and as sent only once it has left.
TEST_P(StatusLineWaiting, TellsWaitingThenSent) {
    room.offersMessageStates = true;
    room.roomState = QByteArray(GetParam().roomState);
    session->setHostText(QStringLiteral("Caller"));

    click(QString::fromLatin1(GetParam().button));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromUtf8(GetParam().waitingText));

    room.messageStates[1] = ChatLibrary::MessageWritten;
    timers.timers.at(4)->fire();  // the session's watch over waiting messages
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromUtf8(GetParam().sentText));
}

INSTANTIATE_TEST_SUITE_P(
    Sends, StatusLineWaiting,
    ::testing::Values(WaitingCase{"ClaimWithoutConnection", "Command1", "lost\tconnection reset\t8",
                                  "Claim waiting to be sent (no connection)", "Claim sent to Caller: *** BINGO ***"},
                      WaitingCase{"ClaimHeldInTheChannel", "Command2", "joined\t#bingo\tLuckyLou",
                                  "Claim waiting to be sent", "Claim sent to Caller: *** JACKPOT ***"},
                      WaitingCase{"RegistrationWithoutConnection", "Command7", "connecting\tirc.example.net",
                                  "Card registration waiting to be sent (no connection)",
                                  "Card registered with Caller"}),
    [](const auto& info) { return std::string(info.param.label); });

// Whatever voice the machine has, or none, play goes on and nothing pops up.
TEST_F(StatusLine, ReadCallsAloudIsOffAtStartAndPlayGoesOnWithIt) {
    QAction* item = menuItem(QStringLiteral("mnuReadCalls"));
    ASSERT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    startGame({"O - 68"});
    click(QStringLiteral("Command9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown("lblLastCall"), "Last: O 68");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace uitest
