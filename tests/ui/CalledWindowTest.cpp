// The "Called" window: opened from the Game menu, laid out as a board of the
// 75 numbers, and always showing the registry's marks and count, whether it
// was open, hidden or not yet created when the numbers were called.

#include "MainWindowHarness.h"
#include "ui/CalledWindow.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace uitest {
namespace {

class CalledWindowTest : public MainWindowTest {
protected:
    CalledWindow* openCalled() {
        menuItem("mnuCalled")->trigger();
        auto* called = window->findChild<CalledWindow*>();
        if (!called) throw std::runtime_error("no Called window");
        return called;
    }

    static CellLabel* number(CalledWindow* called, int k) {
        return called->findChild<CellLabel*>(QStringLiteral("Label1(%1)").arg(k));
    }

    static QString remaining(CalledWindow* called) {
        return called->findChild<QLabel*>("Label4")->text();
    }

    // One poll by hand over the chat so far, with "Host" running the game.
    void getNumbers(const QStringList& lines) {
        room.say(lines);
        click("Command9");
    }
};

TEST_F(CalledWindowTest, OpensAsABoardOfTheSeventyFiveNumbersAboveOtherWindows) {
    CalledWindow* called = openCalled();
    EXPECT_TRUE(called->isVisible());
    EXPECT_EQ(called->windowTitle(), "Called");
    EXPECT_TRUE(called->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(called->size(), QSize(TwipsToPixels(1605), TwipsToPixels(5145)));
    EXPECT_EQ(called->findChild<QGroupBox*>("Frame1")->title(), "Numbers Called");
    EXPECT_EQ(called->findChild<QLabel*>("Label2(3)")->text(), "G");
    EXPECT_EQ(called->findChild<QPushButton*>("Command1")->text(), "Done");
    EXPECT_EQ(called->findChild<QLabel*>("Label3")->text(), "Numbers Remaining");
    EXPECT_EQ(remaining(called), "75");

    const struct {
        int k;
        const char* caption;
        int column, row;
    } board[] = {
        {0, "01", 0, 0}, {14, "15", 0, 14}, {15, "16", 1, 0}, {51, "52", 3, 6}, {74, "75", 4, 14}};
    for (const auto& b : board) {
        SCOPED_TRACE(b.caption);
        CellLabel* label = number(called, b.k);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), b.caption);
        EXPECT_EQ(label->pos(),
                  QPoint(TwipsToPixels(120 + 240 * b.column), TwipsToPixels(480 + 240 * b.row)));
        EXPECT_EQ(label->background(), colours::SystemWindowBackground);
    }
}

TEST_F(CalledWindowTest, CalledNumbersTurnRedWhetherTheWindowIsShownHiddenOrNotYetOpen) {
    typeHost("Host");
    getNumbers({"Host: *** Starting New Game ***", "Host:  G - 52"});
    EXPECT_EQ(control<QLabel>("Label19")->text(), "1");
    EXPECT_EQ(control<QLabel>("Label20")->text(), "74");

    CalledWindow* called = openCalled();  // created after the call
    EXPECT_EQ(number(called, 51)->background(), colours::Red);
    EXPECT_EQ(remaining(called), "74");

    QTest::mouseClick(called->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(called->isHidden());
    getNumbers({"Host:  B - 7 "});
    EXPECT_EQ(number(called, 6)->background(), colours::Red);
    EXPECT_EQ(remaining(called), "73");

    EXPECT_EQ(openCalled(), called) << "reopened, not created again";
    EXPECT_TRUE(called->isVisible());
    EXPECT_EQ(number(called, 51)->background(), colours::Red);
}

TEST_F(CalledWindowTest, ClearCardWhitensTheBoard) {
    typeHost("Host");
    getNumbers({"Host: *** Starting New Game ***", "Host:  O - 70"});
    CalledWindow* called = openCalled();
    click("Command3");
    EXPECT_EQ(number(called, 69)->background(), colours::White);
    EXPECT_EQ(number(called, 0)->background(), colours::White);
    EXPECT_EQ(remaining(called), "75");
    EXPECT_EQ(control<QLabel>("Label19")->text(), "0");
}

}  // namespace
}  // namespace uitest
