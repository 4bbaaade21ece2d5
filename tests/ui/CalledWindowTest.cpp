// The "Called" window: opened from the Game menu, laid out as a board of the
// 75 numbers, and always showing the registry's marks and count, whether it
// was open, hidden or not yet created when the numbers were called.

#include "Arrangement.h"
#include "MainWindowHarness.h"
#include "ui/CalledWindow.h"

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
    EXPECT_EQ(called->findChild<QGroupBox*>("Frame1")->title(), "Numbers Called");
    EXPECT_EQ(called->findChild<QLabel*>("Label2(3)")->text(), "G");
    EXPECT_EQ(VisibleCaption(called->findChild<QPushButton*>("Command1")), "Done");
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
        // Board cell (column, row) sits column cells right of and row cells
        // below number 01, under the heading of its column.
        const QPoint step = number(called, 16)->pos() - number(called, 0)->pos();
        const QPoint down = number(called, 1)->pos() - number(called, 0)->pos();
        EXPECT_EQ(label->pos(), number(called, 0)->pos() + b.column * QPoint(step.x(), 0) +
                                    b.row * QPoint(0, down.y()));
        EXPECT_TRUE(Above(called->findChild<QLabel*>(QStringLiteral("Label2(%1)").arg(b.column)), label));
        EXPECT_EQ(label->background(), colours::SystemWindowBackground);
    }
    // The board, then "Done", then the count under its caption.
    EXPECT_TRUE(Above(called->findChild<QWidget*>("Frame1"), called->findChild<QWidget*>("Command1")));
    EXPECT_TRUE(Above(called->findChild<QWidget*>("Command1"), called->findChild<QWidget*>("Label3")));
    EXPECT_TRUE(Above(called->findChild<QWidget*>("Label3"), called->findChild<QWidget*>("Label4")));
}

// A called number is told by more than its colour: bold and ringed, and a
// screen reader says "called".
TEST_F(CalledWindowTest, ACalledNumberCarriesASecondCueBesidesColour) {
    typeHost("Host");
    getNumbers({"Host: *** Starting New Game ***", "Host:  G - 52"});
    CalledWindow* called = openCalled();
    EXPECT_TRUE(number(called, 51)->isMarked());
    EXPECT_EQ(number(called, 51)->accessibleDescription(), "called");
    EXPECT_FALSE(number(called, 50)->isMarked());
    EXPECT_EQ(number(called, 50)->accessibleDescription(), "");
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
