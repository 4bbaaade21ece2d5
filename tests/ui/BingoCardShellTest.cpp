// How the main window opens the other windows and how the program ends: the
// Game menu's editor windows and every way of closing, which stops the chat
// link and closes the secondary windows.

#include "MainWindowHarness.h"
#include "games/BingoGameEditor.h"
#include "ui/CalledWindow.h"
#include "ui/GameEditorWindows.h"

#include <QSignalSpy>

#include <functional>

namespace uitest {
namespace {

class ShellTest : public MainWindowTest {
protected:
    void useCountingEditors() {
        window->setEditorWindows(
            {[this] { ++bingoShown; }, [this] { ++jackPotShown; }, [this] { ++editorsClosed; }});
    }

    int bingoShown = 0;
    int jackPotShown = 0;
    int editorsClosed = 0;
};

TEST_F(ShellTest, GameMenuShowsTheEditorsAndTheJackPotEditorTakesTheMainWindowsPlace) {
    useCountingEditors();
    menuItem("mnuBingo")->trigger();
    EXPECT_EQ(bingoShown, 1);
    EXPECT_TRUE(window->isVisible());

    menuItem("mnuJackpot")->trigger();
    EXPECT_EQ(jackPotShown, 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShellTest, ProgramsEditorWindowsAreCreatedOnFirstUseAndClosedAtTheEnd) {
    window->setEditorWindows(MakeEditorWindows(*session, window.get()));
    menuItem("mnuBingo")->trigger();
    auto* bingo = window->findChild<QWidget*>("BingoGame");
    ASSERT_NE(bingo, nullptr);
    EXPECT_TRUE(bingo->isVisible());
    EXPECT_TRUE(session->bingoEditor().created());
    menuItem("mnuBingo")->trigger();
    EXPECT_EQ(window->findChildren<QWidget*>("BingoGame").size(), 1);

    menuItem("mnuJackpot")->trigger();
    auto* jackPot = window->findChild<QWidget*>("JackPotGame");
    ASSERT_NE(jackPot, nullptr);
    EXPECT_TRUE(jackPot->isVisible());
    EXPECT_FALSE(window->isVisible());

    window->close();
    EXPECT_FALSE(bingo->isVisible());
    EXPECT_FALSE(jackPot->isVisible());
}

// The close box, "Exit" and "Close" end the same way; a second close (the
// original's unload after "Exit") changes nothing.
struct ClosingWay {
    const char* name;
    std::function<void(ShellTest&)> close;
};

class Closing : public ShellTest, public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(Closing, StopsTheChatLinkAndClosesTheOtherWindows) {
    useCountingEditors();
    menuItem("mnuCalled")->trigger();
    auto* called = window->findChild<CalledWindow*>();
    ASSERT_TRUE(called && called->isVisible());
    QSignalSpy closed(window.get(), &BingoCardWindow::closed);

    GetParam().close(*this);
    window->close();

    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(room.kills, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(called->isVisible());
    EXPECT_EQ(editorsClosed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(ClosingWay{"CloseBox", [](ShellTest& t) { t.window->close(); }},
                      ClosingWay{"Exit", [](ShellTest& t) { t.menuItem("mnuExit")->trigger(); }},
                      ClosingWay{"CloseButton", [](ShellTest& t) { t.click("Command8"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
