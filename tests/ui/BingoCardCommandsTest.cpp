// The main window's buttons, selectors, text box and card cells, clicked and
// typed into as a player does, against the whole session over a fake chat
// room: what reaches the session, what the host is sent, what the window
// shows afterwards.

#include "AnswerWhenShown.h"
#include "MainWindowHarness.h"
#include "ui/Mnemonics.h"
#include "games/BingoGameEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <functional>

namespace uitest {
namespace {

using Sent = SentMessage;

// Compares the raw card before and after New Card, then each cell's text with the session's card,
// so the window cannot show stale numbers after the change.
TEST_F(MainWindowTest, NewCardShowsTheNewNumbers) {
    const QByteArray before = cardText();
    click("Command4");
    EXPECT_NE(cardText(), before);
    for (CellIndex i = 0; i < kCellCount; ++i)
        EXPECT_EQ(cell(i)->text(), session->card().CellNumber(i));
}

TEST_F(MainWindowTest, GetHostShowsTheSpeakerOfTheLastAnnouncement) {
    // Two announcements from different speakers: Get Host takes the speaker of the last one, so
    // Ann must lose to Host, and Bob's line, not an announcement, must not count.
    room.say({"Ann: *** Starting New Game ***", "Bob: hello", "Host: *** Starting New Game ***"});
    click("Command5");
    EXPECT_EQ(control<QLineEdit>("txtHost")->text(), "Host");
}

TEST_F(MainWindowTest, TypedTextReachesTheSession) {
    // Each case pairs a control with the session value it feeds, so one loop checks all three.
    const struct {
        const char* control;
        std::function<QString(const MainWindowValues&)> value;
    } cases[] = {
        {"txtHost", [](const MainWindowValues& v) { return v.host; }},
        {"Combo1", [](const MainWindowValues& v) { return v.bingoGameText; }},
        {"Combo2", [](const MainWindowValues& v) { return v.jackPotGameText; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* widget = control(c.control);
        QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
        // The selectors are editable combo boxes, so typing goes into their line edit; for txtHost
        // the widget is the line edit itself.
        if (!edit) edit = qobject_cast<QComboBox*>(widget)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, "My game");
        // Checked straight after the keystrokes, with no Enter or focus change, so the session
        // must follow the edit as it is typed.
        EXPECT_EQ(c.value(session->state().values()), "My game");
        EXPECT_EQ(edit->text(), "My game");
    }
}

// Runs once for Get Numbers and once for the Auto button; neither may act without a known host.
class PleaseGetHost : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PleaseGetHost, IsShownWhenNoHostIsKnown) {
    QString title, text;
    qsizetype buttons = 0;
    // The box is modal, so click() below returns only once it closes; the answer records what the
    // box shows and presses its one button from inside its loop.
    AnswerWhenShown<QMessageBox> answer([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        buttons = box.buttons().size();
        box.button(QMessageBox::Ok)->click();
    });
    click(GetParam());
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(title, "Quorvane");
    EXPECT_EQ(text, "Please Get Host");
    EXPECT_EQ(buttons, 1);
    // Without a host the Auto button does not switch on, so its caption stays as it was.
    EXPECT_EQ(WithoutMnemonic(control<QPushButton>("Command6")->text()), "Auto Off");
    EXPECT_TRUE(room.sent.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PleaseGetHost, ::testing::Values("Command9", "Command6"));

TEST_F(MainWindowTest, AutoButtonLocksTheControlsThatWouldInterfere) {
    // A host is typed first, since without one the button only shows the Please Get Host box.
    typeHost("Host");
    const char* locked[] = {"Combo1", "Combo2", "Command3", "Command9"};

    click("Command6");
    EXPECT_EQ(WithoutMnemonic(control<QPushButton>("Command6")->text()), "Auto On");
    EXPECT_TRUE(menuItem("mnuAuto")->isChecked());
    for (const char* name : locked) EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_FALSE(control("Command4")->isEnabled());

    click("Command6");
    EXPECT_EQ(WithoutMnemonic(control<QPushButton>("Command6")->text()), "Auto Off");
    EXPECT_FALSE(menuItem("mnuAuto")->isChecked());
    for (const char* name : locked) EXPECT_TRUE(control(name)->isEnabled()) << name;
    // New Card is not among the controls unlocked again: it stays disabled after auto mode ends.
    EXPECT_FALSE(control("Command4")->isEnabled()) << "New Card stays off after auto mode";
}

// No host is typed: the menu item switches the mode without asking for one, unlike the button.
TEST_F(MainWindowTest, AutoMenuItemSwitchesAutoModeButLocksNothing) {
    menuItem("mnuAuto")->trigger();
    EXPECT_TRUE(menuItem("mnuAuto")->isChecked());
    EXPECT_EQ(WithoutMnemonic(control<QPushButton>("Command6")->text()), "Auto On");
    for (const char* name : {"Combo1", "Combo2", "Command3", "Command4", "Command9"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;

    menuItem("mnuAuto")->trigger();
    EXPECT_FALSE(menuItem("mnuAuto")->isChecked());
    EXPECT_EQ(WithoutMnemonic(control<QPushButton>("Command6")->text()), "Auto Off");
}

TEST_F(MainWindowTest, ClickingACellTogglesItsMark) {
    typeHost("Host");
    clickCell(3);
    EXPECT_EQ(cell(3)->background(), colours::Red);
    clickCell(3);
    EXPECT_EQ(cell(3)->background(), colours::White);
    // The free centre starts marked, and a click leaves it marked instead of toggling it off.
    clickCell(kCentreCell);
    EXPECT_EQ(cell(kCentreCell)->background(), colours::Red);
}

TEST_F(MainWindowTest, CompletingALineByClicksClaimsTheTypedGame) {
    typeHost("Host");
    QLineEdit* selector = control<QComboBox>("Combo1")->lineEdit();
    selector->clear();
    QTest::keyClicks(selector, "1 Line");

    // Cells are numbered down each column, five to a column, so 2, 7, 17 and 22 are the middle row
    // and the centre 12 is already marked; the claim must wait for the fourth click.
    for (CellIndex i : {2, 7, 17}) clickCell(i);  // the middle row, with the free centre
    EXPECT_TRUE(room.sent.isEmpty()) << "claimed before the line was complete";
    clickCell(22);

    EXPECT_EQ(room.sent, (QList<Sent>{{"Host", "*** BINGO ***"}}));
    // After the claim the selector falls back to its placeholder.
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
}

TEST_F(MainWindowTest, OverlayCoversACompletedLineAndClickingItUnmarksTheCell) {
    typeHost("Host");
    // The top row, one cell from each column.
    const CellIndex row1[] = {0, 5, 10, 15, 20};
    for (CellIndex i : row1) clickCell(i);

    for (CellIndex i : row1) {
        SCOPED_TRACE(i);
        auto* overlay = control<CellLabel>(QStringLiteral("Label11(%1)").arg(i));
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->text(), cell(i)->text());
        // childAt at the cell's centre returns the topmost child there, so the overlay must be
        // stacked above its cell, not merely share its place.
        EXPECT_EQ(cell(i)->parentWidget()->childAt(cell(i)->geometry().center()), overlay)
            << "not above its cell";
    }

    // Clicking the overlay acts on the cell beneath it; once that cell is unmarked the row is
    // broken, so every overlay of the row hides.
    QTest::mouseClick(control<CellLabel>("Label11(10)"), Qt::LeftButton);
    EXPECT_EQ(cell(10)->background(), colours::White);
    for (CellIndex i : row1)
        EXPECT_TRUE(control(QStringLiteral("Label11(%1)").arg(i))->isHidden()) << i;
}

TEST_F(MainWindowTest, JackPotOffDropsOnlyTheJackPotSelection) {
    const struct {
        const char* name;
        std::function<void()> command;
    } ways[] = {
        {"button", [this] { click("Command11"); }},
        {"menu", [this] { menuItem("mnuJackpotOff")->trigger(); }},
    };
    // Both selectors are filled afresh before each way, so the second way is not judged by what
    // the first one left.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (const char* name : {"Combo1", "Combo2"}) {
            QLineEdit* edit = control<QComboBox>(name)->lineEdit();
            edit->clear();
            QTest::keyClicks(edit, "Chosen");
        }
        way.command();
        EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "<Select One>");
        EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Chosen");
    }
}

// Typing a stored game's name selects nothing, neither on Enter nor on
// leaving the box: a selection would wipe the card's marks.
TEST_F(MainWindowTest, FinishingAnEditInASelectorKeepsTheTypedTextWithoutChoosing) {
    // A marked cell gives the test something a selection would wipe.
    typeHost("Host");
    clickCell(3);
    // Focus events only reach an active window, so without this the focus move below would not end
    // the edit.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* selector = control<QComboBox>("Combo1");
    selector->setFocus();
    selector->lineEdit()->clear();
    QTest::keyClicks(selector->lineEdit(), "Stamp");
    QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
    control("txtHost")->setFocus();

    EXPECT_EQ(selector->currentText(), "Stamp");
    // Stamp is one of the stored games, yet no game editor gets created and cell 3 keeps its mark.
    EXPECT_FALSE(session->bingoEditor().created());
    EXPECT_EQ(cell(3)->background(), colours::Red);
}

TEST_F(MainWindowTest, ChoosingAGameFromTheListSelectsItAndPreviewsItsPattern) {
    auto* selector = control<QComboBox>("Combo1");
    selector->showPopup();
    // The open list's current item is the first, so Return picks it through the list as a click
    // would.
    QTest::keyClick(selector->view(), Qt::Key_Return);  // the first item, "Corners"

    EXPECT_EQ(selector->currentText(), "Corners");
    ASSERT_TRUE(session->bingoGame());
    EXPECT_EQ(session->bingoGame()->name, "Corners");
    for (CellIndex i : {0, 4, 20, 24}) EXPECT_EQ(cell(i)->background(), colours::Green) << i;
    // The pattern shows in green on the corners, while the marked centre stays red and the other
    // cells white.
    EXPECT_EQ(cell(kCentreCell)->background(), colours::Red);
    EXPECT_EQ(cell(1)->background(), colours::White);
}

TEST_F(MainWindowTest, RightClickOffersTheColumnsFreeNumbersAndEntersTheChoice) {
    QString title;
    QStringList offered;
    QString chosen;
    // Records the menu's visible entries and picks the first; an empty menu is closed so the test
    // cannot hang in the menu's loop.
    AnswerWhenShown<QMenu> answer([&](QMenu& menu) {
        title = menu.title();
        QAction* pick = nullptr;
        for (QAction* action : menu.actions()) {
            if (!action->isVisible()) continue;
            offered << action->text();
            if (!pick) pick = action;
        }
        if (!pick) {
            menu.close();
            return;
        }
        chosen = pick->text();
        menu.setActiveAction(pick);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QStringList columnB;
    for (CellIndex i = 0; i < 5; ++i) columnB << cell(i)->text();

    // Cell 1 is in the first column, B, so its menu is the one titled Number 1.
    QTest::mouseClick(cell(1), Qt::RightButton);

    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(title, "Number 1");
    // A column holds 15 numbers and five of them are already on the card, cell 1's own included,
    // which leaves 10 to offer.
    EXPECT_EQ(offered.size(), 10);
    for (const QString& number : columnB)
        EXPECT_FALSE(offered.contains(number)) << number.toStdString();
    EXPECT_EQ(cell(1)->text(), chosen);
    EXPECT_EQ(session->card().CellNumber(1), chosen);
}

TEST_F(MainWindowTest, DismissedNumberMenuLeavesTheNumberAndUnmarksTheCell) {
    typeHost("Host");
    clickCell(16);
    const QString before = cell(16)->text();
    AnswerWhenShown<QMenu> answer([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });

    QTest::mouseClick(cell(16), Qt::RightButton);

    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(cell(16)->text(), before);
    // Dismissing the menu still clears the mark set by the click before it.
    EXPECT_EQ(cell(16)->background(), colours::White);
}

TEST_F(MainWindowTest, ClaimButtonsSendTheirClaimToTheHost) {
    typeHost("Host");
    click("Command1");
    click("Command2");
    // Both claims go to the typed host, in the order of the clicks.
    EXPECT_EQ(room.sent, (QList<Sent>{{"Host", "*** BINGO ***"}, {"Host", "*** JACKPOT ***"}}));
}

TEST_F(MainWindowTest, RegisteringShowsCardRegisteredUntilTheCardIsCleared) {
    typeHost("Host");
    click("Command7");
    ASSERT_EQ(room.sent.size(), 1);
    // The registration starts with B¡ngo in Windows-1252 bytes, the same bytes the code page test
    // checks.
    EXPECT_TRUE(room.sent[0].text.startsWith("B\xA1ngo "));
    EXPECT_TRUE(control("Label21")->isVisible());
    EXPECT_FALSE(control("Command4")->isEnabled());

    // Clear Card undoes both: the label hides and New Card is enabled again.
    click("Command3");
    EXPECT_TRUE(control("Label21")->isHidden());
    EXPECT_TRUE(control("Command4")->isEnabled());
}

// No message box that would hold up the polls: the status line says it, and
// a later send that goes out takes the message away.
TEST_F(MainWindowTest, ASendThatFailsIsToldOnTheStatusLineUntilOneGoesOut) {
    typeHost("Host");
    // Set so that the fake room refuses the send, as the test's name has it; the 0 set below lets
    // sends through again.
    room.sendStatus = "-1";
    const QStatusBar* line = window->findChild<QStatusBar*>("statusLine");
    ASSERT_NE(line, nullptr);

    click("Command7");

    EXPECT_TRUE(room.sent.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(line->currentMessage().startsWith("The card registration was NOT sent to Host"))
        << line->currentMessage().toStdString();
    // A registration that did not go out leaves the card unregistered and New Card enabled.
    EXPECT_TRUE(control("Label21")->isHidden());
    EXPECT_TRUE(control("Command4")->isEnabled());

    room.sendStatus = "0";
    click("Command1");

    EXPECT_EQ(room.sent, (QList<Sent>{{"Host", "*** BINGO ***"}}));
    // The successful send's own message replaces the failure.
    EXPECT_EQ(line->currentMessage(), "Claim sent to Host: *** BINGO ***");
}

}  // namespace
}  // namespace uitest
