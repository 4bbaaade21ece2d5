// The main window played from the keyboard: Tab in the order of play, the
// standard shortcuts and mnemonics, and the card cells reached with the
// arrow keys, toggled with Space and filled by hand with the menu key.

#include "AnswerWhenShown.h"
#include "MainWindowHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTextDocument>

namespace uitest {
namespace {

class Keyboard : public MainWindowTest {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The control that has the focus, named as the player knows it (an
    // editable selector's text field counts as the selector).
    static QString focused() {
        QWidget* w = QApplication::focusWidget();
        if (!w) return QStringLiteral("(none)");
        if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) w = combo;
        return w->objectName();
    }
};

TEST_F(Keyboard, TabFollowsTheOrderOfPlay) {
    control("txtHost")->setFocus();
    QStringList order{focused()};
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focused();
    }
    EXPECT_EQ(order, (QStringList{"txtHost", "Command5", "Combo1", "Combo2", "Command6", "Command9",
                                  "Command3", "Command4", "Command7", "Command1", "Command2", "Command11",
                                  "Command8", "Label3(0)", "txtHost"}));
}

TEST_F(Keyboard, MenuItemsCarryTheStandardShortcuts) {
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuLoad", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuHowToPlay", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [item, key] : shortcuts) EXPECT_EQ(menuItem(item)->shortcut(), key) << item;
}

TEST_F(Keyboard, CtrlQEndsTheProgram) {
    bool closed = false;
    QObject::connect(window.get(), &BingoCardWindow::closed, [&closed] { closed = true; });
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(closed);
}

TEST_F(Keyboard, F6TogglesAutoModeAndF5GetsTheNumbers) {
    typeHost("Host");
    room.say({"Host: *** Starting New Game ***", "Host:  G - 52"});
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(control<QLabel>("Label19")->text(), "1");

    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_TRUE(menuItem("mnuAuto")->isChecked());
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_FALSE(menuItem("mnuAuto")->isChecked());
}

// Alt+letter reaches a control: a button is pressed, a label's selector
// takes the focus.
TEST_F(Keyboard, MnemonicsReachTheControls) {
    QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(focused(), "Combo1");
    QTest::keyClick(window.get(), Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(focused(), "Combo2");
    clickCell(0);
    ASSERT_TRUE(session->card().IsMarked(0));
    // A mnemonic presses its button the way a click shows: with a short animation.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);  // Clear Card
    EXPECT_TRUE(QTest::qWaitFor([this] { return !session->card().IsMarked(0); }));
}

TEST_F(Keyboard, ArrowsMoveAcrossTheCardAndStopAtItsEdges) {
    cell(0)->setFocus();
    const struct {
        Qt::Key key;
        CellIndex to;
    } steps[] = {{Qt::Key_Left, 0}, {Qt::Key_Up, 0}, {Qt::Key_Right, 5},
                 {Qt::Key_Down, 6}, {Qt::Key_Down, 7}, {Qt::Key_Left, 2}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), cell(step.to)) << step.to;
    }
    // Tab leaves the card and Shift+Tab comes back to the cell last focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtHost");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cell(2));
}

TEST_F(Keyboard, SpaceTogglesAMarkAsAClickWould) {
    cell(3)->setFocus();
    QTest::keyClick(cell(3), Qt::Key_Space);
    EXPECT_TRUE(session->card().IsMarked(3));
    QTest::keyClick(cell(3), Qt::Key_Space);
    EXPECT_FALSE(session->card().IsMarked(3));
}

// Qt keeps a text document behind the text of a label that takes the
// focus, some 15 kB each; the cells paint their own numbers and keep none,
// also once focused and given the numbers of a new card.
TEST_F(Keyboard, CellsTakeTheFocusWithoutATextDocumentEach) {
    const QByteArray before = cardText();
    cell(0)->setFocus();
    QTest::keyClick(cell(0), Qt::Key_Right);
    click("Command4");
    ASSERT_NE(cardText(), before);
    for (CellIndex i = 0; i < kCellCount; ++i) EXPECT_EQ(cell(i)->findChildren<QTextDocument*>().size(), 0) << i;
}

TEST_F(Keyboard, TheMenuKeyOpensHandEntryAsARightClickWould) {
    QString title;
    AnswerWhenShown<QMenu> answer([&title](QMenu& menu) {
        title = menu.title();
        menu.close();
    });
    cell(7)->setFocus();
    QTest::keyClick(cell(7), Qt::Key_Menu);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Number 2");
}

}  // namespace
}  // namespace uitest
