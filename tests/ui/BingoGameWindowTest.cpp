/*
 * Exercises BingoGameWindow against a real BingoGameEditor whose store lives in a temporary folder
 * seeded with two games, Corners and Stamp. SetUp writes that store before opening the window, so
 * every test starts from a window that has loaded both games. Tests drive the window through the
 * fixture's click, typeName, choose and clickShowingMessage helpers. They then check three things:
 * the cell grids shown (the pattern is Label1, the eight orientations Label4 to Label11), the
 * editor's own state, and, where a command writes, the store read back from disk.
 */
#include "Arrangement.h"
#include "EditorWindowFixture.h"
#include "games/BingoGameEditor.h"
#include "games/GameStore.h"
#include "games/GridPictures.h"
#include "games/PatternGrids.h"
#include "support/TempFolder.h"
#include "ui/BingoGameWindow.h"
#include "ui/CellLabel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <optional>

namespace {

using uitest::Above;
using uitest::LeftOf;
using uitest::VisibleCaption;

// '#' marks a red cell, and cell index k is column*5 + row, numbered down each column. So the
// Stamp block covers cells 0, 1, 5 and 6, and the centre is 2*5+2 = 12.
const Grid<Colour> kCorners = Picture({"#...#", ".....", "..#..", ".....", "#...#"});
const Grid<Colour> kStamp = Picture({"##...", "##...", "..#..", ".....", "....."});

// Record order is selector order and the position passed to choose: 0 is Corners and 1 is Stamp.
const QList<BingoGameRecord> kStore = {
    {kCorners, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Corners"},
    {kStamp, ClearedGrid(), ClearedGrid(), ClearedGrid(), false, "Stamp"},
};

class BingoWindow : public uitest::EditorWindowFixture {
protected:
    // Hands the base fixture the window whose controls the tests look up by object name.
    const QWidget& editorWindow() const override { return window; }

    void SetUp() override {
        // ASSERT stops the test if seeding fails, since every check below assumes both games are
        // on disk.
        ASSERT_TRUE(SaveBingoStore(folder.path(), kStore).ok);
        window.open();
    }

    // Skips the centre because clicking it leaves it red rather than toggling it, as the centre
    // step in the drawing test shows.
    void draw(const Grid<Colour>& pattern) const {
        for (CellIndex k : RedCells(pattern))
            if (k != kCentreCell) click(QStringLiteral("Label1(%1)").arg(k));
    }

    // Reloads on each call, so it reflects what the editor last wrote, not what it holds in
    // memory.
    QList<BingoGameRecord> onDisk() const { return LoadBingoStore(folder.path()); }

    // Members are built in declaration order: the folder exists before the editor takes its path,
    // and mainWindow before the window takes it as parent.
    TempFolder folder;
    BingoGameEditor editor{folder.path()};
    QWidget mainWindow;
    BingoGameWindow window{editor, &mainWindow};
};

TEST_F(BingoWindow, HasEveryControlWithItsCaption) {
    EXPECT_EQ(window.objectName(), "BingoGame");
    EXPECT_EQ(window.windowTitle(), "Bingo Game");
    // Object name paired with visible caption; Frame2 has an empty caption.
    const QList<std::pair<QString, QString>> captions = {
        {"Label2", "Name:"},          {"Label3", "Game:"},         {"Command1", "Add Game"},
        {"Command4", "Change Game"},  {"Command3", "Clear Game"},  {"Command2", "Ok"},
        {"Check1", "Twisted"},        {"Frame1", "Bingo Game"},    {"Frame3", "Twisted Game"},
        {"Frame2", ""},
    };
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(VisibleCaption(control(name)), caption);
    }
    EXPECT_EQ(control("Text1")->accessibleName(), "Name:");
    EXPECT_EQ(control("Combo1")->accessibleName(), "Game:");
    // The selector starts on a placeholder, not on a stored game.
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp"}));
    // Orientations 5 to 8 are in the uncaptioned lower frame.
    EXPECT_TRUE(control("Frame2")->isAncestorOf(control("Label9(7)")));
    EXPECT_TRUE(control("Frame3")->isAncestorOf(control("Label4(0)")));
}

// The name on top, the pattern with the buttons right of it, the selector,
// then the two rows of orientation grids.
TEST_F(BingoWindow, ControlsKeepTheirArrangement) {
    // Label1(0) left of Label1(5) and above Label1(1) confirms that indices run down columns.
    // Label4(24) left of Label5(0) shows the orientation grids sit side by side.
    const std::pair<const char*, const char*> leftOf[] = {
        {"Label2", "Text1"}, {"Frame1", "Command1"}, {"Label3", "Combo1"}, {"Label1(0)", "Label1(5)"},
        {"Label4(24)", "Label5(0)"}, {"Label8(24)", "Label9(0)"},
    };
    const std::pair<const char*, const char*> above[] = {
        {"Text1", "Frame1"},      {"Command1", "Command4"}, {"Command4", "Command3"}, {"Command3", "Command2"},
        {"Command2", "Check1"},   {"Frame1", "Combo1"},     {"Combo1", "Frame3"},     {"Frame3", "Frame2"},
        {"Label1(0)", "Label1(1)"},
    };
    for (const auto& [a, b] : leftOf) EXPECT_TRUE(LeftOf(control(a), control(b))) << a << " left of " << b;
    for (const auto& [a, b] : above) EXPECT_TRUE(Above(control(a), control(b))) << a << " above " << b;
}

TEST_F(BingoWindow, ClicksDrawThePatternAndKeepTheCentreRed) {
    // Until the first click even the centre is white; after it the centre is red.
    EXPECT_EQ(shownGrid("Label1"), FilledGrid(colours::White));  // a new window, centre too
    struct Step {
        QString cell;
        Grid<Colour> after;
    };
    // Clicks toggle: cell 3 turns red, then clears on the second click, while the centre click
    // changes nothing.
    const QList<Step> steps = {
        {"Label1(3)", Picture({".....", ".....", "..#..", "#....", "....."})},
        {"Label1(12)", Picture({".....", ".....", "..#..", "#....", "....."})},
        {"Label1(24)", Picture({".....", ".....", "..#..", "#....", "....#"})},
        {"Label1(3)", Picture({".....", ".....", "..#..", ".....", "....#"})},
    };
    for (const Step& step : steps) {
        click(step.cell);
        EXPECT_EQ(shownGrid("Label1"), step.after) << step.cell.toStdString();
    }
    // The editor's pattern follows the shown grid.
    EXPECT_EQ(editor.pattern(), steps.back().after);
}

TEST_F(BingoWindow, TickingTwistedFillsTheEightOrientationGrids) {
    click("Label1(1)");
    click("Check1");
    EXPECT_TRUE(editor.twisted());
    // With only cell 1 (column 0, row 1) drawn, each orientation shows the centre plus one cell.
    // Orientation 0 keeps 1, orientation 1 moves it to 15 (column 3, row 0), and so on.
    const int expectedRed[] = {1, 15, 23, 9, 21, 19, 3, 5};
    for (int o = 0; o < 8; ++o) {
        // Orientation o is shown in grid Label(4+o).
        const QString grid = QStringLiteral("Label%1").arg(4 + o);
        EXPECT_EQ(RedCells(shownGrid(grid)), (std::set<CellIndex>{kCentreCell, expectedRed[o]})) << grid.toStdString();
    }

    // Unticking clears all eight orientations, yet the drawn pattern keeps cell 1 and the centre.
    click("Check1");
    for (int o = 0; o < 8; ++o) EXPECT_EQ(shownGrid(QStringLiteral("Label%1").arg(4 + o)), ClearedGrid());
    EXPECT_EQ(RedCells(shownGrid("Label1")), (std::set<CellIndex>{1, kCentreCell}));
}

// Assistive technology toggles the box through its action, with no click.
TEST_F(BingoWindow, TwistedBoxToggledWithoutAClickReachesTheEditor) {
    click("Label1(1)");
    // toggle() changes the state with no mouse event, so the window must react to the state change
    // itself for the editor to follow.
    control<QCheckBox>("Check1")->toggle();
    EXPECT_TRUE(editor.twisted());
    EXPECT_EQ(RedCells(shownGrid("Label5")), (std::set<CellIndex>{kCentreCell, 15}));
    control<QCheckBox>("Check1")->toggle();
    EXPECT_FALSE(editor.twisted());
}

TEST_F(BingoWindow, AddGameWithoutANameShowsTheMessageAndAddsNothing) {
    // Byte snapshot proves the failed add writes nothing.
    const QByteArray before = folder.readBytes("Quorvane.bak");
    click("Label1(0)");

    EXPECT_EQ(clickShowingMessage("Command1"), "Quorvane|Please put the name to add BingoGame!");
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp"}));
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), before);
    // The drawing survives the refusal, so the player can add a name and retry.
    EXPECT_EQ(RedCells(shownGrid("Label1")), (std::set<CellIndex>{0, kCentreCell}));
}

TEST_F(BingoWindow, AddGameAppendsToTheSelectorAndWritesTheStore) {
    click("Label1(0)");
    // Typing updates the editor's name at once, before any button is pressed.
    typeName("Top Left");
    EXPECT_EQ(editor.name(), "Top Left");

    // An empty result means no message box appeared.
    EXPECT_EQ(clickShowingMessage("Command1"), "");
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp", "Top Left"}));
    // After a successful add the selector returns to its placeholder, the new game is appended
    // last, and the name and pattern are cleared.
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    ASSERT_EQ(onDisk().size(), 3);
    EXPECT_EQ(onDisk()[2].name, "Top Left");
    EXPECT_EQ(RedCells(onDisk()[2].pattern), (std::set<CellIndex>{0, kCentreCell}));
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(shownGrid("Label1"), ClearedGrid());
}

TEST_F(BingoWindow, AStoreThatCannotBeWrittenIsReported) {
    // A folder where the store file should be: no file can replace it.
    ASSERT_TRUE(QFile::remove(folder.file("Quorvane.bak")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Quorvane.bak"));
    typeName("Top Left");

    // Only the prefix is checked, since the rest carries the system's error text.
    EXPECT_TRUE(clickShowingMessage("Command1").startsWith("Quorvane|"));
    // The game still joins the selector even though the write failed.
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp", "Top Left"}));
}

TEST_F(BingoWindow, ChoosingAGameLoadsItIntoTheWindow) {
    choose(0);
    EXPECT_EQ(editor.chosenPosition(), 0);
    EXPECT_EQ(shownGrid("Label1"), kCorners);
    // Orientation 0 shows the loaded pattern even though Twisted is unticked.
    EXPECT_EQ(shownGrid("Label4"), kCorners);
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Corners");
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Corners");
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
}

TEST_F(BingoWindow, TypingInTheSelectorAndPressingEnterChoosesNothing) {
    auto* selector = control<QComboBox>("Combo1");
    selector->lineEdit()->selectAll();
    // Typing a stored name and pressing Return sets only the selector text: no position is chosen
    // and the grid stays white.
    QTest::keyClicks(selector->lineEdit(), "Stamp");
    QTest::keyClick(selector->lineEdit(), Qt::Key_Return);

    EXPECT_EQ(editor.selectorText(), "Stamp");
    EXPECT_FALSE(editor.chosenPosition().has_value());
    EXPECT_EQ(shownGrid("Label1"), FilledGrid(colours::White));
}

TEST_F(BingoWindow, ChangeGameReplacesTheChosenGameInPlace) {
    choose(1);
    click("Label1(24)");
    typeName("Stamp and corner");

    EXPECT_EQ(clickShowingMessage("Command4"), "");
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp and corner"}));
    ASSERT_EQ(onDisk().size(), 2);
    // Change Game rewrites position 1 in place; record 0 and the count stay as they were.
    EXPECT_EQ(onDisk()[0], kStore[0]);
    EXPECT_EQ(onDisk()[1].name, "Stamp and corner");
    // Stamp's cells 0, 1, 5, 6 and 12, plus the clicked corner 24.
    EXPECT_EQ(RedCells(onDisk()[1].pattern), (std::set<CellIndex>{0, 1, 5, 6, kCentreCell, 24}));
    EXPECT_EQ(shownGrid("Label1"), ClearedGrid());
}

TEST_F(BingoWindow, ClearGameEmptiesTheEditorButNotTheStore) {
    const QByteArray before = folder.readBytes("Quorvane.bak");
    choose(0);
    click("Check1");

    click("Command3");
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(shownGrid("Label1"), ClearedGrid());
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
    for (int o = 0; o < 8; ++o) EXPECT_EQ(shownGrid(QStringLiteral("Label%1").arg(4 + o)), ClearedGrid());
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp"}));
    // Clear Game resets only the editor, leaving the store bytes untouched.
    EXPECT_EQ(folder.readBytes("Quorvane.bak"), before);
}

TEST_F(BingoWindow, OkHidesTheWindowShowsTheMainWindowAndSaves) {
    // Emptying the file after opening shows that Ok writes the editor's in-memory list, restoring
    // kStore on disk.
    ASSERT_TRUE(SaveBingoStore(folder.path(), {}).ok);  // the file behind the editor's back

    click("Command2");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(onDisk(), kStore);
    EXPECT_TRUE(editor.created());
}

TEST_F(BingoWindow, TheCloseBoxDiscardsAndTheNextOpeningReloadsTheFile) {
    choose(0);
    typeName("Not kept");
    // Closing discards unsaved edits and marks the editor not created.
    window.close();  // the close box
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(editor.created());
    EXPECT_TRUE(mainWindow.isVisible());

    // The file changed while closed is what the next open shows: just Stamp, with the fields
    // reset.
    ASSERT_TRUE(SaveBingoStore(folder.path(), {kStore[1]}).ok);
    window.open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(selectorItems(), QStringList({"Stamp"}));
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "<Select One>");
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(shownGrid("Label1"), FilledGrid(colours::White));
}

TEST_F(BingoWindow, RefreshFromModelRebuildsEveryControl) {
    choose(0);
    click("Check1");
    // Scribble over the controls without telling the model.
    control<QLineEdit>("Text1")->setText("scribble");
    {
        // Blocking signals changes the controls without the editor hearing, so only
        // refreshFromModel can restore them.
        const QSignalBlocker blocker(control<QComboBox>("Combo1"));
        control<QComboBox>("Combo1")->clear();
    }
    {
        const QSignalBlocker blocker(control<QCheckBox>("Check1"));
        control<QCheckBox>("Check1")->setChecked(false);
    }
    control<CellLabel>("Label1(7)")->setBackground(colours::Green);
    control<CellLabel>("Label11(7)")->setBackground(colours::Green);

    window.refreshFromModel();
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "Corners");
    EXPECT_EQ(selectorItems(), QStringList({"Corners", "Stamp"}));
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Corners");
    EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(shownGrid("Label1"), kCorners);
    // Label11 is orientation 7, so it must match the editor's eighth orientation.
    EXPECT_EQ(shownGrid("Label11"), editor.orientations()[7]);
}

}  // namespace
